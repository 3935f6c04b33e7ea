// Size limits and state placements of the simulated desktop: the MINMAXINFO
// it fills before it sends WM_GETMINMAXINFO, the clamp that DefWindowProcW
// applies with it, and where a minimised window goes. Pure functions.
#pragma once

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os::sim {

// The smallest outer size the user can drag a window to (SM_CXMINTRACK and
// SM_CYMINTRACK at 96 dpi).
inline constexpr int kMinTrackWidth = 136;
inline constexpr int kMinTrackHeight = 39;

// The largest tracking size is the screen plus the window's frame on both
// sides plus this slack, so a window can be dragged a little past the screen.
inline constexpr int kMaxTrackSlack = 12;

// Windows parks a minimised top-level window off-screen at a small size.
inline constexpr int kIconicLeft = -32000;
inline constexpr int kIconicTop = -32000;
inline constexpr int kIconicWidth = 160;
inline constexpr int kIconicHeight = 28;

// The values filled before WM_GETMINMAXINFO, for a window whose frame
// insets are frame (see FrameThickness), maximised into workArea on a screen
// (or parent client area) of the given size. With bx = frame.left and
// by = frame.bottom (the side frame, without the caption):
//   ptMaxSize      = (work width + 2 bx, work height + 2 by)
//   ptMaxPosition  = (work left - bx, work top - by)   so the frame hangs off
//   ptMinTrackSize = (kMinTrackWidth, kMinTrackHeight)
//   ptMaxTrackSize = (screen width + 2 bx + kMaxTrackSlack,
//                     screen height + 2 by + kMaxTrackSlack)
//   ptReserved     = (0, 0)
MINMAXINFO DefaultMinMaxInfo(const RECT& workArea, SIZE screen, const RECT& frame);

// A proposed outer size held to [ptMinTrackSize, ptMaxTrackSize]: the maximum
// is applied first and the minimum last, so the minimum wins when they cross.
SIZE ClampToTrackSize(SIZE size, const MINMAXINFO& info);

// Windows' rule for whose size the track sizes hold: a window with a sizing
// frame, or one that is neither WS_POPUP nor WS_CHILD.
constexpr bool UsesTrackSizes(DWORD style) {
  return (style & WS_THICKFRAME) != 0 || (style & (WS_POPUP | WS_CHILD)) == 0;
}

}  // namespace ampliform::os::sim

AMPLIFORM_PUBLIC_END
