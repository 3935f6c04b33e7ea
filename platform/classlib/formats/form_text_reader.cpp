// ParseFormText: a recursive-descent reader of the designers' text form
// grammar straight over the text. Each property, object header and end line
// is a piece: from where the piece before it ended, through its last token,
// then through blanks, a "//" comment and one line end when no other token
// comes first. The pieces cover the text without gap or overlap, so their
// sources written in order are the text again.
#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_text.h>
#include <ampliform/os/utf8.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "text_cursor.h"

namespace ampliform::formats {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

class TextFormParser {
 public:
  TextFormParser(std::string_view text, const std::string& fileName, const FormTextLimits& limits)
      : cursor_(text), fileName_(fileName), limits_(limits) {}

  FormDocument Parse() {
    FormDocument document;
    document.lineEnd = DetectLineEnd(cursor_.Text());
    // The BOM is no character of the first line: the column after it is 1.
    if (cursor_.Rest().substr(0, kBom.size()) == kBom) cursor_.Restore({kBom.size(), 1, 1});
    SkipTrivia();
    document.prefix = std::string(cursor_.Text().substr(0, cursor_.Offset()));
    pieceStart_ = cursor_.Offset();
    if (!AtObjectKeyword()) Fail(cursor_.Position(), "expected 'object', 'inherited' or 'inline'");
    document.root = ParseObject();
    SkipTrivia();
    if (!cursor_.AtEnd()) Fail(cursor_.Position(), "text after the end of the form");
    document.suffix = std::string(cursor_.Text().substr(pieceStart_));
    return document;
  }

 private:
  static FormDocument::LineEnd DetectLineEnd(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at != std::string_view::npos && text[at] == '\n') return FormDocument::LineEnd::Lf;
    return FormDocument::LineEnd::CrLf;
  }

  [[noreturn]] void Fail(TextPosition pos, const std::string& message) const {
    throw vcl::EReadError(fileName_, pos.line, pos.column, message);
  }

  void EnterNesting(TextPosition pos) {
    if (++depth_ > limits_.maxNesting) {
      Fail(pos, "nested deeper than " + std::to_string(limits_.maxNesting) + " levels");
    }
  }
  void LeaveNesting() { --depth_; }

  // Blanks, line ends and "//" comments.
  void SkipTrivia() {
    for (;;) {
      const char c = cursor_.Peek();
      if (c == ' ' || c == '\t') {
        cursor_.Advance();
      } else if (cursor_.LineEndLength() > 0) {
        cursor_.SkipLineEnd();
      } else if (c == '/' && cursor_.Peek(1) == '/') {
        SkipComment();
      } else {
        return;
      }
    }
  }
  void SkipComment() {
    while (!cursor_.AtEnd() && cursor_.LineEndLength() == 0) cursor_.Advance();
  }

  // The source of the piece that ends here: through blanks, a comment and
  // one line end if no token comes before the line end.
  std::string FinishPiece() {
    const TextCursor::State afterToken = cursor_.Save();
    while (cursor_.Peek() == ' ' || cursor_.Peek() == '\t') cursor_.Advance();
    if (cursor_.Peek() == '/' && cursor_.Peek(1) == '/') SkipComment();
    if (cursor_.LineEndLength() > 0) {
      cursor_.SkipLineEnd();
    } else if (!cursor_.AtEnd()) {
      cursor_.Restore(afterToken);
    }
    std::string source(cursor_.Text().substr(pieceStart_, cursor_.Offset() - pieceStart_));
    pieceStart_ = cursor_.Offset();
    return source;
  }

  // The identifier here, or empty when there is none.
  std::string_view PeekWord() {
    const std::string_view rest = cursor_.Rest();
    std::size_t n = 0;
    if (n < rest.size() && IsIdentStart(rest[n])) {
      while (n < rest.size() && IsIdentChar(rest[n])) ++n;
    }
    return rest.substr(0, n);
  }

