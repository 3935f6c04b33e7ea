// Splitting a text form file into tokens.
#include "form_lexer.h"

#include <climits>
#include <cstdio>
#include <utility>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/utf8.h>

namespace ampliform::vcl {

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr long long kIntMax = 2147483647LL;

}  // namespace

FormLexer::FormLexer(std::string_view text, std::string fileName)
    : text_(text), fileName_(std::move(fileName)) {
  // A UTF-8 byte order mark is not part of the text.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void FormLexer::Fail(SourcePos pos, const std::string& message) const {
  throw EReadError(fileName_, pos.line, pos.column, message);
}

// Moves past the current byte, keeping the line and column of the next one.
// A CR ends a line unless an LF follows it (CRLF ends one line, at the LF).
// The column counts the bytes that start a code point. Both stop at the
// largest int rather than overflow on text of billions of bytes.
void FormLexer::Step() {
  const char c = Current();
  ++pos_;
  if (c == '\n' || (c == '\r' && (AtEnd() || Current() != '\n'))) {
    if (line_ < INT_MAX) ++line_;
    column_ = 1;
  } else if (!utf8::IsContinuation(static_cast<unsigned char>(c)) && column_ < INT_MAX) {
    ++column_;
  }
}

const FormToken& FormLexer::Peek() {
  if (!peeked_) peeked_ = Scan();
  return *peeked_;
}

FormToken FormLexer::Next() {
  if (peeked_) return *std::exchange(peeked_, std::nullopt);
  return Scan();
}

void FormLexer::SkipBlanksAndComments() {
  while (!AtEnd()) {
    const char c = Current();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      Step();
    } else if (c == '/' && At(pos_ + 1) == '/') {
      // A comment runs to the end of its line, whichever line end it has.
      while (!AtEnd() && Current() != '\n' && Current() != '\r') Step();
    } else {
      return;
    }
  }
}

FormToken FormLexer::Scan() {
  SkipBlanksAndComments();
  if (AtEnd()) {
    FormToken end;
    end.kind = FormToken::Kind::End;
    end.pos = Here();
    return end;
  }
  const char c = Current();
  if (IsLetter(c)) return ScanIdentifier();
  if (IsDigit(c) || (c == '-' && IsDigit(At(pos_ + 1)))) return ScanInteger();
  if (c == '\'' || c == '#') return ScanString();
  switch (c) {
    case ':':
    case '=':
    case '.':
    case '[':
    case ']':
    case ',':
    case '+': {
      FormToken t;
      t.kind = FormToken::Kind::Symbol;
      t.text = std::string(1, c);
      t.pos = Here();
      Step();
      return t;
    }
    default:
      break;
  }
  const SourcePos where = Here();
  std::size_t p = pos_;
  char32_t cp = 0;
  if (!utf8::Decode(text_, p, cp)) Fail(where, "Invalid UTF-8");
  if (cp < 0x20 || cp == 0x7F) {
    char code[16];
    std::snprintf(code, sizeof code, "#%u", static_cast<unsigned>(cp));
    Fail(where, std::string("Invalid character ") + code);
  }
  Fail(where, "Invalid character '" + std::string(text_.substr(pos_, p - pos_)) + "'");
}

FormToken FormLexer::ScanIdentifier() {
  FormToken t;
  t.kind = FormToken::Kind::Identifier;
  t.pos = Here();
  const std::size_t start = pos_;
  while (!AtEnd() && (IsLetter(Current()) || IsDigit(Current()))) Step();
  t.text = std::string(text_.substr(start, pos_ - start));
  return t;
}

FormToken FormLexer::ScanInteger() {
  FormToken t;
  t.kind = FormToken::Kind::Integer;
  t.pos = Here();
  const bool negative = Current() == '-';
  if (negative) Step();
  long long magnitude = 0;
  bool tooLarge = false;
  while (!AtEnd() && IsDigit(Current())) {
    if (!tooLarge) {
      magnitude = magnitude * 10 + (Current() - '0');
      if (magnitude > kIntMax + 1) tooLarge = true;
    }
    Step();
  }
  if (!AtEnd() && IsLetter(Current())) Fail(t.pos, "Invalid number");
  if (tooLarge || magnitude > kIntMax + (negative ? 1 : 0)) {
    Fail(t.pos, "Integer value out of range");
  }
  t.integer = static_cast<int>(negative ? -magnitude : magnitude);
  return t;
}

FormToken FormLexer::ScanString() {
  FormToken t;
  t.kind = FormToken::Kind::String;
  t.pos = Here();
  // Pieces written next to each other form one string: 'a'#13#10'b'.
  while (!AtEnd() && (Current() == '\'' || Current() == '#')) {
    if (Current() == '\'') {
      ScanQuoted(t.text);
    } else {
      ScanCharCode(t.text);
    }
  }
  return t;
}

void FormLexer::ScanQuoted(std::string& value) {
  const SourcePos open = Here();
  Step();  // the opening quote
  for (;;) {
    if (AtEnd() || Current() == '\n' || Current() == '\r') Fail(open, "Unterminated string");
    if (Current() == '\'') {
      if (At(pos_ + 1) == '\'') {
        value += '\'';
        Step();
        Step();
        continue;
      }
      Step();  // the closing quote
      return;
    }
    std::size_t p = pos_;
    char32_t cp = 0;
    if (!utf8::Decode(text_, p, cp)) Fail(Here(), "Invalid UTF-8 in string");
    value.append(text_.substr(pos_, p - pos_));
    while (pos_ < p) Step();
  }
}

void FormLexer::ScanCharCode(std::string& value) {
  const SourcePos hash = Here();
  Step();  // '#'
  long long code = 0;
  bool any = false;
  while (!AtEnd() && IsDigit(Current())) {
    any = true;
    if (code <= 0x10FFFF) code = code * 10 + (Current() - '0');
    Step();
  }
  if (!any || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    Fail(hash, "Invalid character code");
  }
  utf8::Append(value, static_cast<char32_t>(code));
}

std::string DescribeToken(const FormToken& token) {
  switch (token.kind) {
    case FormToken::Kind::End:
      return "end of file";
    case FormToken::Kind::Identifier:
    case FormToken::Kind::Symbol:
      return "'" + token.text + "'";
    case FormToken::Kind::Integer:
      return "integer " + std::to_string(token.integer);
    case FormToken::Kind::String:
      return "a string";
  }
  return "a token";
}

}  // namespace ampliform::vcl
