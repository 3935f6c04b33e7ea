// The interrupt handlers that remove a pending temporary file, and the one
// slot they read it from.
#include "preview_interrupt_cleanup.h"

#ifdef _WIN32
#include "preview_windows.h"

#include <mutex>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace ampliform::preview {
namespace {

#ifdef _WIN32

// The file the console handler removes. The system runs the handler on a
// thread of its own and gives it no context, so this slot has to be static:
// it is the one piece of global state the write needs. The mutex makes each
// reading and change of it whole (the handler is an ordinary thread here, so
// it may wait).
struct PendingFile {
  std::mutex lock;
  bool owned = false;     // an InterruptCleanup is alive
  bool recorded = false;  // path names a file to remove
  std::wstring path;
};
PendingFile gPending;

// Removes the pending file on every event that ends the process, then lets
// the next handler run (by default the one that ends the process).
BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      RemovePendingTemporaryFile();
      break;
    default:
      break;
  }
  return FALSE;
}

#else  // !_WIN32

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

// The file the signal handler removes. A signal handler gets nothing but the
// signal's number, so this slot has to be static: it is the one piece of
// global state the write needs. It is changed only while the signals are
// blocked (InterruptGate) or before the handlers are installed, and the
// handler touches it with async-signal-safe calls only.
struct PendingFile {
  bool owned = false;  // an InterruptCleanup is alive
  volatile std::sig_atomic_t recorded = 0;
  int folderFd = -1;
  char name[256] = {};
  bool installed[kSignalCount] = {};
  struct sigaction previous[kSignalCount] = {};
};
PendingFile gPending;

// Removes the pending file, puts back the signal's previous action and
// raises the signal again: it arrives once this handler returns (the signal
// is blocked while its handler runs) and does what it would have done.
void OnSignal(int signal) {
  const int savedErrno = errno;
  RemovePendingTemporaryFile();
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal && gPending.installed[i]) {
      sigaction(signal, &gPending.previous[i], nullptr);
      gPending.installed[i] = false;
    }
  }
  raise(signal);
  errno = savedErrno;
}

// The three signals as a set.
sigset_t InterruptSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSignals) sigaddset(&set, signal);
  return set;
}

#endif  // _WIN32

}  // namespace

#ifdef _WIN32

InterruptGate::InterruptGate() {
  gPending.lock.lock();
}
InterruptGate::~InterruptGate() {
  gPending.lock.unlock();
}

InterruptCleanup::InterruptCleanup() {
  {
    const std::lock_guard<std::mutex> hold(gPending.lock);
    if (gPending.owned) return;
    gPending.owned = true;
  }
  active_ = true;
  // Handlers form a stack: this one runs before those already there.
  ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

InterruptCleanup::~InterruptCleanup() {
  if (!active_) return;
  // Outside the lock: the system may be running the handler, which waits
  // for it.
  ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
  const std::lock_guard<std::mutex> hold(gPending.lock);
  gPending.recorded = false;
  gPending.path.clear();
  gPending.owned = false;
}

void InterruptCleanup::Record(const NativePath& path) {
  if (!active_) return;
  gPending.path = path;
  gPending.recorded = true;
}

void InterruptCleanup::Forget() {
  if (active_) gPending.recorded = false;
}

void RemovePendingTemporaryFile() noexcept {
  const std::lock_guard<std::mutex> hold(gPending.lock);
  if (!gPending.recorded) return;
  // The file was opened with FILE_SHARE_DELETE, so this works while the
  // write still holds it open: the name goes when the last handle closes,
  // at the latest when the process ends.
  ::DeleteFileW(gPending.path.c_str());
  gPending.recorded = false;
}

#else  // !_WIN32

InterruptGate::InterruptGate() {
  const sigset_t set = InterruptSignals();
  pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
}

InterruptGate::~InterruptGate() {
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

InterruptCleanup::InterruptCleanup() {
  if (gPending.owned) return;
  gPending.owned = true;
  active_ = true;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // Each of the signals waits while the handler runs for another.
  action.sa_mask = InterruptSignals();
  action.sa_flags = 0;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    // A signal ignored when the tool started (nohup, a background job)
    // stays ignored, as the shell meant.
    const bool ignored = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN;
    gPending.installed[i] = !ignored && sigaction(kSignals[i], &action, &gPending.previous[i]) == 0;
  }
}

InterruptCleanup::~InterruptCleanup() {
  if (!active_) return;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (gPending.installed[i]) sigaction(kSignals[i], &gPending.previous[i], nullptr);
    gPending.installed[i] = false;
  }
  gPending.recorded = 0;
  gPending.owned = false;
}

void InterruptCleanup::Record(int folderFd, const NativePath& name) {
  if (!active_ || name.size() >= sizeof gPending.name) return;
  gPending.folderFd = folderFd;
  std::memcpy(gPending.name, name.c_str(), name.size() + 1);
  gPending.recorded = 1;
}

void InterruptCleanup::Forget() {
  if (active_) gPending.recorded = 0;
}

void RemovePendingTemporaryFile() noexcept {
  if (gPending.recorded == 0) return;
  const int savedErrno = errno;
  unlinkat(gPending.folderFd, gPending.name, 0);
  gPending.recorded = 0;
  errno = savedErrno;
}

#endif  // _WIN32

}  // namespace ampliform::preview
