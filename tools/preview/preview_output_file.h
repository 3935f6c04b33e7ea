// Output files that appear only complete.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ampliform::preview {

// A file that could not be written; what() names the file and the reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes contents to a temporary file in the same folder as path and then
// renames it over path, so that path holds either its old contents or the
// whole new ones. On failure the temporary file is removed and OutputError
// is thrown.
void WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace ampliform::preview
