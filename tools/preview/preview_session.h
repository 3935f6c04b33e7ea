// A whole run: a fresh desktop, the form loaded from its file, the steps, and
// a snapshot after loading and after each step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "preview_options.h"
#include "preview_state.h"

namespace ampliform::preview {

struct SessionResult {
  std::vector<StepState> states;        // "load" first, then one per step
  std::optional<std::string> formText;  // the form file as saved, when asked for
};

// Configures and installs the backend, loads the form, runs the steps and
// takes the snapshots; everything it made is gone when it returns.
// Throws the errors of the form reader, the steps and the component.
SessionResult RunSession(const Options& options);

}  // namespace ampliform::preview
