// Measures a control's text with the font its window draws with, and checks
// it against the room the control gives it (preview_fit.h): the OS side of
// the fit check.
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "preview_fit.h"

namespace ampliform::preview {

// The texts of the control that have to fit, at the form's resolution dpi,
// text being the control's own (its GetText(), read once by the caller):
// none for a control without text (or whose window is gone).
[[nodiscard]] std::vector<TextCase> MeasureControlText(vcl::TWinControl& control,
                                                       const std::string& text, int dpi);

}  // namespace ampliform::preview
