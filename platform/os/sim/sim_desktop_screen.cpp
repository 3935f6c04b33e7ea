// Screen, shell and Desktop Window Manager services of the simulated
// desktop, and the setters of its settings.
#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_shell.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// GetDeviceCaps indices beyond those win32_types.h declares.
constexpr int kHorzRes = 8;
constexpr int kVertRes = 10;

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(what);
}

// The visible frame: the window rectangle less the invisible borders, never
// turned inside out.
RECT ShrinkBy(const RECT& r, const InvisibleBorders& insets) {
  RECT out{r.left + insets.left, r.top + insets.top, r.right - insets.right,
           r.bottom - insets.bottom};
  out.right = std::max(out.right, out.left);
  out.bottom = std::max(out.bottom, out.top);
  return out;
}

}  // namespace

int Desktop::GetSystemMetrics(int index) {
  Record("GetSystemMetrics", nullptr, {index});
  switch (index) {
    case SM_CXSCREEN:
      return settings_.screen.cx;
    case SM_CYSCREEN:
      return settings_.screen.cy;
    case SM_CMONITORS:
      return MonitorCount();
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CYVIRTUALSCREEN: {
      // The smallest rectangle holding every monitor.
      RECT all = MonitorAt(0).rect;
      for (int i = 1; i < MonitorCount(); ++i) {
        const RECT r = MonitorAt(i).rect;
        all = RECT{std::min(all.left, r.left), std::min(all.top, r.top),
                   std::max(all.right, r.right), std::max(all.bottom, r.bottom)};
      }
      if (index == SM_XVIRTUALSCREEN) return all.left;
      if (index == SM_YVIRTUALSCREEN) return all.top;
      const long long span = index == SM_CXVIRTUALSCREEN
                                 ? static_cast<long long>(all.right) - all.left
                                 : static_cast<long long>(all.bottom) - all.top;
      return static_cast<int>(std::min<long long>(span, INT_MAX));
    }
    default:
      return 0;  // as Windows answers an index it does not know
  }
}

HDC Desktop::GetDC(HWND hwnd) {
  Record("GetDC", hwnd, {});
  if (hwnd != nullptr && Find(hwnd) == nullptr) {
    FailWindow();
    return nullptr;
  }
  const Key key = NewHandle();
  dcs_.emplace(key, hwnd);
  return HandleFrom<HDC>(key);
}

// 1 when the context was obtained for that window and is now released.
int Desktop::ReleaseDC(HWND hwnd, HDC dc) {
  Record("ReleaseDC", hwnd, {ArgOf(dc)});
  const auto it = dcs_.find(KeyOf(dc));
  if (it == dcs_.end() || it->second != hwnd) return 0;
  dcs_.erase(it);
  dcFonts_.erase(KeyOf(dc));
  return 1;
}

int Desktop::GetDeviceCaps(HDC dc, int index) {
  Record("GetDeviceCaps", nullptr, {ArgOf(dc), index});
  if (!dcs_.contains(KeyOf(dc))) return 0;
  switch (index) {
    case LOGPIXELSX:
      return settings_.dpiX;
    case LOGPIXELSY:
      return settings_.dpiY;
    case kHorzRes:
      return settings_.screen.cx;
    case kVertRes:
      return settings_.screen.cy;
    default:
      return 0;
  }
}

// The shell refuses a record whose cbSize is not that of APPBARDATA.
UINT_PTR Desktop::SHAppBarMessage(DWORD message, PAPPBARDATA data) {
  Record("SHAppBarMessage", nullptr, {message});
  if (data == nullptr || data->cbSize != sizeof(APPBARDATA)) return 0;
  const TaskbarReport& report = settings_.taskbarReport;
  if (!report.present) return 0;
  switch (message) {
    case ABM_GETSTATE:
      if (report.state.has_value()) return *report.state;
      // Since Windows 7 the taskbar always reports itself always-on-top.
      return (settings_.taskbar.autoHide ? ABS_AUTOHIDE : 0u) | ABS_ALWAYSONTOP;
    case ABM_GETTASKBARPOS:
      data->uEdge = report.edge.value_or(settings_.taskbar.edge);
      data->rc = report.rect.value_or(TaskbarRect(settings_.screen, settings_.taskbar));
      return TRUE;
    default:
      return 0;
  }
}

