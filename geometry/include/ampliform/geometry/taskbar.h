// The primary screen and its taskbar: how much room is left for a form, at
// which edge the taskbar sits, and the taskbar's rectangle.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform {

// The taskbar's edge. Codes 0 and 1 are swapped with respect to the shell's
// ABE_LEFT (0) and ABE_TOP (1); codes 2 and 3 equal ABE_RIGHT and ABE_BOTTOM.
// The component has always numbered them this way, so the swap is kept.
enum TaskbarEdge : int {
  teNone = -1,
  teTop = 0,
  teLeft = 1,
  teRight = 2,
  teBottom = 3,
};

// The usable screen size and the taskbar as measured by GetTaskbarInfo.
// usableWidth/usableHeight are sizes, not a rectangle: a top or left taskbar
// shifts where the room begins, and callers take that shift from bar.rc.
// bar.rc has been clamped to the screen and, for an auto-hidden taskbar,
// collapsed to zero thickness on its screen-edge side.
struct TaskbarInfo {
  int usableWidth;
  int usableHeight;
  TaskbarEdge edge;
  APPBARDATA bar;
};

// The edge code for the shell's uEdge value; teNone for any other value.
TaskbarEdge TaskbarEdgeFromShell(UINT uEdge) noexcept;

// The measurement from the values the system reported: the screen size, the
// ABM_GETSTATE state word and the record ABM_GETTASKBARPOS filled. With
// validTaskbar the taskbar's thickness is taken off the usable size.
TaskbarInfo ComputeTaskbarInfo(int screenW, int screenH, UINT state, APPBARDATA reported,
                               bool validTaskbar) noexcept;

// Measures the primary screen and the taskbar afresh: GetSystemMetrics for
// the screen width and height, then SHAppBarMessage ABM_GETSTATE and
// ABM_GETTASKBARPOS on one zero-filled record. Results are not examined: a
// record the shell leaves unfilled reads as uEdge 0, i.e. a left taskbar with
// an empty rectangle at the origin.
TaskbarInfo GetTaskbarInfo(bool validTaskbar);

}  // namespace ampliform
