/*
 * Turns the text at a parser's failing position into a short phrase for its error message. The
 * first character picks the phrase, and the order of the tests matters: end of text, line ends,
 * strings, words, numbers, and last a single character. Words and numbers are first measured to
 * their end, then cut by code points. Nothing is kept between calls.
 */
#include "form_text_found.h"

#include <ampliform/os/utf8.h>

#include <cstddef>

namespace ampliform::formats {

namespace {

constexpr std::size_t kExcerptCodePoints = 40;

bool IsLetter(char c) {
  // A byte from 0x80 up belongs to a multibyte character and counts as a letter; the cast is
  // needed where char is signed.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool StartsNumber(std::string_view rest) {
  // A sign counts only before a digit or '$', so a lone '-' is described as a character.
  const std::size_t first = !rest.empty() && (rest[0] == '-' || rest[0] == '+') ? 1 : 0;
  return first < rest.size() && (IsDigit(rest[first]) || rest[first] == '$');
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t ignored = 0;
    if (!os::utf8::Decode(text, at, ignored)) return false;
  }
  return true;
}

// text cut after kExcerptCodePoints code points, "..." marking the cut.
std::string Excerpt(std::string_view text) {
  std::size_t codePoints = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only a byte that begins a character is counted, so the cut falls before the 41st character
    // and not inside one.
    if (os::utf8::IsContinuation(static_cast<unsigned char>(text[at]))) continue;
    if (++codePoints > kExcerptCodePoints) return std::string(text.substr(0, at)) + "...";
  }
  return std::string(text);
}

// The number spelled at the start of rest, as far as letters, digits, '.'
// and '$' run on (a sign first is part of it).
std::string_view NumberSpelling(std::string_view rest) {
  std::size_t n = !rest.empty() && (rest[0] == '-' || rest[0] == '+') ? 1 : 0;
  while (n < rest.size() &&
         (IsLetter(rest[n]) || IsDigit(rest[n]) || rest[n] == '.' || rest[n] == '$')) {
    ++n;
  }
  return rest.substr(0, n);
}

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
  return "'" + Excerpt(text) + "'";
}

std::string DescribeFound(std::string_view rest) {
  if (rest.empty()) return "end of file";
  const char c = rest[0];
  if (c == '\n' || c == '\r') return "end of line";
  if (c == '\'' || c == '#') return "a string";
  if (IsLetter(c)) {
    std::size_t n = 0;
    while (n < rest.size() && (IsLetter(rest[n]) || IsDigit(rest[n]))) ++n;
    const std::string_view word = rest.substr(0, n);
    // A message is UTF-8: a name that is not is not quoted.
    if (!IsValidUtf8(word)) return "a name that is not valid UTF-8";
    return QuotedExcerpt(word);
  }
  if (StartsNumber(rest)) {
    const std::string_view number = NumberSpelling(rest);
    const std::size_t digitsFrom = number[0] == '-' || number[0] == '+' ? 1 : 0;
    bool decimal = true;
    // "-5" gives "integer -5", while "$1F" and "12px" give "number $1F" and "number 12px".
    for (std::size_t i = digitsFrom; i < number.size(); ++i)
      decimal = decimal && IsDigit(number[i]);
    return (decimal ? "integer " : "number ") + Excerpt(number);
  }
  // Bytes from 0x80 up were taken as letters above, so what is quoted below is printable ASCII.
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) return "character #" + std::to_string(byte);
  return std::string("'") + c + "'";
}

}  // namespace ampliform::formats
