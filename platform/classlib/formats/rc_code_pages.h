// The code pages a resource script may name in #pragma code_page(N): UTF-8
// (65001) and the single-byte Windows pages, each as a table of its own.
#pragma once

#include <string>
#include <string_view>

namespace ampliform::vcl {

inline constexpr int kUtf8CodePage = 65001;

// Whether text in that code page can be read: 65001, 1250 to 1254, 1257.
bool IsKnownCodePage(int page);

// The bytes of a single-byte code page as UTF-8 (65001: the bytes as they
// are). start is the line and column of the first byte; a byte the page
// has no character for is EReadError(file, line, column, message) at it.
std::string DecodeCodePage(std::string_view bytes, int page, const std::string& file, int line,
                           int column);

}  // namespace ampliform::vcl
