// Messages of the class library's exceptions.
#include "platform/classlib/errors.h"

#include <utility>

namespace ampliform::vcl {

EReadError::EReadError(const std::string& message) : runtime_error(message), message_(message) {}

EReadError::EReadError(std::string file, int line, int column, std::string message)
    : runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                    message),
      file_(std::move(file)),
      line_(line),
      column_(column),
      message_(std::move(message)) {}

}  // namespace ampliform::vcl
