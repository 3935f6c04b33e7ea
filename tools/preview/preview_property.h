// Assigning a published property from its text, by the property's kind.
#pragma once

#include <stdexcept>
#include <string>

#include <ampliform/classlib/component.h>

namespace ampliform::preview {

// The text is not a value of the property, or the property does not exist;
// what() says what was expected.
class PropertyValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Assigns obj's published property name (case-blind) through its setter:
// Integer as a whole 32-bit number, Boolean as True or False, Enumeration by
// the name of a value, String as the text itself (case-blind for the names).
// Throws PropertyValueError for an unknown property, a kind that cannot be
// given as text, or a malformed value; whatever the setter throws (the
// component's EInvalidOperation) passes through unchanged.
void SetPropertyFromText(vcl::TObject& obj, const std::string& name, const std::string& text);

}  // namespace ampliform::preview
