// The tool's top level: parse, run the session, write the reports.
#include "preview_run.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ampliform/version.h"
#include <ampliform/classlib/classes.h>
#include "preview_options.h"
#include "preview_output_file.h"
#include "preview_png.h"
#include "preview_property.h"
#include "preview_report.h"
#include "preview_session.h"
#include "preview_steps.h"

namespace ampliform::preview {
namespace {

// A message as one line of standard error.
std::string OneLine(std::string text) {
  for (char& ch : text) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return text;
}

int Run(std::span<const std::string> args, std::ostream& out, const StepObserver& observer) {
  const Options options = ParseOptions(args);
  if (options.help) {
    out << UsageText();
    return kExitOk;
  }
  if (options.version) {
    out << "ampliform-preview " << kVersionString << '\n';
    return kExitOk;
  }
  const OutputOptions& output = options.output;
  // Before anything runs, so that a build without PNG support fails at once.
  if (output.pngPath) RequirePngSupport();

  // Only what the chosen outputs need is kept: the JSON goes out state by
  // state, the last state serves the table and the single pictures, and
  // every state is kept only for the picture of all of them.
  std::optional<JsonStatesStream> json;
  if (output.json) json.emplace(out);
  std::optional<StepState> last;
  std::vector<StepState> all;
  std::string notFitting;  // the --check-fit listing of every state
  SessionHandlers handlers;
  handlers.onState = [&](StepState&& state) {
    if (json) json->Add(state);
    if (output.checkFit) notFitting += FitListing(state);
    if (output.svgStatesPath) all.push_back(state);
    last = std::move(state);
  };
  handlers.observe = observer;
  const std::optional<std::string> formText = RunSession(options, handlers);

  // Every file is made in memory before the first is written, so that a
  // failure to draw one leaves no other behind.
  std::vector<std::pair<std::string, std::string>> files;
  if (output.savePath) files.emplace_back(*output.savePath, *formText);
  if (output.svgPath) files.emplace_back(*output.svgPath, StateToSvg(*last));
  if (output.svgStatesPath) files.emplace_back(*output.svgStatesPath, StatesToSvg(all));
  if (output.pngPath) files.emplace_back(*output.pngPath, StateToPng(*last));
  // Files first: a whole report on standard output (the table, or the JSON
  // document's closing brackets) means that everything worked. The table
  // comes when it is asked for, or when nothing else is (the fit listing
  // is a report of its own).
  for (const auto& [path, contents] : files) WriteFileAtomically(path, contents);
  if (json) {
    json->Finish();
  } else if (output.checkFit) {
    out << notFitting;
    out.flush();
    return notFitting.empty() ? kExitOk : kExitNotFit;
  } else if (output.table || files.empty()) {
    out << StateToTable(*last);
    out.flush();
  }
  return kExitOk;
}

}  // namespace

int RunPreview(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const StepObserver& observer) {
  // A message that points into a file starts with the file (FILE:LINE:COLUMN:
  // message, or FILE: message for the file as a whole, such as one that
  // cannot be opened); every other one names the tool first.
  const std::string program = "ampliform-preview: ";
  try {
    return Run(args, out, observer);
  } catch (const vcl::EReadError& e) {
    err << OneLine(e.File().empty() ? program + e.what() : std::string(e.what())) << '\n';
  } catch (const std::exception& e) {
    // Usage, property, step and output errors and anything unforeseen.
    err << OneLine(program + e.what()) << '\n';
  }
  return kExitError;
}

}  // namespace ampliform::preview
