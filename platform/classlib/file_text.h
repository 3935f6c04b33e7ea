// Reading a whole text file into memory, within a size limit, for the form
// reader. Only a regular file is read: a directory, a device, a pipe or a
// socket is refused before any byte is read, so that a name like /dev/zero,
// a FIFO without a writer or COM1 neither blocks nor fills memory.
#pragma once

#include <cstdint>
#include <string>

namespace ampliform::vcl {

// The bytes of the file at path (UTF-8 on Windows), in one string of exactly
// the file's size. Throws EReadError(path, message) without a position:
//   "cannot open: <the system's reason>", "is a directory",
//   "not a regular file", "cannot read: <the system's reason>",
//   "larger than the limit of M bytes (N bytes)" when the file is above
//   maxBytes, before it is read, and "larger than the limit of M bytes (it
//   grew while it was read)" when it goes above it while it is read.
std::string ReadFileText(const std::string& path, std::uint64_t maxBytes);

class SystemFile;
// The same for a file opened already (OpenRegularFile), for a caller that
// looks at its size first.
std::string ReadFileText(SystemFile& file, const std::string& path, std::uint64_t maxBytes);

}  // namespace ampliform::vcl
