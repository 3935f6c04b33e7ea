// The binary form files visual designers write (the TPF0 stream of a .dfm
// kept as binary, or of a form resource), read into a FormDocument and
// written back.
//
//   'T' 'P' 'F' '0'                         signature
//   object:  [F0|flags] [index] class name   flags: 1 inherited, 2 index
//            properties 00  children 00            follows, 4 inline;
//   property: name value                     names are short strings: a
//                                            length byte, then UTF-8 bytes
//   value:   a type byte (BinaryValueType), then what the type says:
//            integers and floats little-endian, strings with a length
//            (1 byte for vaString and vaIdent, 4 for the others), lists
//            and collections ended by vaNull, sets by an empty name.
//
// Each value keeps its type code (FormValue::binaryType), each property its
// bytes (FormProperty::Source) and each object its header's bytes, so that
// a document read and left unchanged is written back byte for byte. A
// float's encoded bytes are kept in FormValue::bytes (10 for vaExtended, 4
// for vaSingle, 8 for vaDouble, vaCurrency and vaDate) and written again
// while they still give the value's number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <ampliform/formats/form_document.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::formats {

// The filer's value types, as the format numbers them.
enum BinaryValueType : std::uint8_t {
  vaNull = 0,  // ends a list, a collection, an item, properties, children
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,  // 80-bit float: 64-bit mantissa, 15-bit exponent, sign
  vaString = 6,    // 1-byte length, 8-bit characters (Windows-1252 here)
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,  // 4-byte length, bytes
  vaSet = 11,
  vaLString = 12,  // 4-byte length, 8-bit characters (Windows-1252 here)
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,  // 64-bit integer, ten-thousandths
  vaDate = 17,      // 64-bit float, days since 1899-12-30
  vaWString = 18,   // 4-byte length in UTF-16 units, UTF-16LE
  vaInt64 = 19,
  vaUTF8String = 20,  // 4-byte length, UTF-8
  vaDouble = 21,
};

struct FormBinaryLimits {
  // Objects, lists and collections nested in each other, counted together.
  int maxNesting = 64;
  // The largest input read.
  std::uint64_t maxBytes = 64ull << 20;
};

// Reads a binary form file. Throws vcl::EReadError "FILE: byte OFFSET:
// message" (OFFSET from 0, where the bad piece starts) for bytes that are
// not one, or "FILE: message" for an input over maxBytes. Never reads past
// the end; each length is checked against the bytes left before anything is
// made of it. Bytes after the root object are kept as the document's suffix.
FormDocument ParseFormBinary(std::string_view bytes, const std::string& fileName,
                             const FormBinaryLimits& limits = {});
FormDocument ParseFormBinary(std::span<const std::byte> bytes, const std::string& fileName,
                             const FormBinaryLimits& limits = {});

// The binary form file of document. Where the document was read from a
// binary file, each piece that keeps its source is written as that source;
// the others (and every piece of a document read from text) are written
// fresh: an integer with the type it was read with while it fits, else the
// smallest that holds it (vaInt8, vaInt16, vaInt32, vaInt64); a string with
// the type it was read with while it holds the text, else as the designer
// does: vaString (vaLString past 255 bytes) for ASCII text, otherwise
// vaUTF8String, or vaWString where UTF-16 is the shorter; True, False and nil
// as vaTrue, vaFalse and vaNil. Throws vcl::EWriteError for what the format
// cannot hold (a name longer than 255 bytes, an empty name or set element,
// a collection index outside 32 bits, a currency outside 64 bits).
std::string WriteFormBinary(const FormDocument& document);

// True when bytes begin with the binary signature TPF0.
[[nodiscard]] bool IsFormBinary(std::string_view bytes);

}  // namespace ampliform::formats

AMPLIFORM_PUBLIC_END
