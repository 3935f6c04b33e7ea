// The temporary file of a write: created under a name nobody holds, written,
// flushed and renamed over the target, or removed.
#include "preview_temporary_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

#include "preview_interrupt_cleanup.h"

#ifdef _WIN32
#include "preview_win32_handle.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include <ampliform/os/utf8.h>
#endif

namespace ampliform::preview {
namespace {

// Names tried before giving up; with random names a clash is already rare.
constexpr int kNameAttempts = 100;
// At most this much of the target's name goes into the temporary name, so
// that the whole stays within the 255 bytes a file name may have.
constexpr std::size_t kNameKept = 64;
// The contents go out in pieces of at most this size (a 32-bit count on
// Windows).
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

// 64 random bits in hex.
std::string RandomSuffix() {
  std::random_device device;
  const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Whether position pos of a name starts a character (and so is a place to
// cut it): not a UTF-8 continuation byte, not the low half of a UTF-16 pair.
bool StartsCharacter(const NativePath& name, std::size_t pos) {
#ifdef _WIN32
  return name[pos] < 0xDC00 || name[pos] > 0xDFFF;
#else
  return !os::utf8::IsContinuation(static_cast<unsigned char>(name[pos]));
#endif
}

// ".NAME.SUFFIX.tmp": hidden in listings on POSIX, and it says which file it
// is about to become.
NativePath TemporaryName(const NativePath& targetName, const std::string& suffix) {
  std::size_t kept = std::min(targetName.size(), kNameKept);
  while (kept > 0 && kept < targetName.size() && !StartsCharacter(targetName, kept)) --kept;
  return ToNativePath(".") + targetName.substr(0, kept) + ToNativePath("." + suffix + ".tmp");
}

#ifdef _WIN32

// The new file of one write on Windows; removed when it goes, unless Commit
// renamed it over the target.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& displayPath, const OutputTarget& target,
                const std::function<std::string()>& nextSuffix)
      : displayPath_(displayPath), target_(target.place.folder + target.place.name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const NativePath path = target.place.folder + TemporaryName(target.place.name, nextSuffix());
      DWORD error = 0;
      {
        const InterruptGate gate;
        // CREATE_NEW never opens what is there, a link included.
        // FILE_SHARE_DELETE lets the console handler remove the file while
        // it is still open here.
        const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        error = ::GetLastError();
        file_ = UniqueHandle(handle);
        if (file_.Valid()) cleanup_.Record(path);
      }
      if (file_.Valid()) {
        path_ = path;
        return;
      }
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
        throw OutputError(displayPath_ + ": cannot create the file: " + SystemErrorText(error));
      }
    }
    throw OutputError(displayPath_ +
                      ": cannot create the file: every temporary name tried is taken");
  }

  ~TemporaryFile() {
    if (committed_) return;
    file_.Close();
    const InterruptGate gate;
    ::DeleteFileW(path_.c_str());
    cleanup_.Forget();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes contents, calling progress after each piece.
  void Write(std::string_view contents, const std::function<void(std::size_t)>& progress) {
    std::size_t written = 0;
    while (written < contents.size()) {
      const DWORD piece = static_cast<DWORD>(std::min(contents.size() - written, kPieceSize));
      DWORD done = 0;
      if (!::WriteFile(file_.Get(), contents.data() + written, piece, &done, nullptr) ||
          done == 0) {
        const DWORD error = ::GetLastError();
        throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
      }
      written += done;
      if (progress) progress(written);
    }
  }

  // Flushes the file to disk and renames it over the target.
  void Commit() {
    if (!::FlushFileBuffers(file_.Get()) || !file_.Close()) {
      const DWORD error = ::GetLastError();
      throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
    }
    const InterruptGate gate;
    // MOVEFILE_WRITE_THROUGH returns once the rename is on disk.
    if (!::MoveFileExW(path_.c_str(), target_.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const DWORD error = ::GetLastError();
      throw OutputError(displayPath_ + ": cannot replace the file: " + SystemErrorText(error));
    }
    cleanup_.Forget();
    committed_ = true;
  }

 private:
  const std::string& displayPath_;
  NativePath target_;
  InterruptCleanup cleanup_;  // before the file: the handlers are in place when it is created
  NativePath path_;
  UniqueHandle file_;
  bool committed_ = false;
};

#else  // !_WIN32

// A file descriptor owned by one object.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd() { Close(); }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  [[nodiscard]] int Get() const { return fd_; }
  [[nodiscard]] bool Valid() const { return fd_ >= 0; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // Closes the descriptor now; false (errno set) when close failed, as it
  // may for a write that the system reports late.
  bool Close() {
    if (fd_ < 0) return true;
    return close(std::exchange(fd_, -1)) == 0;
  }

 private:
  int fd_;
};

// Ignores a signal for its lifetime and then restores what was there.
class SignalIgnored {
 public:
  explicit SignalIgnored(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = sigaction(signal_, &ignore, &previous_) == 0;
  }
  ~SignalIgnored() {
    if (restore_) sigaction(signal_, &previous_, nullptr);
  }
  SignalIgnored(const SignalIgnored&) = delete;
  SignalIgnored& operator=(const SignalIgnored&) = delete;

 private:
  int signal_;
  struct sigaction previous_ {};
  bool restore_ = false;
};

// The new file of one write on POSIX, made in the folder open as folderFd;
// removed when it goes, unless Commit renamed it over the target.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& displayPath, int folderFd, const OutputTarget& target,
                const std::function<std::string()>& nextSuffix)
      : displayPath_(displayPath), folderFd_(folderFd), target_(target) {
    // Until the permissions are set, only the owner may read an existing
    // target's replacement; a new file gets 0666 less the umask at once.
    const mode_t mode = target.exists ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const NativePath name = TemporaryName(target.place.name, nextSuffix());
      int error = 0;
      {
        const InterruptGate gate;
        // O_EXCL never opens what is there, a link included; O_NOFOLLOW says
        // so once more.
        const int fd = openat(folderFd_, name.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        error = errno;
        file_.Reset(fd);
        if (file_.Valid()) cleanup_.Record(folderFd_, name);
      }
      if (file_.Valid()) {
        name_ = name;
        return;
      }
      if (error != EEXIST) {
        throw OutputError(displayPath_ + ": cannot create the file: " + SystemErrorText(error));
      }
    }
    throw OutputError(displayPath_ +
                      ": cannot create the file: every temporary name tried is taken");
  }

