// Replacing a file through a temporary file beside it.
#pragma once

#include <string>
#include <string_view>

#include "preview_output_file.h"
#include "preview_output_target.h"

namespace ampliform::preview {

// Writes contents to a new, exclusively created temporary file in the
// target's folder, flushes it to disk, gives it the target's permissions and
// renames it over the target (see WriteFileAtomically). The temporary file is
// removed on every failure and on an interrupt. Throws OutputError naming
// displayPath.
void ReplaceThroughTemporaryFile(const std::string& displayPath, const OutputTarget& target,
                                 std::string_view contents, const WriteSeams& seams);

}  // namespace ampliform::preview
