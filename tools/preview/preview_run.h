// The preview tool as a function: arguments in, text out, an exit status
// back. main() forwards to it; the tests call it in-process.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace ampliform::preview {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 2;

// Runs the tool with the arguments after the program name. The report goes
// to out, a failure as one line to err (and then nothing to out and no
// output file). Returns kExitOk or kExitError.
int RunPreview(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace ampliform::preview
