// The temporary file on Windows: created beside the target, written,
// flushed and moved over the target, or removed.
#include <algorithm>

#include "preview_temporary_file_native.h"

namespace ampliform::preview {

// Names are UTF-16 here. With a surrogate pair at positions 63 and 64 of a longer name, 64 answers
// false, so TemporaryName cuts at 63 and drops the whole pair.
bool StartsCharacter(const NativePath& name, std::size_t pos) {
  return name[pos] < 0xDC00 || name[pos] > 0xDFFF;
}

TemporaryFile::Native::Native(const std::string& displayPath, const OutputTarget& target,
                              const std::function<std::string()>& nextSuffix)
    : displayPath_(displayPath) {
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    // Joined without a separator, so folder has to bring its own.
    const NativePath path = target.place.folder + TemporaryName(target.place.name, nextSuffix());
    DWORD error = 0;
    {
      // Held over both creation and Record, so that the file and its cleanup entry change
      // together.
      const InterruptGate gate;
      // CREATE_NEW never opens what is there, a link included.
      // FILE_SHARE_DELETE lets the console handler remove the file while it
      // is still open here.
      const HANDLE handle =
          ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      // Read at once, as later calls may overwrite the thread's last error.
      error = ::GetLastError();
      file_ = UniqueHandle(handle);
      if (file_.Valid()) cleanup_.Record(path);
    }
    if (file_.Valid()) {
      path_ = path;
      return;
    }
    // Only a name clash is worth another suffix; other failures end the attempts.
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      throw OutputError(displayPath_ + ": cannot create the file: " + SystemErrorText(error));
    }
  }
  throw OutputError(displayPath_ + ": cannot create the file: every temporary name tried is taken");
}

TemporaryFile::Native::~Native() {
  if (renamed_) return;
  // Closed first, because Windows keeps a deleted file's name until its last handle is closed.
  file_.Close();
  const InterruptGate gate;
  ::DeleteFileW(path_.c_str());
  cleanup_.Forget();
}

std::size_t TemporaryFile::Native::WritePiece(const char* data, std::size_t size) {
  // The cap keeps the cast to 32 bits lossless; callers loop over the rest.
  const DWORD piece = static_cast<DWORD>(std::min(size, kTemporaryPieceSize));
  DWORD done = 0;
  // Zero bytes count as failure, since the callers' loops would otherwise never advance.
  if (!::WriteFile(file_.Get(), data, piece, &done, nullptr) || done == 0) {
    const DWORD error = ::GetLastError();
    throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
  }
  return done;
}

std::size_t TemporaryFile::Native::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
  // The 64-bit offset goes in as two halves: 4 GiB + 1 MiB gives OffsetHigh 1 and Offset 0x100000.
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD done = 0;
  if (!::ReadFile(file_.Get(), buffer, static_cast<DWORD>(std::min(size, kTemporaryPieceSize)),
                  &done, &at)) {
    const DWORD error = ::GetLastError();
    // A positioned read at the end fails with this code; 0 ends Prepend's copy loop.
    if (error == ERROR_HANDLE_EOF) return 0;
    throw OutputError(displayPath_ + ": cannot read the file back: " + SystemErrorText(error));
  }
  return done;
}

void TemporaryFile::Native::Finish(const OutputTarget& /*target*/) {
  if (!::FlushFileBuffers(file_.Get()) || !file_.Close()) {
    const DWORD error = ::GetLastError();
    throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
  }
}

void TemporaryFile::Native::Rename(const OutputTarget& target) {
  const NativePath targetPath = target.place.folder + target.place.name;
  const InterruptGate gate;
  // MOVEFILE_WRITE_THROUGH returns once the rename is on disk.
  if (!::MoveFileExW(path_.c_str(), targetPath.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    throw OutputError(displayPath_ + ": cannot replace the file: " + SystemErrorText(error));
  }
  // Reached only after a successful move; otherwise renamed_ stays false and the destructor
  // deletes the temporary file.
  cleanup_.Forget();
  renamed_ = true;
}

}  // namespace ampliform::preview
