// Splitting a resource script into tokens and directive lines.
#include "rc_lexer.h"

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
int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

RcLexer::RcLexer(std::string_view text, std::string fileName, SourcePos start,
                 DirectiveHandler onDirective)
    : text_(text),
      fileName_(std::move(fileName)),
      onDirective_(std::move(onDirective)),
      line_(start.line),
      column_(start.column) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void RcLexer::Fail(SourcePos pos, const std::string& message) const {
  throw EReadError(fileName_, pos.line, pos.column, message);
}

RcLexer::State RcLexer::Save() const {
  if (peeked_) return peekedFrom_;
  return {pos_, line_, column_, lineStart_};
}

void RcLexer::Restore(const State& state) {
  pos_ = state.pos;
  line_ = state.line;
  column_ = state.column;
  lineStart_ = state.lineStart;
  peeked_.reset();
}

// Moves past the current byte, keeping the line and column of the next one,
// as the form lexer does.
void RcLexer::Step() {
  const char c = Current();
  ++pos_;
  if (c == '\n' || (c == '\r' && (AtEnd() || Current() != '\n'))) {
    if (line_ < INT_MAX) ++line_;
    column_ = 1;
    lineStart_ = true;
  } else if (!utf8::IsContinuation(static_cast<unsigned char>(c)) && column_ < INT_MAX) {
    ++column_;
  }
}

const RcToken& RcLexer::Peek() {
  if (!peeked_) {
    peekedFrom_ = {pos_, line_, column_, lineStart_};
    peeked_ = Scan();
  }
  return *peeked_;
}

RcToken RcLexer::Next() {
  if (peeked_) return *std::exchange(peeked_, std::nullopt);
  return Scan();
}

void RcLexer::SkipBlanksAndComments() {
  while (!AtEnd()) {
    const char c = Current();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      Step();
    } else if (c == '/' && At(pos_ + 1) == '/') {
      while (!AtEnd() && Current() != '\n' && Current() != '\r') Step();
    } else if (c == '/' && At(pos_ + 1) == '*') {
      const SourcePos open = Here();
      Step();
      Step();
      while (!AtEnd() && !(Current() == '*' && At(pos_ + 1) == '/')) Step();
      if (AtEnd()) Fail(open, "Unterminated comment");
      Step();
      Step();
    } else if (c == '#' && lineStart_) {
      ScanDirective();
    } else {
      return;
    }
  }
}

// A directive runs to the end of its line; a backslash at the end of a line
// joins the next one to it.
void RcLexer::ScanDirective() {
  RcDirective directive;
  directive.pos = Here();
  Step();  // '#'
  while (!AtEnd() && (Current() == ' ' || Current() == '\t')) Step();
  const std::size_t nameStart = pos_;
  while (!AtEnd() && (IsLetter(Current()) || IsDigit(Current()))) Step();
  directive.name = std::string(text_.substr(nameStart, pos_ - nameStart));
  while (!AtEnd() && (Current() == ' ' || Current() == '\t')) Step();
  directive.restPos = Here();
  while (!AtEnd() && Current() != '\n' && Current() != '\r') {
    if (Current() == '\\' && (At(pos_ + 1) == '\n' || At(pos_ + 1) == '\r')) {
      Step();
      if (Current() == '\r' && At(pos_ + 1) == '\n') Step();
      Step();
      directive.rest += ' ';
      continue;
    }
    directive.rest += Current();
    Step();
  }
  if (onDirective_) onDirective_(directive);
}

RcToken RcLexer::Scan() {
  SkipBlanksAndComments();
  lineStart_ = false;
  RcToken t;
  t.pos = Here();
  t.endLine = line_;
  if (AtEnd()) return t;
  const char c = Current();
  if ((c == 'L' || c == 'l') && At(pos_ + 1) == '"') {
    Step();
    RcToken s = ScanString();
    s.pos = t.pos;
    return s;
  }
  if (IsLetter(c)) {
    t.kind = RcToken::Kind::Identifier;
    const std::size_t start = pos_;
    while (!AtEnd() && (IsLetter(Current()) || IsDigit(Current()))) Step();
    t.text = std::string(text_.substr(start, pos_ - start));
    return t;
  }
  if (IsDigit(c)) return ScanNumber();
  if (c == '"') return ScanString();
  const auto byte = static_cast<unsigned char>(c);
  if (byte > 0x20 && byte < 0x7F) {
    t.kind = RcToken::Kind::Symbol;
    t.text = std::string(1, c);
    Step();
    return t;
  }
  std::size_t p = pos_;
  char32_t cp = 0;
  if (!utf8::Decode(text_, p, cp)) Fail(t.pos, "Invalid UTF-8");
  if (cp < 0x20 || cp == 0x7F) {
    char code[16];
    std::snprintf(code, sizeof code, "#%u", static_cast<unsigned>(cp));
    Fail(t.pos, std::string("Invalid character ") + code);
  }
  Fail(t.pos, "Invalid character '" + std::string(text_.substr(pos_, p - pos_)) + "'");
}

