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

#include "form_text_found.h"
#include "text_cursor.h"

namespace ampliform::formats {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A byte from 0x80 up counts as a letter, so a name with UTF-8 characters stays one word. The
// bytes are not checked to be valid here.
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
// The -1 for other characters is what ends the digit loops of ReadNumber and ReadCharCode.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Made for one Parse call: the cursor, the start of the open piece and the nesting depth move on
// together and are not reset. The file name is held by reference and must outlive the parser. A
// value's reader starts on the value's first character and stops right after its last token,
// leaving blanks and comments to FinishPiece. Look-ahead saves the cursor and restores it, so a
// failed guess consumes nothing.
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
    // The prefix, BOM included, ends here and the first piece starts, so the root's header source
    // begins at its keyword.
    pieceStart_ = cursor_.Offset();
    if (!AtObjectKeyword()) FailExpected("'object', 'inherited' or 'inline'");
    document.root = ParseObject();
    SkipTrivia();
    if (!cursor_.AtEnd()) {
      Fail(cursor_.Position(), "Expected end of file after the form's 'end' but found " +
                                   DescribeFound(cursor_.Rest()));
    }
    // pieceStart_ still stands after the root's last piece, since SkipTrivia does not move it; the
    // suffix is therefore all the blanks and comments that follow.
    document.suffix = std::string(cursor_.Text().substr(pieceStart_));
    return document;
  }

 private:
  static FormDocument::LineEnd DetectLineEnd(std::string_view text) {
    // The first line end decides for the whole document. A text without one, or one whose first is
    // a lone '\r', counts as CrLf.
    const std::size_t at = text.find_first_of("\r\n");
    if (at != std::string_view::npos && text[at] == '\n') return FormDocument::LineEnd::Lf;
    return FormDocument::LineEnd::CrLf;
  }

  [[noreturn]] void Fail(TextPosition pos, const std::string& message) const {
    throw vcl::EReadError(fileName_, pos.line, pos.column, message);
  }

  // "Expected what but found ..." at the cursor; at the end of the text
  // "Unexpected end of file: expected what".
  [[noreturn]] void FailExpected(const std::string& what) const {
    if (cursor_.AtEnd()) Fail(cursor_.Position(), "Unexpected end of file: expected " + what);
    Fail(cursor_.Position(), "Expected " + what + " but found " + DescribeFound(cursor_.Rest()));
  }

  // what names the nested thing for the message: "Objects", "A list" ...
  void EnterNesting(TextPosition pos, const char* what) {
    // Objects, lists and collections share one count, which bounds the recursion: a list in a
    // collection's item in the root object is at depth 3. The count is lowered only on a normal
    // return, as an error ends the whole parse.
    if (++depth_ > limits_.maxNesting) {
      Fail(pos, std::string(what) + " nested deeper than " + std::to_string(limits_.maxNesting) +
                    " levels");
    }
  }
  void LeaveNesting() { --depth_; }

  // Blanks, line ends and "//" comments.
  void SkipTrivia() {
    // Skipped text is not lost: pieceStart_ stays where it is, so the text becomes the beginning
    // of the next piece's source.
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
    // In "A = 1 B = 2" on one line, the first piece ends right after 1 and the blank opens the
    // second. If a line end or the end of the text follows, the blanks and the comment stay with
    // the first.
    const TextCursor::State afterToken = cursor_.Save();
    while (cursor_.Peek() == ' ' || cursor_.Peek() == '\t') cursor_.Advance();
    if (cursor_.Peek() == '/' && cursor_.Peek(1) == '/') SkipComment();
    if (cursor_.LineEndLength() > 0) {
      cursor_.SkipLineEnd();
    } else if (!cursor_.AtEnd()) {
      // Another token follows on this line, so the blanks before it are handed back to its piece.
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
    // The sizes must match too, so "ending" is not taken for "end". Only looks ahead: the caller
    // still has to consume the word.
    if (!SameName(PeekWord(), keyword)) return false;
    const TextCursor::State start = cursor_.Save();
    cursor_.Advance(keyword.size());
    SkipTrivia();
    // '=' or '.' after the word, even on a later line, makes it a property's name: "End = 5" and
    // "Object.X = 1" are properties.
    const bool isName = cursor_.Peek() == '=' || cursor_.Peek() == '.';
    cursor_.Restore(start);
    return !isName;
  }
  bool AtObjectKeyword() {
    return AtKeyword("object") || AtKeyword("inherited") || AtKeyword("inline");
  }

  std::string ReadIdentifier(const char* what) {
    const std::string_view word = PeekWord();
    if (word.empty()) FailExpected(what);
    cursor_.Advance(word.size());
    return std::string(word);
  }
  // Name{.Name}, with no blanks around the dots.
  std::string ReadQualified(const char* what) {
    std::string name = ReadIdentifier(what);
    // The dot is taken only when a name follows it, so in "A.1" the cursor stays on the dot and
    // the caller reports it.
    while (cursor_.Peek() == '.' && IsIdentStart(cursor_.Peek(1))) {
      cursor_.Advance();
      name += '.';
      name += ReadIdentifier(what);
    }
    return name;
  }

  void Expect(char symbol) {
    SkipTrivia();
    if (cursor_.Peek() != symbol) FailExpected(std::string("'") + symbol + "'");
    cursor_.Advance();
  }

  [[nodiscard]] bool AtNumber() const {
    const char c = cursor_.Peek();
    const char next = cursor_.Peek(1);
    // A sign alone is no number, so an index such as [-] fails in ReadIndex with its own message.
    return IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(next) || next == '$'));
  }

  // "[n]" after an object's class or a collection's item.
  std::int64_t ReadIndex() {
    SkipTrivia();
    cursor_.Advance();  // '['
    SkipTrivia();
    if (!AtNumber()) FailExpected("an integer index");
    const TextPosition pos = cursor_.Position();
    const std::size_t begin = cursor_.Offset();
    FormValue value = ReadNumber();
    // ReadNumber takes floats as well, so the kind is checked afterwards; the message quotes the
    // spelling from the text, as in [1.5].
    if (value.kind != FormValue::Kind::Integer) {
      Fail(pos, "Expected an integer index but found number " +
                    QuotedExcerpt(cursor_.Text().substr(begin, cursor_.Offset() - begin)));
    }
    Expect(']');
    return value.integer;
  }

  FormObject ParseObject() {
    // The position is taken before the keyword is read, because the message for a missing 'end'
    // names this line.
    const TextPosition start = cursor_.Position();
    EnterNesting(start, "Objects");
    const std::string keyword = ReadIdentifier("'object'");
    FormObject::Kind kind = FormObject::Kind::Object;
    // The caller has made sure that one of the three keywords stands here, so a word that is
    // neither of these two is "object".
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
      // Without a ':' the word just read was the class: "object TPanel" has an empty name and the
      // class TPanel. The cursor goes back so that a line end after the class still falls to
      // FinishPiece.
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
      // The same step back as after the name: no index follows, so the skipped blanks and line end
      // belong to the end of the header's piece.
      cursor_.Restore(afterClass);
    }
    FormObject object(kind, std::move(name), std::move(className), index);
    // The header's piece has to be closed before the body is read, or the first property's source
    // would begin with the header.
    object.SetHeaderSource(FinishPiece());

    for (;;) {
      SkipTrivia();
      if (cursor_.AtEnd()) {
        Fail(cursor_.Position(),
             "Unexpected end of file: expected 'end' of the object begun at line " +
                 std::to_string(start.line));
      }
      if (AtKeyword("end")) {
        cursor_.Advance(3);
        // The 'end' line is a piece of its own, so the next object's or property's piece starts
        // after it.
        object.SetEndSource(FinishPiece());
        break;
      }
      if (AtObjectKeyword()) {
        object.children.push_back(ParseObject());
      } else {
        // As the designers read it: an object's properties, then its children.
        if (!object.children.empty()) {
          if (PeekWord().empty()) FailExpected("'object' or 'end'");
          Fail(cursor_.Position(), "Property " + QuotedExcerpt(PeekWord()) +
                                       " after the object's child objects (an object's "
                                       "properties come before its children)");
        }
        object.properties.push_back(ParseProperty("a property, 'object' or 'end'"));
      }
    }
    LeaveNesting();
    return object;
  }

  // expected names what may stand here, for the message when nothing does.
  FormProperty ParseProperty(const char* expected) {
    // The start is kept in a local because a collection in the value moves pieceStart_ while it
    // reads the properties of its items.
    const std::size_t start = pieceStart_;
    if (PeekWord().empty()) FailExpected(expected);
    std::string name = ReadQualified("a property name");
    Expect('=');
    SkipTrivia();
    FormValue value = ParseValue();
    // Puts the start back, so the source of a collection property covers the whole text from its
    // name to '>', its items' pieces included.
    pieceStart_ = start;
    std::string source = FinishPiece();
    return {std::move(name), std::move(value), std::move(source)};
  }

  FormValue ParseValue() {
    const char c = cursor_.Peek();
    const TextPosition pos = cursor_.Position();
    if (c == '\'' || c == '#') return ParseString();
    // A sign goes to ReadNumber even with no digit after it, so that the message can ask for the
    // missing digits.
    if (IsDigit(c) || c == '$' || c == '-' || c == '+') return ReadNumber();
    if (c == '[') return ParseSet();
    if (c == '(') return ParseList(pos);
    if (c == '<') return ParseCollection(pos);
    if (c == '{') return ParseBinary();
    // Any word is kept as an identifier, dots included, and is not looked up; True and False
    // arrive this way too.
    if (IsIdentStart(c)) return FormValue::Ident(ReadQualified("a value"));
    FailExpected("a value");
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
        // Sixteen digits fill the 64 bits; one more would shift the first out at the top.
        if (++digits > 16) {
          Fail(pos, "Integer value out of range: " + QuotedExcerpt(SpellingFrom(begin)) +
                        " has more than 64 bits");
        }
        bits = bits << 4 | static_cast<std::uint64_t>(d);
        cursor_.Advance();
      }
      if (digits == 0) FailExpected("hexadecimal digits after '$'");
      if (IsIdentChar(cursor_.Peek())) FailInvalidNumber(begin, pos);
      // The bits are taken as they stand, so $FFFFFFFFFFFFFFFF is -1. A minus negates them as
      // unsigned, which wraps and cannot overflow.
      auto value = static_cast<std::int64_t>(bits);
      if (negative) value = static_cast<std::int64_t>(0 - bits);
      return FormValue::Int(value, true);
    }
    if (!IsDigit(cursor_.Peek())) {
      FailExpected(std::string("digits after '") + (negative ? '-' : '+') + "'");
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    while (IsDigit(cursor_.Peek())) {
      const auto d = static_cast<std::uint64_t>(cursor_.Peek() - '0');
      // Tested before the multiplication, which would wrap silently. With 1844674407370955161 read
      // so far, a 5 still fits and a 6 does not. The loop runs on, so that the cursor passes all
      // the digits.
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
      magnitude = magnitude * 10 + d;
      cursor_.Advance();
    }
    // A '.' needs a digit after it to make a fraction, but an E alone makes an exponent, so "12em"
    // fails for want of the exponent's digits.
    const bool fraction = cursor_.Peek() == '.' && IsDigit(cursor_.Peek(1));
    const bool exponent = (cursor_.Peek() == 'E' || cursor_.Peek() == 'e');
    if (fraction || exponent) return ReadFloatRest(begin, pos);
    if (IsIdentChar(cursor_.Peek())) FailInvalidNumber(begin, pos);
    // The negative side reaches one further: -9223372036854775808 is accepted, the same digits
    // without the sign are not.
    const std::uint64_t limit =
        negative ? std::uint64_t{1} << 63 : std::uint64_t{std::numeric_limits<std::int64_t>::max()};
    if (overflow || magnitude > limit) {
      Fail(pos, "Integer value out of range: " + QuotedExcerpt(SpellingFrom(begin)) +
                    " is outside the 64-bit range");
    }
    // Subtracting as unsigned makes the lowest value possible, whose magnitude does not fit a
    // signed integer.
    return FormValue::Int(negative ? static_cast<std::int64_t>(0 - magnitude)
                                   : static_cast<std::int64_t>(magnitude));
  }

  // The number begun at begin, through the letters and digits that follow
  // the cursor.
  [[nodiscard]] std::string_view SpellingFrom(std::size_t begin) const {
    const std::string_view text = cursor_.Text();
    std::size_t end = cursor_.Offset();
    while (end < text.size() && IsIdentChar(text[end])) ++end;
    return text.substr(begin, end - begin);
  }
  // Letters run on from a number: "12px", "$1FG", "1.5x".
  [[noreturn]] void FailInvalidNumber(std::size_t begin, TextPosition pos) const {
    Fail(pos, "Invalid number " + QuotedExcerpt(SpellingFrom(begin)));
  }

  FormValue ReadFloatRest(std::size_t begin, TextPosition pos) {
    if (cursor_.Peek() == '.') {
      cursor_.Advance();
      while (IsDigit(cursor_.Peek())) cursor_.Advance();
    }
    if (cursor_.Peek() == 'E' || cursor_.Peek() == 'e') {
      cursor_.Advance();
      if (cursor_.Peek() == '+' || cursor_.Peek() == '-') cursor_.Advance();
      if (!IsDigit(cursor_.Peek())) FailExpected("the exponent's digits");
      while (IsDigit(cursor_.Peek())) cursor_.Advance();
    }
    // Marks the end before the suffix: for 1.5s the conversion below gets "1.5", while the value's
    // text keeps "1.5s".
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
    // Checked after the suffix, so 1.5s passes but 1.5sx and 1.5x are invalid.
    if (IsIdentChar(cursor_.Peek())) FailInvalidNumber(begin, pos);
    const std::string_view spelling = cursor_.Text().substr(begin, cursor_.Offset() - begin);
    const std::string number(cursor_.Text().substr(begin, numberEnd - begin));
    double value = 0.0;
    // std::stod throws for a number that a double cannot hold, such as 1E999; it becomes a read
    // error with the number's position.
    try {
      value = std::stod(number);
    } catch (const std::out_of_range&) {
      Fail(pos, "Number out of range: " + QuotedExcerpt(spelling));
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
        // Quoted text cannot stand between the halves of a pair, not even an empty ''.
        if (pendingHigh != 0) FailLoneSurrogate(pendingPos);
        ReadQuoted(value);
      } else if (c == '#') {
        const TextPosition pos = cursor_.Position();
        const std::uint32_t code = ReadCharCode();
        if (code >= 0xDC00 && code <= 0xDFFF) {
          if (pendingHigh == 0) FailLoneSurrogate(pos);
          // Joins the halves into one code point: #$D83D#$DE00 gives $10000 + ($3D shl 10) + $200
          // = $1F600. The halves may also be joined by '+', since the pending one outlives the
          // loop's turn.
          os::utf8::Append(value, static_cast<char32_t>(0x10000 + ((pendingHigh - 0xD800) << 10) +
                                                        (code - 0xDC00)));
          pendingHigh = 0;
        } else {
          if (pendingHigh != 0) FailLoneSurrogate(pendingPos);
          if (code >= 0xD800 && code <= 0xDBFF) {
            pendingHigh = code;
            pendingPos = pos;
          } else {
            os::utf8::Append(value, static_cast<char32_t>(code));
          }
        }
      } else {
        // Only a '+' carries a string over blanks, so 'a' 'b' in a list are two items while 'a'#13
        // is one. Without it the cursor goes back, leaving the line end to the property's piece.
        const TextCursor::State here = cursor_.Save();
        SkipTrivia();
        if (cursor_.Peek() == '+') {
          cursor_.Advance();
          SkipTrivia();
          // Checked here because the loop would otherwise take a '+' with nothing after it for the
          // string's end.
          if (cursor_.Peek() != '\'' && cursor_.Peek() != '#') {
            FailExpected("a string after '+'");
          }
          continue;
        }
        cursor_.Restore(here);
        break;
      }
    }
    if (pendingHigh != 0) FailLoneSurrogate(pendingPos);
    return FormValue::Str(std::move(value));
  }

  [[noreturn]] void FailLoneSurrogate(TextPosition pos) const {
    Fail(pos, "Invalid character code: half of a surrogate pair without its other half");
  }

  // A string that runs to the end of its line. Its text is told to be no
  // UTF-8 as well where it is not, as happens in a file cut short inside a
  // character.
  [[noreturn]] void FailUnterminated(TextPosition start, std::size_t startOffset) const {
    const std::string_view line = cursor_.Text().substr(0, cursor_.Offset());
    bool utf8 = true;
    // Decoding starts at the opening quote and is bounded by the cursor, so a character cut off
    // there shows up as invalid.
    for (std::size_t at = startOffset; at < line.size() && utf8;) {
      char32_t ignored = 0;
      utf8 = os::utf8::Decode(line, at, ignored);
    }
    if (!utf8) {
      Fail(start, "Invalid UTF-8 in an unterminated string (its closing quote is not on its line)");
    }
    Fail(start, "Unterminated string: its closing quote is not on its line");
  }

  void ReadQuoted(std::string& value) {
    const TextPosition start = cursor_.Position();
    const std::size_t startOffset = cursor_.Offset();
    cursor_.Advance();
    for (;;) {
      if (cursor_.AtEnd() || cursor_.LineEndLength() > 0) FailUnterminated(start, startOffset);
      const char c = cursor_.Peek();
      cursor_.Advance();
      if (c == '\'') {
        // A doubled quote stands for one: 'it''s' reads as it's. The second is skipped and the
        // first is appended below.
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
        // Tested after each digit, so the code never grows large enough to overflow its 32 bits.
        if (code > 0x10FFFF) Fail(pos, "Invalid character code: above $10FFFF");
        ++digits;
        cursor_.Advance();
      }
    } else {
      while (IsDigit(cursor_.Peek())) {
        code = code * 10 + static_cast<std::uint32_t>(cursor_.Peek() - '0');
        if (code > 0x10FFFF) Fail(pos, "Invalid character code: above 1114111");
        ++digits;
        cursor_.Advance();
      }
    }
    if (digits == 0) FailExpected("a character code after '#'");
    return code;
  }

  FormValue ParseSet() {
    cursor_.Advance();  // '['
    std::vector<std::string> elements;
    SkipTrivia();
    // The empty set is settled here, because the loop below demands an element on each turn; that
    // also refuses [a,].
    if (cursor_.Peek() == ']') {
      cursor_.Advance();
      return FormValue::SetOf({});
    }
    for (;;) {
      SkipTrivia();
      if (PeekWord().empty()) FailExpected("a set element");
      elements.push_back(ReadQualified("a set element"));
      SkipTrivia();
      if (cursor_.Peek() == ']') break;
      if (cursor_.Peek() != ',') FailExpected("',' or ']'");
      cursor_.Advance();
    }
    cursor_.Advance();
    return FormValue::SetOf(std::move(elements));
  }

  FormValue ParseList(TextPosition pos) {
    EnterNesting(pos, "A list");
    cursor_.Advance();  // '('
    std::vector<FormValue> items;
    // Items are separated by blanks or line ends, not by commas: (1 2 3) has three. They may be of
    // any kind, lists included.
    for (;;) {
      SkipTrivia();
      if (cursor_.Peek() == ')') break;
      if (cursor_.AtEnd()) Fail(pos, "Unterminated list: no ')' before the end of the file");
      items.push_back(ParseValue());
    }
    cursor_.Advance();
    LeaveNesting();
    return FormValue::ListOf(std::move(items));
  }

  FormValue ParseCollection(TextPosition pos) {
    EnterNesting(pos, "A collection");
    cursor_.Advance();  // '<'
    std::vector<CollectionItem> items;
    for (;;) {
      SkipTrivia();
      if (cursor_.Peek() == '>') break;
      if (cursor_.AtEnd()) Fail(pos, "Unterminated collection: no '>' before the end of the file");
      if (!SameName(PeekWord(), "item")) FailExpected("'item' or '>'");
      cursor_.Advance(4);
      CollectionItem item;
      const TextCursor::State afterItem = cursor_.Save();
      SkipTrivia();
      if (cursor_.Peek() == '[') {
        item.index = ReadIndex();
      } else {
        // Leaves the rest of the line to the FinishPiece call below, which drops it so that the
        // first property's source starts on its own line.
        cursor_.Restore(afterItem);
      }
      // The item's properties keep sources of their own, so that a changed
      // collection is written with its unchanged properties as they were.
      pieceStart_ = cursor_.Offset();
      FinishPiece();
      for (;;) {
        SkipTrivia();
        if (cursor_.AtEnd()) {
          Fail(pos, "Unterminated collection: no 'end' of its item before the end of the file");
        }
        // The item's 'end' gets no source of its own; the source of the property holding the
        // collection covers it.
        if (AtKeyword("end")) break;
        if (AtObjectKeyword()) FailExpected("a property or the item's 'end'");
        item.properties.push_back(ParseProperty("a property or the item's 'end'"));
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
      if (cursor_.AtEnd())
        Fail(start, "Unterminated binary data: no '}' before the end of the file");
      if (cursor_.Peek() == '}') break;
      const int d = HexDigit(cursor_.Peek());
      if (d < 0) {
        // Hexadecimal digits run on without a break: the character is what
        // is wrong, not the word it starts.
        const char c = cursor_.Peek();
        if (c > ' ' && c < 0x7F) {
          Fail(cursor_.Position(),
               std::string("Expected a hexadecimal digit or '}' in binary data but found '") + c +
                   "'");
        }
        FailExpected("a hexadecimal digit or '}' in binary data");
      }
      // Two digits make a byte, the high half first: 4A6B gives $4A and $6B. Blanks and line ends
      // may stand between the two.
      if (high < 0) {
        high = d;
        highPos = cursor_.Position();
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | d));
        high = -1;
      }
      cursor_.Advance();
    }
    // A digit left without its partner is reported where it stands, not at the closing brace.
    if (high >= 0) Fail(highPos, "Binary data with an odd number of hexadecimal digits");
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
  // A text of exactly maxBytes is still read. The result copies what it keeps, so the text need
  // not outlive the call.
  if (text.size() > limits.maxBytes) {
    throw vcl::EReadError(fileName, "larger than the limit of " + std::to_string(limits.maxBytes) +
                                        " bytes (" + std::to_string(text.size()) + " bytes)");
  }
  return TextFormParser(text, fileName, limits).Parse();
}

}  // namespace ampliform::formats
