// Converting the bytes of a script file to UTF-8.
#include "rc_text.h"

#include <climits>
#include <cstdio>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/utf8.h>

namespace ampliform::vcl {

// Only the leading bytes are compared. A UTF-8 mark counts here too, although ScriptText leaves
// that one in the text.
bool HasByteOrderMark(const std::string& bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
         bytes.starts_with("\xFE\xFF");
}

std::string ScriptText(std::string bytes, const std::string& path) {
  const bool bigEndian = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
                         static_cast<unsigned char>(bytes[1]) == 0xFF;
  const bool littleEndian = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                            static_cast<unsigned char>(bytes[1]) == 0xFE;
  if (!bigEndian && !littleEndian) return bytes;
  // An even size also keeps the second byte that unit reads within the text, since i steps by two.
  if (bytes.size() % 2 != 0) throw EReadError(path, "UTF-16 text of an odd number of bytes");
  std::string text;
  text.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (first << 8) | second : first | (second << 8));
  };
  int line = 1;
  int column = 1;
  bool afterCr = false;
  for (std::size_t i = 2; i < bytes.size(); i += 2) {
    const std::size_t at = i;
    char32_t c = unit(i);
    // A high surrogate in the last unit has no partner to read; it stays as it is and fails below.
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // A joined pair is at least 0x10000 by now, so only an unpaired half falls in this range.
    if (c >= 0xD800 && c <= 0xDFFF) {
      char message[96];
      std::snprintf(message, sizeof message,
                    "Invalid UTF-16: a lone surrogate 0x%04X (byte %zu of the file)",
                    static_cast<unsigned>(c), at);
      throw EReadError(path, line, column, message);
    }
    // The position of the next character, as the lexer counts it.
    if (c == '\n') {
      // In CRLF the CR has already advanced the line, so its LF must not count again.
      if (!afterCr && line < INT_MAX) ++line;
      column = 1;
    } else if (c == '\r') {
      if (line < INT_MAX) ++line;
      column = 1;
    } else if (column < INT_MAX) {
      // A surrogate pair advances the column once, as it is one character.
      ++column;
    }
    afterCr = c == '\r';
    utf8::Append(text, c);
  }
  return text;
}

}  // namespace ampliform::vcl
