// Monitors on the simulated desktop: the primary one from the screen
// settings and any others added, which monitor holds a window, the monitor
// queries of user32 and shcore, and the user's drag of a window by its
// caption (which may carry it to a monitor of another resolution).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_params.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// Works out which monitor a window, rectangle or point belongs to and answers the monitor queries
// from that. Monitors are known by index: 0 is the primary, built from the screen settings, and
// higher ones are entries of settings_.monitors. A handle is just a base value plus the index, so
// nothing has to be registered or released. Each query reads the settings afresh, so an added or
// cleared monitor counts from the next call on. The user's drag sends its messages around a call
// to Position.
constexpr int kMaxMonitorDpi = 0xFFFF;  // what a half of WM_DPICHANGED's wParam holds

// The area two rectangles share, in 64 bits because the difference of two LONGs may not fit in
// one. Both sides must be positive: for rectangles apart in both directions, -100 times -100 would
// otherwise pass for a large overlap.
long long Area(const RECT& a, const RECT& b) {
  const long long w = std::min<long long>(a.right, b.right) - std::max<long long>(a.left, b.left);
  const long long h = std::min<long long>(a.bottom, b.bottom) - std::max<long long>(a.top, b.top);
  return (w > 0 && h > 0) ? w * h : 0;
}

// The squared distance from r to the monitor m: 0 when they touch.
long long DistanceSquared(const RECT& r, const RECT& m) {
  // The space between two intervals: 0 to 100 and 150 to 300 are 50 apart, while overlapping or
  // touching ones give 0.
  const auto gap = [](long long lowA, long long highA, long long lowB, long long highB) {
    if (highA < lowB) return lowB - highA;
    if (highB < lowA) return lowA - highB;
    return 0LL;
  };
  const long long dx = gap(r.left, r.right, m.left, m.right);
  const long long dy = gap(r.top, r.bottom, m.top, m.bottom);
  return dx * dx + dy * dy;
}

// Shared edges count as inside, so a work area equal to the whole monitor passes in AddMonitor.
bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

// Any index of 0 or less gives the primary, so a caller holding a -1 for "none" must test for it
// first. A higher index must be below MonitorCount().
Desktop::MonitorView Desktop::MonitorAt(int index) const {
  if (index <= 0) {
    return MonitorView{RECT{0, 0, settings_.screen.cx, settings_.screen.cy}, WorkArea(),
                       SIZE{settings_.dpiX, settings_.dpiY}};
  }
  const MonitorSettings& m = settings_.monitors[static_cast<std::size_t>(index - 1)];
  return MonitorView{m.rect, m.work, SIZE{m.dpiX, m.dpiY}};
}

int Desktop::MonitorCount() const {
  return 1 + static_cast<int>(settings_.monitors.size());
}

HMONITOR Desktop::MonitorHandle(int index) {
  return reinterpret_cast<HMONITOR>(kMonitorHandleBase + static_cast<std::uintptr_t>(index));
}

// The reverse of MonitorHandle, or -1. A handle to an added monitor stops resolving once
// ClearMonitors has shortened the list.
int Desktop::MonitorIndexOfHandle(HMONITOR monitor) const {
  const auto value = reinterpret_cast<std::uintptr_t>(monitor);
  if (value < kMonitorHandleBase) return -1;
  // The test above keeps this unsigned subtraction from wrapping, and the range is checked before
  // the value is narrowed to int.
  const std::uintptr_t index = value - kMonitorHandleBase;
  return index < static_cast<std::uintptr_t>(MonitorCount()) ? static_cast<int>(index) : -1;
}

