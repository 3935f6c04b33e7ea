// The reports of the recorded states: JSON, a text table and SVG pictures.
// Pure functions of the states.
#pragma once

#include <string>
#include <vector>

#include "preview_state.h"

namespace ampliform::preview {

// {"states": [...]}: one entry per state, every key present.
std::string StatesToJson(const std::vector<StepState>& states);

// A short human-readable table of one state.
std::string StateToTable(const StepState& state);

// A picture of one state: the form's window and client area and every
// control as a labelled rectangle, styled by kind. A complete SVG document.
std::string StateToSvg(const StepState& state);

// Every state side by side, one panel each (step, client size, scales),
// so that the form's scaling reads at a glance. A complete SVG document.
std::string StatesToSvg(const std::vector<StepState>& states);

// The lower-case word for a kind ("button", "edit", ...).
const char* KindName(ControlKind kind);

}  // namespace ampliform::preview
