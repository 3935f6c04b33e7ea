// Window geometry on the simulated desktop: frames, client areas and the
// coordinate systems of top-level and child windows.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_params.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {

bool Desktop::IsChild(const Window& w) {
  return w.parent != nullptr;
}

RECT Desktop::FrameOf(const Window& w) const {
  DWORD style = w.style;
  // An edit draws a WS_BORDER of its own inside its client area unless it
  // has a client edge, as Wine's does; the style keeps the bit.
  if (IsEditDrawingItsBorder(w)) style &= ~WS_BORDER;
  RECT frame = FrameThickness(style, w.exStyle, IsChild(w));
  // WS_EX_STATICEDGE (an etched static's): one more pixel on every side.
  if ((w.exStyle & kStaticEdgeStyle) != 0) {
    frame.left += 1;
    frame.top += 1;
    frame.right += 1;
    frame.bottom += 1;
  }
  return frame;
}

SIZE Desktop::ClientSize(const Window& w) const {
  // A minimised window shows no client area.
  if ((w.style & WS_MINIMIZE) != 0) return SIZE{0, 0};
  const RECT frame = FrameOf(w);
  const LONG width = (w.rect.right - w.rect.left) - frame.left - frame.right;
  const LONG height = (w.rect.bottom - w.rect.top) - frame.top - frame.bottom;
  return SIZE{std::max<LONG>(width, 0), std::max<LONG>(height, 0)};
}

RECT Desktop::ScreenRect(const Window& w) const {
  if (w.parent == nullptr) return w.rect;
  const Window* parent = Find(w.parent);
  if (parent == nullptr) return w.rect;
  const ScreenPoint origin = ClientOrigin64(*parent);
  return RECT{SaturatingAdd(w.rect.left, origin.x), SaturatingAdd(w.rect.top, origin.y),
              SaturatingAdd(w.rect.right, origin.x), SaturatingAdd(w.rect.bottom, origin.y)};
}

POINT Desktop::ClientOriginOnScreen(const Window& w) const {
  const ScreenPoint origin = ClientOrigin64(w);
  return POINT{SaturateToLong(origin.x), SaturateToLong(origin.y)};
}

ScreenPoint Desktop::ClientOrigin64(const Window& w) const {
  // Up to the first window whose origin is current (or past the top-level
  // window), then down again, caching each origin on the way: a query costs
  // the part of the chain that changed since the last one.
  std::vector<const Window*> stale;
  ScreenPoint origin;
  for (const Window* at = &w; at != nullptr;) {
    if (at->cachedOriginGeneration == geometryGeneration_) {
      origin = at->cachedOrigin;
      break;
    }
    stale.push_back(at);
    at = at->parent != nullptr ? Find(at->parent) : nullptr;
  }
  // A window's rectangle is in its parent's client coordinates (the screen's
  // for a top-level window, or a child whose parent is gone, whose origin
  // stays 0, 0). Sums of 64-bit values of 32-bit coordinates over any
  // realistic chain cannot overflow.
  for (std::size_t i = stale.size(); i-- > 0;) {
    const Window& at = *stale[i];
    const RECT frame = FrameOf(at);
    origin.x += static_cast<std::int64_t>(at.rect.left) + frame.left;
    origin.y += static_cast<std::int64_t>(at.rect.top) + frame.top;
    at.cachedOrigin = origin;
    at.cachedOriginGeneration = geometryGeneration_;
  }
  return origin;
}

RECT Desktop::MaximizeArea(const Window& w, SIZE* screen) const {
  if (w.parent != nullptr) {
    if (const Window* parent = Find(w.parent)) {
      const SIZE client = ClientSize(*parent);
      *screen = client;
      return RECT{0, 0, client.cx, client.cy};
    }
  }
  // The work area of the window's monitor, relative to the monitor's
  // top-left corner (the primary's is at 0, 0).
  const MonitorView m = MonitorAt(MonitorIndexOfWindow(w));
  *screen = SIZE{m.rect.right - m.rect.left, m.rect.bottom - m.rect.top};
  return RECT{m.work.left - m.rect.left, m.work.top - m.rect.top, m.work.right - m.rect.left,
              m.work.bottom - m.rect.top};
}

MINMAXINFO Desktop::QueryMinMaxInfo(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return MINMAXINFO{};
  SIZE screen{};
  const RECT area = MaximizeArea(*w, &screen);
  MINMAXINFO info = DefaultMinMaxInfo(area, screen, FrameOf(*w));
  Deliver(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

BOOL Desktop::GetWindowRect(HWND hwnd, LPRECT rect) {
  Record("GetWindowRect", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  if (rect == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  *rect = ScreenRect(*w);
  return TRUE;
}

BOOL Desktop::GetClientRect(HWND hwnd, LPRECT rect) {
  Record("GetClientRect", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  if (rect == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  const SIZE client = ClientSize(*w);
  *rect = RECT{0, 0, client.cx, client.cy};
  return TRUE;
}

int Desktop::MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  Record("MapWindowPoints", from, {ArgOf(to), count});
  // A null window stands for the screen.
  const Window* source = from == nullptr ? nullptr : Find(from);
  const Window* target = to == nullptr ? nullptr : Find(to);
  if ((from != nullptr && source == nullptr) || (to != nullptr && target == nullptr)) {
    FailWindow();
    return 0;
  }
  const ScreenPoint a = source == nullptr ? ScreenPoint{} : ClientOrigin64(*source);
  const ScreenPoint b = target == nullptr ? ScreenPoint{} : ClientOrigin64(*target);
  const LONG dx = SaturateToLong(a.x - b.x);
  const LONG dy = SaturateToLong(a.y - b.y);
  if (points != nullptr) {
    for (UINT i = 0; i < count; ++i) {
      points[i].x = SaturatingAdd(points[i].x, dx);
      points[i].y = SaturatingAdd(points[i].y, dy);
    }
  }
  // Low word: what was added to x; high word: what was added to y.
  const auto packed =
      (static_cast<std::uint32_t>(dy & 0xFFFF) << 16) | static_cast<std::uint32_t>(dx & 0xFFFF);
  return static_cast<int>(packed);
}

}  // namespace ampliform::os::sim