int Desktop::MonitorIndexOfRect(const RECT& r, DWORD flags) const {
  int best = -1;
  long long bestArea = 0;
  for (int i = 0; i < MonitorCount(); ++i) {
    const long long area = Area(r, MonitorAt(i).rect);
    // Strictly greater, so on a tie the lower index wins: a window lying half on the primary and
    // half on monitor 1 belongs to the primary. An empty rectangle overlaps nothing and is left to
    // the flags.
    if (area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  if (best >= 0) return best;
  if (flags == MONITOR_DEFAULTTOPRIMARY) return 0;
  if (flags != MONITOR_DEFAULTTONEAREST) return -1;
  long long bestDistance = std::numeric_limits<long long>::max();
  // With monitors spanning x 0 to 1920 and 1920 to 3840, a rectangle starting at x 4000 level with
  // both is 2080 and 160 away, so index 1 is chosen. The primary is in the list, so some index is
  // found.
  for (int i = 0; i < MonitorCount(); ++i) {
    const long long d = DistanceSquared(r, MonitorAt(i).rect);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

RECT Desktop::MonitorRectOfWindow(const Window& w) const {
  const Window* top = &w;
  // A child belongs to the monitor of its top-level window, wherever it lies itself. If a parent
  // is gone, the climb ends at the last window found.
  while (top->parent != nullptr) {
    const Window* parent = Find(top->parent);
    if (parent == nullptr) break;
    top = parent;
  }
  // A minimised window is where it would be restored to.
  return (top->style & WS_MINIMIZE) != 0 ? top->restoreRect : ScreenRect(*top);
}

int Desktop::MonitorIndexOfWindow(const Window& w) const {
  // With the primary alone the nearest monitor is 0 whatever the rectangle, so none is worked out.
  if (settings_.monitors.empty()) return 0;
  return MonitorIndexOfRect(MonitorRectOfWindow(w), MONITOR_DEFAULTTONEAREST);
}

int Desktop::MonitorIndexOf(HWND hwnd) const {
  const Window* w = Find(hwnd);
  return w == nullptr ? -1 : MonitorIndexOfWindow(*w);
}

// Returns the new monitor's index, 1 for the first one added. No window is told of the change.
int Desktop::AddMonitor(RECT rect, int dpiX, int dpiY, std::optional<RECT> work) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) {
    throw std::invalid_argument("a monitor needs a positive width and height");
  }
  if (dpiX <= 0 || dpiY <= 0 || dpiX > kMaxMonitorDpi || dpiY > kMaxMonitorDpi) {
    throw std::invalid_argument("resolution must be 1 to 65535");
  }
  const RECT area = work.value_or(rect);
  // A work area of no width or height is accepted as long as it lies inside.
  if (area.right < area.left || area.bottom < area.top || !Contains(rect, area)) {
    throw std::invalid_argument("a monitor's work area must lie inside its rectangle");
  }
  settings_.monitors.push_back(MonitorSettings{rect, area, dpiX, dpiY});
  return MonitorCount() - 1;
}

void Desktop::ClearMonitors() {
  settings_.monitors.clear();
}

HMONITOR Desktop::MonitorFromWindow(HWND hwnd, DWORD flags) {
  Record("MonitorFromWindow", hwnd, {static_cast<long long>(flags)});
  const Window* w = Find(hwnd);
  if (w == nullptr) {
    lastError_ = kErrorInvalidWindowHandle;
    // Windows still answers the default a flag asks for.
    if (flags == MONITOR_DEFAULTTOPRIMARY || flags == MONITOR_DEFAULTTONEAREST) {
      return MonitorHandle(0);
    }
    return nullptr;
  }
  const int index = MonitorIndexOfRect(MonitorRectOfWindow(*w), flags);
  return index < 0 ? nullptr : MonitorHandle(index);
}

HMONITOR Desktop::MonitorFromRect(LPCRECT rect, DWORD flags) {
  Record("MonitorFromRect", nullptr, {static_cast<long long>(flags)});
  if (rect == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return nullptr;
  }
  const int index = MonitorIndexOfRect(*rect, flags);
  return index < 0 ? nullptr : MonitorHandle(index);
}

HMONITOR Desktop::MonitorFromPoint(POINT point, DWORD flags) {
  Record("MonitorFromPoint", nullptr, {point.x, point.y, static_cast<long long>(flags)});
  // The one-pixel rectangle at the point: the monitor that holds it, if any.
  const long long right = static_cast<long long>(point.x) + 1;
  const long long bottom = static_cast<long long>(point.y) + 1;
  // Right and bottom edges are exclusive: x 1919 is the last column of a monitor ending at 1920.
  // At the largest LONG the clamp leaves the rectangle empty, and the flags decide.
  const RECT pixel{
      point.x, point.y,
      static_cast<LONG>(std::min<long long>(right, std::numeric_limits<LONG>::max())),
      static_cast<LONG>(std::min<long long>(bottom, std::numeric_limits<LONG>::max()))};
  const int index = MonitorIndexOfRect(pixel, flags);
  return index < 0 ? nullptr : MonitorHandle(index);
}

BOOL Desktop::GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  Record("GetMonitorInfoW", nullptr,
         {static_cast<long long>(reinterpret_cast<std::uintptr_t>(monitor))});
  const int index = MonitorIndexOfHandle(monitor);
  // The caller sets cbSize beforehand to say which of the two structures it passed; the cast to
  // MONITORINFOEXW below relies on it.
  if (index < 0 || info == nullptr ||
      (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW))) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  const MonitorView m = MonitorAt(index);
  info->rcMonitor = m.rect;
  info->rcWork = m.work;
  info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
  if (info->cbSize == sizeof(MONITORINFOEXW)) {
    auto* ex = static_cast<MONITORINFOEXW*>(info);
    const std::string device = R"(\\.\DISPLAY)" + std::to_string(index + 1);
    // Clearing the whole array also supplies the NUL, which the copy does not write.
    std::fill(std::begin(ex->szDevice), std::end(ex->szDevice), WCHAR{0});
    std::copy(device.begin(), device.end(), ex->szDevice);
  }
  return TRUE;
}

