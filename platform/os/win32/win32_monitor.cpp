// Monitors on the real backend: user32's five monitor calls, and shcore's
// GetDpiForMonitor where the system has it (Windows 8.1 and later), the
// screen's resolution where it does not.
#include "win32/win32_backend.h"
#include "win32/win32_refuse.h"

namespace ampliform::os::win32 {

HMONITOR RealBackend::MonitorFromWindow(HWND hwnd, DWORD flags) {
  return ::MonitorFromWindow(hwnd, flags);
}

HMONITOR RealBackend::MonitorFromRect(LPCRECT rect, DWORD flags) {
  if (rect == nullptr) return RefuseNull<HMONITOR>(nullptr);
  return ::MonitorFromRect(rect, flags);
}

HMONITOR RealBackend::MonitorFromPoint(POINT point, DWORD flags) {
  return ::MonitorFromPoint(point, flags);
}

BOOL RealBackend::GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  if (info == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::GetMonitorInfoW(monitor, info);
}

BOOL RealBackend::EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) {
  if (proc == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::EnumDisplayMonitors(dc, clip, proc, data);
}

// Before Windows 8.1 a system has one resolution for every monitor: the
// screen's LOGPIXELSX and LOGPIXELSY (96 when the screen has no device
// context). The monitor and the type are checked as Windows' entry point
// checks them (Wine's gives a null monitor the screen's resolution).
HRESULT RealBackend::GetDpiForMonitor(HMONITOR monitor, MonitorDpiType type, UINT* dpiX,
                                      UINT* dpiY) {
  if (dpiX == nullptr || dpiY == nullptr) return RefuseNull<HRESULT>(E_INVALIDARG);
  const int kind = static_cast<int>(type);
  if (const auto result = monitorDpi_.DpiForMonitor(monitor, kind, dpiX, dpiY)) return *result;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (kind < kEffectiveDpi || kind > kRawDpi || ::GetMonitorInfoW(monitor, &info) == FALSE) {
    return E_INVALIDARG;
  }
  UINT x = USER_DEFAULT_SCREEN_DPI;
  UINT y = USER_DEFAULT_SCREEN_DPI;
  if (const HDC dc = ::GetDC(nullptr); dc != nullptr) {
    const int logX = ::GetDeviceCaps(dc, LOGPIXELSX);
    const int logY = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(nullptr, dc);
    if (logX > 0) x = static_cast<UINT>(logX);
    if (logY > 0) y = static_cast<UINT>(logY);
  }
  *dpiX = x;
  *dpiY = y;
  return S_OK;
}

}  // namespace ampliform::os::win32
