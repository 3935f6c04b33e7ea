// The console handler that removes the pending temporary files when the
// process is ended on Windows, and the slots it reads them from.
#include "preview_interrupt_cleanup.h"

#include "preview_windows.h"

#include <mutex>
#include <string>

namespace ampliform::preview {
namespace {

constexpr int kSlots = InterruptCleanup::kMaxPendingFiles;

// The files the console handler removes. The system runs the handler on a
// thread of its own and gives it no context, so these slots have to be
// static: they are the one piece of global state the writes need. The mutex
// makes each reading and change of them whole (the handler is an ordinary
// thread here, so it may wait).
struct PendingFiles {
  std::mutex lock;
  int users = 0;  // InterruptCleanup objects holding a slot
  bool owned[kSlots] = {};
  bool recorded[kSlots] = {};
  std::wstring path[kSlots];
};
PendingFiles gPending;

// Removes the pending files on every event that ends the process, then lets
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

}  // namespace

InterruptGate::InterruptGate() {
  gPending.lock.lock();
}
InterruptGate::~InterruptGate() {
  gPending.lock.unlock();
}

InterruptCleanup::InterruptCleanup() {
  bool first = false;
  {
    const std::lock_guard<std::mutex> hold(gPending.lock);
    for (int i = 0; i < kSlots; ++i) {
      if (!gPending.owned[i]) {
        gPending.owned[i] = true;
        slot_ = i;
        break;
      }
    }
    if (slot_ < 0) return;
    first = gPending.users++ == 0;
  }
  // Handlers form a stack: this one runs before those already there.
  if (first) ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

InterruptCleanup::~InterruptCleanup() {
  if (slot_ < 0) return;
  bool last = false;
  {
    const std::lock_guard<std::mutex> hold(gPending.lock);
    gPending.recorded[slot_] = false;
    gPending.path[slot_].clear();
    gPending.owned[slot_] = false;
    last = --gPending.users == 0;
  }
  // Outside the lock: the system may be running the handler, which waits
  // for it.
  if (last) ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

void InterruptCleanup::Record(const NativePath& path) {
  if (slot_ < 0) return;
  gPending.path[slot_] = path;
  gPending.recorded[slot_] = true;
}

void InterruptCleanup::Forget() {
  if (slot_ >= 0) gPending.recorded[slot_] = false;
}

void RemovePendingTemporaryFile() noexcept {
  const std::lock_guard<std::mutex> hold(gPending.lock);
  for (int i = 0; i < kSlots; ++i) {
    if (!gPending.recorded[i]) continue;
    // The file was opened with FILE_SHARE_DELETE, so this works while the
    // write still holds it open: the name goes when the last handle closes,
    // at the latest when the process ends.
    ::DeleteFileW(gPending.path[i].c_str());
    gPending.recorded[i] = false;
  }
}

}  // namespace ampliform::preview
