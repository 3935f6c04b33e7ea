// Removing the temporary file of a write in progress when the process is
// interrupted: by SIGINT, SIGTERM or SIGHUP on POSIX, by Ctrl+C, Ctrl+Break
// or the console closing on Windows.
#pragma once

#ifndef _WIN32
#include <signal.h>
#endif

#include "preview_native_path.h"

namespace ampliform::preview {

// Holds interrupts back for its lifetime, so that creating, renaming or
// removing the temporary file and recording that for the handler are one
// step: an interrupt comes before or after both, never between them. On POSIX
// it blocks the signals in the calling thread (a pending one arrives when the
// gate goes); on Windows the console handler waits for the gate.
class InterruptGate {
 public:
  InterruptGate();
  ~InterruptGate();
  InterruptGate(const InterruptGate&) = delete;
  InterruptGate& operator=(const InterruptGate&) = delete;

 private:
#ifndef _WIN32
  sigset_t previousMask_;
#endif
};

// While alive, the interrupt handlers are installed (a signal that was
// ignored stays ignored); the destructor restores the previous ones. An
// interrupt removes the file recorded with Record, if any, and then does what
// it did before (by default it ends the process). One at a time: the tool
// writes its files one after another, and one made while another is alive
// does nothing (its file is still removed by its owner on failure).
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  // Records the file an interrupt removes; call under an InterruptGate,
  // right after creating the file.
#ifdef _WIN32
  // path: the file's name as CreateFileW took it.
  void Record(const NativePath& path);
#else
  // folderFd: an open descriptor of the file's folder, kept open while the
  // file is recorded; name: the file's name in it (at most 255 bytes).
  void Record(int folderFd, const NativePath& name);
#endif
  // Forgets the file; call under an InterruptGate, right after renaming or
  // removing it.
  void Forget();

 private:
  bool active_ = false;
};

// What the handlers do first: removes the recorded file now, if there is
// one, and forgets it. Async-signal-safe on POSIX. Not to be called under an
// InterruptGate. Tests call it to act as an interrupt at a chosen point.
void RemovePendingTemporaryFile() noexcept;

}  // namespace ampliform::preview
