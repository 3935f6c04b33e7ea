#include <ampliform/geometry/size_limits.h>

#include <cstdint>

#include <ampliform/geometry/monitor_area.h>
#include <ampliform/geometry/saturating_int.h>
#include <ampliform/os/os.h>

namespace ampliform {
namespace {

using saturating::Add;
using saturating::Height;
using saturating::Sub;
using saturating::Width;

// The maximised position along one axis. nearEdge and farEdge are the
// restored window's edges, usable the usable extent, maxSize the maximised
// extent, thickness the taskbar's extent on this axis, and taskbarBefore
// whether the taskbar sits before the window on this axis (left for x, top
// for y).
int MaxPositionOnAxis(int nearEdge, int farEdge, int usable, int maxSize, int thickness,
                      bool taskbarBefore) noexcept {
  if (nearEdge < 0) return taskbarBefore ? thickness : 0;
  if (farEdge <= usable) {
    return (taskbarBefore && nearEdge <= thickness) ? thickness : nearEdge;
  }
  // The restored window overhangs: maximise flush with the usable extent.
  const int flush = Sub(usable, maxSize);
  return taskbarBefore ? Add(flush, thickness) : flush;
}

}  // namespace

void ClampSizingRect(const SizeLimits& limits, RECT& rect) noexcept {
  // Widths are compared exactly in 64 bits; only the new edge saturates.
  const auto width = [&rect] { return std::int64_t{rect.right} - rect.left; };
  const auto height = [&rect] { return std::int64_t{rect.bottom} - rect.top; };
  if (limits.MaxLimited()) {
    if (limits.maxWidth < width()) rect.right = Add(rect.left, limits.maxWidth);
    if (limits.maxHeight < height()) rect.bottom = Add(rect.top, limits.maxHeight);
  }
  // The minimum is tested on the size as the maximum left it.
  if (limits.MinLimited()) {
    if (limits.minWidth > width()) rect.right = Add(rect.left, limits.minWidth);
    if (limits.minHeight > height()) rect.bottom = Add(rect.top, limits.minHeight);
  }
}

void ComputeMinMaxInfo(const SizeLimits& limits, const TaskbarInfo& taskbar, const RECT* window,
                       MINMAXINFO& info) noexcept {
  int UW = taskbar.usableWidth;
  int UH = taskbar.usableHeight;
  const TaskbarEdge E = taskbar.edge;
  // The taskbar's extent on each axis, whatever its edge and whatever
  // ValidTaskbar: 0 for an auto-hidden taskbar.
  const int TW = Width(taskbar.bar.rc);
  const int TH = Height(taskbar.bar.rc);
  POINT MS = info.ptMaxSize;
  POINT MP = info.ptMaxPosition;

  if (limits.MaxLimited()) {
    MS = POINT{limits.maxWidth, limits.maxHeight};
  } else {
    // The system fills a negative size when the maximised window reaches
    // past the screen by its borders; that overhang enlarges the room.
    if (MS.x < 0) UW = Sub(UW, MS.x);
    if (MS.y < 0) UH = Sub(UH, MS.y);
    MS = POINT{UW, UH};
  }
  if (MS.x > UW) MS.x = UW;
  if (MS.y > UH) MS.y = UH;

  if (limits.MaxLimited() && window != nullptr) {
    const RECT& R = *window;
    MP.x = MaxPositionOnAxis(R.left, R.right, UW, MS.x, TW, E == teLeft);
    MP.y = MaxPositionOnAxis(R.top, R.bottom, UH, MS.y, TH, E == teTop);
    if (MP.x < 0) MP.x = 0;
    if (MP.y < 0) MP.y = 0;
  }

  info.ptMaxSize = MS;
  info.ptMaxTrackSize = MS;
  info.ptMaxPosition = MP;
}

void AdjustMinMaxInfo(const SizeLimits& limits, bool validTaskbar, HWND window, MINMAXINFO& info) {
  const MonitorArea area = GetMonitorArea(window, validTaskbar);
  if (!limits.MaxLimited()) {
    ComputeMinMaxInfo(limits, area.taskbar, nullptr, info);
    return;
  }
  RECT rect{0, 0, 0, 0};
  os::GetWindowRect(window, &rect);
  const RECT inArea = ToAreaCoordinates(area, rect);
  ComputeMinMaxInfo(limits, area.taskbar, &inArea, info);
  // The system takes the maximised position relative to the window's monitor.
  info.ptMaxPosition.x = Add(info.ptMaxPosition.x, area.originInMonitor.x);
  info.ptMaxPosition.y = Add(info.ptMaxPosition.y, area.originInMonitor.y);
}

std::optional<POINT> ComputeRefit(const SizeLimits& limits, bool validTaskbar,
                                  const TaskbarInfo& taskbar, const RECT& window) noexcept {
  if (!limits.MaxLimited()) return std::nullopt;
  // Turn the usable size into the right and bottom coordinates of the usable
  // area: a top or left taskbar shifts that area by its thickness.
  int right = taskbar.usableWidth;
  int bottom = taskbar.usableHeight;
  if (validTaskbar) {
    if (taskbar.edge == teTop) bottom = Add(bottom, Height(taskbar.bar.rc));
    if (taskbar.edge == teLeft) right = Add(right, Width(taskbar.bar.rc));
  }
  const RECT& R = window;
  if (R.bottom <= bottom && R.right <= right) return std::nullopt;
  POINT to{R.left, R.top};
  if (R.bottom > bottom) to.y = Sub(bottom, Height(R));
  if (R.right > right) to.x = Sub(right, Width(R));
  return to;
}

void RefitMaximized(const SizeLimits& limits, bool validTaskbar, HWND window) {
  // Cheap test first: most forms have no maximum.
  if (!limits.MaxLimited()) return;
  if (!os::IsZoomed(window)) return;
  const MonitorArea area = GetMonitorArea(window, validTaskbar);
  RECT rect{0, 0, 0, 0};
  os::GetWindowRect(window, &rect);
  const std::optional<POINT> to =
      ComputeRefit(limits, validTaskbar, area.taskbar, ToAreaCoordinates(area, rect));
  if (!to) return;
  const POINT at = FromAreaCoordinates(area, *to);
  os::MoveWindow(window, at.x, at.y, Width(rect), Height(rect), TRUE);
}

}  // namespace ampliform
