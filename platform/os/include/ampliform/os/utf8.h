// Strict UTF-8 decoding and encoding, shared by the conversion at the Windows
// boundary, the class library's text handling and the tools. Overlong forms,
// surrogates and values above U+10FFFF are invalid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os::utf8 {

// Decodes the code point at text[pos]; on success advances pos past it and
// returns true, otherwise leaves pos unchanged and returns false.
bool Decode(std::string_view text, std::size_t& pos, char32_t& codePoint);

// Appends the UTF-8 form of a valid code point.
void Append(std::string& out, char32_t codePoint);

// True for a byte that continues a multi-byte sequence (10xxxxxx).
inline bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace ampliform::os::utf8

AMPLIFORM_PUBLIC_END
