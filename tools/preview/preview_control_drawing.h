// One control drawn as primitives the way its kind looks on screen: check
// boxes with their glyph and state, captions without the '&' of their
// mnemonic (underlined instead), labels in their lines, lists with their
// items, tabs with their captions, bars with their position. Pure: all it
// draws comes from the recorded state.
#pragma once

#include <vector>

#include "preview_picture.h"
#include "preview_state.h"

namespace ampliform::preview {

// Pixels at 96 dpi at the resolution dpi (96 when not known), rounded.
[[nodiscard]] int ScaledPixels(int pixels, int dpi);

// The body of a control of that kind in the box; the first shape is always
// the rectangle of the box. What the control holds (glyph, items, text) is
// not part of it.
void AppendControlBody(std::vector<Shape>& out, ControlKind kind, int x, int y, int width,
                       int height);

// The control at its screen rectangle moved by (dx, dy), at the form's
// resolution dpi. The group's first text is the tag (name and font size):
// the control's text itself when it has none to show (an empty edit shows
// its name as a grey placeholder), else a small note just above the
// control. A control whose text does not fit gets a red outline.
[[nodiscard]] Group ControlDrawing(const ControlState& control, int dx, int dy, int dpi);

}  // namespace ampliform::preview
