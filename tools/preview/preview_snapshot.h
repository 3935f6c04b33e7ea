// Reading the form and its controls into a StepState.
#pragma once

#include <optional>
#include <string>

#include <ampliform/classlib/classes.h>
#include "preview_state.h"

namespace ampliform::preview {

// The form's window and every control of the form, in the form's component
// order, each frame's controls right after the frame.
StepState TakeSnapshot(vcl::TCustomForm& form, const std::string& step,
                       std::optional<ScaleState> scale);

}  // namespace ampliform::preview
