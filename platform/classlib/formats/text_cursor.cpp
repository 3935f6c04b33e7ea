#include "text_cursor.h"

namespace ampliform::formats {

namespace {
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

void TextCursor::Advance() {
  if (AtEnd()) return;
  const char c = text_[offset_];
  ++offset_;
  // A CR followed by LF ends its line at the LF.
  if (c == '\n' || (c == '\r' && Peek() != '\n')) {
    ++line_;
    column_ = 1;
    return;
  }
  // The bytes of one code point share its column.
  if (!IsContinuationByte(Peek())) ++column_;
}

}  // namespace ampliform::formats