  // The word here is keyword and is not a property's name (Object = 1).
  bool AtKeyword(std::string_view keyword) {
    if (!SameName(PeekWord(), keyword)) return false;
    const TextCursor::State start = cursor_.Save();
    cursor_.Advance(keyword.size());
    SkipTrivia();
    const bool isName = cursor_.Peek() == '=' || cursor_.Peek() == '.';
    cursor_.Restore(start);
    return !isName;
  }
  bool AtObjectKeyword() {
    return AtKeyword("object") || AtKeyword("inherited") || AtKeyword("inline");
  }

  std::string ReadIdentifier(const char* what) {
    const std::string_view word = PeekWord();
    if (word.empty()) Fail(cursor_.Position(), std::string("expected ") + what);
    cursor_.Advance(word.size());
    return std::string(word);
  }
  // Name{.Name}, with no blanks around the dots.
  std::string ReadQualified(const char* what) {
    std::string name = ReadIdentifier(what);
    while (cursor_.Peek() == '.' && IsIdentStart(cursor_.Peek(1))) {
      cursor_.Advance();
      name += '.';
      name += ReadIdentifier(what);
    }
    return name;
  }

  void Expect(char symbol) {
    SkipTrivia();
    if (cursor_.Peek() != symbol) {
      Fail(cursor_.Position(), std::string("expected '") + symbol + "'" + Found());
    }
    cursor_.Advance();
  }

  std::string Found() {
    if (cursor_.AtEnd()) return ", found the end of the file";
    const std::string_view word = PeekWord();
    if (!word.empty()) return ", found '" + std::string(word.substr(0, 40)) + "'";
    const char c = cursor_.Peek();
    if (static_cast<unsigned char>(c) < 0x20) {
      return ", found character " + std::to_string(static_cast<unsigned char>(c));
    }
    return std::string(", found '") + c + "'";
  }

  std::int64_t ReadIndex() {
    SkipTrivia();
    const TextPosition pos = cursor_.Position();
    cursor_.Advance();  // '['
    SkipTrivia();
    FormValue value = ReadNumber();
    if (value.kind != FormValue::Kind::Integer) Fail(pos, "an index is an integer");
    Expect(']');
    return value.integer;
  }

  FormObject ParseObject() {
    const TextPosition start = cursor_.Position();
    EnterNesting(start);
    const std::string keyword = ReadIdentifier("'object'");
    FormObject::Kind kind = FormObject::Kind::Object;
    if (SameName(keyword, "inherited")) kind = FormObject::Kind::Inherited;
    if (SameName(keyword, "inline")) kind = FormObject::Kind::Inline;
    SkipTrivia();
    std::string name = ReadQualified("an object's name or class");
    std::string className;
    // An unnamed object's header ends at its class, before the line end.
    const TextCursor::State afterName = cursor_.Save();
    SkipTrivia();
    if (cursor_.Peek() == ':') {
      cursor_.Advance();
      SkipTrivia();
      className = ReadQualified("a class name");
    } else {
      cursor_.Restore(afterName);
      className = std::move(name);
      name.clear();
    }
    std::optional<std::int64_t> index;
    const TextCursor::State afterClass = cursor_.Save();
    SkipTrivia();
    if (cursor_.Peek() == '[') {
      index = ReadIndex();
    } else {
      cursor_.Restore(afterClass);
    }
    FormObject object(kind, std::move(name), std::move(className), index);
    object.SetHeaderSource(FinishPiece());

    for (;;) {
      SkipTrivia();
      if (cursor_.AtEnd())
        Fail(cursor_.Position(),
             "expected 'end' of the object begun at line " + std::to_string(start.line));
      if (AtKeyword("end")) {
        cursor_.Advance(3);
        object.SetEndSource(FinishPiece());
        break;
      }
      if (AtObjectKeyword()) {
        object.children.push_back(ParseObject());
      } else {
        // As the designers read it: an object's properties, then its children.
        if (!object.children.empty()) {
          Fail(cursor_.Position(), "a property after the object's child objects");
        }
        object.properties.push_back(ParseProperty());
      }
    }
    LeaveNesting();
    return object;
  }

