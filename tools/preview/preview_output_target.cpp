// Following an output name to the file it replaces and checking that file.
#include "preview_output_target.h"

#include "preview_output_error.h"

#ifdef _WIN32
#include "preview_win32_handle.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ampliform::preview {
namespace {

// "", "." and ".." name a folder, never a file to write.
bool IsFileName(const NativePath& name) {
  const NativePath dot(1, '.');
  return !name.empty() && name != dot && name != dot + dot;
}

#ifdef _WIN32

bool IsNotFound(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The name of the file that handle has open, every link resolved, in the
// "\\?\C:\..." form, which CreateFileW and MoveFileExW take as it is.
NativePath FinalName(const std::string& displayPath, HANDLE handle) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) {
      const DWORD error = ::GetLastError();
      throw OutputError(displayPath + ": cannot follow the link: " + SystemErrorText(error));
    }
    // Too small a buffer gives the size needed, the terminating NUL included.
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(length);
  }
}

// The full name of a file still to be made, for telling two names of it
// apart; the name itself when the system cannot say.
NativePath FullName(const NativePath& path) {
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

#else  // !_WIN32

// Linux's own bound on the links one name may go through.
constexpr int kMaxLinks = 40;

// The folder part of a name as openat takes it: without the trailing
// slashes (with one, a link would be followed whatever the flags say), "."
// for the working folder.
NativePath FolderToOpen(NativePath folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty()) folder = ".";
  return folder;
}

// Opens the folder named by folder (relative to base) once. A folder whose
// last part is a symbolic link is followed, as the name asks; any other is
// opened with O_NOFOLLOW, so that one replaced by a link in between is not
// entered.
UniqueFd OpenFolder(const std::string& displayPath, int base, const NativePath& folder) {
  const NativePath name = FolderToOpen(folder);
  struct stat info {};
  const bool namedLink =
      fstatat(base, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (namedLink ? 0 : O_NOFOLLOW);
  UniqueFd fd(openat(base, name.c_str(), flags));
  if (!fd.Valid()) {
    const int error = errno;
    throw OutputError(displayPath + ": cannot open the folder: " + SystemErrorText(error));
  }
  return fd;
}

// What the symbolic link name in folder holds.
NativePath ReadLinkAt(const std::string& displayPath, int folder, const NativePath& name) {
  std::string value(256, '\0');
  for (;;) {
    const ssize_t length = readlinkat(folder, name.c_str(), value.data(), value.size());
    if (length < 0) {
      const int error = errno;
      throw OutputError(displayPath + ": cannot follow the link: " + SystemErrorText(error));
    }
    // A result that fills the buffer may have been cut.
    if (static_cast<std::size_t>(length) < value.size()) {
      value.resize(static_cast<std::size_t>(length));
      return value;
    }
    value.resize(value.size() * 2);
  }
}

// The device and inode of an open folder.
TargetKey FolderKey(const std::string& displayPath, int folder, const NativePath& name) {
  struct stat info {};
  if (fstat(folder, &info) != 0) {
    const int error = errno;
    throw OutputError(displayPath + ": cannot open the folder: " + SystemErrorText(error));
  }
  return {false, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          name};
}

#endif  // _WIN32

}  // namespace

#ifdef _WIN32

OutputTarget ResolveOutputTarget(const std::string& displayPath, const NativePath& path) {
  OutputTarget target;
  target.place = SplitFolder(path);
  if (!IsFileName(target.place.name)) throw OutputError(displayPath + ": not a file name");
  // Opened for its attributes only, following links, and sharing everything
  // so that no other program is disturbed; FILE_FLAG_BACKUP_SEMANTICS lets a
  // folder be opened too, to be reported as one.
  const UniqueHandle file(::CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  // GetFileAttributesW looks at the name itself and does not follow a link.
  const DWORD nameAttributes = ::GetFileAttributesW(path.c_str());
  const bool isLink = nameAttributes != INVALID_FILE_ATTRIBUTES &&
                      (nameAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if (!file.Valid()) {
    const DWORD error = ::GetLastError();
    if (!IsNotFound(error))
      throw OutputError(displayPath + ": cannot open the file: " + SystemErrorText(error));
    if (isLink) throw OutputError(displayPath + ": the link points to a file that does not exist");
    // A new file; a missing folder is reported when it is created.
    target.key.name = FullName(path);
    return target;
  }
  // Devices (NUL, CON, COM1) and pipes are not disk files.
  if (::GetFileType(file.Get()) != FILE_TYPE_DISK)
    throw OutputError(displayPath + ": not a regular file");
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.Get(), &info)) {
    const DWORD error = ::GetLastError();
    throw OutputError(displayPath + ": cannot open the file: " + SystemErrorText(error));
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw OutputError(displayPath + ": is a folder, not a file");
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    throw OutputError(displayPath + ": the file is read-only");
  }
  if (isLink) target.place = SplitFolder(FinalName(displayPath, file.Get()));
  target.exists = true;
  target.key = {true,
                info.dwVolumeSerialNumber,
                (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
                {}};
  return target;
}

void RecheckOutputTarget(const std::string& displayPath, const OutputTarget& target) {
  const NativePath path = target.place.folder + target.place.name;
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (!target.exists) return;
  } else if (target.exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
      throw OutputError(displayPath + ": the file is read-only");
    return;
  }
  throw OutputError(displayPath + ": the file changed while the outputs were being made");
}

