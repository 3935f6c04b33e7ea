// UTF-8 <-> UTF-16 conversion at the Windows boundary. Invalid input is
// replaced by U+FFFD rather than rejected, so no text is ever dropped whole.
#include <cstdint>

#include <ampliform/os/os.h>
#include <ampliform/os/utf8.h>

namespace ampliform::os {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

WString Utf8ToWide(std::string_view text) {
  WString out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = kReplacement;
    if (!utf8::Decode(text, i, cp)) {
      cp = kReplacement;  // one malformed byte, one replacement character
      ++i;
    }
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      out += static_cast<WCHAR>(0xD800 + (v >> 10));
      out += static_cast<WCHAR>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<WCHAR>(cp);
    }
  }
  return out;
}

std::string WideToUtf8(const WCHAR* wide) {
  if (wide == nullptr) return {};
  std::string out;
  for (std::size_t i = 0; wide[i] != 0; ++i) {
    char32_t cp = static_cast<std::uint16_t>(wide[i]);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      const char32_t lo = static_cast<std::uint16_t>(wide[i + 1]);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      } else {
        cp = kReplacement;
      }
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    utf8::Append(out, cp);
  }
  return out;
}

std::string WideToUtf8(const WString& wide) {
  return WideToUtf8(wide.c_str());
}

}  // namespace ampliform::os
