// Window geometry on the simulated desktop: frames, client areas and the
// coordinate systems of top-level and child windows.
#include <algorithm>

#include "platform/os/sim/sim_desktop.h"
#include "platform/os/sim/sim_errors.h"
#include "platform/os/sim/sim_handles.h"
#include "platform/os/sim/sim_window.h"

namespace ampliform::os::sim {

bool Desktop::IsChild(const Window& w) {
  return w.parent != nullptr;
}

RECT Desktop::FrameOf(const Window& w) const {
  return FrameThickness(w.style, w.exStyle, IsChild(w));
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
  const POINT origin = ClientOriginOnScreen(*parent);
  return RECT{w.rect.left + origin.x, w.rect.top + origin.y, w.rect.right + origin.x,
              w.rect.bottom + origin.y};
}

POINT Desktop::ClientOriginOnScreen(const Window& w) const {
  const RECT screen = ScreenRect(w);
  const RECT frame = FrameOf(w);
  return POINT{screen.left + frame.left, screen.top + frame.top};
}

RECT Desktop::MaximizeArea(const Window& w, SIZE* screen) const {
  if (w.parent != nullptr) {
    if (const Window* parent = Find(w.parent)) {
      const SIZE client = ClientSize(*parent);
      *screen = client;
      return RECT{0, 0, client.cx, client.cy};
    }
  }
  *screen = settings_.screen;
  return WorkArea();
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
  const POINT a = source == nullptr ? POINT{0, 0} : ClientOriginOnScreen(*source);
  const POINT b = target == nullptr ? POINT{0, 0} : ClientOriginOnScreen(*target);
  const LONG dx = a.x - b.x;
  const LONG dy = a.y - b.y;
  if (points != nullptr) {
    for (UINT i = 0; i < count; ++i) {
      points[i].x += dx;
      points[i].y += dy;
    }
  }
  // Low word: what was added to x; high word: what was added to y.
  const auto packed =
      (static_cast<std::uint32_t>(dy & 0xFFFF) << 16) | static_cast<std::uint32_t>(dx & 0xFFFF);
  return static_cast<int>(packed);
}

}  // namespace ampliform::os::sim
