// The exceptions of the class library. Each carries its UTF-8 message in
// what(), so callers that only know std::exception still read it.
#pragma once

#include <stdexcept>
#include <string>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// An operation the object's state does not allow (no parent window, freeing
// an unowned component, an invalid size property ...).
class EInvalidOperation : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A value that a published property refuses. what() says where:
//   "COMPONENT.PROPERTY = VALUE: message"   e.g.
//   "Ampliform1.FormMinWidth = -5: Set this value equal to or greater than 0"
// (the component's class name when it has no name), and each part is a
// field of its own, for a program that words its own report.
class EPropertyError : public EInvalidOperation {
 public:
  EPropertyError(std::string component, std::string property, std::string value,
                 std::string message);

  [[nodiscard]] const std::string& ComponentName() const { return component_; }
  [[nodiscard]] const std::string& PropertyName() const { return property_; }
  [[nodiscard]] const std::string& Value() const { return value_; }
  // The property's own message, as the component words it (in English or
  // Japanese).
  [[nodiscard]] const std::string& Message() const { return message_; }

 private:
  std::string component_;
  std::string property_;
  std::string value_;
  std::string message_;
};

// A component name that is not an identifier or is already taken.
class EComponentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A malformed form file, a value the reader cannot assign, or a file that
// cannot be read. what() is
//   "FILE:LINE:COLUMN: message"  for an error at a place in the text,
//   "FILE: message"              for the file as a whole (it cannot be opened,
//                                is a directory, is too large ...), and
//   "message"                    for an error raised below the form reader,
//                                where neither file nor position is known yet.
// Line() and Column() are 0 when there is no position; a position given as
// line 0 counts as none.
class EReadError : public std::runtime_error {
 public:
  explicit EReadError(const std::string& message);
  EReadError(std::string file, std::string message);
  EReadError(std::string file, int line, int column, std::string message);

  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] int Line() const { return line_; }
  [[nodiscard]] int Column() const { return column_; }
  [[nodiscard]] bool HasPosition() const { return line_ > 0; }
  [[nodiscard]] const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_ = 0;
  int column_ = 0;
  std::string message_;
};

// A component tree WriteForm cannot write as text that reads back: objects
// nested deeper than the reader accepts (raised before any text is made), or
// text longer than the limit the reader is given (raised at the line that
// passes it; no text is returned).
class EWriteError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
