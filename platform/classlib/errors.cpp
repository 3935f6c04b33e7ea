// Messages of the class library's exceptions.
#include <ampliform/classlib/errors.h>

#include <utility>

namespace ampliform::vcl {

namespace {

// "FILE:LINE:COLUMN: message", or "FILE: message" without a position.
std::string FileMessage(const std::string& file, int line, int column, const std::string& message) {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

}  // namespace

EPropertyError::EPropertyError(std::string component, std::string property, std::string value,
                               std::string message)
    : EInvalidOperation(component + "." + property + " = " + value + ": " + message),
      component_(std::move(component)),
      property_(std::move(property)),
      value_(std::move(value)),
      message_(std::move(message)) {}

EReadError::EReadError(const std::string& message) : runtime_error(message), message_(message) {}

EReadError::EReadError(std::string file, std::string message)
    : EReadError(std::move(file), 0, 0, std::move(message)) {}

EReadError::EReadError(std::string file, int line, int column, std::string message)
    : runtime_error(FileMessage(file, line, column, message)),
      file_(std::move(file)),
      line_(line > 0 ? line : 0),
      column_(line > 0 ? column : 0),
      message_(std::move(message)) {}

}  // namespace ampliform::vcl
