// A whole run: a fresh desktop, the form loaded from its file, the steps, and
// a snapshot after loading and after each step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <ampliform/classlib/resource_script.h>
#include "preview_options.h"
#include "preview_state.h"
#include "preview_steps.h"

namespace ampliform::preview {

struct SessionResult {
  std::vector<StepState> states;        // "load" first, then one per step
  std::optional<std::string> formText;  // the form file as saved, when asked for
  std::vector<std::string> notes;       // of the form file read
};

// What a run hands out while it goes, so that a caller keeps only what it
// needs (a run of many steps over many controls makes far more states than
// fit in memory at once).
struct SessionHandlers {
  // Each state as soon as it is taken: "load" first, then one per step.
  std::function<void(StepState&&)> onState;
  // The live form after loading (step nullptr) and after each step, before
  // its snapshot; for checks that need the objects themselves.
  std::function<void(const StepContext& context, const Step* step)> observe;
  // The notes of the form file read ("FILE:LINE:COLUMN: text"), once it is
  // loaded; for a dialog of a resource script, the includes it skipped.
  std::function<void(const std::vector<std::string>& notes)> onNotes;
};

// How the options read a resource script: its size limit, include folders,
// defines and undefines, missing includes skipped or not.
vcl::TScriptFileOptions ScriptFileOptions(const Options& options);

// Configures and installs the backend, loads the form, runs the steps and
// takes the snapshots; everything it made is gone when it returns. Returns
// the form file as saved when the options ask for it.
// Throws the errors of the form reader, the steps and the component.
std::optional<std::string> RunSession(const Options& options, const SessionHandlers& handlers);

// The same, keeping every state.
SessionResult RunSession(const Options& options);

}  // namespace ampliform::preview
