// Window states on the simulated desktop: showing and hiding, maximising,
// minimising and restoring, the update lock, and the user's drag.
#include <algorithm>
#include <climits>

#include <ampliform/os/sim/sim_desktop.h>
#include "sim/sim_params.h"
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// ShowWindow commands past SW_RESTORE.
constexpr int kShowDefault = 10;
constexpr int kForceMinimize = 11;

constexpr UINT kStateChangeFlags =
    SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | kSwpStateChanged;

}  // namespace

BOOL Desktop::ShowWindow(HWND hwnd, int cmdShow) {
  Record("ShowWindow", hwnd, {cmdShow});
  return Show(hwnd, cmdShow);
}

// The result is whether the window was visible before, as on Windows.
BOOL Desktop::Show(HWND hwnd, int cmdShow) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool maximized = (w->style & WS_MAXIMIZE) != 0;
  const bool minimized = (w->style & WS_MINIMIZE) != 0;
  bool show = true;
  bool stateChanged = true;
  switch (cmdShow) {
    case SW_HIDE:
      show = false;
      stateChanged = false;
      break;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
    case kShowDefault:
      if (minimized && w->restoreToMaximized) {
        EnterMaximized(hwnd);
      } else if (minimized || maximized) {
        EnterNormal(hwnd);
      } else {
        stateChanged = false;
      }
      break;
    case SW_SHOWMAXIMIZED:
      stateChanged = !maximized;
      if (stateChanged) EnterMaximized(hwnd);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case kForceMinimize:
      stateChanged = !minimized;
      if (stateChanged) EnterMinimized(hwnd);
      break;
    case SW_SHOW:
    case SW_SHOWNA:
      stateChanged = false;
      break;
    default:
      lastError_ = kErrorInvalidParameter;
      return FALSE;
  }
  w = Find(hwnd);
  if (w == nullptr) return wasVisible ? TRUE : FALSE;
  const bool visibilityChanged = ((w->style & WS_VISIBLE) != 0) != show;
  if (visibilityChanged) ChangeVisibility(hwnd, show);
  // The size and place a top-level window has not heard since its creation
  // come from the first ShowWindow that shows it or changes its state, after
  // the position messages and whether or not anything changed, as on Windows.
  Window* shown = Find(hwnd);
  if (shown != nullptr && show && (visibilityChanged || stateChanged) &&
      shown->sizeMessagesPending) {
    shown->sizeMessagesPending = false;
    ReportSizeAndPlace(hwnd);
  }
  return wasVisible ? TRUE : FALSE;
}

// WM_SHOWWINDOW, then the position change that shows or hides.
void Desktop::ChangeVisibility(HWND hwnd, bool show) {
  Deliver(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (Find(hwnd) == nullptr) return;
  Position(hwnd, nullptr, 0, 0, 0, 0,
           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
               (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// Asks the procedure for the maximised placement and takes it (the track
// sizes still hold it, through DefWindowProcW's WM_WINDOWPOSCHANGING).
void Desktop::EnterMaximized(HWND hwnd) {
  const MINMAXINFO limits = QueryMinMaxInfo(hwnd);
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  // The maximised position is relative to the window's monitor.
  POINT origin{0, 0};
  if (!IsChild(*w)) {
    const RECT monitor = MonitorAt(MonitorIndexOfWindow(*w)).rect;
    origin = POINT{monitor.left, monitor.top};
  }
  w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
  GeometryChanged();
  w->restoreToMaximized = false;
  const auto at = [](LONG base, LONG offset) {
    const long long sum = static_cast<long long>(base) + offset;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  };
  Position(hwnd, nullptr, at(origin.x, limits.ptMaxPosition.x),
           at(origin.y, limits.ptMaxPosition.y), limits.ptMaxSize.x, limits.ptMaxSize.y,
           kStateChangeFlags);
}

// Parks the window off-screen at the iconic size; it remembers whether to
// come back maximised.
void Desktop::EnterMinimized(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  w->restoreToMaximized = (w->style & WS_MAXIMIZE) != 0;
  w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
  GeometryChanged();
  Position(hwnd, nullptr, kIconicLeft, kIconicTop, kIconicWidth, kIconicHeight, kStateChangeFlags);
}

// Back to the normal placement.
void Desktop::EnterNormal(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
  GeometryChanged();
  w->restoreToMaximized = false;
  const RECT r = w->restoreRect;
  Position(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, kStateChangeFlags);
}

BOOL Desktop::IsWindowVisible(HWND hwnd) {
  Record("IsWindowVisible", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  // Visible means the window and every ancestor have WS_VISIBLE.
  for (; w != nullptr; w = w->parent == nullptr ? nullptr : Find(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0) return FALSE;
  }
  return TRUE;
}

BOOL Desktop::IsZoomed(HWND hwnd) {
  Record("IsZoomed", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  return (w->style & WS_MAXIMIZE) != 0 ? TRUE : FALSE;
}

BOOL Desktop::IsIconic(HWND hwnd) {
  Record("IsIconic", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  return (w->style & WS_MINIMIZE) != 0 ? TRUE : FALSE;
}

// One window at a time may hold the lock; a second lock fails while it is
// held (by that window or another), and 0 releases it.
BOOL Desktop::LockWindowUpdate(HWND hwnd) {
  Record("LockWindowUpdate", hwnd, {});
  if (hwnd == nullptr) {
    lockHolder_ = nullptr;
    return TRUE;
  }
  if (Find(hwnd) == nullptr) return FailWindow();
  if (lockHolder_ != nullptr) return FALSE;
  lockHolder_ = hwnd;
  return TRUE;
}

// Nothing is drawn on the simulated desktop; the call is checked and recorded.
BOOL Desktop::RedrawWindow(HWND hwnd, const RECT* /*update*/, HRGN region, UINT flags) {
  Record("RedrawWindow", hwnd, {ArgOf(region), flags});
  if (hwnd != nullptr && Find(hwnd) == nullptr) return FailWindow();
  return TRUE;
}

bool Desktop::UserDrag(HWND hwnd, WPARAM edge, RECT proposed) {
  const Window* w = Find(hwnd);
  if (w == nullptr || edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT ||
      (w->style & WS_THICKFRAME) == 0 || (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) != 0) {
    return false;
  }
  Deliver(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  RECT rect = proposed;
  if (Find(hwnd) != nullptr) Deliver(hwnd, WM_SIZING, edge, reinterpret_cast<LPARAM>(&rect));
  if (const Window* now = Find(hwnd)) {
    // The drag works in screen coordinates; a child is placed in its
    // parent's client coordinates.
    POINT origin{0, 0};
    if (now->parent != nullptr) {
      if (const Window* parent = Find(now->parent)) origin = ClientOriginOnScreen(*parent);
    }
    // In 64 bits: the handler may have made the rectangle anything.
    const auto minus = [](LONG a, LONG b) { return SaturatingAdd(a, -static_cast<long long>(b)); };
    Position(hwnd, nullptr, minus(rect.left, origin.x), minus(rect.top, origin.y),
             minus(rect.right, rect.left), minus(rect.bottom, rect.top),
             SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (Find(hwnd) != nullptr) Deliver(hwnd, WM_EXITSIZEMOVE, 0, 0);
  return true;
}

}  // namespace ampliform::os::sim
