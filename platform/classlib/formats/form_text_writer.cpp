// WriteFormText: each piece that keeps its source is written as it was read;
// the others are formatted fresh as the designers write them, two spaces a
// level, with the document's line end.
#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_text.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace ampliform::formats {

namespace {

// Turns a form document into text by walking its object tree depth first and appending to one
// string. Header, property and closing line each choose separately between kept source and fresh
// text, so a property written fresh leaves its neighbours as they were. Fresh lines start through
// BeginLine, which looks at the last character written and so can follow kept text that has no
// line end. Values recurse: list items are values, and collection items hold properties that may
// have kept source of their own.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kBinaryBytesPerLine = 32;

// The code point of the UTF-8 sequence at text[at], and its length; a byte
// that starts no valid sequence stands for itself.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  // The bound is tested before the byte is read, so a sequence cut off by the end of the text
  // counts as invalid.
  auto continuation = [&](std::size_t i) {
    return at + i < text.size() && (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
  };
  auto bits = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[at + i]) & 0x3F);
  };
  // The answer for an invalid sequence; WriteString recognises one by a length of 1 on a byte from
  // 0x80 up.
  length = 1;
  // 0xC0 and 0xC1 are left out because they could begin only overlong forms of ASCII. Bytes C3 A9
  // give (3 << 6) | 0x29 = 0xE9.
  if (b0 >= 0xC2 && b0 <= 0xDF && continuation(1)) {
    length = 2;
    return (static_cast<std::uint32_t>(b0 & 0x1F) << 6) | bits(1);
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && continuation(1) && continuation(2)) {
    const std::uint32_t cp = (static_cast<std::uint32_t>(b0 & 0x0F) << 12) | bits(1) << 6 | bits(2);
    // Overlong forms and UTF-16 surrogates are refused, and the lead byte then falls through to
    // stand alone.
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
      length = 3;
      return cp;
    }
  }
  if (b0 >= 0xF0 && b0 <= 0xF4 && continuation(1) && continuation(2) && continuation(3)) {
    const std::uint32_t cp =
        (static_cast<std::uint32_t>(b0 & 0x07) << 18) | bits(1) << 12 | bits(2) << 6 | bits(3);
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      length = 4;
      return cp;
    }
  }
  return b0;
}

// Good for one Write call, which moves the buffer out. The document is held by reference and must
// outlive the writer.
class TextFormWriter {
 public:
  // The bytes kept from a binary file are no text: such a document is
  // written fresh throughout.
  explicit TextFormWriter(const FormDocument& document)
      : document_(document),
        lineEnd_(document.LineEndText()),
        useSources_(document.format == FormDocument::Format::Text) {}

  std::string Write() {
    if (useSources_) out_ += document_.prefix;
    WriteObject(document_.root, 0);
    if (useSources_) out_ += document_.suffix;
    return std::move(out_);
  }

 private:
  // A fresh piece begins on a line of its own.
  void BeginLine(int level) {
    // After a lone byte order mark no line end is added, so the first object stays on the first
    // line.
    const bool atLineStart = out_.empty() || out_.back() == '\n' || out_.back() == '\r' ||
                             std::string_view(out_) == kBom;
    if (!atLineStart) out_ += lineEnd_;
    out_.append(static_cast<std::size_t>(level) * 2, ' ');
  }

  void WriteObject(const FormObject& object, int level) {
    if (useSources_ && !object.HeaderSource().empty()) {
      out_ += object.HeaderSource();
    } else {
      BeginLine(level);
      switch (object.ObjectKind()) {
        case FormObject::Kind::Object:
          out_ += "object ";
          break;
        case FormObject::Kind::Inherited:
          out_ += "inherited ";
          break;
        case FormObject::Kind::Inline:
          out_ += "inline ";
          break;
      }
      if (!object.Name().empty()) {
        out_ += object.Name();
        out_ += ": ";
      }
      out_ += object.ClassName();
      // Tests for presence, so an index of 0 is written as [0].
      if (object.Index()) {
        out_ += " [";
        out_ += std::to_string(*object.Index());
        out_ += ']';
      }
      out_ += lineEnd_;
    }
    // Visited even under a copied header, so a change deep in the tree is still written.
    for (const FormProperty& property : object.properties) WriteProperty(property, level + 1);
    for (const FormObject& child : object.children) WriteObject(child, level + 1);
    if (useSources_ && !object.EndSource().empty()) {
      out_ += object.EndSource();
    } else {
      BeginLine(level);
      out_ += "end";
      out_ += lineEnd_;
    }
  }

  void WriteProperty(const FormProperty& property, int level) {
    if (useSources_ && property.HasSource()) {
      out_ += property.Source();
      return;
    }
    BeginLine(level);
    out_ += property.Name();
    out_ += " = ";
    // The property's own level goes along, so the lines of a list, collection or binary value land
    // one level deeper.
    WriteValue(property.Value(), level);
    out_ += lineEnd_;
  }

