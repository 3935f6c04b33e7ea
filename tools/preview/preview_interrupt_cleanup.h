// Removing the temporary files of the writes in progress when the process is
// ended by a signal it can catch on POSIX, by Ctrl+C, Ctrl+Break or the
// console closing on Windows.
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

// While one is alive, the handlers are installed; when the last goes, the
// previous ones are back. On POSIX they cover every signal whose default
// action ends the process and that can be caught: SIGINT, SIGTERM and SIGHUP
// unless ignored (a handler of the program's own is stood in for, and run
// after the cleanup), and each of the others (SIGQUIT, SIGPIPE, SIGALRM,
// SIGUSR1, SIGXCPU, the real-time signals, ...) only while its action is the
// default one, so that a signal the program handles or ignores keeps its
// meaning. A signal removes every file recorded with Record and then does
// what it did before (by default it ends the process). Each object holds one
// of kMaxPendingFiles slots; one made while all are taken records nothing
// (its file is still removed by its owner on failure).
class InterruptCleanup {
 public:
  static constexpr int kMaxPendingFiles = 16;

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
  int slot_ = -1;  // the slot held, or -1
};

// What the handlers do first: removes every recorded file now and forgets
// them. Async-signal-safe on POSIX. Not to be called under an
// InterruptGate. Tests call it to act as an interrupt at a chosen point.
void RemovePendingTemporaryFile() noexcept;

}  // namespace ampliform::preview
