// Measures a control's text with the font its window draws with, and checks
// it against the room the control gives it (preview_fit.h): the OS side of
// the fit check.
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "preview_fit.h"
#include "preview_state.h"

namespace ampliform::preview {

// The texts of the control that have to fit, at the form's resolution dpi,
// text being the control's own (its GetText(), read once by the caller):
// none for a control without text (or whose window is gone).
[[nodiscard]] std::vector<TextCase> MeasureControlText(vcl::TWinControl& control,
                                                       const std::string& text, int dpi);

// Each item of a list or combo box checked against the box's width, one
// line of its font each ("Items[0]", ...).
[[nodiscard]] std::vector<TextCase> MeasureItemTexts(vcl::TWinControl& control,
                                                     const std::vector<ItemState>& items, int dpi);

// The text as the control's window draws it, into state.lines and
// state.lineHeight: without the '&' of a mnemonic where mnemonics is set
// (the mnemonic's place measured), broken into lines at line ends and,
// where wrap is set, at the box's width.
void MeasureDrawnText(vcl::TWinControl& control, const std::string& text, bool mnemonics, bool wrap,
                      ControlState& state);

}  // namespace ampliform::preview
