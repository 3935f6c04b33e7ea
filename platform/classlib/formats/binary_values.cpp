// The binary form file's value encodings (see binary_values.h).
#include "binary_values.h"

#include <ampliform/formats/form_binary.h>
#include <ampliform/os/utf8.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ampliform::formats::binary {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the undefined ones map to themselves.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Stands in for input that has no code point of its own: a byte that is not UTF-8, or a surrogate
// without its partner.
constexpr char32_t kReplacement = 0xFFFD;
// Extended exponents are stored with this added: 1.0 is stored with 16383, 0.5 with 16382.
constexpr int kExtendedBias = 16383;

// Decodes the code point at text[pos], or U+FFFD for one invalid byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  char32_t cp = 0;
  if (os::utf8::Decode(text, pos, cp)) return cp;
  // Exactly one byte is passed over, so a loop makes progress on bad input and the next byte gets
  // its own attempt. ValidUtf8 tells a bad byte by this step of one.
  ++pos;
  return kReplacement;
}

// Writes the low byte first, whatever the byte order of the machine. unit must fit in 16 bits, so
// larger code points are split before the call.
void AppendUnit(std::string& out, std::uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

// "1e+20" -> "1.0E20", "-2.5e-07" -> "-2.5E-7", "5" -> "5.0".
std::string TextStyle(std::string_view digits) {
  const std::size_t e = digits.find('e');
  // Without an 'e', e is npos and the whole text is the mantissa.
  std::string mantissa(digits.substr(0, e));
  if (mantissa.find('.') == std::string::npos) mantissa += ".0";
  if (e == std::string_view::npos) return mantissa;
  std::string_view exponent = digits.substr(e + 1);
  std::string sign;
  // to_chars gives the exponent a sign and at least two digits; the plus and the leading zeros go,
  // so "1e+05" ends as "1.0E5".
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    if (exponent[0] == '-') sign = "-";
    exponent.remove_prefix(1);
  }
  while (exponent.size() > 1 && exponent[0] == '0') exponent.remove_prefix(1);
  return mantissa + "E" + sign + std::string(exponent);
}

}  // namespace

// Computes mantissa times a power of two. For 1.0 the mantissa is 2^63 and the stored exponent
// 16383, so the result is 2^63 * 2^(16383 - 16383 - 63) = 1.
double ExtendedToDouble(const std::array<std::uint8_t, 10>& bytes) {
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[static_cast<std::size_t>(i)];
  const unsigned signExponent =
      static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
  const bool negative = (signExponent & 0x8000u) != 0;
  const int exponent = static_cast<int>(signExponent & 0x7FFFu);
  double magnitude = 0.0;
  if (exponent == 0x7FFF) {
    // The fraction below the integer bit says infinity (zero) or NaN.
    magnitude = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::quiet_NaN();
  } else if (mantissa != 0) {
    // A denormal (exponent 0) has the exponent of the smallest normal.
    const int unbiased = (exponent == 0 ? 1 : exponent) - kExtendedBias - 63;
    // The cast rounds 64 mantissa bits to the 53 a double has, and ldexp gives infinity for what
    // is too large. A zero mantissa skips this step and leaves 0.0, which can still become -0.0
    // below.
    magnitude = std::ldexp(static_cast<double>(mantissa), unbiased);
  }
  return negative ? -magnitude : magnitude;
}

