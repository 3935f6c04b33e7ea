// The exceptions of the class library. Each carries its UTF-8 message in
// what(), so callers that only know std::exception still read it.
#pragma once

#include <stdexcept>
#include <string>

namespace ampliform::vcl {

// An operation the object's state does not allow (no parent window, freeing
// an unowned component, an invalid size property ...).
class EInvalidOperation : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A component name that is not an identifier or is already taken.
class EComponentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A malformed form file or a value the reader cannot assign. what() is
// "FILE:LINE:COLUMN: message"; an error raised below the form reader, where no
// position is known yet, has line and column 0 and what() == message.
class EReadError : public std::runtime_error {
 public:
  explicit EReadError(const std::string& message);
  EReadError(std::string file, int line, int column, std::string message);

  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] int Line() const { return line_; }
  [[nodiscard]] int Column() const { return column_; }
  [[nodiscard]] const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_ = 0;
  int column_ = 0;
  std::string message_;
};

}  // namespace ampliform::vcl