  FormProperty ParseProperty() {
    const std::size_t start = pieceStart_;
    if (PeekWord().empty()) {
      Fail(cursor_.Position(), "expected a property, an object or 'end'" + Found());
    }
    std::string name = ReadQualified("a property name");
    Expect('=');
    SkipTrivia();
    FormValue value = ParseValue();
    pieceStart_ = start;
    std::string source = FinishPiece();
    return {std::move(name), std::move(value), std::move(source)};
  }

  FormValue ParseValue() {
    const char c = cursor_.Peek();
    const TextPosition pos = cursor_.Position();
    if (c == '\'' || c == '#') return ParseString();
    if (IsDigit(c) || c == '$' || c == '-' || c == '+') return ReadNumber();
    if (c == '[') return ParseSet();
    if (c == '(') return ParseList(pos);
    if (c == '<') return ParseCollection(pos);
    if (c == '{') return ParseBinary();
    if (IsIdentStart(c)) return FormValue::Ident(ReadQualified("a value"));
    Fail(pos, "expected a value" + Found());
  }

  FormValue ReadNumber() {
    const TextPosition pos = cursor_.Position();
    const std::size_t begin = cursor_.Offset();
    bool negative = false;
    if (cursor_.Peek() == '-' || cursor_.Peek() == '+') {
      negative = cursor_.Peek() == '-';
      cursor_.Advance();
    }
    if (cursor_.Peek() == '$') {
      cursor_.Advance();
      std::uint64_t bits = 0;
      int digits = 0;
      for (int d = HexDigit(cursor_.Peek()); d >= 0; d = HexDigit(cursor_.Peek())) {
        if (++digits > 16) Fail(pos, "a hexadecimal integer of more than 64 bits");
        bits = bits << 4 | static_cast<std::uint64_t>(d);
        cursor_.Advance();
      }
      if (digits == 0) Fail(cursor_.Position(), "expected hexadecimal digits after '$'");
      if (IsIdentChar(cursor_.Peek())) Fail(cursor_.Position(), "not a hexadecimal digit");
      auto value = static_cast<std::int64_t>(bits);
      if (negative) value = static_cast<std::int64_t>(0 - bits);
      return FormValue::Int(value, true);
    }
    if (!IsDigit(cursor_.Peek())) Fail(cursor_.Position(), "expected a digit" + Found());
    std::uint64_t magnitude = 0;
    bool overflow = false;
    while (IsDigit(cursor_.Peek())) {
      const auto d = static_cast<std::uint64_t>(cursor_.Peek() - '0');
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
      magnitude = magnitude * 10 + d;
      cursor_.Advance();
    }
    const bool fraction = cursor_.Peek() == '.' && IsDigit(cursor_.Peek(1));
    const bool exponent = (cursor_.Peek() == 'E' || cursor_.Peek() == 'e');
    if (fraction || exponent) return ReadFloatRest(begin, pos);
    if (IsIdentChar(cursor_.Peek())) Fail(cursor_.Position(), "not a digit" + Found());
    const std::uint64_t limit =
        negative ? std::uint64_t{1} << 63 : std::uint64_t{std::numeric_limits<std::int64_t>::max()};
    if (overflow || magnitude > limit) Fail(pos, "an integer out of the 64-bit range");
    return FormValue::Int(negative ? static_cast<std::int64_t>(0 - magnitude)
                                   : static_cast<std::int64_t>(magnitude));
  }

  FormValue ReadFloatRest(std::size_t begin, TextPosition pos) {
    if (cursor_.Peek() == '.') {
      cursor_.Advance();
      while (IsDigit(cursor_.Peek())) cursor_.Advance();
    }
    if (cursor_.Peek() == 'E' || cursor_.Peek() == 'e') {
      cursor_.Advance();
      if (cursor_.Peek() == '+' || cursor_.Peek() == '-') cursor_.Advance();
      if (!IsDigit(cursor_.Peek())) Fail(cursor_.Position(), "expected the exponent's digits");
      while (IsDigit(cursor_.Peek())) cursor_.Advance();
    }
    const std::size_t numberEnd = cursor_.Offset();
    FormValue::FloatKind kind = FormValue::FloatKind::Extended;
    switch (cursor_.Peek()) {
      case 's':
      case 'S':
        kind = FormValue::FloatKind::Single;
        break;
      case 'c':
      case 'C':
        kind = FormValue::FloatKind::Currency;
        break;
      case 'd':
      case 'D':
        kind = FormValue::FloatKind::Date;
        break;
      default:
        break;
    }
    if (kind != FormValue::FloatKind::Extended) cursor_.Advance();
    if (IsIdentChar(cursor_.Peek())) Fail(cursor_.Position(), "not part of a number" + Found());
    const std::string_view spelling = cursor_.Text().substr(begin, cursor_.Offset() - begin);
    const std::string number(cursor_.Text().substr(begin, numberEnd - begin));
    double value = 0.0;
    try {
      value = std::stod(number);
    } catch (const std::out_of_range&) {
      Fail(pos, "a number out of range");
    }
    return FormValue::Float(value, std::string(spelling), kind);
  }

