// The temporary file on POSIX: made in the target's open folder, written,
// given the target's owner and permissions, flushed and renamed over the
// target, or removed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <ampliform/os/utf8.h>

#include "preview_temporary_file_native.h"

namespace ampliform::preview {
namespace {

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

}  // namespace

bool StartsCharacter(const NativePath& name, std::size_t pos) {
  return !os::utf8::IsContinuation(static_cast<unsigned char>(name[pos]));
}

TemporaryFile::Native::Native(const std::string& displayPath, const OutputTarget& target,
                              const std::function<std::string()>& nextSuffix)
    : displayPath_(displayPath), folderFd_(target.folder.Get()) {
  // Until the permissions are set, only the owner may read an existing
  // target's replacement; a new file gets 0666 less the umask at once.
  const mode_t mode = target.exists ? S_IRUSR | S_IWUSR : 0666;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const NativePath name = TemporaryName(target.place.name, nextSuffix());
    int error = 0;
    {
      const InterruptGate gate;
      // O_EXCL never opens what is there, a link included; O_NOFOLLOW says
      // so once more.
      const int fd =
          openat(folderFd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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
  throw OutputError(displayPath_ + ": cannot create the file: every temporary name tried is taken");
}

TemporaryFile::Native::~Native() {
  if (renamed_) return;
  file_.Close();
  const InterruptGate gate;
  unlinkat(folderFd_, name_.c_str(), 0);
  cleanup_.Forget();
}

std::size_t TemporaryFile::Native::WritePiece(const char* data, std::size_t size) {
  // Past the file-size limit (RLIMIT_FSIZE) the system sends SIGXFSZ, whose
  // default action ends the process and would leave the temporary file
  // behind; ignored, the write fails with EFBIG and is reported.
  const SignalIgnored fileSizeLimit(SIGXFSZ);
  for (;;) {
    const ssize_t done = write(file_.Get(), data, std::min(size, kTemporaryPieceSize));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      // A regular file takes at least one byte or says why not.
      const int error = done < 0 ? errno : ENOSPC;
      throw OutputError(displayPath_ + ": cannot write the file: " + SystemErrorText(error));
    }
    return static_cast<std::size_t>(done);
  }
}

std::size_t TemporaryFile::Native::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t done =
        pread(file_.Get(), buffer, std::min(size, kTemporaryPieceSize), static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) {
      const int error = errno;
      throw OutputError(displayPath_ + ": cannot read the file back: " + SystemErrorText(error));
    }
    return static_cast<std::size_t>(done);
  }
}

void TemporaryFile::Native::Finish(const OutputTarget& target) {
  if (target.exists) {
    // The owner and group first, as changing them may clear the set-user-ID
    // and set-group-ID bits. Only root may give a file away: for anyone else
    // the replacement stays theirs, as any file they make.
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

// Renamed in the same folder, which is then flushed.
void TemporaryFile::Native::Rename(const OutputTarget& target) {
  {
    const InterruptGate gate;
    if (renameat(folderFd_, name_.c_str(), folderFd_, target.place.name.c_str()) != 0) {
      const int error = errno;
      throw OutputError(displayPath_ + ": cannot replace the file: " + SystemErrorText(error));
    }
    cleanup_.Forget();
    renamed_ = true;
  }
  // The rename is on disk only once the folder is. Some file systems cannot
  // flush a folder (EINVAL); they have nothing to flush.
  if (fsync(folderFd_) != 0 && errno != EINVAL) {
    const int error = errno;
    throw OutputError(displayPath_ +
                      ": the file was replaced, but the folder could not be flushed to disk: " +
                      SystemErrorText(error));
  }
}

}  // namespace ampliform::preview
