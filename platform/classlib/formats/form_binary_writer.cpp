// Writes a FormDocument as a binary (TPF0) form file: each piece read from a
// binary file and left unchanged as its bytes, the others fresh with the
// types they were read with where those still hold them.
#include <ampliform/formats/form_binary.h>

#include <ampliform/classlib/errors.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "binary_values.h"

namespace ampliform::formats {

namespace {

using binary::kChildPos;
using binary::kFlagsMark;
using binary::kInherited;
using binary::kInline;
using binary::kSignature;

// The same double, NaNs by their bits too.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class BinaryWriter {
 public:
  explicit BinaryWriter(bool useSources) : useSources_(useSources) {}

  std::string Write(const FormDocument& document) {
    out_.append(kSignature);
    WriteObject(document.root);
    if (useSources_) out_.append(document.suffix);
    return std::move(out_);
  }

 private:
  void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }

  void Unsigned(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  void Length(std::size_t length, const char* what) {
    if (length > std::numeric_limits<std::uint32_t>::max()) {
      throw vcl::EWriteError(std::string(what) + " of " + std::to_string(length) +
                             " bytes is longer than a binary form file holds");
    }
    Unsigned(length, 4);
  }

  void ShortString(std::string_view text, const char* what) {
    if (text.size() > 255) {
      throw vcl::EWriteError(std::string(what) + " '" + std::string(text.substr(0, 40)) +
                             "...' is longer than 255 bytes");
    }
    Byte(static_cast<std::uint8_t>(text.size()));
    out_.append(text);
  }

  // A name that must not be empty: an empty one would end the list it is in.
  void Name(std::string_view text, const char* what) {
    if (text.empty()) throw vcl::EWriteError(std::string(what) + " is empty");
    ShortString(text, what);
  }

  void Integer(std::uint8_t type, std::int64_t value) {
    Byte(type);
    Unsigned(static_cast<std::uint64_t>(value), binary::IntegerTypeSize(type));
  }

  void WriteObject(const FormObject& object) {
    if (useSources_ && !object.HeaderSource().empty()) {
      out_.append(object.HeaderSource());
    } else {
      std::uint8_t flags = 0;
      if (object.ObjectKind() == FormObject::Kind::Inherited) flags |= kInherited;
      if (object.ObjectKind() == FormObject::Kind::Inline) flags |= kInline;
      if (object.Index()) flags |= kChildPos;
      // A class name of 240 bytes or more begins with a byte the reader
      // would take for flags, and an empty one with the byte that ends the
      // children, so each gets a flags byte of its own.
      const std::size_t classSize = object.ClassName().size();
      if (flags != 0 || classSize == 0 || classSize >= kFlagsMark) Byte(kFlagsMark | flags);
      if (object.Index()) Integer(binary::SmallestIntegerType(*object.Index()), *object.Index());
      ShortString(object.ClassName(), "a class name");
      ShortString(object.Name(), "an object name");
    }
    WriteProperties(object.properties);
    for (const FormObject& child : object.children) WriteObject(child);
    Byte(vaNull);
  }

  void WriteProperties(const std::vector<FormProperty>& properties) {
    for (const FormProperty& property : properties) {
      if (useSources_ && property.HasSource()) {
        out_.append(property.Source());
        continue;
      }
      Name(property.Name(), "a property name");
      WriteValue(property.Value());
    }
    Byte(vaNull);
  }

  void WriteValue(const FormValue& value) {
    const std::uint8_t read = value.binaryType.value_or(vaNull);
    switch (value.kind) {
      case FormValue::Kind::Integer:
        Integer(binary::IntegerTypeHolds(read, value.integer)
                    ? read
                    : binary::SmallestIntegerType(value.integer),
                value.integer);
        return;
      case FormValue::Kind::Float:
        WriteFloat(value, read);
        return;
      case FormValue::Kind::String:
        WriteString(value.text, read);
        return;
      case FormValue::Kind::Identifier:
        WriteIdentifier(value.text, read);
        return;
      case FormValue::Kind::Set:
        Byte(vaSet);
        for (const std::string& element : value.elements) Name(element, "a set element");
        Byte(0);
        return;
      case FormValue::Kind::List:
        Byte(vaList);
        for (const FormValue& item : value.items) WriteValue(item);
        Byte(vaNull);
        return;
      case FormValue::Kind::Collection:
        WriteCollection(value.collection);
        return;
      case FormValue::Kind::Binary:
        Byte(vaBinary);
        Length(value.bytes.size(), "binary data");
        out_.append(reinterpret_cast<const char*>(value.bytes.data()), value.bytes.size());
        return;
    }
  }

  // The bytes a float was read with while they still give its number, else
  // its number encoded afresh.
  void WriteFloat(const FormValue& value, std::uint8_t read) {
    std::uint8_t type = vaExtended;
    switch (value.floatKind) {
      case FormValue::FloatKind::Extended:
        type = read == vaDouble ? vaDouble : vaExtended;
        break;
      case FormValue::FloatKind::Single:
        type = vaSingle;
        break;
      case FormValue::FloatKind::Currency:
        type = vaCurrency;
        break;
      case FormValue::FloatKind::Date:
        type = vaDate;
        break;
    }
    Byte(type);
    if (type == read && KeptBytesHold(value, type)) {
      out_.append(reinterpret_cast<const char*>(value.bytes.data()), value.bytes.size());
      return;
    }
    switch (type) {
      case vaExtended: {
        const auto bytes = binary::DoubleToExtended(value.number);
        out_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return;
      }
      case vaSingle:
        Unsigned(std::bit_cast<std::uint32_t>(static_cast<float>(value.number)), 4);
        return;
      case vaCurrency: {
        const double units = std::round(value.number * 10000.0);
        // 2^63 as a double: the first value past the 64-bit range.
        if (!(units >= -9223372036854775808.0 && units < 9223372036854775808.0)) {
          throw vcl::EWriteError("the currency " + value.text +
                                 " is outside what a binary form file holds");
        }
        Unsigned(static_cast<std::uint64_t>(static_cast<std::int64_t>(units)), 8);
        return;
      }
      default:
        Unsigned(std::bit_cast<std::uint64_t>(value.number), 8);
        return;
    }
  }

  static bool KeptBytesHold(const FormValue& value, std::uint8_t type) {
    const auto& kept = value.bytes;
    std::uint64_t raw = 0;
    for (std::size_t i = kept.size(); i > 0; --i) raw = (raw << 8) | kept[i - 1];
    switch (type) {
      case vaExtended: {
        if (kept.size() != 10) return false;
        std::array<std::uint8_t, 10> bytes{};
        std::memcpy(bytes.data(), kept.data(), bytes.size());
        return SameBits(binary::ExtendedToDouble(bytes), value.number);
      }
      case vaSingle:
        // A single is kept as its shortest digits' double, which gives the
        // single back.
        return kept.size() == 4 &&
               std::bit_cast<std::uint32_t>(static_cast<float>(value.number)) == raw;
      case vaCurrency:
        return kept.size() == 8 &&
               SameBits(static_cast<double>(static_cast<std::int64_t>(raw)) / 10000.0,
                        value.number);
      default:
        return kept.size() == 8 && SameBits(std::bit_cast<double>(raw), value.number);
    }
  }

  void WriteString(const std::string& text, std::uint8_t read) {
    if (read == vaString || read == vaLString) {
      if (auto bytes = binary::Utf8ToCp1252(text)) {
        if (read == vaLString || bytes->size() <= 255) {
          WriteEightBit(*bytes, read);
          return;
        }
      }
    } else if (read == vaWString || read == vaUTF8String) {
      WriteUnicode(text, read);
      return;
    }
    // As the designer writes a string: 8-bit when it is ASCII, else the
    // shorter of UTF-8 and UTF-16.
    if (binary::IsAscii(text)) {
      WriteEightBit(text, text.size() <= 255 ? vaString : vaLString);
      return;
    }
    const std::string utf16 = binary::Utf8ToUtf16Le(text);
    WriteUnicode(text, binary::ValidUtf8(text).size() < utf16.size() ? vaUTF8String : vaWString);
  }

  void WriteEightBit(const std::string& bytes, std::uint8_t type) {
    Byte(type);
    if (type == vaString) {
      Byte(static_cast<std::uint8_t>(bytes.size()));
    } else {
      Length(bytes.size(), "a string");
    }
    out_.append(bytes);
  }

  void WriteUnicode(const std::string& text, std::uint8_t type) {
    Byte(type);
    const std::string bytes =
        type == vaWString ? binary::Utf8ToUtf16Le(text) : binary::ValidUtf8(text);
    Length(type == vaWString ? bytes.size() / 2 : bytes.size(), "a string");
    out_.append(bytes);
  }

  // True, False and nil spelled so become vaTrue, vaFalse and vaNil (unless
  // read as vaIdent); another spelling ("false") stays an identifier, so
  // that it reads back as written.
  void WriteIdentifier(const std::string& text, std::uint8_t read) {
    if (read != vaIdent) {
      if (text == "False") return Byte(vaFalse);
      if (text == "True") return Byte(vaTrue);
      if (text == "nil") return Byte(vaNil);
    }
    Byte(vaIdent);
    Name(text, "an identifier");
  }

  void WriteCollection(const std::vector<CollectionItem>& items) {
    Byte(vaCollection);
    for (const CollectionItem& item : items) {
      if (item.index) {
        const std::uint8_t type = binary::SmallestIntegerType(*item.index);
        if (type == vaInt64) {
          throw vcl::EWriteError("the collection item index " + std::to_string(*item.index) +
                                 " is outside 32 bits");
        }
        Integer(type, *item.index);
      }
      Byte(vaList);
      WriteProperties(item.properties);
    }
    Byte(vaNull);
  }

  bool useSources_;
  std::string out_;
};

}  // namespace

std::string WriteFormBinary(const FormDocument& document) {
  return BinaryWriter(document.format == FormDocument::Format::Binary).Write(document);
}

}  // namespace ampliform::formats
