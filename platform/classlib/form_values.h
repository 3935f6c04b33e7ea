// Values between a form document (ampliform::formats) and the class
// library's streaming (TFormValue): a pure mapping both ways.
#pragma once

#include <optional>
#include <string>

#include <ampliform/classlib/filer.h>
#include <ampliform/formats/form_document.h>

namespace ampliform::vcl {

struct ClassValue {
  std::optional<TFormValue> value;
  std::string error;  // why there is none
};

// The library's value for a document value: integers of 32 bits, strings of
// valid UTF-8, identifiers, sets. When integerWanted, a colour name
// (clWindowText, clRed) is its integer. Other kinds (floats, lists,
// collections, binary data) have none: "Invalid property value".
ClassValue ToClassValue(const formats::FormValue& value, bool integerWanted);

// The document's value for a library value.
formats::FormValue ToDocumentValue(const TFormValue& value);

[[nodiscard]] bool IsValidUtf8(const std::string& s);

// The integer of a colour name, as designers write them; none for another.
std::optional<int> ColorByName(const std::string& name);

}  // namespace ampliform::vcl
