// The first object line of a text or binary form file, read from its first
// bytes alone.
#include "unit_ancestry.h"

#include <cstddef>

#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {
namespace {

constexpr std::string_view kBinarySignature = "TPF0";
// The filer's flags on a binary object: inherited, with a position index,
// inline.
constexpr unsigned kFlagInherited = 1;
constexpr unsigned kFlagChildPos = 2;
constexpr unsigned kFlagInline = 4;
// The value types an integer is written with.
constexpr unsigned char kInt8 = 2;
constexpr unsigned char kInt16 = 3;
constexpr unsigned char kInt32 = 4;

// The dot counts as part of a word so that a class written with its unit is read whole, and a byte
// from 0x80 up is accepted so that UTF-8 letters pass without being decoded.
bool IsIdentChar(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
         ch == '_' || ch == '.' || static_cast<unsigned char>(ch) >= 0x80;
}

// The name of a class without its unit: "Unit1.TForm1" gives "TForm1".
std::string WithoutUnit(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // Skips blanks, and comment lines before the first object.
  void SkipSpace(bool acrossLines) {
    // With acrossLines false a line break stops the skipping, which keeps the name and class on
    // the keyword's line.
    while (pos_ < text_.size()) {
      const char ch = text_[pos_];
      if (ch == ' ' || ch == '\t' || ((ch == '\r' || ch == '\n') && acrossLines)) {
        ++pos_;
      } else if (acrossLines && text_.substr(pos_).starts_with("//")) {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        return;
      }
    }
  }
  // Returns an empty view and stays in place when no word starts here; the caller takes that as no
  // header. The view points into the text given to the reader, so it is copied before being kept.
  std::string_view Word() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  bool Take(char ch) {
    if (pos_ < text_.size() && text_[pos_] == ch) {
      ++pos_;
      return true;
    }
    return false;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<FormHeader> TextHeader(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  LineReader line(text);
  line.SkipSpace(true);
  FormHeader header;
  const std::string_view keyword = line.Word();
  if (SameText(keyword, "object")) {
    header.kind = FormHeader::Kind::Object;
  } else if (SameText(keyword, "inherited")) {
    header.kind = FormHeader::Kind::Inherited;
  } else if (SameText(keyword, "inline")) {
    header.kind = FormHeader::Kind::Inline;
  } else {
    return std::nullopt;
  }
  line.SkipSpace(false);
  const std::string_view first = line.Word();
  if (first.empty()) return std::nullopt;
  line.SkipSpace(false);
  // "object Form1: TForm1" has its class after the colon; in "object TForm1" the only word is the
  // class.
  if (line.Take(':')) {
    line.SkipSpace(false);
    const std::string_view className = line.Word();
    if (className.empty()) return std::nullopt;
    header.name = std::string(first);
    header.className = WithoutUnit(className);
  } else {
    header.className = WithoutUnit(first);  // an object without a name
  }
  return header;
}

std::optional<FormHeader> BinaryHeader(std::string_view bytes) {
  std::size_t pos = kBinarySignature.size();
  const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  FormHeader header;
  // A first byte with its four high bits set is a flags byte: 0xF3 gives flags 3, inherited with a
  // position index. Otherwise it is already the length of the class name, and pos stays on it.
  if (pos < bytes.size() && (byteAt(pos) & 0xF0) == 0xF0) {
    const unsigned flags = byteAt(pos) & 0x0F;
    ++pos;
    if ((flags & kFlagInherited) != 0) header.kind = FormHeader::Kind::Inherited;
    // Tested after the inherited flag, so inline wins when both are set.
    if ((flags & kFlagInline) != 0) header.kind = FormHeader::Kind::Inline;
    if ((flags & kFlagChildPos) != 0) {
      if (pos >= bytes.size()) return std::nullopt;
      const unsigned char type = byteAt(pos);
      // The index is skipped, not kept, but its width must be known to find the names: type 3
      // takes two bytes, so pos moves on by three with the type byte.
      const std::size_t size = type == kInt8 ? 1 : type == kInt16 ? 2 : type == kInt32 ? 4 : 0;
      if (size == 0) return std::nullopt;
      pos += 1 + size;
    }
  }
  // Reads a length byte and that many bytes. Returns false, with pos and out unchanged, when the
  // bytes given end first: a length of 6 at pos 4 needs 11 bytes.
  const auto shortString = [&](std::string& out) {
    if (pos >= bytes.size()) return false;
    const std::size_t length = byteAt(pos);
    if (pos + 1 + length > bytes.size()) return false;
    out = std::string(bytes.substr(pos + 1, length));
    pos += 1 + length;
    return true;
  };
  std::string className;
  // The class name comes before the object's name here, the reverse of the text form. Only the
  // class must be non-empty.
  if (!shortString(className) || className.empty() || !shortString(header.name)) {
    return std::nullopt;
  }
  for (const char ch : className) {
    if (!IsIdentChar(ch)) return std::nullopt;
  }
  header.className = WithoutUnit(className);
  return header;
}

}  // namespace

std::optional<FormHeader> ParseFormHeader(std::string_view firstBytes) {
  if (firstBytes.starts_with(kBinarySignature)) return BinaryHeader(firstBytes);
  return TextHeader(firstBytes);
}

}  // namespace ampliform::vcl
