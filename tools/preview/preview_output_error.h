// The error of an output file that could not be written.
#pragma once

#include <stdexcept>

namespace ampliform::preview {

// A file that could not be written; what() names the file and the reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ampliform::preview