  void WriteValue(const FormValue& value, int level) {
    switch (value.kind) {
      case FormValue::Kind::Integer:
        WriteInteger(value);
        break;
      case FormValue::Kind::Float:
        WriteFloat(value);
        break;
      case FormValue::Kind::String:
        WriteString(value.text);
        break;
      case FormValue::Kind::Identifier:
        out_ += value.text;
        break;
      case FormValue::Kind::Set:
        out_ += '[';
        for (std::size_t i = 0; i < value.elements.size(); ++i) {
          if (i > 0) out_ += ", ";
          out_ += value.elements[i];
        }
        out_ += ']';
        break;
      case FormValue::Kind::List:
        // Items take a line each, and the closing parenthesis follows the last one directly; an
        // empty list comes out as ().
        out_ += '(';
        for (const FormValue& item : value.items) {
          BeginLine(level + 1);
          WriteValue(item, level + 1);
        }
        out_ += ')';
        break;
      case FormValue::Kind::Collection:
        WriteCollection(value, level);
        break;
      case FormValue::Kind::Binary:
        WriteBinary(value, level);
        break;
    }
  }

  void WriteInteger(const FormValue& value) {
    if (!value.hex) {
      out_ += std::to_string(value.integer);
      return;
    }
    const auto bits = static_cast<std::uint64_t>(value.integer);
    // Padded to 8 digits, or 16 once the value passes 32 bits: 255 becomes $000000FF, and a
    // negative value, huge as unsigned, takes 16.
    const int digits = bits > 0xFFFFFFFFu ? 16 : 8;
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '$';
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out_ += kHex[(bits >> shift) & 0xF];
  }

  void WriteFloat(const FormValue& value) {
    // A spelling held in text wins and returns before the suffix step, so it must already carry
    // any suffix it needs.
    if (!value.text.empty()) {
      out_ += value.text;
      return;
    }
    if (!std::isfinite(value.number)) {
      throw vcl::EWriteError("a number that is not finite has no form text");
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.number);
    std::string spelling(buffer, result.ptr);
    // A number written without a point or exponent would read back as an
    // integer.
    if (spelling.find_first_of(".eE") == std::string::npos) spelling += ".0";
    out_ += spelling;
    // The suffix comes after the added point: 3 as Currency becomes 3.0c.
    switch (value.floatKind) {
      case FormValue::FloatKind::Extended:
        break;
      case FormValue::FloatKind::Single:
        out_ += 's';
        break;
      case FormValue::FloatKind::Currency:
        out_ += 'c';
        break;
      case FormValue::FloatKind::Date:
        out_ += 'd';
        break;
    }
  }

  // Printable ASCII in quotes, every other character as #n of its code
  // point, the way the designers write strings.
  void WriteString(std::string_view text) {
    // The loop below would write nothing at all for an empty string.
    if (text.empty()) {
      out_ += "''";
      return;
    }
    // Tells whether a quote is open, so neighbouring characters share one pair: a, line feed, b
    // becomes 'a'#10'b'.
    bool quoted = false;
    for (std::size_t at = 0; at < text.size();) {
      const auto c = static_cast<unsigned char>(text[at]);
      std::size_t length = 1;
      const std::uint32_t cp = c < 0x80 ? c : DecodeUtf8(text, at, length);
      // A byte of no valid UTF-8 sequence stays as it is, inside the quotes,
      // where the reader takes every byte as it comes.
      const bool invalidByte = c >= 0x80 && length == 1;
      if ((c >= 0x20 && c < 0x7F) || invalidByte) {
        if (!quoted) out_ += '\'';
        quoted = true;
        out_ += static_cast<char>(c);
        // A quote inside quotes is doubled: it's becomes 'it''s'.
        if (c == '\'') out_ += '\'';
        ++at;
        continue;
      }
      if (quoted) out_ += '\'';
      quoted = false;
      // U+1F600 leaves 0xF600 after the subtraction, whose upper bits give 0xD83D and lower ten
      // 0xDE00: #55357#56832.
      if (cp >= 0x10000) {
        // As two UTF-16 halves, as the designers write them.
        out_ += '#' + std::to_string(0xD800 + ((cp - 0x10000) >> 10));
        out_ += '#' + std::to_string(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        out_ += '#' + std::to_string(cp);
      }
      at += length;
    }
    if (quoted) out_ += '\'';
  }

  void WriteCollection(const FormValue& value, int level) {
    out_ += '<';
    for (const CollectionItem& item : value.collection) {
      BeginLine(level + 1);
      out_ += "item";
      if (item.index) {
        out_ += " [";
        out_ += std::to_string(*item.index);
        out_ += ']';
      }
      out_ += lineEnd_;
      for (const FormProperty& property : item.properties) WriteProperty(property, level + 2);
      // No line end follows, so the next item begins its own line and the closing bracket lands
      // right after the last end.
      BeginLine(level + 1);
      out_ += "end";
    }
    out_ += '>';
  }

  void WriteBinary(const FormValue& value, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '{';
    for (std::size_t i = 0; i < value.bytes.size(); ++i) {
      // True at byte 0 too, so the digits start below the brace; 33 bytes fill one line and put
      // one byte on a second, and no bytes give {}.
      if (i % kBinaryBytesPerLine == 0) BeginLine(level + 1);
      out_ += kHex[value.bytes[i] >> 4];
      out_ += kHex[value.bytes[i] & 0xF];
    }
    out_ += '}';
  }

  const FormDocument& document_;
  std::string lineEnd_;
  bool useSources_;
  std::string out_;
};

}  // namespace

std::string WriteFormText(const FormDocument& document) {
  return TextFormWriter(document).Write();
}

}  // namespace ampliform::formats
