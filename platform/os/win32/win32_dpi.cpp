// The resolution and DPI awareness on the real backend: the user32 entry
// points of Windows 10 where the system has them, what older systems offer
// where it does not.
#include "win32/win32_backend.h"

namespace ampliform::os::win32 {
namespace {

// LOGPIXELSX of the screen: the one resolution of a system without
// per-monitor resolutions (96 when the screen has no device context).
UINT ScreenDpi() {
  const HDC dc = ::GetDC(nullptr);
  if (dc == nullptr) return USER_DEFAULT_SCREEN_DPI;
  const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
  ::ReleaseDC(nullptr, dc);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

UINT RealBackend::GetDpiForWindow(HWND hwnd) {
  if (const auto dpi = dpi_.DpiForWindow(hwnd)) return *dpi;
  if (::IsWindow(hwnd) == FALSE) {
    ::SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return ScreenDpi();
}

UINT RealBackend::GetDpiForSystem() {
  if (const auto dpi = dpi_.DpiForSystem()) return *dpi;
  return ScreenDpi();
}

BOOL RealBackend::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT value) {
  if (const auto done = dpi_.SetProcessAwareness(value)) return *done;
  ::SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return FALSE;
}

DPI_AWARENESS_CONTEXT RealBackend::GetProcessDpiAwarenessContext() {
  if (const auto awareness = dpi_.ProcessAwareness()) return *awareness;
  return ::IsProcessDPIAware() != FALSE ? DPI_AWARENESS_CONTEXT_SYSTEM_AWARE
                                        : DPI_AWARENESS_CONTEXT_UNAWARE;
}

}  // namespace ampliform::os::win32
