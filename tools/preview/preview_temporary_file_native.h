// What the two halves of a temporary file share: the platform's part
// (TemporaryFile::Native, in preview_temporary_file_posix.cpp or
// preview_temporary_file_win32.cpp) and the common one
// (preview_temporary_file.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "preview_interrupt_cleanup.h"
#include "preview_native_path.h"
#include "preview_temporary_file.h"

#ifdef _WIN32
#include "preview_win32_handle.h"
#else
#include "preview_unique_fd.h"
#endif

namespace ampliform::preview {

// Names tried before giving up; with random names a clash is already rare.
inline constexpr int kTemporaryNameAttempts = 100;
// The contents go out in pieces of at most this size (a 32-bit count on
// Windows), and a file is copied through a buffer of this size.
inline constexpr std::size_t kTemporaryPieceSize = std::size_t{1} << 20;

// ".NAME.SUFFIX.tmp": hidden in listings on POSIX, and it says which file it
// is about to become.
NativePath TemporaryName(const NativePath& targetName, const std::string& suffix);

// Whether position pos of a name starts a character (and so is a place to
// cut it): not a UTF-8 continuation byte, not the low half of a UTF-16 pair.
bool StartsCharacter(const NativePath& name, std::size_t pos);

// The new file, made under a name nobody holds; removed when it goes, unless
// Rename put it in the target's place, and on an interrupt.
class TemporaryFile::Native {
 public:
  Native(const std::string& displayPath, const OutputTarget& target,
         const std::function<std::string()>& nextSuffix);
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // Writes at most one piece of data; returns how much went out.
  std::size_t WritePiece(const char* data, std::size_t size);
  // Reads up to size bytes from offset; 0 at the end.
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size);
  // Gives the file the target's owner and permissions (POSIX), flushes and
  // closes it.
  void Finish(const OutputTarget& target);
  // Renames the file over the target and has the rename on disk.
  void Rename(const OutputTarget& target);

 private:
  const std::string& displayPath_;
#ifdef _WIN32
  InterruptCleanup cleanup_;  // before the file: the handlers are in place when it is created
  NativePath path_;
  UniqueHandle file_;
#else
  int folderFd_;              // the target's, open as long as the target is
  InterruptCleanup cleanup_;  // before the file: the handlers are in place when it is created
  NativePath name_;
  UniqueFd file_;
#endif
  bool renamed_ = false;
};

}  // namespace ampliform::preview
