// Resolution and DPI awareness on the simulated desktop: the resolution of a
// window and of the system, the process's awareness, and a change of the
// monitor's resolution with its WM_DPICHANGED.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include <ampliform/os/dpi_rect.h>
#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_params.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// The values SetProcessDpiAwarenessContext takes.
bool IsAwarenessContext(DPI_AWARENESS_CONTEXT value) {
  const std::array known{DPI_AWARENESS_CONTEXT_UNAWARE, DPI_AWARENESS_CONTEXT_SYSTEM_AWARE,
                         DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE,
                         DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2,
                         DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED};
  return std::find(known.begin(), known.end(), value) != known.end();
}

}  // namespace

SIZE Desktop::DpiOf(const Window& w) const {
  return MonitorAt(MonitorIndexOfWindow(w)).dpi;
}

UINT Desktop::GetDpiForWindow(HWND hwnd) {
  Record("GetDpiForWindow", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  return static_cast<UINT>(DpiOf(*w).cx);
}

UINT Desktop::GetDpiForSystem() {
  Record("GetDpiForSystem", nullptr, {});
  return static_cast<UINT>(settings_.dpiX);
}

// Once fixed (by the manifest or a first call) the awareness stays, as on
// Windows; an invalid value is refused before that is looked at.
BOOL Desktop::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT value) {
  Record("SetProcessDpiAwarenessContext", nullptr, {ArgOf(value)});
  if (!IsAwarenessContext(value)) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  if (settings_.dpiAwarenessFixed) {
    lastError_ = kErrorAccessDenied;
    return FALSE;
  }
  settings_.dpiAwareness = value;
  settings_.dpiAwarenessFixed = true;
  return TRUE;
}

DPI_AWARENESS_CONTEXT Desktop::GetProcessDpiAwarenessContext() {
  Record("GetProcessDpiAwarenessContext", nullptr, {});
  return settings_.dpiAwareness;
}

void Desktop::SetDeclaredDpiAwareness(DPI_AWARENESS_CONTEXT awareness) {
  if (awareness == nullptr) {
    settings_.dpiAwareness = DPI_AWARENESS_CONTEXT_UNAWARE;
    settings_.dpiAwarenessFixed = false;
    return;
  }
  if (!IsAwarenessContext(awareness)) {
    throw std::invalid_argument("DPI awareness must be one of the DPI_AWARENESS_CONTEXT_* values");
  }
  settings_.dpiAwareness = awareness;
  settings_.dpiAwarenessFixed = true;
}

void Desktop::ChangeDpi(int dpiX, int dpiY) {
  constexpr int kMaxDpi = 0xFFFF;  // what a half of WM_DPICHANGED's wParam holds
  if (dpiX <= 0 || dpiY <= 0 || dpiX > kMaxDpi || dpiY > kMaxDpi) {
    throw std::invalid_argument("resolution must be 1 to 65535");
  }
  // Each window's resolution before the change, read where it is decided.
  struct Due {
    HWND hwnd;
    SIZE oldDpi;
  };
  std::vector<Due> due;
  // Only the windows on the primary monitor see its resolution change.
  for (HWND hwnd : topLevel_) {
    const Window* w = Find(hwnd);
    if (w != nullptr && MonitorIndexOfWindow(*w) == 0) due.push_back(Due{hwnd, DpiOf(*w)});
  }
  settings_.dpiX = dpiX;
  settings_.dpiY = dpiY;
  // A handler may create, destroy or move windows: the list was taken first,
  // and a window destroyed meanwhile is passed over.
  for (const Due& d : due) SendDpiChanged(d.hwnd, d.oldDpi);
}

void Desktop::SendDpiChanged(HWND hwnd, SIZE oldDpi) {
  Window* w = Find(hwnd);
  if (w == nullptr || IsChild(*w) || w->handlingDpiChange) return;
  // A process that is not per-monitor aware hears nothing: Windows stretches
  // its windows itself.
  const DPI_AWARENESS_CONTEXT awareness = settings_.dpiAwareness;
  if (awareness != DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE &&
      awareness != DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) {
    return;
  }
  const SIZE newDpi = DpiOf(*w);
  if (newDpi.cx == oldDpi.cx && newDpi.cy == oldDpi.cy) return;
  RECT suggested = SuggestedDpiRect(w->rect, oldDpi, newDpi);
  // The moves the handler makes do not announce again.
  struct Handling {
    Desktop& desktop;
    HWND hwnd;
    Handling(Desktop& d, HWND h, Window& window) : desktop(d), hwnd(h) {
      window.handlingDpiChange = true;
    }
    ~Handling() {
      if (Window* alive = desktop.Find(hwnd)) alive->handlingDpiChange = false;
    }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
  } const handling(*this, hwnd, *w);
  Deliver(hwnd, WM_DPICHANGED,
          MAKEWPARAM(static_cast<WORD>(newDpi.cx), static_cast<WORD>(newDpi.cy)),
          reinterpret_cast<LPARAM>(&suggested));
}

}  // namespace ampliform::os::sim
