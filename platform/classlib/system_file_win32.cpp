// Regular files on Windows: CreateFileW, then GetFileType and the file's
// attributes, so that device names (NUL, CON, COM1, also with an extension
// as in nul.dfm) and directories are refused before anything is read. DOS
// device names are refused before they are opened at all.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include <ampliform/classlib/errors.h>
#include "system_file.h"
#include <ampliform/os/os.h>

namespace ampliform::vcl {

namespace {

// The system's text for an error code, on one line without the final period.
std::string Reason(DWORD error) {
  WCHAR text[512] = {};
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                     text, static_cast<DWORD>(std::size(text)), nullptr);
  std::string reason = length > 0 ? os::WideToUtf8(text) : std::string();
  while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  for (char& c : reason) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (reason.empty()) reason = "error " + std::to_string(error);
  return reason;
}

// True for a path that Windows maps to a device of the \\.\ namespace: a DOS
// device name such as CON, NUL or COM1, on some versions also in a folder or
// with an extension (nul.dfm). A path that names that namespace itself
// (\\.\ or \\?\) is left to the check of the opened handle.
bool NamesADosDevice(const os::WString& path) {
  const auto devicePrefix = [](const os::WString& p) {
    return p.size() >= 4 && (p[0] == L'\\' || p[0] == L'/') && (p[1] == L'\\' || p[1] == L'/') &&
           (p[2] == L'.' || p[2] == L'?') && (p[3] == L'\\' || p[3] == L'/');
  };
  if (devicePrefix(path)) return false;
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return false;  // opening it says what is wrong
  os::WString full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return false;
  full.resize(length);
  return devicePrefix(full);
}

// An open handle, closed with the object.
class Win32File final : public SystemFile {
 public:
  Win32File(std::string path, HANDLE handle) : path_(std::move(path)), handle_(handle) {}
  Win32File(const Win32File&) = delete;
  Win32File& operator=(const Win32File&) = delete;
  ~Win32File() override { CloseHandle(handle_); }

  // Refuses anything but a file on a disk and notes its size. A directory
  // handle is of the disk type too; its attributes tell it apart.
  void CheckRegular() {
    if (GetFileType(handle_) != FILE_TYPE_DISK) throw EReadError(path_, "not a regular file");
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_, &info)) {
      throw EReadError(path_, "cannot open: " + Reason(GetLastError()));
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      throw EReadError(path_, "is a directory");
    }
    size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  }

  [[nodiscard]] std::uint64_t Size() const override { return size_; }

  std::size_t Read(char* buffer, std::size_t count) override {
    // ReadFile takes a 32-bit count.
    const DWORD want = static_cast<DWORD>(count < (1u << 30) ? count : (1u << 30));
    DWORD got = 0;
    if (!ReadFile(handle_, buffer, want, &got, nullptr)) {
      throw EReadError(path_, "cannot read: " + Reason(GetLastError()));
    }
    return got;
  }

 private:
  std::string path_;
  HANDLE handle_;
  std::uint64_t size_ = 0;
};

}  // namespace

std::unique_ptr<SystemFile> OpenRegularFile(const std::string& path) {
  // Others may go on reading, writing or renaming the file meanwhile, as an
  // editor does. FILE_FLAG_BACKUP_SEMANTICS lets a directory open, so that it
  // is named as one rather than as a denied access.
  const os::WString wide = os::Utf8ToWide(path);
  // Refused unopened: opening CON without a console fails with a misleading
  // reason, and opening a serial line may already signal on it.
  if (NamesADosDevice(wide)) throw EReadError(path, "not a regular file");
  HANDLE handle = CreateFileW(
      wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw EReadError(path, "cannot open: " + Reason(GetLastError()));
  }
  auto file = std::make_unique<Win32File>(path, handle);
  file->CheckRegular();
  return file;
}

}  // namespace ampliform::vcl