std::array<std::uint8_t, 10> DoubleToExtended(double value) {
  std::uint64_t mantissa = 0;
  unsigned exponent = 0;
  if (std::isnan(value)) {
    // The integer bit and the top fraction bit: a nonzero fraction is what ExtendedToDouble takes
    // for a NaN.
    mantissa = 0xC000000000000000ull;
    exponent = 0x7FFF;
  } else if (std::isinf(value)) {
    // The integer bit alone; the zero fraction means infinity.
    mantissa = 0x8000000000000000ull;
    exponent = 0x7FFF;
  } else if (value != 0.0) {
    int e = 0;
    // For 1.0 this gives 0.5 and e = 1, hence mantissa 2^63 and exponent 1 - 1 + 16383. The minus
    // one is needed because extended counts its mantissa from 1 up to 2, frexp from 0.5 up to 1.
    const double fraction = std::frexp(std::fabs(value), &e);  // in [0.5, 1)
    // A fraction of at least 0.5 sets the top bit, the explicit integer bit, and its 53
    // significant bits fit in 64 with nothing lost.
    mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent = static_cast<unsigned>(e - 1 + kExtendedBias);
  }
  // signbit also sees the sign of -0.0, which a comparison with zero would miss.
  if (std::signbit(value)) exponent |= 0x8000u;
  std::array<std::uint8_t, 10> bytes{};
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(exponent & 0xFF);
  bytes[9] = static_cast<std::uint8_t>(exponent >> 8);
  return bytes;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Outside 0x80 to 0x9F a byte and its code point have the same number.
    const char32_t cp = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b;
    os::utf8::Append(out, cp);
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    // Bad UTF-8 is refused here, not replaced, so that the form writer can fall back to a Unicode
    // string type.
    if (!os::utf8::Decode(utf8, pos, cp)) return std::nullopt;
    // U+0080 to U+009F go to the table search instead: U+0081 is found there, but U+0080 is not,
    // as byte 0x80 means U+20AC.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    std::size_t found = kCp1252High.size();
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
      if (kCp1252High[i] == cp) found = i;
    }
    if (found == kCp1252High.size()) return std::nullopt;
    // The index is the offset from 0x80: U+2122 is found at 25 and becomes 0x99.
    out.push_back(static_cast<char>(0x80 + found));
  }
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Rounds down, so an odd last byte is ignored.
  const std::size_t units = bytes.size() / 2;
  auto unitAt = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
      const char32_t low = unitAt(i + 1);
      if (low >= 0xDC00 && low < 0xE000) {
        // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        os::utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    // Reached by a high surrogate with no low one after it, and by a low one on its own. The unit
    // after a lone high surrogate is not consumed and is decoded in its own turn.
    os::utf8::Append(out, (unit >= 0xD800 && unit < 0xE000) ? kReplacement : unit);
  }
  return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
  std::string out;
  // Enough for the whole result: no UTF-8 byte leads to more than one 2-byte unit.
  out.reserve(utf8.size() * 2);
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, pos);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction: the upper ten bits, 0x3D, give 0xD83D and the
      // lower ten, 0x200, give 0xDE00.
      AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      AppendUnit(out, cp);
    }
  }
  return out;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(text, pos);
    // A genuine U+FFFD in the text takes three bytes, so a step of one byte marks an invalid one.
    if (cp == kReplacement && pos == start + 1) {
      os::utf8::Append(out, cp);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string FloatSpelling(double value, FormValue::FloatKind kind) {
  std::string suffix;
  switch (kind) {
    case FormValue::FloatKind::Extended:
      break;
    case FormValue::FloatKind::Single:
      suffix = "s";
      break;
    case FormValue::FloatKind::Currency:
      suffix = "c";
      break;
    case FormValue::FloatKind::Date:
      suffix = "d";
      break;
  }
  if (std::isnan(value)) return "NAN" + suffix;
  if (std::isinf(value)) return (value < 0 ? "-INF" : "INF") + suffix;
  std::array<char, 64> buffer{};
  // A single is spelled as a float: the shortest digits of 0.1f are "0.1", while the same number
  // as a double would need "0.10000000149011612".
  const auto result =
      kind == FormValue::FloatKind::Single
          ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value))
          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return TextStyle(std::string_view(buffer.data(),
                                    static_cast<std::size_t>(result.ptr - buffer.data()))) +
         suffix;
}

std::string CurrencySpelling(std::int64_t tenThousandths) {
  // The magnitude as unsigned, so that the lowest value has one too.
  const std::uint64_t magnitude = tenThousandths < 0
                                      ? ~static_cast<std::uint64_t>(tenThousandths) + 1
                                      : static_cast<std::uint64_t>(tenThousandths);
  std::string fraction = std::to_string(magnitude % 10000);
  // Restores the zeros to_string drops: -5 has the remainder "5", which must become "0005" to
  // spell "-0.0005c". The trimming after it keeps one digit, so 50000 gives "5.0c".
  fraction.insert(0, 4 - fraction.size(), '0');
  while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
  return (tenThousandths < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction + "c";
}

std::uint8_t SmallestIntegerType(std::int64_t value) {
  // Tried from narrow to wide, with signed ranges: 127 fits vaInt8, but 200 needs vaInt16.
  for (const std::uint8_t type : {vaInt8, vaInt16, vaInt32}) {
    if (IntegerTypeHolds(type, value)) return type;
  }
  return vaInt64;
}

// The false for other codes lets the form writer pass the type a value was read with, even a
// non-integer one, and fall back to SmallestIntegerType.
bool IntegerTypeHolds(std::uint8_t type, std::int64_t value) {
  switch (type) {
    case vaInt8:
      return value >= -128 && value <= 127;
    case vaInt16:
      return value >= -32768 && value <= 32767;
    case vaInt32:
      return value >= std::numeric_limits<std::int32_t>::min() &&
             value <= std::numeric_limits<std::int32_t>::max();
    case vaInt64:
      return true;
    default:
      return false;
  }
}

// The reader also uses the 0 as its test for whether a type code is an integer at all.
int IntegerTypeSize(std::uint8_t type) {
  switch (type) {
    case vaInt8:
      return 1;
    case vaInt16:
      return 2;
    case vaInt32:
      return 4;
    case vaInt64:
      return 8;
    default:
      return 0;
  }
}

}  // namespace ampliform::formats::binary
