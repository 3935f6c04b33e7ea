// The sizes and places of the controls that lay themselves out.
#include "sim/sim_control_layout.h"

#include <algorithm>

namespace ampliform::os::sim {
namespace {

// A status bar's borders above and below its text, and its frame.
constexpr LONG kStatusBarBorders = 2 * 1;
constexpr LONG kStatusBarVerticalBorder = 2;
// The tab's padding above and below its text.
constexpr LONG kTabVerticalPadding = 2 * 3;
// The edge drawn around a tab control's display area, and how far the
// selected tab stands out above the others.
constexpr LONG kTabEdge = 2;
constexpr LONG kTabSelectedOffset = 2;
// The toolbar's space above and below its buttons, and its divider line.
constexpr LONG kToolbarPadding = 2 * 2;
constexpr LONG kToolbarDivider = 2;

}  // namespace

LONG StatusBarHeight(const TEXTMETRICW& font) {
  const LONG margin = font.tmInternalLeading != 0 ? font.tmInternalLeading : 2;
  return font.tmHeight + margin + kStatusBarBorders + kStatusBarVerticalBorder;
}

LONG TabItemHeight(LONG fontHeight) {
  return fontHeight + kTabVerticalPadding;
}

RECT TabAdjustRect(RECT rect, bool larger, int rows, LONG tabHeight) {
  const LONG tabs = rows > 0 ? rows * tabHeight + kTabSelectedOffset : 0;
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
  (void)buddyIsEdit;
  UpDownPlacement out{buddy, buddy};
  if (alignLeft) {
    out.upDown.right = buddy.left + upDownWidth;
    out.buddy.left = out.upDown.right;
  } else {
    out.upDown.left = buddy.right - upDownWidth;
    out.buddy.right = out.upDown.left;
  }
  out.buddy.right = std::max(out.buddy.right, out.buddy.left);
  return out;
}

}  // namespace ampliform::os::sim
