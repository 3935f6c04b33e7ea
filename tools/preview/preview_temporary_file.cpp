// The temporary file of a write: created under a name nobody holds, written,
// flushed and renamed over the target, or removed.
#include "preview_temporary_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "preview_interrupt_cleanup.h"

#ifdef _WIN32
#include "preview_win32_handle.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <ampliform/os/utf8.h>

#include "preview_unique_fd.h"
#endif

namespace ampliform::preview {
namespace {

// Names tried before giving up; with random names a clash is already rare.
constexpr int kNameAttempts = 100;
// At most this much of the target's name goes into the temporary name, so
// that the whole stays within the 255 bytes a file name may have.
constexpr std::size_t kNameKept = 64;
// The contents go out in pieces of at most this size (a 32-bit count on
// Windows), and a file is copied through a buffer of this size.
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

#ifndef _WIN32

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

#endif  // !_WIN32

}  // namespace

#ifdef _WIN32

// The new file on Windows; removed when it goes, unless Rename put it in the
// target's place.
class TemporaryFile::Native {
 public:
  Native(const std::string& displayPath, const OutputTarget& target,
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
        const HANDLE handle =
            ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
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

  ~Native() {
    if (renamed_) return;
    file_.Close();
    const InterruptGate gate;
    ::DeleteFileW(path_.c_str());
    cleanup_.Forget();
  }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // Writes at most one piece of data; returns how much went out.
  std::size_t WritePiece(const char* data, std::size_t size) {
    const DWORD piece = static_cast<DWORD>(std::min(size, kPieceSize));
    DWORD done = 0;
    if (!::WriteFile(file_.Get(), data, piece, &done, nullptr) || done == 0) {
      const DWORD error = ::GetLastError();
      throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
    }
    return done;
  }

  // Reads up to size bytes from offset; 0 at the end.
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD done = 0;
    if (!::ReadFile(file_.Get(), buffer, static_cast<DWORD>(std::min(size, kPieceSize)), &done,
                    &at)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF) return 0;
      throw OutputError(displayPath_ + ": cannot read the file back: " + SystemErrorText(error));
    }
    return done;
  }

  void Finish(const OutputTarget& /*target*/) {
    if (!::FlushFileBuffers(file_.Get()) || !file_.Close()) {
      const DWORD error = ::GetLastError();
      throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
    }
  }

  void Rename() {
    const InterruptGate gate;
    // MOVEFILE_WRITE_THROUGH returns once the rename is on disk.
    if (!::MoveFileExW(path_.c_str(), target_.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const DWORD error = ::GetLastError();
      throw OutputError(displayPath_ + ": cannot replace the file: " + SystemErrorText(error));
    }
    cleanup_.Forget();
    renamed_ = true;
  }

 private:
  const std::string& displayPath_;
  NativePath target_;
  InterruptCleanup cleanup_;  // before the file: the handlers are in place when it is created
  NativePath path_;
  UniqueHandle file_;
  bool renamed_ = false;
};

#else  // !_WIN32

// The new file on POSIX, made in the target's open folder; removed when it
// goes, unless Rename put it in the target's place.
class TemporaryFile::Native {
 public:
  Native(const std::string& displayPath, const OutputTarget& target,
         const std::function<std::string()>& nextSuffix)
      : displayPath_(displayPath), folderFd_(target.folder.Get()) {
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
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        error = errno;
        file_ = UniqueFd(fd);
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

  ~Native() {
    if (renamed_) return;
    file_.Close();
    const InterruptGate gate;
    unlinkat(folderFd_, name_.c_str(), 0);
    cleanup_.Forget();
  }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // Writes at most one piece of data; returns how much went out.
  std::size_t WritePiece(const char* data, std::size_t size) {
    // Past the file-size limit (RLIMIT_FSIZE) the system sends SIGXFSZ,
    // whose default action ends the process and would leave the temporary
    // file behind; ignored, the write fails with EFBIG and is reported.
    const SignalIgnored fileSizeLimit(SIGXFSZ);
    for (;;) {
      const ssize_t done = write(file_.Get(), data, std::min(size, kPieceSize));
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) {
        // A regular file takes at least one byte or says why not.
        const int error = done < 0 ? errno : ENOSPC;
        throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
      }
      return static_cast<std::size_t>(done);
    }
  }

