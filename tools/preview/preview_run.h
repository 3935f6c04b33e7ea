// The preview tool as a function: arguments in, text out, an exit status
// back. main() forwards to it; the tests call it in-process.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "preview_steps.h"

namespace ampliform::preview {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNotFit = 1;  // --check-fit found a text that does not fit
inline constexpr int kExitError = 2;

// Sees the live form after loading (step nullptr) and after each step; for
// checks that need the objects themselves, such as the fuzzer's.
using StepObserver = std::function<void(const StepContext& context, const Step* step)>;

// Runs the tool with the arguments after the program name. The report goes
// to out, a failure as one line to err (and then no output file and no
// report, but for the part of a JSON document of many megabytes that was
// streamed before the failure, which lacks its closing brackets). Every
// output file is checked before the run and all are renamed together after
// the report has gone out, so that a report that cannot be written leaves
// no file either. Returns kExitOk, kExitNotFit (--check-fit) or kExitError.
int RunPreview(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const StepObserver& observer = {});

}  // namespace ampliform::preview
