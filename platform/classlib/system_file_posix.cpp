// Regular files on POSIX systems: open(2) without blocking, then fstat(2).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <ampliform/classlib/errors.h>
#include "system_file.h"

namespace ampliform::vcl {

namespace {

// The system's text for an errno value, as strerror gives it (thread-safe).
std::string Reason(int error) {
  return std::generic_category().message(error);
}

// An open descriptor, closed with the object.
class PosixFile final : public SystemFile {
 public:
  PosixFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  ~PosixFile() override { ::close(fd_); }

  // Refuses anything but a regular file and notes its size.
  void CheckRegular() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) throw EReadError(path_, "cannot open: " + Reason(errno));
    if (S_ISDIR(info.st_mode)) throw EReadError(path_, "is a directory");
    if (!S_ISREG(info.st_mode)) throw EReadError(path_, "not a regular file");
    size_ = static_cast<std::uint64_t>(info.st_size > 0 ? info.st_size : 0);
  }

  [[nodiscard]] std::uint64_t Size() const override { return size_; }

  std::size_t Read(char* buffer, std::size_t count) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, count);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw EReadError(path_, "cannot read: " + Reason(errno));
    }
  }

 private:
  std::string path_;
  int fd_;
  std::uint64_t size_ = 0;
};

}  // namespace

std::unique_ptr<SystemFile> OpenRegularFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
  // writer, and a serial line for its carrier; it changes nothing for a
  // regular file. O_NOCTTY: a terminal never becomes the controlling one.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw EReadError(path, "cannot open: " + Reason(errno));
  auto file = std::make_unique<PosixFile>(path, fd);
  file->CheckRegular();
  return file;
}

}  // namespace ampliform::vcl
