// Following an output name to the file it replaces and checking that file.
#include "preview_output_target.h"

#include "preview_output_file.h"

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

#else  // !_WIN32

// Linux's own bound on the links one name may go through.
constexpr int kMaxLinks = 40;

// What the symbolic link at path holds, as a name usable from here: a
// relative one counts from the link's own folder.
NativePath ReadLink(const std::string& displayPath, const NativePath& path) {
  std::string value(256, '\0');
  for (;;) {
    const ssize_t length = readlink(path.c_str(), value.data(), value.size());
    if (length < 0) {
      const int error = errno;
      throw OutputError(displayPath + ": cannot follow the link: " + SystemErrorText(error));
    }
    // A result that fills the buffer may have been cut.
    if (static_cast<std::size_t>(length) < value.size()) {
      value.resize(static_cast<std::size_t>(length));
      break;
    }
    value.resize(value.size() * 2);
  }
  if (value.empty() || value.front() == '/') return value;
  return SplitFolder(path).folder + value;
}

#endif  // _WIN32

}  // namespace

#ifdef _WIN32

OutputTarget ResolveOutputTarget(const std::string& displayPath, const NativePath& path) {
  OutputTarget target{SplitFolder(path)};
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
    return target;  // a new file; a missing folder is reported when it is created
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
  return target;
}

#else  // !_WIN32

OutputTarget ResolveOutputTarget(const std::string& displayPath, const NativePath& path) {
  NativePath current = path;
  for (int links = 0;; ++links) {
    OutputTarget target{SplitFolder(current)};
    if (!IsFileName(target.place.name)) throw OutputError(displayPath + ": not a file name");
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0) {
      const int error = errno;
      if (error != ENOENT)
        throw OutputError(displayPath + ": cannot reach the file: " + SystemErrorText(error));
      if (links > 0) {
        throw OutputError(displayPath +
                          ": the link points to a file that does not exist: " + current);
      }
      return target;  // a new file; a missing folder is reported when it is created
    }
    if (S_ISLNK(info.st_mode)) {
      if (links == kMaxLinks)
        throw OutputError(displayPath + ": too many levels of symbolic links");
      current = ReadLink(displayPath, current);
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
    if (faccessat(AT_FDCWD, current.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      if (error == EACCES) throw OutputError(displayPath + ": no permission to write the file");
      if (error == EROFS)
        throw OutputError(displayPath + ": the file is on a read-only file system");
    }
    target.exists = true;
    target.mode = info.st_mode & 07777;
    target.owner = static_cast<long>(info.st_uid);
    target.group = static_cast<long>(info.st_gid);
    return target;
  }
}

#endif  // _WIN32

}  // namespace ampliform::preview
