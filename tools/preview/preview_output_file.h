// Output files that appear only complete, and never replace what they must
// not.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ampliform::preview {

// A file that could not be written; what() names the file and the reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Points where tests step into a write. Both are optional.
struct WriteSeams {
  // Called after each piece of the contents reaches the temporary file, with
  // the number of bytes written so far; it may throw to fail the write, or
  // interrupt it.
  std::function<void(std::size_t bytesWritten)> progress;
  // The varying part of each temporary name tried (letters and digits);
  // 64 random bits in hex by default.
  std::function<std::string()> nameSuffix;
};

// Writes contents to path so that path holds either its old contents or the
// whole new ones, even if the process is interrupted or the system stops.
//
// The contents go to a new temporary file next to the file replaced, named
// ".NAME.SUFFIX.tmp" and created exclusively (an existing file or link of
// that name is never opened: another name is tried), are flushed to disk and
// renamed over the file; on POSIX the folder is flushed too. An existing
// file's permission bits (and, where allowed, its owner and group) carry over;
// a new file gets 0666 less the umask. On failure, and on SIGINT, SIGTERM or
// SIGHUP (Ctrl+C or the console closing on Windows) during the write, the
// temporary file is removed and path is left as it was; a file-size limit
// (RLIMIT_FSIZE) is reported as OutputError, not by the signal that would end
// the process.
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

}  // namespace ampliform::preview
