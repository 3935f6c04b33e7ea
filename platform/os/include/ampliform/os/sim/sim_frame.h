// Non-client frame of the simulated desktop: how far a window's client area
// lies inside its window rectangle, per style.
//
// The thicknesses are fixed, in pixels, and do not scale with the dots per
// inch; they are the values of a classic 96-dpi theme:
//
//   sizing frame  (WS_THICKFRAME)                       8 left, right, bottom
//   fixed frame   (WS_DLGFRAME, so any WS_CAPTION without WS_THICKFRAME,
//                  WS_EX_DLGMODALFRAME, or WS_BORDER on a top-level window) 3
//   thin border   (WS_BORDER alone on a child window)   1
//   no frame      (WS_POPUP or WS_CHILD without border) 0
//   caption       (WS_CAPTION, both of its bits)        23 on top of the frame,
//                                                       17 with WS_EX_TOOLWINDOW
//   client edge   (WS_EX_CLIENTEDGE)                    2 more on every side
//
// So WS_OVERLAPPEDWINDOW gives (8, 31, 8, 8), WS_CAPTION | WS_SYSMENU gives
// (3, 26, 3, 3), a sizeable tool window (8, 25, 8, 8) and a plain WS_POPUP
// nothing at all.
#pragma once

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os::sim {

inline constexpr int kSizingFrame = 8;
inline constexpr int kFixedFrame = 3;
inline constexpr int kChildBorder = 1;
inline constexpr int kClientEdge = 2;
inline constexpr int kCaptionHeight = 23;
inline constexpr int kToolCaptionHeight = 17;

// The insets of the client area from the window rectangle: left, top, right
// and bottom thicknesses (not a rectangle). Pure; isChild is true for a
// window with a parent.
constexpr RECT FrameThickness(DWORD style, DWORD exStyle, bool isChild) {
  int border = 0;
  if ((style & WS_THICKFRAME) != 0) {
    border = kSizingFrame;
  } else if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
    border = kFixedFrame;
  } else if ((style & WS_BORDER) != 0) {
    border = isChild ? kChildBorder : kFixedFrame;
  }
  int caption = 0;
  if ((style & WS_CAPTION) == WS_CAPTION) {
    caption = (exStyle & WS_EX_TOOLWINDOW) != 0 ? kToolCaptionHeight : kCaptionHeight;
  }
  const int edge = (exStyle & WS_EX_CLIENTEDGE) != 0 ? kClientEdge : 0;
  const LONG side = static_cast<LONG>(border + edge);
  return RECT{side, static_cast<LONG>(border + caption + edge), side, side};
}

}  // namespace ampliform::os::sim

AMPLIFORM_PUBLIC_END
