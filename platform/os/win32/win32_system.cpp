// The rest of the real backend: screen and device context (user32), fonts
// and text measurement (gdi32), the taskbar (shell32), the Desktop Window
// Manager (bound on first use), locale, strings, errors and modules
// (kernel32), and the OS version.
#include <utility>

#include "win32/os_version.h"
#include "win32/win32_backend.h"
#include "win32/win32_refuse.h"

namespace ampliform::os::win32 {

// Forwards the backend's device context, font, text, locale and error calls to the system
// functions of the same name. Where a null pointer is refused, RefuseNull sets the last error and
// the system is not called. The DWM calls go through dwm_ instead, and the version test through
// QueryOsVersion. Constructing the backend loads no DLL; each binding waits for its first call.
RealBackend::RealBackend() = default;

RealBackend::RealBackend(std::wstring dwmLibrary, std::wstring dpiLibrary,
                         std::wstring monitorDpiLibrary)
    : dwm_(std::move(dwmLibrary)),
      dpi_(std::move(dpiLibrary)),
      monitorDpi_(std::move(monitorDpiLibrary)) {}

int RealBackend::GetSystemMetrics(int index) {
  // The leading :: is needed here and in the other forwarders: without it the name would find this
  // member and recurse.
  return ::GetSystemMetrics(index);
}
HDC RealBackend::GetDC(HWND hwnd) {
  return ::GetDC(hwnd);
}
int RealBackend::ReleaseDC(HWND hwnd, HDC dc) {
  return ::ReleaseDC(hwnd, dc);
}

int RealBackend::GetDeviceCaps(HDC dc, int index) {
  return ::GetDeviceCaps(dc, index);
}

HFONT RealBackend::CreateFontIndirectW(const LOGFONTW* logFont) {
  if (logFont == nullptr) return RefuseNull<HFONT>(nullptr);
  return ::CreateFontIndirectW(logFont);
}

BOOL RealBackend::DeleteObject(HGDIOBJ object) {
  return ::DeleteObject(object);
}

int RealBackend::GetObjectW(HANDLE object, int size, LPVOID buffer) {
  // Not checked for null, since GetObjectW takes a null buffer as a request for the size needed.
  return ::GetObjectW(object, size, buffer);
}

HGDIOBJ RealBackend::GetStockObject(int index) {
  return ::GetStockObject(index);
}

HGDIOBJ RealBackend::SelectObject(HDC dc, HGDIOBJ object) {
  return ::SelectObject(dc, object);
}

BOOL RealBackend::GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
  // A null text passes when length is 0, as nothing is read from it.
  if (size == nullptr || (text == nullptr && length > 0)) return RefuseNull<BOOL>(FALSE);
  return ::GetTextExtentPoint32W(dc, text, length, size);
}

BOOL RealBackend::GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
  if (metrics == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::GetTextMetricsW(dc, metrics);
}

UINT_PTR RealBackend::SHAppBarMessage(DWORD message, PAPPBARDATA data) {
  if (data == nullptr) return RefuseNull<UINT_PTR>(0);
  return ::SHAppBarMessage(message, data);
}

HRESULT RealBackend::DwmIsCompositionEnabled(BOOL* enabled) {
  // The binding does the null check, returning E_INVALIDARG without setting the last error.
  return dwm_.IsCompositionEnabled(enabled);
}

HRESULT RealBackend::DwmGetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size) {
  return dwm_.GetWindowAttribute(hwnd, attribute, value, size);
}

int RealBackend::GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int size) {
  // A null buffer with size 0 is let through: it asks for the length needed.
  if (data == nullptr && size > 0) return RefuseNull<int>(0);
  return ::GetLocaleInfoA(locale, type, data, size);
}

int RealBackend::lstrcmpA(LPCSTR a, LPCSTR b) {
  return ::lstrcmpA(a, b);
}
DWORD RealBackend::GetLastError() {
  return ::GetLastError();
}
void RealBackend::SetLastError(DWORD error) {
  ::SetLastError(error);
}

HINSTANCE RealBackend::GetModuleHandleW(LPCWSTR moduleName) {
  return ::GetModuleHandleW(moduleName);
}

DWORD RealBackend::GetCurrentThreadId() {
  return ::GetCurrentThreadId();
}

bool RealBackend::CheckWin32Version(int major, int minor) {
  const auto version = QueryOsVersion();
  // The version is queried afresh on each call. On 10.0 a request for 6.1 holds, because the major
  // numbers differ and the minor ones are not compared.
  return version.has_value() && VersionAtLeast(*version, major, minor);
}

}  // namespace ampliform::os::win32
