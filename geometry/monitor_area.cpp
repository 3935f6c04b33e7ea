#include <ampliform/geometry/monitor_area.h>

#include <ampliform/geometry/saturating_int.h>
#include <ampliform/os/os.h>

namespace ampliform {

MonitorArea ComputeSecondaryArea(const RECT& monitor, const RECT& work) noexcept {
  MonitorArea area{};
  area.origin = POINT{work.left, work.top};
  area.originInMonitor =
      POINT{saturating::Sub(work.left, monitor.left), saturating::Sub(work.top, monitor.top)};
  area.taskbar.usableWidth = saturating::Width(work);
  area.taskbar.usableHeight = saturating::Height(work);
  area.taskbar.edge = teNone;
  area.taskbar.bar = APPBARDATA{};
  area.taskbar.bar.cbSize = sizeof(APPBARDATA);
  return area;
}

MonitorArea GetMonitorArea(HWND window, bool validTaskbar) {
  const HMONITOR monitor = os::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor != nullptr && os::GetMonitorInfoW(monitor, &info) != FALSE &&
      (info.dwFlags & MONITORINFOF_PRIMARY) == 0) {
    return ComputeSecondaryArea(info.rcMonitor, info.rcWork);
  }
  return MonitorArea{POINT{0, 0}, POINT{0, 0}, GetTaskbarInfo(validTaskbar)};
}

RECT ToAreaCoordinates(const MonitorArea& area, const RECT& r) noexcept {
  using saturating::Sub;
  return RECT{Sub(r.left, area.origin.x), Sub(r.top, area.origin.y), Sub(r.right, area.origin.x),
              Sub(r.bottom, area.origin.y)};
}

POINT FromAreaCoordinates(const MonitorArea& area, POINT p) noexcept {
  using saturating::Add;
  return POINT{Add(p.x, area.origin.x), Add(p.y, area.origin.y)};
}

}  // namespace ampliform