HRESULT Desktop::DwmIsCompositionEnabled(BOOL* enabled) {
  Record("DwmIsCompositionEnabled", nullptr, {});
  if (enabled == nullptr) return E_INVALIDARG;
  *enabled = settings_.composition ? TRUE : FALSE;
  return S_OK;
}

// The extended frame bounds: the window rectangle less the invisible borders
// while composition is on (a window's own insets, else the desktop's for a
// top-level window); the window rectangle itself otherwise.
HRESULT Desktop::DwmGetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size) {
  Record("DwmGetWindowAttribute", hwnd, {attribute, size});
  const Window* w = Find(hwnd);
  if (w == nullptr) return E_HANDLE;
  if (attribute != DWMWA_EXTENDED_FRAME_BOUNDS || value == nullptr || size != sizeof(RECT)) {
    return E_INVALIDARG;
  }
  if (settings_.frameBoundsQueryFails) return E_FAIL;
  RECT bounds = ScreenRect(*w);
  if (settings_.composition) {
    if (w->frameInsets.has_value()) {
      bounds = ShrinkBy(bounds, *w->frameInsets);
    } else if (!IsChild(*w)) {
      bounds = ShrinkBy(bounds, settings_.frameInsets);
    }
  }
  std::memcpy(value, &bounds, sizeof bounds);
  return S_OK;
}

void Desktop::SetScreenSize(int width, int height) {
  Require(width > 0 && height > 0, "screen size must be positive");
  settings_.screen = SIZE{width, height};
}

void Desktop::SetDpi(int x, int y) {
  Require(x > 0 && y > 0, "resolution must be positive");
  settings_.dpiX = x;
  settings_.dpiY = y;
}

void Desktop::SetTaskbar(UINT edge, int thickness, bool autoHide) {
  Require(edge == ABE_LEFT || edge == ABE_TOP || edge == ABE_RIGHT || edge == ABE_BOTTOM,
          "taskbar edge must be one of ABE_LEFT, ABE_TOP, ABE_RIGHT, ABE_BOTTOM");
  Require(thickness >= 0, "taskbar thickness must not be negative");
  settings_.taskbar = TaskbarSettings{edge, thickness, autoHide};
}

void Desktop::SetReportedTaskbarEdge(UINT edge) {
  settings_.taskbarReport.edge = edge;
}
void Desktop::SetReportedTaskbarRect(RECT rect) {
  settings_.taskbarReport.rect = rect;
}
void Desktop::SetReportedTaskbarState(UINT state) {
  settings_.taskbarReport.state = state;
}
void Desktop::SetTaskbarPresent(bool present) {
  settings_.taskbarReport.present = present;
}
void Desktop::ClearTaskbarReport() {
  settings_.taskbarReport = TaskbarReport{};
}

void Desktop::SetComposition(bool enabled) {
  settings_.composition = enabled;
}

void Desktop::SetFrameInsets(int left, int top, int right, int bottom) {
  Require(left >= 0 && top >= 0 && right >= 0 && bottom >= 0, "frame insets must not be negative");
  settings_.frameInsets = InvisibleBorders{left, top, right, bottom};
}

bool Desktop::SetWindowFrameInsets(HWND hwnd, int left, int top, int right, int bottom) {
  Require(left >= 0 && top >= 0 && right >= 0 && bottom >= 0, "frame insets must not be negative");
  Window* w = Find(hwnd);
  if (w == nullptr) return false;
  w->frameInsets = InvisibleBorders{left, top, right, bottom};
  return true;
}

bool Desktop::ClearWindowFrameInsets(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return false;
  w->frameInsets.reset();
  return true;
}

void Desktop::SetFrameBoundsQueryFails(bool fails) {
  settings_.frameBoundsQueryFails = fails;
}

void Desktop::SetLocaleName(std::string name) {
  Require(name.find('\0') == std::string::npos, "locale name must not hold a NUL");
  settings_.localeName = std::move(name);
}

void Desktop::SetLocaleQueryFails(bool fails) {
  settings_.localeQueryFails = fails;
}

void Desktop::SetOsVersion(int major, int minor) {
  Require(major >= 0 && minor >= 0, "OS version must not be negative");
  settings_.osMajor = major;
  settings_.osMinor = minor;
}

}  // namespace ampliform::os::sim
