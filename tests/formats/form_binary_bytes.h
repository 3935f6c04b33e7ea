// Assembles the bytes of a binary (TPF0) form file piece by piece, the way
// the format lays them out, so that a test states the file it reads:
//
//   FormBytes f;
//   f.Signature().Object("TForm1", "Form1");
//   f.Name("Left").Int16(192);
//   f.End().End();               // the properties' end, the children's end
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <ampliform/formats/form_binary.h>

namespace ampliform::formats {

class FormBytes {
 public:
  FormBytes& Signature() { return Raw("TPF0"); }
  FormBytes& Byte(std::uint8_t b) {
    bytes_.push_back(static_cast<char>(b));
    return *this;
  }
  FormBytes& Bytes(std::initializer_list<std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) Byte(b);
    return *this;
  }
  FormBytes& Raw(std::string_view bytes) {
    bytes_.append(bytes);
    return *this;
  }
  // A little-endian number of size bytes.
  FormBytes& Le(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }
  // A short string: its length byte, then its bytes.
  FormBytes& Name(std::string_view text) {
    Byte(static_cast<std::uint8_t>(text.size()));
    return Raw(text);
  }

  // An object header: the flags byte where there are flags, the index as a
  // vaInt8 where there is one, the class name and the object name.
  FormBytes& Object(std::string_view className, std::string_view name, std::uint8_t flags = 0,
                    int index = -1) {
    if (flags != 0) Byte(0xF0 | flags);
    if (index >= 0) Int8(index);
    return Name(className).Name(name);
  }
  // vaNull: the end of properties, children, a list, a collection or an
  // item.
  FormBytes& End() { return Byte(vaNull); }

  FormBytes& Int8(std::int64_t v) { return Byte(vaInt8).Le(static_cast<std::uint64_t>(v), 1); }
  FormBytes& Int16(std::int64_t v) { return Byte(vaInt16).Le(static_cast<std::uint64_t>(v), 2); }
  FormBytes& Int32(std::int64_t v) { return Byte(vaInt32).Le(static_cast<std::uint64_t>(v), 4); }
  FormBytes& Int64(std::int64_t v) { return Byte(vaInt64).Le(static_cast<std::uint64_t>(v), 8); }
  FormBytes& String(std::string_view bytes) { return Byte(vaString).Name(bytes); }
  FormBytes& LString(std::string_view bytes) {
    return Byte(vaLString).Le(bytes.size(), 4).Raw(bytes);
  }
  FormBytes& Utf8String(std::string_view bytes) {
    return Byte(vaUTF8String).Le(bytes.size(), 4).Raw(bytes);
  }
  // utf16le: the string's UTF-16LE bytes (two per unit).
  FormBytes& WString(std::string_view utf16le) {
    return Byte(vaWString).Le(utf16le.size() / 2, 4).Raw(utf16le);
  }
  FormBytes& Ident(std::string_view text) { return Byte(vaIdent).Name(text); }
  FormBytes& Binary(std::string_view bytes) {
    return Byte(vaBinary).Le(bytes.size(), 4).Raw(bytes);
  }
  FormBytes& Set(std::initializer_list<std::string_view> elements) {
    Byte(vaSet);
    for (const std::string_view e : elements) Name(e);
    return Byte(0);
  }

  [[nodiscard]] const std::string& Str() const { return bytes_; }
  [[nodiscard]] std::size_t Size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

}  // namespace ampliform::formats