  // Pieces joined by adjacency ('a'#13#10'b') and by '+' across blanks and
  // lines.
  FormValue ParseString() {
    std::string value;
    std::uint32_t pendingHigh = 0;  // a high surrogate waiting for its low half, or 0
    TextPosition pendingPos;
    for (;;) {
      const char c = cursor_.Peek();
      if (c == '\'') {
        if (pendingHigh != 0) Fail(pendingPos, "half of a surrogate pair");
        ReadQuoted(value);
      } else if (c == '#') {
        const TextPosition pos = cursor_.Position();
        const std::uint32_t code = ReadCharCode();
        if (code >= 0xDC00 && code <= 0xDFFF) {
          if (pendingHigh == 0) Fail(pos, "half of a surrogate pair");
          os::utf8::Append(value, static_cast<char32_t>(0x10000 + ((pendingHigh - 0xD800) << 10) +
                                                        (code - 0xDC00)));
          pendingHigh = 0;
        } else {
          if (pendingHigh != 0) Fail(pendingPos, "half of a surrogate pair");
          if (code >= 0xD800 && code <= 0xDBFF) {
            pendingHigh = code;
            pendingPos = pos;
          } else {
            os::utf8::Append(value, static_cast<char32_t>(code));
          }
        }
      } else {
        const TextCursor::State here = cursor_.Save();
        SkipTrivia();
        if (cursor_.Peek() == '+') {
          cursor_.Advance();
          SkipTrivia();
          if (cursor_.Peek() != '\'' && cursor_.Peek() != '#') {
            Fail(cursor_.Position(), "expected a string after '+'" + Found());
          }
          continue;
        }
        cursor_.Restore(here);
        break;
      }
    }
    if (pendingHigh != 0) Fail(pendingPos, "half of a surrogate pair");
    return FormValue::Str(std::move(value));
  }

  void ReadQuoted(std::string& value) {
    const TextPosition start = cursor_.Position();
    cursor_.Advance();
    for (;;) {
      if (cursor_.AtEnd() || cursor_.LineEndLength() > 0) {
        Fail(start, "a string not closed on its line");
      }
      const char c = cursor_.Peek();
      cursor_.Advance();
      if (c == '\'') {
        if (cursor_.Peek() != '\'') return;
        cursor_.Advance();
      }
      value += c;
    }
  }

  std::uint32_t ReadCharCode() {
    const TextPosition pos = cursor_.Position();
    cursor_.Advance();  // '#'
    std::uint32_t code = 0;
    int digits = 0;
    if (cursor_.Peek() == '$') {
      cursor_.Advance();
      for (int d = HexDigit(cursor_.Peek()); d >= 0; d = HexDigit(cursor_.Peek())) {
        code = code * 16 + static_cast<std::uint32_t>(d);
        if (code > 0x10FFFF) Fail(pos, "a character code above $10FFFF");
        ++digits;
        cursor_.Advance();
      }
    } else {
      while (IsDigit(cursor_.Peek())) {
        code = code * 10 + static_cast<std::uint32_t>(cursor_.Peek() - '0');
        if (code > 0x10FFFF) Fail(pos, "a character code above 1114111");
        ++digits;
        cursor_.Advance();
      }
    }
    if (digits == 0) Fail(cursor_.Position(), "expected a character code after '#'");
    return code;
  }

