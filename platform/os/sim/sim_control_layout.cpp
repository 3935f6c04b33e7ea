// The sizes and places of the controls that lay themselves out.
#include "sim/sim_control_layout.h"

#include <algorithm>

namespace ampliform::os::sim {
namespace {

// What a status bar adds to its font's height and internal leading (its
// borders), and the least height it takes (Wine, 96 dpi).
constexpr LONG kStatusBarBorders = 4;
constexpr LONG kStatusBarMinHeight = 20;
// What a row of tabs adds to its font's height.
constexpr LONG kTabRowExtra = 5;
// The edge and padding around a tab control's display area, on every side.
constexpr LONG kTabEdge = 4;
// The toolbar's space above and below its buttons, and its divider line.
constexpr LONG kToolbarPadding = 2 * 2;
constexpr LONG kToolbarDivider = 2;
// The border of an edit an up-down beside it covers.
constexpr LONG kUpDownBuddyBorder = 2;

}  // namespace

LONG StatusBarHeight(const TEXTMETRICW& font) {
  const LONG margin = font.tmInternalLeading != 0 ? font.tmInternalLeading : 2;
  return std::max(font.tmHeight + margin + kStatusBarBorders, kStatusBarMinHeight);
}

LONG TabItemHeight(LONG fontHeight) {
  return fontHeight + kTabRowExtra;
}

RECT TabAdjustRect(RECT rect, bool larger, int rows, LONG tabHeight) {
  const LONG tabs = rows > 0 ? rows * tabHeight : 0;
  if (larger) {
    rect.left -= kTabEdge;
    rect.right += kTabEdge;
    rect.bottom += kTabEdge;
    rect.top -= kTabEdge + tabs;
  } else {
    rect.left += kTabEdge;
    rect.right -= kTabEdge;
    rect.bottom -= kTabEdge;
    rect.top += kTabEdge + tabs;
  }
  return rect;
}

LONG ToolbarHeight(LONG buttonHeight, bool hasDivider) {
  return buttonHeight + kToolbarPadding + (hasDivider ? kToolbarDivider : 0);
}

UpDownPlacement PlaceUpDown(RECT buddy, LONG upDownWidth, bool alignLeft, bool buddyIsEdit) {
  // Wine: beside an edit the up-down covers the edit's border, 2 pixels,
  // on the buddy's side (so it is 2 wider on the left, 2 further in on the
  // right).
  const LONG overlap = buddyIsEdit ? kUpDownBuddyBorder : 0;
  UpDownPlacement out{buddy, buddy};
  if (alignLeft) {
    out.buddy.left = std::min(buddy.left + upDownWidth, buddy.right);
    out.upDown.left = buddy.left;
    out.upDown.right = out.buddy.left + overlap;
  } else {
    out.buddy.right = std::max(buddy.right - upDownWidth, buddy.left);
    out.upDown.left = out.buddy.right - overlap;
    out.upDown.right = out.upDown.left + upDownWidth;
  }
  return out;
}

}  // namespace ampliform::os::sim
