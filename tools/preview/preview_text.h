// Text helpers shared by the JSON and SVG writers.
#pragma once

#include <string>
#include <string_view>

namespace ampliform::preview {

// text with every byte that does not belong to a well-formed UTF-8 sequence
// (stray continuation bytes, truncated or overlong sequences, surrogates,
// code points above U+10FFFF) replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

}  // namespace ampliform::preview
