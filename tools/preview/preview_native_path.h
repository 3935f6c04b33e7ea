// File names as the operating system takes them, and the text of its error
// codes, for the output-file code.
#pragma once

#include <string>

namespace ampliform::preview {

// A file name in the system's own form: UTF-16 on Windows, bytes elsewhere.
#ifdef _WIN32
using NativePath = std::wstring;
#else
using NativePath = std::string;
#endif

// The native form of a UTF-8 file name. Throws OutputError naming the file
// when the name is not valid UTF-8 (Windows) or holds a NUL character.
NativePath ToNativePath(const std::string& utf8);

// A name split into its folder part, ending in a separator (or empty for the
// working folder), and its last part.
struct SplitPath {
  NativePath folder;
  NativePath name;
};
SplitPath SplitFolder(const NativePath& path);

// The system's text for an error code: errno on POSIX, GetLastError() on
// Windows.
std::string SystemErrorText(unsigned long code);

}  // namespace ampliform::preview
