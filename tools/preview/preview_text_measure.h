// Measures a control's text with the font its window draws with, and checks
// it against the room the control gives it (preview_fit.h): the OS side of
// the fit check.
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "preview_fit.h"

namespace ampliform::preview {

// The texts of the control that have to fit, at the form's resolution dpi:
// none for a control without text (or without a window to measure with).
[[nodiscard]] std::vector<TextCase> MeasureControlText(vcl::TControl& control, int dpi);

}  // namespace ampliform::preview
