// The real Windows backend of the OS layer: every call goes to the Windows
// API of the same name (user32, gdi32, shell32, kernel32); the two Desktop
// Window Manager entry points, the user32 ones for the resolution and DPI
// awareness (Windows 10 1607 and later) and shcore's GetDpiForMonitor
// (Windows 8.1 and later) are bound on first use.
//
// Apart from those bindings the backend keeps no state and adds no
// behaviour, with two exceptions: a null pointer where the API would write
// its result (GetWindowRect's RECT, SHAppBarMessage's record, ...) is refused
// up front with the call's failure value and ERROR_INVALID_PARAMETER, so bad
// input never reaches a part of the system that may fault on it; and where a
// DPI entry point is missing the call falls back on what older systems have
// (see the declarations below).
#pragma once

#include <string>

#include <ampliform/os/os.h>
#include "win32/control_libraries.h"
#include "win32/dpi_binding.h"
#include "win32/dwm_binding.h"
#include "win32/monitor_dpi_binding.h"

namespace ampliform::os::win32 {

class RealBackend final : public Backend {
 public:
  // Binds dwmapi.dll on the first Desktop Window Manager call, user32.dll's
  // DPI entry points on the first call of one of them, and shcore.dll on the
  // first GetDpiForMonitor.
  RealBackend();
  // Binds `dwmLibrary` (and `dpiLibrary`, `monitorDpiLibrary`) instead: other
  // names exercise a system without them.
  explicit RealBackend(std::wstring dwmLibrary, std::wstring dpiLibrary = L"user32.dll",
                       std::wstring monitorDpiLibrary = L"shcore.dll");

  [[nodiscard]] const char* Name() const override { return "real"; }

  // The Desktop Window Manager binding, to see whether it has been tried.
  [[nodiscard]] const DwmBinding& Dwm() const { return dwm_; }
  // The common controls and rich edits, loaded with the backend.
  [[nodiscard]] const ControlLibraries& Controls() const { return controls_; }
  // The DPI binding, likewise.
  [[nodiscard]] const DpiBinding& Dpi() const { return dpi_; }
  // The GetDpiForMonitor binding, likewise.
  [[nodiscard]] const MonitorDpiBinding& MonitorDpi() const { return monitorDpi_; }

  ATOM RegisterClassExW(const WNDCLASSEXW* wc) override;
  BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) override;
  BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* info) override;
  HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                       int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                       LPVOID param) override;
  BOOL DestroyWindow(HWND hwnd) override;
  BOOL IsWindow(HWND hwnd) override;
  HWND GetParent(HWND hwnd) override;
  BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) override;
  int GetDlgCtrlID(HWND hwnd) override;
  int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) override;
  DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) override;
  HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                  DLGPROC dialogProc, LPARAM initParam) override;
  BOOL MapDialogRect(HWND dialog, LPRECT rect) override;

  BOOL GetWindowRect(HWND hwnd, LPRECT rect) override;
  BOOL GetClientRect(HWND hwnd, LPRECT rect) override;
  int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) override;
  BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) override;
  BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) override;
  HDWP BeginDeferWindowPos(int count) override;
  HDWP DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                      UINT flags) override;
  BOOL EndDeferWindowPos(HDWP info) override;

  BOOL ShowWindow(HWND hwnd, int cmdShow) override;
  BOOL IsWindowVisible(HWND hwnd) override;
  BOOL IsZoomed(HWND hwnd) override;
  BOOL IsIconic(HWND hwnd) override;
  BOOL LockWindowUpdate(HWND hwnd) override;
  BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) override;

  LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) override;
  LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) override;
  LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) override;
  int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) override;
  int GetWindowTextLengthW(HWND hwnd) override;

  // A null rectangle for MonitorFromRect, MONITORINFO for GetMonitorInfoW or
  // procedure for EnumDisplayMonitors is refused like a null result pointer.
  HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) override;
  HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) override;
  HMONITOR MonitorFromPoint(POINT point, DWORD flags) override;
  BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) override;
  BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) override;

  int GetSystemMetrics(int index) override;
  HDC GetDC(HWND hwnd) override;
  int ReleaseDC(HWND hwnd, HDC dc) override;

  int GetDeviceCaps(HDC dc, int index) override;
  HFONT CreateFontIndirectW(const LOGFONTW* logFont) override;
  BOOL DeleteObject(HGDIOBJ object) override;
  int GetObjectW(HANDLE object, int size, LPVOID buffer) override;
  HGDIOBJ GetStockObject(int index) override;
  // A null SIZE or TEXTMETRICW, or a null text of a positive length, is
  // refused like a null result pointer.
  HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) override;
  BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) override;
  BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) override;

  UINT_PTR SHAppBarMessage(DWORD message, PAPPBARDATA data) override;

  // E_NOTIMPL, outputs untouched, when dwmapi or the entry point is missing.
  HRESULT DwmIsCompositionEnabled(BOOL* enabled) override;
  HRESULT DwmGetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size) override;

  int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int size) override;
  int lstrcmpA(LPCSTR a, LPCSTR b) override;
  DWORD GetLastError() override;
  void SetLastError(DWORD error) override;
  HINSTANCE GetModuleHandleW(LPCWSTR moduleName) override;
  DWORD GetCurrentThreadId() override;

  // Compares with the version RtlGetVersion reports (see os_version.h);
  // false when the version cannot be read.
  bool CheckWin32Version(int major, int minor) override;

  // Without GetDpiForWindow (before Windows 10 1607) a window has the
  // screen's resolution, LOGPIXELSX of its device context; an invalid window
  // gives 0 either way.
  UINT GetDpiForWindow(HWND hwnd) override;
  // The screen's LOGPIXELSX without GetDpiForSystem.
  UINT GetDpiForSystem() override;
  // Null outputs give E_INVALIDARG (and ERROR_INVALID_PARAMETER). Without
  // shcore's entry point (before Windows 8.1) every monitor has the screen's
  // LOGPIXELSX and LOGPIXELSY, whatever the type, and the call S_OK; an
  // unknown monitor or type then gives E_INVALIDARG, as on Windows.
  HRESULT GetDpiForMonitor(HMONITOR monitor, MonitorDpiType type, UINT* dpiX, UINT* dpiY) override;
  // FALSE with ERROR_CALL_NOT_IMPLEMENTED without the entry point.
  BOOL SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT value) override;
  // Without the awareness queries, system aware or unaware as
  // IsProcessDPIAware says (Vista and later know no other kinds).
  DPI_AWARENESS_CONTEXT GetProcessDpiAwarenessContext() override;

 private:
  ControlLibraries controls_;
  DwmBinding dwm_;
  DpiBinding dpi_;
  MonitorDpiBinding monitorDpi_;
};

}  // namespace ampliform::os::win32
