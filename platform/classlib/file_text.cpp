// Reading a whole file within a size limit into one string of its size.
#include "file_text.h"

#include <limits>
#include <memory>

#include <ampliform/classlib/errors.h>
#include "system_file.h"

namespace ampliform::vcl {

namespace {

// The message for a file of size bytes above the limit; size 0 when the file
// grew past the limit while it was read and its final size is unknown.
std::string TooLargeMessage(std::uint64_t maxBytes, std::uint64_t size) {
  std::string message = "larger than the limit of " + std::to_string(maxBytes) + " bytes";
  if (size > 0) return message + " (" + std::to_string(size) + " bytes)";
  return message + " (it grew while it was read)";
}

}  // namespace

std::string ReadFileText(const std::string& path, std::uint64_t maxBytes) {
  const std::unique_ptr<SystemFile> file = OpenRegularFile(path);
  return ReadFileText(*file, path, maxBytes);
}

std::string ReadFileText(SystemFile& file, const std::string& path, std::uint64_t maxBytes) {
  const std::uint64_t size = file.Size();
  if (size > maxBytes) throw EReadError(path, TooLargeMessage(maxBytes, size));
  if (size > std::numeric_limits<std::size_t>::max() / 2) {
    throw EReadError(path, "too large to hold in memory (" + std::to_string(size) + " bytes)");
  }
  // The string is made once at the size the system gives and filled in place,
  // so the text costs its own size and nothing more.
  std::string text(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const std::size_t n = file.Read(text.data() + got, text.size() - got);
    if (n == 0) break;  // the file shrank since it was measured
    got += n;
  }
  text.resize(got);
  if (got < size) return text;
  // A file that grows while it is read (or reports no size, as /proc files
  // do) is read on, at most to one byte past the limit: past it, the file is
  // refused. Only such a file makes the string grow after it is made.
  char chunk[16384];
  for (;;) {
    const std::uint64_t room = maxBytes - text.size();
    const std::size_t want =
        room < sizeof chunk ? static_cast<std::size_t>(room) + 1 : sizeof chunk;
    const std::size_t n = file.Read(chunk, want);
    if (n == 0) return text;
    if (n > room) throw EReadError(path, TooLargeMessage(maxBytes, 0));
    text.append(chunk, n);
  }
}

}  // namespace ampliform::vcl
