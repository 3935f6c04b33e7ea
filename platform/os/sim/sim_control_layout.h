// The sizes and places the system and common controls give themselves on
// the simulated desktop, as pure functions of values: a list box of whole
// items, a status bar's and a toolbar's height, a tab control's display
// area, an up-down control beside its buddy. The figures are Wine's,
// measured by the tests that hold both backends to them
// (tests/controls).
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

// A list box's item height for the tmHeight of its font: the font's height,
// as on Windows and Wine.
constexpr LONG ListBoxItemHeight(LONG fontHeight) {
  return fontHeight;
}

// The height a list box without LBS_NOINTEGRALHEIGHT takes for the height
// it is given: its client area (the height less the vertical frame) is cut
// down to whole items; a client area of one item or less stays as it is.
constexpr LONG ListBoxIntegralHeight(LONG windowHeight, LONG verticalFrame, LONG itemHeight) {
  const LONG client = windowHeight - verticalFrame;
  if (itemHeight <= 0 || client <= itemHeight) return windowHeight;
  return windowHeight - client % itemHeight;
}

// A status bar's height for the metrics of its font (Wine: tmHeight plus
// the internal leading, at least 2, plus its two borders and its frame).
LONG StatusBarHeight(const TEXTMETRICW& font);

// A tab control's tab height for the tmHeight of its font.
LONG TabItemHeight(LONG fontHeight);

// TCM_ADJUSTRECT: the display area of a tab control whose window is
// `window` (larger false), or the window for a display area (larger true),
// with `rows` rows of tabs of tabHeight each (no rows for no items).
RECT TabAdjustRect(RECT rect, bool larger, int rows, LONG tabHeight);

// A toolbar's height for buttons of buttonHeight (with TBSTYLE_FLAT or
// not, with or without the divider line above it).
LONG ToolbarHeight(LONG buttonHeight, bool hasDivider);

// Where an up-down control with UDS_ALIGNRIGHT or UDS_ALIGNLEFT puts itself
// and its buddy: the buddy loses the up-down's width on that side, and the
// up-down takes the place it left, as tall as the buddy. Rectangles are in
// the parent's client coordinates.
struct UpDownPlacement {
  RECT buddy;
  RECT upDown;
};
UpDownPlacement PlaceUpDown(RECT buddy, LONG upDownWidth, bool alignLeft, bool buddyIsEdit);

}  // namespace ampliform::os::sim
