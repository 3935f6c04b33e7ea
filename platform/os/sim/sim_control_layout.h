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

// EM_GETRECT: an edit's formatting rectangle in its client area of
// clientSize, for a line height (the font's tmHeight): in by `inset` (2
// inside the border an edit draws itself, 1 inside a client edge, else 0)
// and the margins; one line tall for a single-line edit (from the top of the
// client area, cut to its height, when the line does not fit inside the
// inset), as many whole lines as fit (at least one) for a multi-line one.
struct EditFrame {
  SIZE client;
  LONG inset;
  LONG leftMargin;
  LONG rightMargin;
  LONG lineHeight;
  bool multiLine;
};
RECT EditFormatRect(const EditFrame& edit);

// A status bar's height for the metrics of its font (Wine: tmHeight plus
// the internal leading, 2 when it has none, plus 4; and at least 20 at 96
// dpi, 28 at 144, a scroll bar's width and 4): 20 for its default font
// (DEFAULT_GUI_FONT) at 96 dpi, 21 for tmHeight 15, 31 for 24.
LONG StatusBarHeight(const TEXTMETRICW& font, int dpi);

// A tab control's row of tabs for the tmHeight of its font: tmHeight + 5
// (Wine: 18 for 8-point "MS Shell Dlg", 21 for the system font).
LONG TabItemHeight(LONG fontHeight);

// TCM_ADJUSTRECT: the display area of a tab control whose window is
// `rect` (larger false), or the window for a display area (larger true):
// 4 pixels in from every side and below `rows` rows of tabs of tabHeight
// each (no rows for no tabs), as Wine gives it.
RECT TabAdjustRect(RECT rect, bool larger, int rows, LONG tabHeight);

// A toolbar's height for buttons of buttonHeight, with TBSTYLE_FLAT or not:
// 4 more, and 2 more for the divider line above it unless CCS_NODIVIDER
// (Wine: 28 and 26 with its default 23 x 22 buttons).
LONG ToolbarHeight(LONG buttonHeight, bool hasDivider);

// Where an up-down control with UDS_ALIGNRIGHT or UDS_ALIGNLEFT puts itself
// and its buddy: the buddy loses the up-down's width (Wine: 16, whatever the
// up-down's own) on that side, and the up-down takes the place it left, as
// tall as the buddy and at its top; beside an edit it also covers the
// edit's 2-pixel border (Wine: 18 wide on the left, 2 further in on the
// right). Rectangles are in the parent's client coordinates.
struct UpDownPlacement {
  RECT buddy;
  RECT upDown;
};
UpDownPlacement PlaceUpDown(RECT buddy, LONG upDownWidth, bool alignLeft, bool buddyIsEdit);

// The geometry the drawing of the controls reads, as Wine gives it at 96
// dpi, for fonts of tmHeight h (and tmExternalLeading e):
//  * a tree view's items: h + e + 2, made even, and at least 16 (the small
//    icon's height);
//  * a combo box's selection field (CB_GETITEMHEIGHT -1): h + 4, its list's
//    items (0): h;
//  * a list view in report view: its header h + 4 high, its items h + 1;
//  * a tab: h + 5 high (TabItemHeight), max(text width + 12, 54) wide, the
//    first 2 pixels in from the left and the top, the others beside it;
//  * a status bar's parts: from 2 below its top to its bottom, each from 2
//    after the part before it (the first from 0) to its right edge (the
//    bar's width for -1); borders 0 across, 2 down and 2 between parts;
//  * a toolbar's buttons: side by side from its left edge, 2 from its top,
//    a separator 8 wide (its iBitmap when that is positive).
LONG TreeItemHeight(LONG fontHeight, LONG externalLeading);

// A track bar's channel and thumb in its client area of `client`, for its
// style (TBS_VERT, TBS_TOP/TBS_LEFT, TBS_BOTH) and its range and position,
// as Wine gives them for a track bar at least 30 pixels thick: the channel
// 4 thick, 8 in from either end; the thumb 11 long and 21 thick, from the
// channel's start by (pos - low) * (channel length - 11) / (high - low),
// rounded down. Across: thumb 2 and channel 9 from the edge with the ticks
// below (or right, the default, and with TBS_NOTICKS), 10 and 19 with
// TBS_TOP (TBS_LEFT), 10 and 18 with TBS_BOTH. These are Wine's figures at
// 96 dpi: Wine shrinks the thumb of a thinner bar and scales it with the
// resolution and the thickness (at 144 dpi a 30-pixel bar has a thumb
// 11 x 22, a 45-pixel one 17 x 32); neither is modelled.
struct TrackbarParts {
  RECT channel;
  RECT thumb;
};
TrackbarParts PlaceTrackbar(SIZE client, DWORD style, int low, int high, int pos);
constexpr LONG ComboSelectionFieldHeight(LONG fontHeight) {
  return fontHeight + 4;
}
constexpr LONG ListViewHeaderHeight(LONG fontHeight) {
  return fontHeight + 4;
}
constexpr LONG ListViewItemHeight(LONG fontHeight) {
  return fontHeight + 1;
}
LONG TabWidth(LONG textWidth);
inline constexpr LONG kTabFirstLeft = 2;
inline constexpr LONG kTabTop = 2;
inline constexpr LONG kStatusBarPartTop = 2;
inline constexpr LONG kStatusBarPartGap = 2;
inline constexpr LONG kToolbarButtonTop = 2;
inline constexpr LONG kToolbarSeparatorWidth = 8;

}  // namespace ampliform::os::sim