bool SameTarget(const OutputTarget& a, const OutputTarget& b) {
  if (a.key.exists != b.key.exists) return false;
  if (a.key.exists) return a.key.volume == b.key.volume && a.key.file == b.key.file;
  // Windows compares names without regard to case.
  return ::CompareStringOrdinal(a.key.name.c_str(), static_cast<int>(a.key.name.size()),
                                b.key.name.c_str(), static_cast<int>(b.key.name.size()),
                                TRUE) == CSTR_EQUAL;
}

#else  // !_WIN32

OutputTarget ResolveOutputTarget(const std::string& displayPath, const NativePath& path) {
  // current: the name reached so far, for the messages; place: the same
  // split, its name looked up in folder.
  NativePath current = path;
  SplitPath place = SplitFolder(current);
  UniqueFd folder = OpenFolder(displayPath, AT_FDCWD, place.folder);
  for (int links = 0;; ++links) {
    if (!IsFileName(place.name)) throw OutputError(displayPath + ": not a file name");
    struct stat info {};
    if (fstatat(folder.Get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      const int error = errno;
      if (error != ENOENT)
        throw OutputError(displayPath + ": cannot reach the file: " + SystemErrorText(error));
      if (links > 0) {
        throw OutputError(displayPath +
                          ": the link points to a file that does not exist: " + current);
      }
      OutputTarget target;
      target.place = place;
      target.key = FolderKey(displayPath, folder.Get(), place.name);
      target.folder = std::move(folder);
      return target;  // a new file
    }
    if (S_ISLNK(info.st_mode)) {
      if (links == kMaxLinks)
        throw OutputError(displayPath + ": too many levels of symbolic links");
      const NativePath value = ReadLinkAt(displayPath, folder.Get(), place.name);
      // A relative value counts from the link's own folder, which is the one
      // open; a value with a folder part of its own opens that folder.
      const SplitPath next = SplitFolder(value);
      current = value.empty() || value.front() == '/' ? value : place.folder + value;
      if (!next.folder.empty()) folder = OpenFolder(displayPath, folder.Get(), next.folder);
      place = SplitFolder(current);
      continue;
    }
    if (S_ISDIR(info.st_mode)) throw OutputError(displayPath + ": is a folder, not a file");
    if (!S_ISREG(info.st_mode)) {
      throw OutputError(displayPath + ": not a regular file (a FIFO, a device or a socket)");
    }
    // The mode bits first: root may write any file, but a file nobody may
    // write is meant to stay as it is.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      throw OutputError(displayPath + ": the file is read-only");
    }
    // Replacing a file takes only the folder's permission; one the user may
    // not write is refused all the same.
    if (faccessat(folder.Get(), place.name.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      if (error == EACCES) throw OutputError(displayPath + ": no permission to write the file");
      if (error == EROFS)
        throw OutputError(displayPath + ": the file is on a read-only file system");
    }
    OutputTarget target;
    target.place = place;
    target.exists = true;
    target.key = {
        true, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), {}};
    target.folder = std::move(folder);
    target.mode = info.st_mode & 07777;
    target.owner = static_cast<long>(info.st_uid);
    target.group = static_cast<long>(info.st_gid);
    return target;
  }
}

void RecheckOutputTarget(const std::string& displayPath, const OutputTarget& target) {
  struct stat info {};
  if (fstatat(target.folder.Get(), target.place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    const int error = errno;
    if (error != ENOENT)
      throw OutputError(displayPath + ": cannot reach the file: " + SystemErrorText(error));
    if (!target.exists) return;
  } else if (target.exists && static_cast<std::uint64_t>(info.st_dev) == target.key.volume &&
             static_cast<std::uint64_t>(info.st_ino) == target.key.file) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
      throw OutputError(displayPath + ": the file is read-only");
    return;
  }
  throw OutputError(displayPath + ": the file changed while the outputs were being made");
}

bool SameTarget(const OutputTarget& a, const OutputTarget& b) {
  return a.key.exists == b.key.exists && a.key.volume == b.key.volume && a.key.file == b.key.file &&
         a.key.name == b.key.name;
}

#endif  // _WIN32

}  // namespace ampliform::preview
