// The tool's top level: parse, run the session, write the reports.
#include "preview_run.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ampliform/version.h"
#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/resource_script.h>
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

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err,
        const StepObserver& observer) {
  const Options options = ParseOptions(args);
  if (options.help) {
    out << UsageText();
    return kExitOk;
  }
  if (options.version) {
    out << "ampliform-preview " << kVersionString << '\n';
    return kExitOk;
  }
  if (options.listDialogs) {
    for (const vcl::TDialogSummary& d :
         vcl::ListDialogFile(options.formPath, ScriptFileOptions(options))) {
      out << d.name << '\t' << vcl::FormatLanguage(d.language) << '\t' << d.cx << 'x' << d.cy
          << '\n';
    }
    out.flush();
    if (!out) throw OutputError("cannot write the report to standard output");
    return kExitOk;
  }
  const OutputOptions& output = options.output;
  // Before anything runs, so that a build without PNG support fails at once.
  if (output.pngPath) RequirePngSupport();

  // Every output file is found and checked before the run, so that one that
  // cannot be written stops it at once; each is written to its temporary
  // file, and all of them are renamed only when every one is ready.
  PendingOutputs files;
  OutputSink* const save = output.savePath ? &files.Add(*output.savePath, "--save") : nullptr;
  OutputSink* const svg = output.svgPath ? &files.Add(*output.svgPath, "--svg") : nullptr;
  OutputSink* const svgStates =
      output.svgStatesPath ? &files.Add(*output.svgStatesPath, "--svg-states") : nullptr;
  OutputSink* const png = output.pngPath ? &files.Add(*output.pngPath, "--png") : nullptr;

  // Only what the chosen outputs need is kept: the JSON goes out state by
  // state, the picture of every state goes to its file state by state, and
  // the last state serves the table and the single pictures.
  std::optional<JsonStatesStream> json;
  if (output.json) json.emplace(out);
  std::optional<StatesSvgStream> statesSvg;
  if (svgStates) statesSvg.emplace([svgStates](std::string_view text) { svgStates->Write(text); });
  std::optional<StepState> last;
  std::string notFitting;  // the --check-fit listing of every state
  SessionHandlers handlers;
  handlers.onState = [&](StepState&& state) {
    if (json) json->Add(state);
    if (output.checkFit) notFitting += FitListing(state);
    if (statesSvg) statesSvg->Add(state);
    last = std::move(state);
  };
  handlers.observe = observer;
  std::vector<std::string> notes;
  handlers.onNotes = [&](const std::vector<std::string>& read) {
    notes = read;
    if (options.printNotes) {
      for (const std::string& note : notes) err << OneLine(note) << '\n';
    }
  };
  const std::optional<std::string> formText = RunSession(options, handlers);

  if (save) save->Write(*formText);
  if (svg) svg->Write(StateToSvg(*last));
  if (statesSvg) {
    svgStates->Prepend(statesSvg->Head());
    svgStates->Write(statesSvg->Tail());
  }
  if (png) png->Write(StateToPng(*last));

  // The report, then the files: a report that cannot be written (a full
  // disk, a closed pipe) is an error that leaves every file as it was. The
  // table comes when it is asked for, or when nothing else is (the fit
  // listing is a report of its own).
  int status = kExitOk;
  if (json) {
    json->Finish(notes);
  } else if (output.checkFit) {
    out << notFitting;
    status = notFitting.empty() ? kExitOk : kExitNotFit;
  } else if (output.table || (!save && !svg && !svgStates && !png)) {
    out << StateToTable(*last);
  }
  out.flush();
  if (!out) throw OutputError("cannot write the report to standard output");
  files.Commit();
  return status;
}

}  // namespace

int RunPreview(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const StepObserver& observer) {
  // A message that points into a file starts with the file (FILE:LINE:COLUMN:
  // message, or FILE: message for the file as a whole, such as one that
  // cannot be opened); every other one names the tool first.
  const std::string program = "ampliform-preview: ";
  try {
    return Run(args, out, err, observer);
  } catch (const vcl::EReadError& e) {
    err << OneLine(e.File().empty() ? program + e.what() : std::string(e.what())) << '\n';
  } catch (const std::exception& e) {
    // Usage, property, step and output errors and anything unforeseen.
    err << OneLine(program + e.what()) << '\n';
  }
  return kExitError;
}

}  // namespace ampliform::preview