  // Reads up to size bytes from offset; 0 at the end.
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
    for (;;) {
      const ssize_t done =
          pread(file_.Get(), buffer, std::min(size, kPieceSize), static_cast<off_t>(offset));
      if (done < 0 && errno == EINTR) continue;
      if (done < 0) {
        const int error = errno;
        throw OutputError(displayPath_ + ": cannot read the file back: " + SystemErrorText(error));
      }
      return static_cast<std::size_t>(done);
    }
  }

  // Gives the file the target's owner and permissions, flushes and closes it.
  void Finish(const OutputTarget& target) {
    if (target.exists) {
      // The owner and group first, as changing them may clear the set-user-ID
      // and set-group-ID bits. Only root may give a file away: for anyone
      // else the replacement stays theirs, as any file they make.
      if (fchown(file_.Get(), static_cast<uid_t>(target.owner), static_cast<gid_t>(target.group)) !=
          0) {
        // Not an error, as said above.
      }
      if (fchmod(file_.Get(), static_cast<mode_t>(target.mode)) != 0) {
        const int error = errno;
        throw OutputError(displayPath_ +
                          ": cannot set the file's permissions: " + SystemErrorText(error));
      }
    }
    if (fsync(file_.Get()) != 0 || !file_.Close()) {
      const int error = errno;
      throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
    }
  }

  // Renames the file over targetName in the same folder and flushes the
  // folder.
  void Rename(const NativePath& targetName) {
    {
      const InterruptGate gate;
      if (renameat(folderFd_, name_.c_str(), folderFd_, targetName.c_str()) != 0) {
        const int error = errno;
        throw OutputError(displayPath_ + ": cannot replace the file: " + SystemErrorText(error));
      }
      cleanup_.Forget();
      renamed_ = true;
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
  int folderFd_;              // the target's, open as long as the target is
  InterruptCleanup cleanup_;  // before the file: the handlers are in place when it is created
  NativePath name_;
  UniqueFd file_;
  bool renamed_ = false;
};

#endif  // _WIN32

namespace {

const std::function<std::string()>& SuffixSource(const WriteSeams& seams) {
  static const std::function<std::string()> random = RandomSuffix;
  return seams.nameSuffix ? seams.nameSuffix : random;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& displayPath, const OutputTarget& target,
                             const WriteSeams& seams)
    : displayPath_(displayPath),
      target_(target),
      seams_(seams),
      file_(std::make_unique<Native>(displayPath, target, SuffixSource(seams))) {}

TemporaryFile::~TemporaryFile() = default;

void TemporaryFile::Write(std::string_view text) {
  while (!text.empty()) {
    const std::size_t done = file_->WritePiece(text.data(), text.size());
    text.remove_prefix(done);
    written_ += done;
    if (seams_.progress) seams_.progress(written_);
  }
}

void TemporaryFile::Prepend(std::string_view head) {
  auto fresh = std::make_unique<Native>(displayPath_, target_, SuffixSource(seams_));
  for (std::string_view rest = head; !rest.empty();) {
    rest.remove_prefix(fresh->WritePiece(rest.data(), rest.size()));
  }
  written_ += head.size();
  if (seams_.progress && !head.empty()) seams_.progress(written_);
  std::vector<char> buffer(kPieceSize);
  for (std::uint64_t offset = 0;;) {
    const std::size_t got = file_->ReadAt(offset, buffer.data(), buffer.size());
    if (got == 0) break;
    offset += got;
    for (std::string_view rest(buffer.data(), got); !rest.empty();) {
      rest.remove_prefix(fresh->WritePiece(rest.data(), rest.size()));
    }
  }
  file_ = std::move(fresh);  // the first file is removed as it goes
}

void TemporaryFile::Finish() {
  file_->Finish(target_);
}

void TemporaryFile::Rename() {
#ifdef _WIN32
  file_->Rename();
#else
  file_->Rename(target_.place.name);
#endif
}

}  // namespace ampliform::preview
