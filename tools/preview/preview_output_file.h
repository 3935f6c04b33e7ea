// Output files that appear only complete, and never replace what they must
// not.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "preview_output_error.h"

namespace ampliform::preview {

// Points where tests step into a write. Each is optional.
struct WriteSeams {
  // Called after each piece of the contents reaches the temporary file, with
  // the number of bytes written so far; it may throw to fail the write, or
  // interrupt it.
  std::function<void(std::size_t bytesWritten)> progress;
  // The varying part of each temporary name tried (letters and digits);
  // 64 random bits in hex by default.
  std::function<std::string()> nameSuffix;
  // Called once each target has been found and checked, with the name it
  // was given, before anything of it is written.
  std::function<void(const std::string& path)> checked;
};

// Writes contents to path so that path holds either its old contents or the
// whole new ones, even if the process is interrupted or the system stops.
//
// The contents go to a new temporary file next to the file replaced, named
// ".NAME.SUFFIX.tmp" and created exclusively (an existing file or link of
// that name is never opened: another name is tried), are flushed to disk and
// renamed over the file; on POSIX the folder is flushed too. An existing
// file's permission bits (and, where allowed, its owner and group) carry over;
// a new file gets 0666 less the umask. On failure, and on a signal that ends
// the process during the write (see InterruptCleanup; Ctrl+C or the console
// closing on Windows), the temporary file is removed and path is left as it
// was; a file-size limit (RLIMIT_FSIZE) is reported as OutputError, not by
// the signal that would end the process. After SIGKILL (or a power cut) a
// stray ".NAME.SUFFIX.tmp" can remain; the old file is intact.
//
// A symbolic link is followed to the file it points to, which is replaced
// while the link stays (see ResolveOutputTarget for the refused cases: a
// folder, a FIFO or device, a read-only file, a dangling link). A file with
// several hard links is replaced at path only: the rename gives path a new
// file, and the other names keep the old contents.
//
// path is UTF-8 (on Windows it is converted to UTF-16 for the system). Throws
// OutputError, whose message starts with "path: ".
void WriteFileAtomically(const std::string& path, std::string_view contents,
                         const WriteSeams& seams = {});

// One output file being made: what is written goes to its temporary file.
class OutputSink {
 public:
  OutputSink() = default;
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;
  virtual ~OutputSink() = default;

  // Adds text at the end of the file.
  virtual void Write(std::string_view text) = 0;
  // Puts head before everything written so far (the file is copied once,
  // in pieces: memory stays small however large it is).
  virtual void Prepend(std::string_view head) = 0;
};

// Several output files that appear together or not at all, each as
// WriteFileAtomically makes one. Add finds and checks every target before
// anything is written; each file's contents go to its temporary file (made
// at the first write); Commit flushes them all, checks every target again
// and only then renames them, one after another. An error at any point, or
// the object going without Commit, removes every temporary file and leaves
// every target as it was (but for a rename failing after earlier ones went
// through, which the message says).
class PendingOutputs {
 public:
  explicit PendingOutputs(WriteSeams seams = {});
  ~PendingOutputs();
  PendingOutputs(const PendingOutputs&) = delete;
  PendingOutputs& operator=(const PendingOutputs&) = delete;

  // Finds and checks the file that path replaces (see ResolveOutputTarget).
  // A target that is one already added under another name (a link, a hard
  // link, a folder reached two ways) is refused: "OPTION: 'PATH' is also the
  // file of OTHER ('OTHERPATH'), under another name; expected a file of its
  // own", option being what asked for the file ("--svg"). The sink lives as
  // long as this object.
  OutputSink& Add(const std::string& path, const std::string& option);

  // Flushes every file, checks every target again (none read-only, none
  // changed since Add), renames each over its target. Throws OutputError.
  void Commit();

 private:
  class Output;
  WriteSeams seams_;
  std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace ampliform::preview
