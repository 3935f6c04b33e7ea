// The sizes and places of the controls that lay themselves out.
#include "sim/sim_control_layout.h"

#include <algorithm>

namespace ampliform::os::sim {
namespace {

// What a status bar adds to its font's height and internal leading (its
// borders).
constexpr LONG kStatusBarBorders = 4;
// The least height is a scroll bar's width (16 at 96 dpi, scaled) and the
// borders: 20 at 96 dpi, 28 at 144.
constexpr LONG kStatusBarMinScrollBar = 16;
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

RECT EditFormatRect(const EditFrame& e) {
  RECT r{e.inset + e.leftMargin, e.inset, e.client.cx - e.inset - e.rightMargin, e.inset};
  const LONG line = std::max<LONG>(e.lineHeight, 1);
  const LONG lines = e.multiLine ? std::max<LONG>((e.client.cy - 2 * e.inset) / line, 1) : 1;
  r.bottom = r.top + lines * line;
  // A single line taller than the room inside the frame starts at the top
  // of the client area, cut to its height.
  if (!e.multiLine && r.bottom + e.inset > e.client.cy) {
    r.top = 0;
    r.bottom = std::min(line, e.client.cy);
  }
  r.right = std::max(r.right, r.left);
  return r;
}

LONG StatusBarHeight(const TEXTMETRICW& font, int dpi) {
  const LONG margin = font.tmInternalLeading != 0 ? font.tmInternalLeading : 2;
  const LONG least = kStatusBarMinScrollBar * dpi / 96 + kStatusBarBorders;
  return std::max(font.tmHeight + margin + kStatusBarBorders, least);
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

LONG TreeItemHeight(LONG fontHeight, LONG externalLeading) {
  constexpr LONG kSmallIcon = 16;
  LONG height = fontHeight + externalLeading + 2;
  if (height % 2 != 0) ++height;
  return std::max(height, kSmallIcon);
}

TrackbarParts PlaceTrackbar(SIZE client, DWORD style, int low, int high, int pos) {
  constexpr LONG kEndInset = 8;
  constexpr LONG kChannelThickness = 4;
  constexpr LONG kThumbLength = 11;
  constexpr LONG kThumbThickness = 21;
  constexpr DWORD kVert = 0x2;
  constexpr DWORD kTop = 0x4;
  constexpr DWORD kBoth = 0x8;
  const bool vertical = (style & kVert) != 0;
  LONG thumbAcross = 2;
  LONG channelAcross = 9;
  if ((style & kBoth) != 0) {
    thumbAcross = 10;
    channelAcross = 18;
  } else if ((style & kTop) != 0) {
    thumbAcross = 10;
    channelAcross = 19;
  }
  const LONG length = vertical ? client.cy : client.cx;
  const LONG channelStart = kEndInset;
  const LONG channelEnd = std::max(length - kEndInset, channelStart);
  const long long span = static_cast<long long>(high) - low;
  const long long travel = std::max<LONG>(channelEnd - channelStart - kThumbLength, 0);
  const long long offset =
      span <= 0 ? 0 : (static_cast<long long>(std::clamp(pos, low, high)) - low) * travel / span;
  const LONG thumbStart = channelStart + static_cast<LONG>(offset);
  // Along and across, then turned for a vertical bar.
  const auto make = [vertical](LONG a0, LONG c0, LONG a1, LONG c1) {
    return vertical ? RECT{c0, a0, c1, a1} : RECT{a0, c0, a1, c1};
  };
  return TrackbarParts{
      make(channelStart, channelAcross, channelEnd, channelAcross + kChannelThickness),
      make(thumbStart, thumbAcross, thumbStart + kThumbLength, thumbAcross + kThumbThickness)};
}

LONG TabWidth(LONG textWidth) {
  constexpr LONG kPadding = 12;
  constexpr LONG kLeast = 54;
  return std::max(textWidth + kPadding, kLeast);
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
