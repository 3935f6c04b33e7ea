// The encodings of the binary form file's values, as pure functions: the
// 80-bit extended float, the 8-bit strings (Windows-1252), UTF-16LE, the
// spelling a float read from binary is given for the text format, and the
// smallest integer type of a value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <ampliform/formats/form_document.h>

namespace ampliform::formats::binary {

// The file's signature, and the flags byte an object's header may begin
// with: the mark in its high half, then which of these it holds.
inline constexpr std::string_view kSignature = "TPF0";
inline constexpr std::uint8_t kFlagsMark = 0xF0;
inline constexpr std::uint8_t kInherited = 1;
inline constexpr std::uint8_t kChildPos = 2;
inline constexpr std::uint8_t kInline = 4;

// The number of an 80-bit extended float (little-endian: 8 bytes of
// mantissa with its explicit integer bit, then sign and 15-bit exponent),
// rounded to the nearest double (infinity past its range).
double ExtendedToDouble(const std::array<std::uint8_t, 10>& bytes);
// The extended float of a double; exact, as extended holds every double.
std::array<std::uint8_t, 10> DoubleToExtended(double value);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves
// undefined become U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows
// reads them, so that every byte string reads and writes back unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);
// The Windows-1252 bytes of UTF-8 text; nullopt where a character has none
// or the text is not UTF-8.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// UTF-16LE bytes (an even count) as UTF-8; an unpaired surrogate becomes
// U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);
// The UTF-16LE bytes of UTF-8 text (invalid bytes become U+FFFD).
std::string Utf8ToUtf16Le(std::string_view utf8);

// text where it is UTF-8, else text with each invalid byte as U+FFFD.
std::string ValidUtf8(std::string_view text);
[[nodiscard]] bool IsAscii(std::string_view text);

// The spelling the text format gives a float of that kind: the shortest
// digits that read back as value (as a float for Single), always with a
// point ("5.0", "1.5E20", "-2.5E-7"), and the kind's suffix (s, c, d);
// empty for infinities and NaNs, which the text format cannot spell.
std::string FloatSpelling(double value, FormValue::FloatKind kind);
// The number a single float is kept as: the double its shortest digits
// spell (0.1f is kept as 0.1), so that it equals the number the text
// format reads from those digits; and it gives the same single back.
double SingleNumber(float value);
// A currency's exact spelling from its ten-thousandths: 12345 -> "1.2345c".
std::string CurrencySpelling(std::int64_t tenThousandths);

// vaInt8, vaInt16, vaInt32 or vaInt64: the smallest that holds value.
std::uint8_t SmallestIntegerType(std::int64_t value);
// Whether an integer type of the format holds value; false for any other
// type code.
[[nodiscard]] bool IntegerTypeHolds(std::uint8_t type, std::int64_t value);
// The bytes of an integer type's value (1, 2, 4 or 8); 0 for another code.
[[nodiscard]] int IntegerTypeSize(std::uint8_t type);

}  // namespace ampliform::formats::binary