BOOL Desktop::EnumDisplayMonitors(HDC /*dc*/, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) {
  Record("EnumDisplayMonitors", nullptr, {});
  if (proc == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  // The count first: a callback may add or clear monitors.
  const int count = MonitorCount();
  // The second test ends the walk if a callback has cleared monitors, since MonitorAt needs an
  // index still in the list. Monitors added meanwhile are not visited.
  for (int i = 0; i < count && i < MonitorCount(); ++i) {
    RECT r = MonitorAt(i).rect;
    if (clip != nullptr) {
      const RECT c{std::max(r.left, clip->left), std::max(r.top, clip->top),
                   std::min(r.right, clip->right), std::min(r.bottom, clip->bottom)};
      if (c.right <= c.left || c.bottom <= c.top) continue;
      r = c;
    }
    // The callback gets a copy of the rectangle, already cut to the clip. Its FALSE only stops the
    // walk; the call still returns TRUE.
    if (proc(MonitorHandle(i), nullptr, &r, data) == FALSE) break;
  }
  return TRUE;
}

HRESULT Desktop::GetDpiForMonitor(HMONITOR monitor, MonitorDpiType type, UINT* dpiX, UINT* dpiY) {
  Record("GetDpiForMonitor", nullptr, {static_cast<long long>(type)});
  const int index = MonitorIndexOfHandle(monitor);
  // The type is checked for range but does not affect the answer. Failure is reported in the
  // HRESULT alone, and the last error stays as it was.
  if (index < 0 || dpiX == nullptr || dpiY == nullptr || type < kEffectiveDpi || type > kRawDpi) {
    return E_INVALIDARG;
  }
  const SIZE dpi = MonitorAt(index).dpi;
  *dpiX = static_cast<UINT>(dpi.cx);
  *dpiY = static_cast<UINT>(dpi.cy);
  return S_OK;
}

// To be called once the window is in its new place: the rectangle tells which resolution it had,
// and SendDpiChanged compares that with its present one and sends nothing if they are equal.
void Desktop::AnnounceMonitorDpi(HWND hwnd, const RECT& oldMonitorRect) {
  SendDpiChanged(hwnd, MonitorAt(MonitorIndexOfRect(oldMonitorRect, MONITOR_DEFAULTTONEAREST)).dpi);
}

bool Desktop::UserMove(HWND hwnd, POINT topLeft) {
  Window* w = Find(hwnd);
  // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared; a window
  // with just a border cannot be dragged.
  if (w == nullptr || IsChild(*w) || (w->style & WS_CAPTION) != WS_CAPTION ||
      (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) != 0) {
    return false;
  }
  const long long width = static_cast<long long>(w->rect.right) - w->rect.left;
  const long long height = static_cast<long long>(w->rect.bottom) - w->rect.top;
  // From here on a handler may destroy the window, so w is not used again and each later step
  // looks the handle up first.
  Deliver(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  // The WM_MOVING handler may change this rectangle through the pointer. Only its left and top are
  // used afterwards, so the window keeps its size in this move.
  RECT moving = RectAt(topLeft.x, topLeft.y, width, height);
  if (Find(hwnd) != nullptr) Deliver(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&moving));
  if (Find(hwnd) != nullptr) {
    Position(hwnd, nullptr, moving.left, moving.top, 0, 0,
             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (Find(hwnd) != nullptr) Deliver(hwnd, WM_EXITSIZEMOVE, 0, 0);
  return true;
}

}  // namespace ampliform::os::sim