  FormValue ParseSet() {
    cursor_.Advance();  // '['
    std::vector<std::string> elements;
    SkipTrivia();
    if (cursor_.Peek() == ']') {
      cursor_.Advance();
      return FormValue::SetOf({});
    }
    for (;;) {
      SkipTrivia();
      if (PeekWord().empty()) Fail(cursor_.Position(), "expected a set element" + Found());
      elements.push_back(ReadQualified("a set element"));
      SkipTrivia();
      if (cursor_.Peek() == ']') break;
      if (cursor_.Peek() != ',') Fail(cursor_.Position(), "expected ',' or ']'" + Found());
      cursor_.Advance();
    }
    cursor_.Advance();
    return FormValue::SetOf(std::move(elements));
  }

  FormValue ParseList(TextPosition pos) {
    EnterNesting(pos);
    cursor_.Advance();  // '('
    std::vector<FormValue> items;
    for (;;) {
      SkipTrivia();
      if (cursor_.Peek() == ')') break;
      if (cursor_.AtEnd()) Fail(pos, "a list not closed with ')'");
      items.push_back(ParseValue());
    }
    cursor_.Advance();
    LeaveNesting();
    return FormValue::ListOf(std::move(items));
  }

  FormValue ParseCollection(TextPosition pos) {
    EnterNesting(pos);
    cursor_.Advance();  // '<'
    std::vector<CollectionItem> items;
    for (;;) {
      SkipTrivia();
      if (cursor_.Peek() == '>') break;
      if (cursor_.AtEnd()) Fail(pos, "a collection not closed with '>'");
      if (!SameName(PeekWord(), "item")) {
        Fail(cursor_.Position(), "expected 'item' or '>'" + Found());
      }
      cursor_.Advance(4);
      CollectionItem item;
      const TextCursor::State afterItem = cursor_.Save();
      SkipTrivia();
      if (cursor_.Peek() == '[') {
        item.index = ReadIndex();
      } else {
        cursor_.Restore(afterItem);
      }
      // The item's properties keep sources of their own, so that a changed
      // collection is written with its unchanged properties as they were.
      pieceStart_ = cursor_.Offset();
      FinishPiece();
      for (;;) {
        SkipTrivia();
        if (cursor_.AtEnd()) Fail(pos, "expected 'end' of a collection item");
        if (AtKeyword("end")) break;
        item.properties.push_back(ParseProperty());
      }
      cursor_.Advance(3);
      items.push_back(std::move(item));
    }
    cursor_.Advance();
    LeaveNesting();
    return FormValue::CollectionOf(std::move(items));
  }

  FormValue ParseBinary() {
    const TextPosition start = cursor_.Position();
    cursor_.Advance();  // '{'
    std::vector<std::uint8_t> bytes;
    int high = -1;
    TextPosition highPos;
    for (;;) {
      SkipTrivia();
      if (cursor_.AtEnd()) Fail(start, "binary data not closed with '}'");
      if (cursor_.Peek() == '}') break;
      const int d = HexDigit(cursor_.Peek());
      if (d < 0) Fail(cursor_.Position(), "not a hexadecimal digit in binary data" + Found());
      if (high < 0) {
        high = d;
        highPos = cursor_.Position();
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | d));
        high = -1;
      }
      cursor_.Advance();
    }
    if (high >= 0) Fail(highPos, "binary data with an odd number of hexadecimal digits");
    cursor_.Advance();
    return FormValue::BinaryOf(std::move(bytes));
  }

  TextCursor cursor_;
  const std::string& fileName_;
  FormTextLimits limits_;
  std::size_t pieceStart_ = 0;
  int depth_ = 0;
};

}  // namespace

FormDocument ParseFormText(std::string_view text, const std::string& fileName,
                           const FormTextLimits& limits) {
  if (text.size() > limits.maxBytes) {
    throw vcl::EReadError(fileName, "larger than the limit of " + std::to_string(limits.maxBytes) +
                                        " bytes (" + std::to_string(text.size()) + " bytes)");
  }
  return TextFormParser(text, fileName, limits).Parse();
}

}  // namespace ampliform::formats