// Decimal or 0x hexadecimal, 32 bits, with the C suffixes L and U allowed.
RcToken RcLexer::ScanNumber() {
  RcToken t;
  t.kind = RcToken::Kind::Number;
  t.pos = Here();
  t.endLine = line_;
  const std::size_t start = pos_;
  std::uint64_t value = 0;
  bool tooLarge = false;
  if (Current() == '0' && (At(pos_ + 1) == 'x' || At(pos_ + 1) == 'X')) {
    Step();
    Step();
    if (AtEnd() || HexDigit(Current()) < 0) Fail(t.pos, "Invalid number");
    while (!AtEnd() && HexDigit(Current()) >= 0) {
      value = value * 16 + static_cast<std::uint64_t>(HexDigit(Current()));
      if (value > 0xFFFFFFFFULL) tooLarge = true, value = 0xFFFFFFFFULL;
      Step();
    }
  } else {
    while (!AtEnd() && IsDigit(Current())) {
      value = value * 10 + static_cast<std::uint64_t>(Current() - '0');
      if (value > 0xFFFFFFFFULL) tooLarge = true, value = 0xFFFFFFFFULL;
      Step();
    }
  }
  while (!AtEnd() && (Lower(Current()) == 'l' || Lower(Current()) == 'u')) Step();
  if (!AtEnd() && (IsLetter(Current()) || IsDigit(Current()))) Fail(t.pos, "Invalid number");
  if (tooLarge) Fail(t.pos, "Number out of range");
  t.text = std::string(text_.substr(start, pos_ - start));
  t.number = static_cast<std::uint32_t>(value);
  return t;
}

// "..." with "" for a quote and the C escapes; a string may run over lines.
RcToken RcLexer::ScanString() {
  RcToken t;
  t.kind = RcToken::Kind::String;
  t.pos = Here();
  Step();  // the opening quote
  for (;;) {
    if (AtEnd()) Fail(t.pos, "Unterminated string");
    const char c = Current();
    if (c == '"') {
      if (At(pos_ + 1) == '"') {
        t.text += '"';
        Step();
        Step();
        continue;
      }
      Step();
      break;
    }
    if (c == '\\') {
      ScanEscape(t.text);
      continue;
    }
    std::size_t p = pos_;
    char32_t cp = 0;
    if (!utf8::Decode(text_, p, cp)) Fail(Here(), "Invalid UTF-8 in string");
    t.text.append(text_.substr(pos_, p - pos_));
    while (pos_ < p) Step();
  }
  t.endLine = line_;
  lineStart_ = false;  // a line end inside the string starts no directive
  return t;
}

void RcLexer::ScanEscape(std::string& value) {
  const SourcePos where = Here();
  Step();  // '\'
  if (AtEnd()) Fail(where, "Unterminated string");
  const char c = Current();
  switch (c) {
    case 'n':
      value += '\n';
      Step();
      return;
    case 't':
      value += '\t';
      Step();
      return;
    case 'r':
      value += '\r';
      Step();
      return;
    case 'a':
      value += '\a';
      Step();
      return;
    case 'b':
      value += '\b';
      Step();
      return;
    case 'f':
      value += '\f';
      Step();
      return;
    case 'v':
      value += '\v';
      Step();
      return;
    case '\\':
      value += '\\';
      Step();
      return;
    case '"':
      value += '"';
      Step();
      return;
    case '\'':
      value += '\'';
      Step();
      return;
    case '\n':
    case '\r':
      // A backslash at the end of a line continues the string on the next.
      if (c == '\r' && At(pos_ + 1) == '\n') Step();
      Step();
      return;
    default:
      break;
  }
  std::uint32_t code = 0;
  if (c == 'x' || c == 'X') {
    Step();
    int digits = 0;
    while (!AtEnd() && HexDigit(Current()) >= 0 && digits < 4) {
      code = code * 16 + static_cast<std::uint32_t>(HexDigit(Current()));
      Step();
      ++digits;
    }
    if (digits == 0) Fail(where, "Invalid escape in string");
  } else if (c >= '0' && c <= '7') {
    int digits = 0;
    while (!AtEnd() && Current() >= '0' && Current() <= '7' && digits < 3) {
      code = code * 8 + static_cast<std::uint32_t>(Current() - '0');
      Step();
      ++digits;
    }
  } else {
    // An unknown escape stands for the backslash itself, as rc keeps it.
    value += '\\';
    return;
  }
  if (code >= 0xD800 && code <= 0xDFFF) Fail(where, "Invalid escape in string");
  utf8::Append(value, static_cast<char32_t>(code));
}

std::string DescribeRcToken(const RcToken& token) {
  switch (token.kind) {
    case RcToken::Kind::End:
      return "end of file";
    case RcToken::Kind::Identifier:
    case RcToken::Kind::Symbol:
      return "'" + token.text + "'";
    case RcToken::Kind::Number:
      return "number " + token.text;
    case RcToken::Kind::String:
      return "string \"" + token.text + "\"";
  }
  return "?";
}

}  // namespace ampliform::vcl
