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
std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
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
    : fileName_(std::move(fileName)),
      onDirective_(std::move(onDirective)),
      cursor_(WithoutByteOrderMark(text), {start.line, start.column}) {
  NoteLineOpening();
}

void RcLexer::Fail(SourcePos pos, const std::string& message) const {
  throw EReadError(fileName_, pos.line, pos.column, message);
}

RcLexer::State RcLexer::Save() const {
  if (peeked_) return peekedFrom_;
  return {cursor_.Save(), lineStart_, openingRunEnd_};
}

void RcLexer::Restore(const State& state) {
  cursor_.Restore(state.cursor);
  lineStart_ = state.lineStart;
  openingRunEnd_ = state.openingRunEnd;
  peeked_.reset();
}

// The column of the byte here as this lexer has always counted it: the
// number of bytes that start a code point before it on its line, where the
// cursor counts the code points that end there. The two agree on well-formed
// UTF-8 and differ by one where stray continuation bytes stand: inside a run
// of them that follows a character on its line (the cursor gives the run its
// character's column), and past a run that opens a line (which the cursor
// counts as a character). Both are rare, so the cost stays off the common
// path: the opening run is noted at each line end, the run here looked at
// only when the byte here is in one.
SourcePos RcLexer::Here() const {
  const formats::TextPosition here = cursor_.Position();
  int column = here.column;
  if (cursor_.Offset() >= openingRunEnd_) --column;
  if (utf8::IsContinuation(static_cast<unsigned char>(cursor_.Peek()))) {
    const std::string_view before = cursor_.Text().substr(0, cursor_.Offset());
    std::size_t runStart = before.size();
    while (runStart > 0 && utf8::IsContinuation(static_cast<unsigned char>(before[runStart - 1]))) {
      --runStart;
    }
    const bool characterBefore =
        runStart > 0 && before[runStart - 1] != '\n' && before[runStart - 1] != '\r';
    if (characterBefore && column < INT_MAX) ++column;
  }
  return {here.line, column};
}

// Notes the run of continuation bytes that opens the line here, if any.
void RcLexer::NoteLineOpening() {
  openingRunEnd_ = std::string_view::npos;
  const std::string_view text = cursor_.Text();
  std::size_t end = cursor_.Offset();
  if (end >= text.size() || !utf8::IsContinuation(static_cast<unsigned char>(text[end]))) return;
  while (end < text.size() && utf8::IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
  openingRunEnd_ = end;
}

// Moves past the line end here (CRLF is one).
void RcLexer::StepLineEnd() {
  cursor_.SkipLineEnd();
  lineStart_ = true;
  NoteLineOpening();
}

const RcToken& RcLexer::Peek() {
  if (!peeked_) {
    peekedFrom_ = {cursor_.Save(), lineStart_, openingRunEnd_};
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
    const char c = cursor_.Peek();
    if (skipping_ && !(c == '#' && lineStart_ && directives_)) {
      SkipText();
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      Step();
    } else if (c == '/' && cursor_.Peek(1) == '/') {
      while (!AtEnd() && !AtLineEnd()) Step();
    } else if (c == '/' && cursor_.Peek(1) == '*') {
      const SourcePos open = Here();
      Step();
      Step();
      while (!AtEnd() && !(cursor_.Peek() == '*' && cursor_.Peek(1) == '/')) Step();
      if (AtEnd()) Fail(open, "Unterminated comment");
      Step();
      Step();
    } else if (c == '#' && lineStart_ && directives_) {
      ScanDirective();
    } else {
      return;
    }
  }
}

// One piece of text not lexed: a comment, a string or character constant
// to its end or its line's, or a byte.
void RcLexer::SkipText() {
  const char c = cursor_.Peek();
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
    Step();
    return;
  }
  if (c == '/' && (cursor_.Peek(1) == '/' || cursor_.Peek(1) == '*')) {
    const bool block = cursor_.Peek(1) == '*';
    const SourcePos open = Here();
    Step();
    Step();
    if (!block) {
      while (!AtEnd() && !AtLineEnd()) Step();
      return;
    }
    while (!AtEnd() && !(cursor_.Peek() == '*' && cursor_.Peek(1) == '/')) Step();
    if (AtEnd()) Fail(open, "Unterminated comment");
    Step();
    Step();
    return;
  }
  codeSeen_ = true;
  lineStart_ = false;
  Step();
  if (c != '"' && c != '\'') return;
  while (!AtEnd() && !AtLineEnd() && cursor_.Peek() != c) {
    if (cursor_.Peek() == '\\' && !AtLineEnd()) Step();
    if (!AtEnd() && !AtLineEnd()) Step();
  }
  if (!AtEnd() && !AtLineEnd()) Step();
}

// A directive runs to the end of its line; a backslash at the end of a line
// joins the next one to it.
void RcLexer::ScanDirective() {
  RcDirective directive;
  directive.pos = Here();
  Step();  // '#'
  while (!AtEnd() && (cursor_.Peek() == ' ' || cursor_.Peek() == '\t')) Step();
  const std::size_t nameStart = cursor_.Offset();
  while (!AtEnd() && (IsLetter(cursor_.Peek()) || IsDigit(cursor_.Peek()))) Step();
  directive.name = std::string(Since(nameStart));
  while (!AtEnd() && (cursor_.Peek() == ' ' || cursor_.Peek() == '\t')) Step();
  directive.restPos = Here();
  while (!AtEnd() && !AtLineEnd()) {
    if (cursor_.Peek() == '\\' && (cursor_.Peek(1) == '\n' || cursor_.Peek(1) == '\r')) {
      Step();
      StepLineEnd();
      directive.rest += ' ';
      continue;
    }
    directive.rest += cursor_.Peek();
    Step();
  }
  if (onDirective_) onDirective_(directive);
}

