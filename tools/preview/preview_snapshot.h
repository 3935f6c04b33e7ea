// Reading the form and its controls into a StepState.
#pragma once

#include <optional>
#include <string>

#include <ampliform/classlib/classes.h>
#include "preview_state.h"

namespace ampliform::preview {

// The form's window and every control of the form, in the form's component
// order, each frame's controls right after the frame; each control with its
// parent, its client area and its place in its siblings' stacking order.
// Whether a control's text fits is left unknown.
StepState TakeSnapshot(vcl::TCustomForm& form, const std::string& step,
                       std::optional<ScaleState> scale);

}  // namespace ampliform::preview
