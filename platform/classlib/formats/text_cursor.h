// A position in a text being read: byte offset, line and column (columns
// count code points from 1; LF, CRLF and a lone CR each end a line). Every
// step is constant time, so a reader on a cursor is linear in its text
// whatever the line structure. The text form reader and the resource-script
// lexer step through their text on it, and places in their messages are its
// positions.
#pragma once

#include <climits>
#include <cstddef>
#include <string_view>

namespace ampliform::formats {

struct TextPosition {
  int line = 1;
  int column = 1;
};

class TextCursor {
 public:
  // start is the position of text's first byte (a piece read on its own keeps
  // the position it has in its file).
  explicit TextCursor(std::string_view text, TextPosition start = {})
      : text_(text), line_(start.line), column_(start.column) {}

  [[nodiscard]] bool AtEnd() const { return offset_ >= text_.size(); }
  // The byte ahead bytes on, '\0' past the end.
  [[nodiscard]] char Peek(std::size_t ahead = 0) const {
    return offset_ + ahead < text_.size() ? text_[offset_ + ahead] : '\0';
  }
  [[nodiscard]] std::size_t Offset() const { return offset_; }
  [[nodiscard]] TextPosition Position() const { return {line_, column_}; }
  [[nodiscard]] std::string_view Text() const { return text_; }
  [[nodiscard]] std::string_view Rest() const { return text_.substr(offset_); }

  // The length of the line end here: 2 for CRLF, 1 for LF or a lone CR, 0
  // when the cursor is not at one.
  [[nodiscard]] std::size_t LineEndLength() const {
    if (Peek() == '\n') return 1;
    if (Peek() == '\r') return Peek(1) == '\n' ? 2 : 1;
    return 0;
  }

  // One byte on (nothing at the end). Inline: lexers call it for every byte.
  void Advance() {
    if (AtEnd()) return;
    const char c = text_[offset_];
    ++offset_;
    // A CR followed by LF ends its line at the LF. Line and column stop at
    // INT_MAX rather than overflow.
    if ((c == '\n' || c == '\r') && (c == '\n' || Peek() != '\n')) {
      if (line_ < INT_MAX) ++line_;
      column_ = 1;
      return;
    }
    // The bytes of one code point share its column.
    if ((AtEnd() || !IsContinuationByte(text_[offset_])) && column_ < INT_MAX) ++column_;
  }
  void Advance(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Advance();
  }
  // Past the line end here, if any; returns its length.
  std::size_t SkipLineEnd() {
    const std::size_t length = LineEndLength();
    Advance(length);
    return length;
  }

  struct State {
    std::size_t offset = 0;
    int line = 1;
    int column = 1;
  };
  [[nodiscard]] State Save() const { return {offset_, line_, column_}; }
  void Restore(const State& state) {
    offset_ = state.offset;
    line_ = state.line;
    column_ = state.column;
  }

 private:
  static bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

  std::string_view text_;
  std::size_t offset_ = 0;
  int line_ = 1;    // of the byte at offset_
  int column_ = 1;  // of the byte at offset_, in code points
};

}  // namespace ampliform::formats
