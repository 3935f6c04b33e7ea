// Replacing a file through a temporary file beside it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "preview_output_file.h"
#include "preview_output_target.h"

namespace ampliform::preview {

// The new contents of one target, in a new, exclusively created temporary
// file ".NAME.SUFFIX.tmp" in the target's folder (see WriteFileAtomically).
// The file is removed when the object goes, unless Rename put it in the
// target's place, and on an interrupt. Every error is an OutputError naming
// displayPath. The target must outlive the object.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& displayPath, const OutputTarget& target,
                const WriteSeams& seams);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Adds text at the end, calling the progress seam after each piece.
  void Write(std::string_view text);
  // Puts head before everything written so far: a second temporary file is
  // made with head and then the first one's contents, copied in pieces, and
  // takes its place. Memory stays at one piece whatever the size.
  void Prepend(std::string_view head);
  // Gives the file the target's owner and permissions, flushes it to disk
  // and closes it.
  void Finish();
  // Renames the finished file over the target and flushes the folder.
  void Rename();

 private:
  class Native;  // the system's file, in the platform's part of the .cpp
  const std::string& displayPath_;
  const OutputTarget& target_;
  const WriteSeams& seams_;
  std::size_t written_ = 0;  // bytes so far, for the progress seam
  std::unique_ptr<Native> file_;
};

}  // namespace ampliform::preview