  ~TemporaryFile() {
    if (committed_) return;
    file_.Close();
    const InterruptGate gate;
    unlinkat(folderFd_, name_.c_str(), 0);
    cleanup_.Forget();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes contents, calling progress after each piece.
  void Write(std::string_view contents, const std::function<void(std::size_t)>& progress) {
    // Past the file-size limit (RLIMIT_FSIZE) the system sends SIGXFSZ,
    // whose default action ends the process and would leave the temporary
    // file behind; ignored, the write fails with EFBIG and is reported.
    const SignalIgnored fileSizeLimit(SIGXFSZ);
    std::size_t written = 0;
    while (written < contents.size()) {
      const std::size_t piece = std::min(contents.size() - written, kPieceSize);
      const ssize_t done = write(file_.Get(), contents.data() + written, piece);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) {
        // A regular file takes at least one byte or says why not.
        const int error = done < 0 ? errno : ENOSPC;
        throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
      }
      written += static_cast<std::size_t>(done);
      if (progress) progress(written);
    }
  }

  // Gives the file the target's owner and permissions, flushes it to disk,
  // renames it over the target and flushes the folder.
  void Commit() {
    if (target_.exists) {
      // The owner and group first, as changing them may clear the set-user-ID
      // and set-group-ID bits. Only root may give a file away: for anyone
      // else the replacement stays theirs, as any file they make.
      if (fchown(file_.Get(), static_cast<uid_t>(target_.owner),
                 static_cast<gid_t>(target_.group)) != 0) {
        // Not an error, as said above.
      }
      if (fchmod(file_.Get(), static_cast<mode_t>(target_.mode)) != 0) {
        const int error = errno;
        throw OutputError(displayPath_ +
                          ": cannot set the file's permissions: " + SystemErrorText(error));
      }
    }
    if (fsync(file_.Get()) != 0 || !file_.Close()) {
      const int error = errno;
      throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
    }
    {
      const InterruptGate gate;
      if (renameat(folderFd_, name_.c_str(), folderFd_, target_.place.name.c_str()) != 0) {
        const int error = errno;
        throw OutputError(displayPath_ + ": cannot replace the file: " + SystemErrorText(error));
      }
      cleanup_.Forget();
      committed_ = true;
    }
    // The rename is on disk only once the folder is. Some file systems
    // cannot flush a folder (EINVAL); they have nothing to flush.
    if (fsync(folderFd_) != 0 && errno != EINVAL) {
      const int error = errno;
      throw OutputError(displayPath_ +
                        ": the file was replaced, but the folder could not be flushed to disk: " +
                        SystemErrorText(error));
    }
  }

 private:
  const std::string& displayPath_;
  int folderFd_;
  const OutputTarget& target_;
  InterruptCleanup cleanup_;  // before the file: the handlers are in place when it is created
  NativePath name_;
  UniqueFd file_;
  bool committed_ = false;
};

#endif  // _WIN32

}  // namespace

void ReplaceThroughTemporaryFile(const std::string& displayPath, const OutputTarget& target,
                                 std::string_view contents, const WriteSeams& seams) {
  const std::function<std::string()> nextSuffix =
      seams.nameSuffix ? seams.nameSuffix : RandomSuffix;
#ifdef _WIN32
  TemporaryFile temporary(displayPath, target, nextSuffix);
#else
  // The folder is opened once: the temporary file is made, renamed and
  // flushed in the same folder even if its name changes meanwhile.
  const NativePath folderName = target.place.folder.empty() ? NativePath(".") : target.place.folder;
  const UniqueFd folder(open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) {
    const int error = errno;
    throw OutputError(displayPath + ": cannot open the folder: " + SystemErrorText(error));
  }
  TemporaryFile temporary(displayPath, folder.Get(), target, nextSuffix);
#endif
  temporary.Write(contents, seams.progress);
  temporary.Commit();
}

}  // namespace ampliform::preview
