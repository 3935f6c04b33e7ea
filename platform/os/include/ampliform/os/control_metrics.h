// Sizes of the parts the system draws in its controls, for code that draws
// pictures of them: the same on both backends.
#pragma once

namespace ampliform::os {

// The side, in pixels, of the square a check box or radio button draws its
// glyph in, at a resolution of dpi dots per inch: 13 at 96 dpi, as Windows
// and Wine draw it (measured under Wine, tests/controls/button_test.cpp),
// and 12 * dpi / 96 + 1 at others (16 at 120, 19 at 144, 25 at 192).
constexpr int CheckGlyphSize(int dpi) {
  return dpi <= 0 ? 13 : 12 * dpi / 96 + 1;
}

}  // namespace ampliform::os
