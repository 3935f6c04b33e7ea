// UTF-8 clean-up for the writers.
#include "preview_text.h"

#include <ampliform/os/utf8.h>

namespace ampliform::preview {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string SanitizeUtf8(std::string_view text) {
  std::string clean;
  // Enough for well-formed text; each replaced byte grows to three.
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i;
    char32_t codePoint = 0;
    if (os::utf8::Decode(text, next, codePoint)) {
      clean.append(text.substr(i, next - i));
      i = next;
    } else {
      clean += kReplacement;
      // Skips a single byte, so a truncated E2 82 before 'A' gives two replacements and keeps the
      // 'A'.
      ++i;
    }
  }
  return clean;
}

}  // namespace ampliform::preview
