// The room a form has on the monitor that holds it. On the primary monitor
// that is the usable screen size and the taskbar as GetTaskbarInfo measures
// them, counted from the screen's origin; on any other monitor it is the
// monitor's work area, with no taskbar of its own to step over. Placement,
// the maximised size and position, the refit and the size limits all work
// in the area's coordinates (0, 0 at `origin`) and are shifted back.
#pragma once

#include <ampliform/geometry/taskbar.h>
#include <ampliform/os/win32_types.h>

namespace ampliform {

struct MonitorArea {
  // Screen coordinates of the area's 0, 0: the primary screen's origin, or
  // the top-left corner of another monitor's work area.
  POINT origin;
  // The offset from the monitor's own top-left corner to origin, in which
  // the system takes a maximised position (0, 0 on the primary monitor).
  POINT originInMonitor;
  // The usable size and the taskbar: measured on the primary monitor, the
  // work area's size and no taskbar (teNone, an empty rectangle) elsewhere.
  TaskbarInfo taskbar;
};

// The area of a monitor other than the primary one, from its rectangle and
// work area (screen coordinates).
MonitorArea ComputeSecondaryArea(const RECT& monitor, const RECT& work) noexcept;

// The area of the monitor that holds window (the nearest one when none
// does). The primary monitor, or a system that cannot say, gives
// GetTaskbarInfo(validTaskbar) at the origin.
MonitorArea GetMonitorArea(HWND window, bool validTaskbar);

// r moved into (and out of) the area's coordinates.
RECT ToAreaCoordinates(const MonitorArea& area, const RECT& r) noexcept;
POINT FromAreaCoordinates(const MonitorArea& area, POINT p) noexcept;

}  // namespace ampliform
