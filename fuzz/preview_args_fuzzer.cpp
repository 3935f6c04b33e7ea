// Fuzzes the preview tool's command line: the input is the arguments, split
// on NUL bytes, run in-process through RunPreview on the simulated desktop.
// The form argument always names one of a few fixed forms (with --dialog,
// one of a few fixed resource scripts, whose dialog is then attached and
// taken through the steps) and every output file lands in the fuzzer's
// scratch folder. A run answers with status 0 and its report, status 1 and
// a line for each text that does not fit (--check-fit), or status 2 and one
// line; it leaves exactly the files asked for, and the live form keeps the
// component's invariants after every step.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/ampliform.h>
#include "ampliform/version.h"
#include "fuzz_desktop.h"
#include "preview_command_line.h"
#include "preview_run.h"
#include "preview_scratch.h"
#include "preview_watch.h"

namespace ampliform::fuzz {
namespace {

constexpr std::string_view kJsonStart = "{\n  \"states\": [";
// A whole document ends with its line of notes, after the states.
bool EndsAsWholeJson(std::string_view out) {
  constexpr std::string_view kClosing = "]\n}\n";
  if (!out.ends_with(kClosing)) return false;
  const std::string_view body = out.substr(0, out.size() - kClosing.size());
  const std::size_t lineStart = body.rfind('\n');
  return lineStart != std::string_view::npos &&
         body.substr(lineStart + 1).starts_with("  \"notes\": [") &&
         body.substr(0, lineStart).ends_with("\n  ],");
}

// How the standard library's own exceptions start their message: one of
// them reaching the user is a fault the tool did not foresee, even though it
// exits with 2. The tool's messages about an option start with the option,
// so the user's text they quote cannot match.
constexpr std::string_view kToolPrefix = "ampliform-preview: ";
constexpr std::array<std::string_view, 13> kLibraryMessages = {
    "basic_string",    "vector::", "std::", "bad optional", "bad variant", "bad_",
    "map::at",         "stoi",     "stol",  "stoul",        "stod",        "stof",
    "filesystem error"};

struct Harness {
  PreviewScratch scratch;
  ScratchCommandLine commandLine{scratch};
};

// Made once per process: the folder lives as long as the fuzzer does, and
// libFuzzer calls the entry point once per input with nowhere else to keep
// it. It is removed when the process ends normally.
const Harness& TheHarness() {
  static const Harness harness;
  return harness;
}

const PreviewScratch& Scratch() {
  return TheHarness().scratch;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CheckFailure(const std::string& out, const std::string& err, bool json, bool stopped) {
  if (err.empty() || err.back() != '\n' || std::count(err.begin(), err.end(), '\n') != 1)
    Finding("status 2 without exactly one line on standard error: '" + err + "'");
  if (err.size() < 2) Finding("status 2 with an empty message");
  if (!stopped && err.starts_with(kToolPrefix)) {
    const std::string_view message = std::string_view(err).substr(kToolPrefix.size());
    for (std::string_view start : kLibraryMessages) {
      if (message.starts_with(start))
        Finding("a standard library exception reached the user: " + err);
    }
  }
  // Only a JSON document of many megabytes goes out before the end, and
  // then without its closing brackets.
  if (!out.empty() && !(json && !EndsAsWholeJson(out)))
    Finding("status 2 with a report on standard output:\n" + out);
  if (!Scratch().RunFiles().empty())
    Finding("a failed run left a file behind: " + Scratch().RunFiles().front());
}

// status: kExitOk, or kExitNotFit for a run with --check-fit.
void CheckSuccess(const preview::Options& options, const std::vector<std::string>& args, int status,
                  const std::string& out, const std::string& err, int observations) {
  if (!err.empty()) Finding("status 0 with text on standard error: " + err);
  if (options.help) {
    if (out != preview::UsageText()) Finding("--help printed something else than the usage");
    if (!Scratch().RunFiles().empty()) Finding("--help wrote a file");
    return;
  }
  if (options.version) {
    if (out != std::string("ampliform-preview ") + kVersionString + "\n")
      Finding("--version printed something else than the version: " + out);
    if (!Scratch().RunFiles().empty()) Finding("--version wrote a file");
    if (observations != 0) Finding("--version ran the form");
    return;
  }
  const auto expected = static_cast<int>(options.steps.size()) + 1;
  if (observations != expected) {
    Finding("the observer saw the form " + std::to_string(observations) + " times, expected " +
            std::to_string(expected));
  }
  // The table comes when asked for or when no other output is; a run that
  // only writes files prints nothing.
  const preview::OutputOptions& output = options.output;
  const bool writesFiles =
      output.svgPath || output.svgStatesPath || output.pngPath || output.savePath;
  if (output.checkFit) {
    // One line for each text that does not fit, and the status says so.
    if (status == preview::kExitOk && !out.empty())
      Finding("--check-fit printed with every text fitting:\n" + out);
    if (status == preview::kExitNotFit && (out.empty() || !out.ends_with("\n")))
      Finding("--check-fit found a text that does not fit and printed no line of it:\n" + out);
  } else if (output.json) {
    if (!out.starts_with(kJsonStart) || !EndsAsWholeJson(out))
      Finding("a JSON report without its opening or its closing:\n" + out);
  } else if (output.table || !writesFiles) {
    if (out.empty()) Finding("status 0 without a report");
  } else if (!out.empty()) {
    Finding("a run that only writes files printed:\n" + out);
  }
  const std::vector<std::string> written = Scratch().RunFiles();
  const std::vector<std::string> asked = TheHarness().commandLine.AskedFiles(args);
  if (written != asked) {
    Finding("wrote " + std::to_string(written.size()) + " files, asked for " +
            std::to_string(asked.size()) + (written.empty() ? "" : ", first " + written.front()));
  }
  if (options.output.savePath) {
    // The form as the designer saves it reads back.
    const FuzzDesktop session;
    try {
      (void)vcl::ReadForm(ReadWhole(*options.output.savePath), "saved.dfm");
    } catch (const vcl::EReadError& e) {
      Finding(std::string("the saved form does not read back: ") + e.what() + "\n" +
              ReadWhole(*options.output.savePath));
    }
  }
}

int OneInput(std::string_view input) {
  const Harness& harness = TheHarness();
  std::vector<std::string> args = SplitArguments(input);
  harness.commandLine.Confine(args);
  const std::optional<preview::Options> options = ParseIfValid(args);
  if (!WithinBudget(args, options)) return -1;  // kept out of the corpus
  if (options) harness.commandLine.CheckConfined(*options);

  PreviewWatch watch(options && options->output.pngPath);
  std::ostringstream out;
  std::ostringstream err;
  const int status = preview::RunPreview(args, out, err, watch.Observer());
  // AMPLIFORM_FUZZ_TRACE=1 prints the command line and the outcome of a
  // reproduced input.
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  if (trace) {
    std::fprintf(stderr, "ampliform-preview");
    for (const std::string& arg : args) std::fprintf(stderr, " '%s'", arg.c_str());
    std::fprintf(stderr, "\nstatus %d, %zu bytes out, err: %s\n", status, out.str().size(),
                 err.str().c_str());
  }
  if (status == preview::kExitOk || status == preview::kExitNotFit) {
    if (!options) Finding("a command line the parser refuses ran with status 0 or 1");
    if (status == preview::kExitNotFit && !options->output.checkFit)
      Finding("exit status 1 without --check-fit");
    CheckSuccess(*options, args, status, out.str(), err.str(), watch.Observations());
  } else if (status == preview::kExitError) {
    CheckFailure(out.str(), err.str(), options && options->output.json, watch.Stopped());
  } else {
    Finding("exit status " + std::to_string(status) + ", expected 0, 1 or 2");
  }
  harness.scratch.RemoveRunFiles();
  return 0;
}

}  // namespace
}  // namespace ampliform::fuzz

// fontconfig keeps its configuration for the life of the process (cairo's
// text in PNG pictures); LeakSanitizer would report it after every input.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ampliform::fuzz::OneInput(std::string_view(reinterpret_cast<const char*>(data), size));
}
