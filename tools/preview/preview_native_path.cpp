// File names in the system's form and the system's error texts.
#include "preview_native_path.h"

#include "preview_output_error.h"

#ifdef _WIN32
#include "preview_windows.h"
#else
#include <system_error>
#endif

namespace ampliform::preview {

#ifdef _WIN32

namespace {

// UTF-16 text as UTF-8; unpaired surrogates become U+FFFD.
std::string ToUtf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

NativePath ToNativePath(const std::string& utf8) {
  if (utf8.find('\0') != std::string::npos)
    throw OutputError(utf8 + ": a file name with a NUL character");
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // MB_ERR_INVALID_CHARS: a name that is not UTF-8 is refused rather than
  // turned into a different name holding U+FFFD.
  const int length =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length == 0) throw OutputError(utf8 + ": the file name is not valid UTF-8");
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
  return wide;
}

SplitPath SplitFolder(const NativePath& path) {
  // Either slash separates folders on Windows, and "C:name" names a file in
  // drive C's working folder.
  const std::size_t end = path.find_last_of(L"\\/:");
  if (end == NativePath::npos) return {NativePath(), path};
  return {path.substr(0, end + 1), path.substr(end + 1)};
}

std::string SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return "error " + std::to_string(code);
  std::wstring text(buffer, length);
  ::LocalFree(buffer);
  // The system's texts end in a full stop and a line break; the tool's
  // messages are one line that the caller may continue.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' ||
                           text.back() == L' '))
    text.pop_back();
  return ToUtf8(text);
}

#else  // !_WIN32

NativePath ToNativePath(const std::string& utf8) {
  if (utf8.find('\0') != std::string::npos)
    throw OutputError(utf8 + ": a file name with a NUL character");
  return utf8;
}

SplitPath SplitFolder(const NativePath& path) {
  const std::size_t end = path.rfind('/');
  if (end == NativePath::npos) return {NativePath(), path};
  return {path.substr(0, end + 1), path.substr(end + 1)};
}

std::string SystemErrorText(unsigned long code) {
  return std::generic_category().message(static_cast<int>(code));
}

#endif  // _WIN32

}  // namespace ampliform::preview
