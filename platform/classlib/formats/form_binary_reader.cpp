// Reads a binary (TPF0) form file into a FormDocument, keeping the bytes of
// each property and object header and the type code of each value so that
// WriteFormBinary gives the file back unchanged.
#include <ampliform/formats/form_binary.h>

#include <ampliform/classlib/errors.h>
#include <ampliform/os/utf8.h>

#include <bit>
#include <cstring>
#include <utility>

#include "binary_values.h"

namespace ampliform::formats {

namespace {

using binary::kChildPos;
using binary::kFlagsMark;
using binary::kInherited;
using binary::kInline;
using binary::kSignature;

std::string ByteCount(std::uint64_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// A cursor over the file's bytes with one method for each construct, calling each other
// recursively as the constructs nest. A method starts with pos_ at its construct and leaves it
// just past the end; an error throws, so no partial document is returned.
class BinaryReader {
 public:
  BinaryReader(std::string_view in, const std::string& file, const FormBinaryLimits& limits)
      : in_(in), file_(file), limits_(limits) {}

  FormDocument Read() {
    // Checked before pos_ moves, so that a short or foreign file is reported at byte 0.
    if (in_.size() < kSignature.size() || in_.substr(0, kSignature.size()) != kSignature) {
      Fail(0, "not a binary form file: it does not begin with the signature TPF0");
    }
    pos_ = kSignature.size();
    FormDocument document;
    document.format = FormDocument::Format::Binary;
    document.prefix = std::string(kSignature);
    document.root = ReadObject();
    // Whatever follows the root object is kept, not refused; the writer appends it again for a
    // document in binary format.
    document.suffix = std::string(in_.substr(pos_));
    return document;
  }

 private:
  [[noreturn]] void Fail(std::size_t at, const std::string& message) const {
    throw vcl::EReadError(file_, "byte " + std::to_string(at) + ": " + message);
  }

  // Cannot wrap below zero: pos_ moves only after a check that the bytes are there.
  [[nodiscard]] std::size_t Left() const { return in_.size() - pos_; }

  // Checks that count bytes are left for what starts at pos_.
  void Need(std::uint64_t count, const char* what) const {
    // Compares with what is left instead of adding count to pos_, as a sum could overflow for a
    // huge count.
    if (count > Left()) {
      Fail(pos_, std::string(what) + " needs " + ByteCount(count) + ", " + ByteCount(Left()) +
                     " left in the file");
    }
  }

  // Looks without consuming, for the loops that must tell an end mark from the first byte of
  // another element.
  std::uint8_t PeekByte(const char* what) const {
    Need(1, what);
    return static_cast<std::uint8_t>(in_[pos_]);
  }

  std::uint8_t TakeByte(const char* what) {
    const std::uint8_t b = PeekByte(what);
    ++pos_;
    return b;
  }

  // The result is a view into the input, not a copy.
  std::string_view TakeBytes(std::uint64_t count, const char* what) {
    Need(count, what);
    const std::string_view bytes = in_.substr(pos_, static_cast<std::size_t>(count));
    pos_ += static_cast<std::size_t>(count);
    return bytes;
  }

  // A little-endian unsigned number of size bytes.
  std::uint64_t TakeUnsigned(int size, const char* what) {
    const std::string_view bytes = TakeBytes(static_cast<std::uint64_t>(size), what);
    std::uint64_t value = 0;
    // Starts from the last byte, the most significant: 0x39 0x30 gives 0x3039, which is 12345.
    for (int i = size - 1; i >= 0; --i) {
      value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    }
    return value;
  }

  // A 4-byte length, checked against the bytes left (each unit unitSize
  // bytes) before anything is read or made of it.
  std::uint64_t TakeLength(int unitSize, const char* what) {
    const std::size_t at = pos_;
    const std::uint64_t length = TakeUnsigned(4, "a length");
    // Cannot overflow: a 32-bit length times a unit size of 1 or 2 fits easily in 64 bits.
    const std::uint64_t bytes = length * static_cast<std::uint64_t>(unitSize);
    if (bytes > Left()) {
      Fail(at, std::string(what) + " of " + ByteCount(bytes) + " runs past the end (" +
                   ByteCount(Left()) + " left)");
    }
    // Returns bytes, not units: a length of 3 with 2-byte units gives 6.
    return bytes;
  }

  // A short string (a length byte, then the bytes) that must be UTF-8.
  std::string TakeName(const char* what) {
    // Errors in the text are reported at the length byte, where the name starts.
    const std::size_t at = pos_;
    const std::uint8_t length = TakeByte(what);
    const std::string_view bytes = TakeBytes(length, what);
    std::size_t check = 0;
    char32_t cp = 0;
    while (check < bytes.size()) {
      // A name with invalid bytes is refused, unlike a string value, where they are replaced.
      if (!os::utf8::Decode(bytes, check, cp)) Fail(at, std::string(what) + " is not UTF-8");
    }
    return std::string(bytes);
  }

  // Objects, lists and collections share one depth count, which bounds the recursion whatever
  // mixture a file nests. A depth equal to maxNesting is still accepted. Each Enter needs its
  // Leave on the normal path; a failure abandons the reader, so the count no longer matters.
  void Enter(std::size_t at, const char* what) {
    if (++depth_ > limits_.maxNesting) {
      Fail(at, std::string(what) + " nested deeper than " + std::to_string(limits_.maxNesting) +
                   " levels");
    }
  }
  void Leave() { --depth_; }

  // type must be an integer type: the size 0 of another code would make the shift below 64 bits,
  // which is undefined. The callers check this first.
  std::int64_t ReadIntegerOf(std::uint8_t type, const char* what) {
    const int size = binary::IntegerTypeSize(type);
    const std::uint64_t raw = TakeUnsigned(size, what);
    // Sign-extend from size bytes.
    const int shift = 64 - 8 * size;
    // Moves the value's sign bit to the top, then copies it down: the vaInt8 byte 0xFE, shifted by
    // 56 both ways, becomes -2.
    return static_cast<std::int64_t>(raw << shift) >> shift;
  }

  FormObject ReadObject() {
    const std::size_t start = pos_;
    Enter(start, "an object");
    std::uint8_t flags = 0;
    // Without the mark in its high half, this byte is the length of the class name and must stay
    // unread. 0xF2 says that an index follows; a class name of 240 bytes or more needs a flags
    // byte before it, or its length would be taken for one.
    if ((PeekByte("an object") & 0xF0) == kFlagsMark) flags = TakeByte("an object") & 0x0F;
    std::optional<std::int64_t> index;
    if ((flags & kChildPos) != 0) {
      const std::size_t at = pos_;
      const std::uint8_t type = TakeByte("an object's index");
      if (binary::IntegerTypeSize(type) == 0) {
        Fail(at, "an object's index must be an integer, not value type " + std::to_string(type));
      }
      index = ReadIntegerOf(type, "an object's index");
    }
    std::string className = TakeName("a class name");
    std::string name = TakeName("an object name");
    // Inline wins when both flags are set.
    const FormObject::Kind kind = (flags & kInline) != 0      ? FormObject::Kind::Inline
                                  : (flags & kInherited) != 0 ? FormObject::Kind::Inherited
                                                              : FormObject::Kind::Object;
    FormObject object(kind, std::move(name), std::move(className), index);
    // Covers flags, index and both names, and must be taken before the properties move pos_. The
    // properties keep their own bytes, so changing one leaves the header's as they were.
    object.SetHeaderSource(std::string(in_.substr(start, pos_ - start)));
    object.properties = ReadProperties();
    // The byte looked at is the child's flags or the length of its class name, so it is left for
    // ReadObject to take.
    while (PeekByte("an object's children or their end") != vaNull) {
      object.children.push_back(ReadObject());
    }
    object.SetEndSource(std::string(TakeBytes(1, "an object's end")));
    Leave();
    return object;
  }

  // Properties up to and past the vaNull that ends them.
  std::vector<FormProperty> ReadProperties() {
    std::vector<FormProperty> properties;
    // A property begins with the length of its name, so a zero length is the end mark and a
    // property read here has a nonempty name.
    while (PeekByte("a property or the end of the properties") != vaNull) {
      const std::size_t start = pos_;
      std::string name = TakeName("a property name");
      FormValue value = ReadValue();
      // Name and value together, taken once ReadValue has moved pos_ past both; the writer copies
      // these bytes for an unchanged property.
      properties.emplace_back(std::move(name), std::move(value),
                              std::string(in_.substr(start, pos_ - start)));
    }
    ++pos_;
    return properties;
  }

  // spelling is given where number alone could not yield the exact digits, as for a currency;
  // otherwise it is derived from number.
  FormValue Floating(std::string_view raw, double number, FormValue::FloatKind kind,
                     std::string spelling = {}) {
    FormValue value = FormValue::Float(
        number, spelling.empty() ? binary::FloatSpelling(number, kind) : std::move(spelling), kind);
    // The writer reuses these bytes while they still give the value's number. An extended float
    // has 64 mantissa bits, more than number can hold, so encoding it afresh could change the
    // file.
    value.bytes.assign(raw.begin(), raw.end());
    return value;
  }

  FormValue ReadValue() {
    const std::size_t at = pos_;
    const std::uint8_t type = TakeByte("a value");
    FormValue value = ReadValueOf(type, at);
    // Lets the writer choose the same encoding again: a 5 stored as vaInt16 does not shrink to
    // vaInt8.
    value.binaryType = type;
    return value;
  }

  FormValue ReadValueOf(std::uint8_t type, std::size_t at) {
    switch (type) {
      // Lists look for their end before reading an item, so this is reached where a property has a
      // name but no value.
      case vaNull:
        Fail(at, "a value expected, the end of a list found");
      case vaList: {
        Enter(at, "a list");
        std::vector<FormValue> items;
        while (PeekByte("a list item or the list's end") != vaNull) items.push_back(ReadValue());
        ++pos_;
        Leave();
        return FormValue::ListOf(std::move(items));
      }
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        return FormValue::Int(ReadIntegerOf(type, "an integer"));
      case vaExtended: {
        const std::string_view raw = TakeBytes(10, "an extended float");
        std::array<std::uint8_t, 10> bytes{};
        std::memcpy(bytes.data(), raw.data(), bytes.size());
        return Floating(raw, binary::ExtendedToDouble(bytes), FormValue::FloatKind::Extended);
      }
      case vaSingle: {
        // Taken before TakeUnsigned moves pos_. Near the end of the file substr may return fewer
        // than 4 bytes, but TakeUnsigned then fails before raw is used.
        const std::string_view raw = in_.substr(pos_, 4);
        const auto bits = static_cast<std::uint32_t>(TakeUnsigned(4, "a single float"));
        return Floating(raw, binary::SingleNumber(std::bit_cast<float>(bits)),
                        FormValue::FloatKind::Single);
      }
      case vaDouble:
      case vaDate: {
        const std::string_view raw = in_.substr(pos_, 8);
        const auto number = std::bit_cast<double>(TakeUnsigned(8, "a double float"));
        // A vaDouble shares the Extended kind, as the text form has no suffix for it; binaryType
        // keeps the two apart for the writer.
        return Floating(
            raw, number,
            type == vaDate ? FormValue::FloatKind::Date : FormValue::FloatKind::Extended);
      }
      case vaCurrency: {
        const std::string_view raw = in_.substr(pos_, 8);
        const auto units = static_cast<std::int64_t>(TakeUnsigned(8, "a currency"));
        // Past 2^53 ten-thousandths the double may be rounded, so the spelling is made from the
        // integer. 12345 units give the number 1.2345.
        return Floating(raw, static_cast<double>(units) / 10000.0, FormValue::FloatKind::Currency,
                        binary::CurrencySpelling(units));
      }
      case vaString:
        return FormValue::Str(binary::Cp1252ToUtf8(TakeBytes(TakeByte("a string"), "a string")));
      case vaLString:
        // TakeLength has already checked the count, so TakeBytes cannot fail here and needs no
        // description.
        return FormValue::Str(binary::Cp1252ToUtf8(TakeBytes(TakeLength(1, "a string"), "")));
      case vaWString:
        return FormValue::Str(binary::Utf16LeToUtf8(TakeBytes(TakeLength(2, "a string"), "")));
      case vaUTF8String:
        return FormValue::Str(binary::ValidUtf8(TakeBytes(TakeLength(1, "a string"), "")));
      case vaIdent: {
        std::string identifier = TakeName("an identifier");
        // The writer refuses an empty identifier too.
        if (identifier.empty()) Fail(at, "an empty identifier");
        return FormValue::Ident(std::move(identifier));
      }
      case vaFalse:
        // The three constants become identifiers, as in the text form; the writer turns these
        // exact spellings back into their one-byte types.
        return FormValue::Ident("False");
      case vaTrue:
        return FormValue::Ident("True");
      case vaNil:
        return FormValue::Ident("nil");
      case vaBinary: {
        const std::string_view bytes = TakeBytes(TakeLength(1, "binary data"), "");
        return FormValue::BinaryOf(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      }
      case vaSet: {
        std::vector<std::string> elements;
        // The set ends with an empty name, that is, a zero length byte.
        while (PeekByte("a set element or the set's end") != 0) {
          elements.push_back(TakeName("a set element"));
        }
        ++pos_;
        return FormValue::SetOf(std::move(elements));
      }
      case vaCollection:
        return ReadCollection(at);
      default:
        Fail(at, "unknown value type " + std::to_string(type));
    }
  }

  // Items, each an optional index (vaInt8, vaInt16 or vaInt32), vaList,
  // properties and vaNull; then vaNull.
  FormValue ReadCollection(std::size_t at) {
    Enter(at, "a collection");
    std::vector<CollectionItem> items;
    while (PeekByte("a collection item or the collection's end") != vaNull) {
      CollectionItem item;
      const std::uint8_t first = TakeByte("a collection item");
      std::uint8_t mark = first;
      // vaInt64 is not accepted as an index; the writer likewise refuses an index outside 32 bits.
      if (first == vaInt8 || first == vaInt16 || first == vaInt32) {
        item.index = ReadIntegerOf(first, "a collection item's index");
        mark = TakeByte("a collection item");
      }
      if (mark != vaList) {
        // The mark has been consumed, so its own position is one back.
        Fail(pos_ - 1, "a collection item must begin with vaList (1), not value type " +
                           std::to_string(mark));
      }
      // This also consumes the vaNull that ends the item; the one the loop looks for ends the
      // collection.
      item.properties = ReadProperties();
      items.push_back(std::move(item));
    }
    ++pos_;
    Leave();
    return FormValue::CollectionOf(std::move(items));
  }

  std::string_view in_;
  // file_ and limits_ are references and in_ is a view, so what they refer to must outlive the
  // reader. ParseFormBinary uses it within a single expression.
  const std::string& file_;
  const FormBinaryLimits& limits_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

FormDocument ParseFormBinary(std::string_view bytes, const std::string& fileName,
                             const FormBinaryLimits& limits) {
  // Refused before any parsing; a file of exactly maxBytes is accepted.
  if (bytes.size() > limits.maxBytes) {
    throw vcl::EReadError(fileName, "the file is " + std::to_string(bytes.size()) +
                                        " bytes, more than the limit of " +
                                        std::to_string(limits.maxBytes));
  }
  return BinaryReader(bytes, fileName, limits).Read();
}

FormDocument ParseFormBinary(std::span<const std::byte> bytes, const std::string& fileName,
                             const FormBinaryLimits& limits) {
  return ParseFormBinary(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fileName,
      limits);
}

bool IsFormBinary(std::string_view bytes) {
  // substr shortens its count to what is there, so input of fewer than four bytes compares
  // unequal. Nothing past the signature is examined, so a true result does not promise that the
  // file parses.
  return bytes.substr(0, kSignature.size()) == kSignature;
}

}  // namespace ampliform::formats
