// The signal handlers that remove the pending temporary files when the
// process is ended on POSIX, and the slots they read them from.
#include "preview_interrupt_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace ampliform::preview {
namespace {

constexpr int kSlots = InterruptCleanup::kMaxPendingFiles;

// Interrupts: a request to end. A handler of the program's own is stood in
// for while a file is pending, and runs after the cleanup.
constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Every other signal whose default action ends the process (SIGKILL and
// SIGSTOP cannot be caught); these are covered only while that default is
// their action. The real-time signals come on top, found when the handlers
// are installed (SIGRTMIN is not a constant).
constexpr int kOtherEndingSignals[] = {
    SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,    SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGIO
    SIGIO,
#elif defined(SIGPOLL)
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

constexpr std::size_t kMaxSignals = 128;

// The files the signal handler removes. A signal handler gets nothing but
// the signal's number, so these slots have to be static: they are the one
// piece of global state the writes need. A slot is filled only while the
// signals are blocked (InterruptGate), and the handler touches the slots
// with async-signal-safe calls only.
struct PendingFiles {
  int users = 0;  // InterruptCleanup objects holding a slot
  bool owned[kSlots] = {};
  volatile std::sig_atomic_t recorded[kSlots] = {};
  int folderFd[kSlots] = {};
  char name[kSlots][256] = {};
  // The signals handled, and what each did before.
  std::size_t signalCount = 0;
  int signals[kMaxSignals] = {};
  bool installed[kMaxSignals] = {};
  struct sigaction previous[kMaxSignals] = {};
};
PendingFiles gPending;

// Removes the pending files, puts back the signal's previous action and
// raises the signal again: it arrives once this handler returns (the signal
// is blocked while its handler runs) and does what it would have done.
void OnSignal(int signal) {
  const int savedErrno = errno;
  RemovePendingTemporaryFile();
  for (std::size_t i = 0; i < gPending.signalCount; ++i) {
    if (gPending.signals[i] == signal && gPending.installed[i]) {
      sigaction(signal, &gPending.previous[i], nullptr);
      gPending.installed[i] = false;
    }
  }
  raise(signal);
  errno = savedErrno;
}

// Whether an action is to ignore the signal, or the default one.
bool IsIgnored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}
bool IsDefault(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

// Puts OnSignal in place for signal where the rules above say so.
void Cover(int signal, bool interrupt, const struct sigaction& action) {
  if (gPending.signalCount == kMaxSignals) return;
  const std::size_t i = gPending.signalCount++;
  gPending.signals[i] = signal;
  gPending.installed[i] = false;
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0) return;
  // A signal ignored when the tool started (nohup, a background job)
  // stays ignored, as the shell meant.
  const bool take = interrupt ? !IsIgnored(current) : IsDefault(current);
  gPending.installed[i] = take && sigaction(signal, &action, &gPending.previous[i]) == 0;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // Every other signal waits while the handler runs.
  sigfillset(&action.sa_mask);
  action.sa_flags = 0;
  gPending.signalCount = 0;
  for (const int signal : kInterruptSignals) Cover(signal, true, action);
  for (const int signal : kOtherEndingSignals) Cover(signal, false, action);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) Cover(signal, false, action);
#endif
}

void RestoreHandlers() {
  for (std::size_t i = 0; i < gPending.signalCount; ++i) {
    if (gPending.installed[i]) sigaction(gPending.signals[i], &gPending.previous[i], nullptr);
    gPending.installed[i] = false;
  }
  gPending.signalCount = 0;
}

}  // namespace

// Every signal that can be blocked: the gates are short.
InterruptGate::InterruptGate() {
  sigset_t set;
  sigfillset(&set);
  pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
}

InterruptGate::~InterruptGate() {
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

InterruptCleanup::InterruptCleanup() {
  for (int i = 0; i < kSlots; ++i) {
    if (!gPending.owned[i]) {
      gPending.owned[i] = true;
      slot_ = i;
      break;
    }
  }
  if (slot_ < 0) return;
  if (gPending.users++ == 0) InstallHandlers();
}

InterruptCleanup::~InterruptCleanup() {
  if (slot_ < 0) return;
  gPending.recorded[slot_] = 0;
  gPending.owned[slot_] = false;
  if (--gPending.users == 0) RestoreHandlers();
}

void InterruptCleanup::Record(int folderFd, const NativePath& name) {
  if (slot_ < 0 || name.size() >= sizeof gPending.name[slot_]) return;
  gPending.folderFd[slot_] = folderFd;
  std::memcpy(gPending.name[slot_], name.c_str(), name.size() + 1);
  gPending.recorded[slot_] = 1;
}

void InterruptCleanup::Forget() {
  if (slot_ >= 0) gPending.recorded[slot_] = 0;
}

void RemovePendingTemporaryFile() noexcept {
  const int savedErrno = errno;
  for (int i = 0; i < kSlots; ++i) {
    if (gPending.recorded[i] == 0) continue;
    unlinkat(gPending.folderFd[i], gPending.name[i], 0);
    gPending.recorded[i] = 0;
  }
  errno = savedErrno;
}

}  // namespace ampliform::preview
