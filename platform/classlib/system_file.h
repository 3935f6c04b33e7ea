// A regular file of the system opened for reading: the part of ReadFileText
// that differs between POSIX (system_file_posix.cpp) and Windows
// (system_file_win32.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ampliform::vcl {

class SystemFile {
 public:
  SystemFile() = default;
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;
  virtual ~SystemFile() = default;

  // The size the system reports for the file when it was opened.
  [[nodiscard]] virtual std::uint64_t Size() const = 0;
  // Reads up to count bytes into buffer; returns how many, 0 at the end of
  // the file. Throws EReadError(path, "cannot read: <reason>").
  virtual std::size_t Read(char* buffer, std::size_t count) = 0;
};

// Opens path for reading without waiting for anything (a FIFO without a
// writer, a serial line) and refuses what is not a regular file. Throws
// EReadError(path, message): "cannot open: <reason>", "is a directory",
// "not a regular file".
std::unique_ptr<SystemFile> OpenRegularFile(const std::string& path);

}  // namespace ampliform::vcl