RcToken RcLexer::Scan() {
  SkipBlanksAndComments();
  lineStart_ = false;
  RcToken t;
  t.pos = Here();
  t.endLine = cursor_.Position().line;
  t.line = t.pos.line;
  if (AtEnd()) return t;
  const char c = cursor_.Peek();
  if ((c == 'L' || c == 'l') && cursor_.Peek(1) == '"') {
    Step();
    RcToken s = ScanString();
    s.pos = t.pos;
    s.line = t.line;
    return s;
  }
  if (IsLetter(c)) {
    t.kind = RcToken::Kind::Identifier;
    const std::size_t start = cursor_.Offset();
    while (!AtEnd() && (IsLetter(cursor_.Peek()) || IsDigit(cursor_.Peek()))) Step();
    t.text = std::string(Since(start));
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
  std::size_t p = cursor_.Offset();
  char32_t cp = 0;
  if (!utf8::Decode(cursor_.Text(), p, cp)) Fail(t.pos, "Invalid UTF-8");
  if (cp < 0x20 || cp == 0x7F) {
    char code[16];
    std::snprintf(code, sizeof code, "#%u", static_cast<unsigned>(cp));
    Fail(t.pos, std::string("Invalid character ") + code);
  }
  Fail(t.pos,
       "Invalid character '" + std::string(cursor_.Rest().substr(0, p - cursor_.Offset())) + "'");
}

// Decimal or 0x hexadecimal, 32 bits, with the C suffixes L and U allowed.
RcToken RcLexer::ScanNumber() {
  RcToken t;
  t.kind = RcToken::Kind::Number;
  t.pos = Here();
  t.endLine = cursor_.Position().line;
  t.line = t.pos.line;
  const std::size_t start = cursor_.Offset();
  std::uint64_t value = 0;
  bool tooLarge = false;
  if (cursor_.Peek() == '0' && (cursor_.Peek(1) == 'x' || cursor_.Peek(1) == 'X')) {
    Step();
    Step();
    if (AtEnd() || HexDigit(cursor_.Peek()) < 0) Fail(t.pos, "Invalid number");
    while (!AtEnd() && HexDigit(cursor_.Peek()) >= 0) {
      value = value * 16 + static_cast<std::uint64_t>(HexDigit(cursor_.Peek()));
      if (value > 0xFFFFFFFFULL) tooLarge = true, value = 0xFFFFFFFFULL;
      Step();
    }
  } else {
    while (!AtEnd() && IsDigit(cursor_.Peek())) {
      value = value * 10 + static_cast<std::uint64_t>(cursor_.Peek() - '0');
      if (value > 0xFFFFFFFFULL) tooLarge = true, value = 0xFFFFFFFFULL;
      Step();
    }
  }
  while (!AtEnd() && (Lower(cursor_.Peek()) == 'l' || Lower(cursor_.Peek()) == 'u')) Step();
  if (!AtEnd() && (IsLetter(cursor_.Peek()) || IsDigit(cursor_.Peek())))
    Fail(t.pos, "Invalid number");
  if (tooLarge) Fail(t.pos, "Number out of range");
  t.text = std::string(Since(start));
  t.number = static_cast<std::uint32_t>(value);
  return t;
}

// "..." with "" for a quote and the C escapes; a string may run over lines.
RcToken RcLexer::ScanString() {
  RcToken t;
  t.kind = RcToken::Kind::String;
  t.pos = Here();
  t.line = t.pos.line;
  Step();  // the opening quote
  for (;;) {
    if (AtEnd()) Fail(t.pos, "Unterminated string");
    const char c = cursor_.Peek();
    if (c == '"') {
      if (cursor_.Peek(1) == '"') {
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
    std::size_t p = cursor_.Offset();
    char32_t cp = 0;
    if (!utf8::Decode(cursor_.Text(), p, cp)) Fail(Here(), "Invalid UTF-8 in string");
    t.text.append(cursor_.Rest().substr(0, p - cursor_.Offset()));
    while (cursor_.Offset() < p) Step();
  }
  t.endLine = cursor_.Position().line;
  lineStart_ = false;  // a line end inside the string starts no directive
  return t;
}

void RcLexer::ScanEscape(std::string& value) {
  const SourcePos where = Here();
  Step();  // '\'
  if (AtEnd()) Fail(where, "Unterminated string");
  const char c = cursor_.Peek();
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
      StepLineEnd();
      return;
    default:
      break;
  }
  std::uint32_t code = 0;
  if (c == 'x' || c == 'X') {
    Step();
    int digits = 0;
    while (!AtEnd() && HexDigit(cursor_.Peek()) >= 0 && digits < 4) {
      code = code * 16 + static_cast<std::uint32_t>(HexDigit(cursor_.Peek()));
      Step();
      ++digits;
    }
    if (digits == 0) Fail(where, "Invalid escape in string");
  } else if (c >= '0' && c <= '7') {
    int digits = 0;
    while (!AtEnd() && cursor_.Peek() >= '0' && cursor_.Peek() <= '7' && digits < 3) {
      code = code * 8 + static_cast<std::uint32_t>(cursor_.Peek() - '0');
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
