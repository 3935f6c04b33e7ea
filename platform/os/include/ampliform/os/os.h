// The OS layer: every operating-system service the system uses, with the
// Win32 names and argument order, behind one interface with two backends.
//
//  * the simulated desktop (platform/os/sim), built on every host;
//  * the real Windows API (platform/os/win32), built on Windows only.
//
// Code above this layer calls the free functions of namespace
// ampliform::os (os::GetWindowRect, os::SendMessageW, ...). Each forwards to
// the backend chosen at run time. On Windows the real backend is the default
// and the simulated one is chosen on request; elsewhere only the simulated
// desktop exists.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os {

// One virtual per operating-system call. A backend implements all of them.
class Backend {
 public:
  virtual ~Backend() = default;

  // A short name for diagnostics: "sim" or "real".
  [[nodiscard]] virtual const char* Name() const = 0;

  // user32: window classes and windows.
  virtual ATOM RegisterClassExW(const WNDCLASSEXW* wc) = 0;
  virtual BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) = 0;
  // What a registered class is: FALSE (ERROR_CLASS_DOES_NOT_EXIST) for a
  // name nobody registered. info->cbSize must be sizeof(WNDCLASSEXW).
  virtual BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* info) = 0;
  virtual HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                               int x, int y, int width, int height, HWND parent, HMENU menu,
                               HINSTANCE instance, LPVOID param) = 0;
  virtual BOOL DestroyWindow(HWND hwnd) = 0;
  virtual BOOL IsWindow(HWND hwnd) = 0;
  virtual HWND GetParent(HWND hwnd) = 0;
  // Every descendant of parent, depth first, each window's children in
  // z-order from the top; stops when proc returns FALSE.
  virtual BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) = 0;
  virtual int GetDlgCtrlID(HWND hwnd) = 0;
  virtual int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) = 0;
  // The thread that created the window (and, when processId is given, its
  // process); 0 for a window that does not exist.
  virtual DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) = 0;
  // A modeless dialog from an in-memory template (DLGTEMPLATE or
  // DLGTEMPLATEEX), its controls and WM_INITDIALOG; nullptr on failure.
  virtual HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate,
                                          HWND parent, DLGPROC dialogProc, LPARAM initParam) = 0;
  // Dialog units to pixels with the dialog's base units.
  virtual BOOL MapDialogRect(HWND dialog, LPRECT rect) = 0;

  // user32: geometry.
  virtual BOOL GetWindowRect(HWND hwnd, LPRECT rect) = 0;
  virtual BOOL GetClientRect(HWND hwnd, LPRECT rect) = 0;
  virtual int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) = 0;
  virtual BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) = 0;
  virtual BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                            UINT flags) = 0;
  virtual HDWP BeginDeferWindowPos(int count) = 0;
  virtual HDWP DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                              UINT flags) = 0;
  virtual BOOL EndDeferWindowPos(HDWP info) = 0;

  // user32: state.
  virtual BOOL ShowWindow(HWND hwnd, int cmdShow) = 0;
  virtual BOOL IsWindowVisible(HWND hwnd) = 0;
  virtual BOOL IsZoomed(HWND hwnd) = 0;
  virtual BOOL IsIconic(HWND hwnd) = 0;
  virtual BOOL LockWindowUpdate(HWND hwnd) = 0;
  virtual BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) = 0;

  // user32: window procedures and messages.
  virtual LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) = 0;
  virtual LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) = 0;
  virtual LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam,
                                  LPARAM lParam) = 0;
  virtual LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) = 0;
  virtual int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) = 0;
  virtual int GetWindowTextLengthW(HWND hwnd) = 0;

  // user32: monitors. GetMonitorInfoW fills a MONITORINFOEXW when cbSize
  // says so.
  virtual HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) = 0;
  virtual HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) = 0;
  virtual HMONITOR MonitorFromPoint(POINT point, DWORD flags) = 0;
  virtual BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) = 0;
  virtual BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) = 0;

  // user32: screen.
  virtual int GetSystemMetrics(int index) = 0;
  virtual HDC GetDC(HWND hwnd) = 0;
  virtual int ReleaseDC(HWND hwnd, HDC dc) = 0;

  // gdi32.
  virtual int GetDeviceCaps(HDC dc, int index) = 0;
  virtual HFONT CreateFontIndirectW(const LOGFONTW* logFont) = 0;
  virtual BOOL DeleteObject(HGDIOBJ object) = 0;
  virtual int GetObjectW(HANDLE object, int size, LPVOID buffer) = 0;
  // One of the system's own objects (SYSTEM_FONT, DEFAULT_GUI_FONT): never
  // to be deleted by whoever asks for it.
  virtual HGDIOBJ GetStockObject(int index) = 0;
  // Selects a font into a device context and returns the font it had (a new
  // context has the stock SYSTEM_FONT); nullptr for an invalid context or
  // object, the context unchanged.
  virtual HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) = 0;
  // The extent of the first `length` characters of text in the context's
  // font: cx the advance widths added up, cy the font's height (tmHeight).
  virtual BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) = 0;
  // The metrics of the context's font.
  virtual BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) = 0;

  // shell32.
  virtual UINT_PTR SHAppBarMessage(DWORD message, PAPPBARDATA data) = 0;

  // dwmapi (bound on first use by the real backend).
  virtual HRESULT DwmIsCompositionEnabled(BOOL* enabled) = 0;
  virtual HRESULT DwmGetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size) = 0;

  // kernel32.
  virtual int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int size) = 0;
  virtual int lstrcmpA(LPCSTR a, LPCSTR b) = 0;
  virtual DWORD GetLastError() = 0;
  virtual void SetLastError(DWORD error) = 0;
  virtual HINSTANCE GetModuleHandleW(LPCWSTR moduleName) = 0;
  virtual DWORD GetCurrentThreadId() = 0;

  // Run-time library: true when the OS version is major.minor or later.
  virtual bool CheckWin32Version(int major, int minor) = 0;

  // user32: resolution and DPI awareness (bound on first use by the real
  // backend, with a fallback where the system predates them).
  virtual UINT GetDpiForWindow(HWND hwnd) = 0;
  virtual UINT GetDpiForSystem() = 0;
  // shcore: a monitor's resolution (bound on first use by the real backend;
  // where the system lacks it, the screen's LOGPIXELSX/Y and S_OK).
  virtual HRESULT GetDpiForMonitor(HMONITOR monitor, MonitorDpiType type, UINT* dpiX,
                                   UINT* dpiY) = 0;
  virtual BOOL SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT value) = 0;
  // The process's DPI awareness as one of the five DPI_AWARENESS_CONTEXT_*
  // values. Not a call of its own on Windows: the system hands out handles
  // of its own, which only AreDpiAwarenessContextsEqual tells apart, so the
  // backend makes the comparison once for every caller.
  virtual DPI_AWARENESS_CONTEXT GetProcessDpiAwarenessContext() = 0;
};

// The backend in force. Never null: the first call without a chosen backend
// picks the default (the real one on Windows, the simulated desktop elsewhere).
Backend& Current();

// Installs a backend for the whole process and returns the previous one; the
// caller keeps ownership. nullptr goes back to the default backend.
Backend* SetBackend(Backend* backend);

// True when this build carries the real Windows backend.
bool HasRealBackend();

// Makes a new real backend (nullptr where none is built).
std::unique_ptr<Backend> MakeRealBackend();

// Installs a backend for a scope and puts the previous one back at its end.
class ScopedBackend {
 public:
  explicit ScopedBackend(Backend& backend) : previous_(SetBackend(&backend)) {}
  ~ScopedBackend() { SetBackend(previous_); }
  ScopedBackend(const ScopedBackend&) = delete;
  ScopedBackend& operator=(const ScopedBackend&) = delete;

 private:
  Backend* previous_;
};

// The free functions, Win32 names and argument order, forwarding to Current().
inline ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  return Current().RegisterClassExW(wc);
}
inline BOOL UnregisterClassW(LPCWSTR c, HINSTANCE i) {
  return Current().UnregisterClassW(c, i);
}
inline BOOL GetClassInfoExW(HINSTANCE i, LPCWSTR c, WNDCLASSEXW* info) {
  return Current().GetClassInfoExW(i, c, info);
}
inline HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param) {
  return Current().CreateWindowExW(exStyle, className, windowName, style, x, y, width, height,
                                   parent, menu, instance, param);
}
inline BOOL DestroyWindow(HWND h) {
  return Current().DestroyWindow(h);
}
inline BOOL IsWindow(HWND h) {
  return Current().IsWindow(h);
}
inline HWND GetParent(HWND h) {
  return Current().GetParent(h);
}
inline BOOL GetWindowRect(HWND h, LPRECT r) {
  return Current().GetWindowRect(h, r);
}
inline BOOL GetClientRect(HWND h, LPRECT r) {
  return Current().GetClientRect(h, r);
}
inline int MapWindowPoints(HWND from, HWND to, LPPOINT p, UINT n) {
  return Current().MapWindowPoints(from, to, p, n);
}
inline BOOL MoveWindow(HWND h, int x, int y, int w, int hgt, BOOL repaint) {
  return Current().MoveWindow(h, x, y, w, hgt, repaint);
}
inline BOOL SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags) {
  return Current().SetWindowPos(h, after, x, y, cx, cy, flags);
}
inline HDWP BeginDeferWindowPos(int n) {
  return Current().BeginDeferWindowPos(n);
}
inline HDWP DeferWindowPos(HDWP d, HWND h, HWND after, int x, int y, int cx, int cy, UINT f) {
  return Current().DeferWindowPos(d, h, after, x, y, cx, cy, f);
}
inline BOOL EndDeferWindowPos(HDWP d) {
  return Current().EndDeferWindowPos(d);
}
inline BOOL ShowWindow(HWND h, int cmd) {
  return Current().ShowWindow(h, cmd);
}
inline BOOL IsWindowVisible(HWND h) {
  return Current().IsWindowVisible(h);
}
inline BOOL IsZoomed(HWND h) {
  return Current().IsZoomed(h);
}
inline BOOL IsIconic(HWND h) {
  return Current().IsIconic(h);
}
inline BOOL LockWindowUpdate(HWND h) {
  return Current().LockWindowUpdate(h);
}
inline BOOL RedrawWindow(HWND h, const RECT* r, HRGN rgn, UINT flags) {
  return Current().RedrawWindow(h, r, rgn, flags);
}
inline LONG_PTR GetWindowLongPtrW(HWND h, int i) {
  return Current().GetWindowLongPtrW(h, i);
}
inline LONG_PTR SetWindowLongPtrW(HWND h, int i, LONG_PTR v) {
  return Current().SetWindowLongPtrW(h, i, v);
}
inline LRESULT CallWindowProcW(WNDPROC p, HWND h, UINT m, WPARAM w, LPARAM l) {
  return Current().CallWindowProcW(p, h, m, w, l);
}
inline LRESULT DefWindowProcW(HWND h, UINT m, WPARAM w, LPARAM l) {
  return Current().DefWindowProcW(h, m, w, l);
}
inline LRESULT SendMessageW(HWND h, UINT m, WPARAM w, LPARAM l) {
  return Current().SendMessageW(h, m, w, l);
}
inline BOOL SetWindowTextW(HWND h, LPCWSTR t) {
  return Current().SetWindowTextW(h, t);
}
inline int GetWindowTextW(HWND h, LPWSTR b, int n) {
  return Current().GetWindowTextW(h, b, n);
}
inline int GetWindowTextLengthW(HWND h) {
  return Current().GetWindowTextLengthW(h);
}
inline int GetSystemMetrics(int i) {
  return Current().GetSystemMetrics(i);
}
inline HDC GetDC(HWND h) {
  return Current().GetDC(h);
}
inline int ReleaseDC(HWND h, HDC dc) {
  return Current().ReleaseDC(h, dc);
}
inline int GetDeviceCaps(HDC dc, int i) {
  return Current().GetDeviceCaps(dc, i);
}
inline HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  return Current().CreateFontIndirectW(lf);
}
inline BOOL DeleteObject(HGDIOBJ o) {
  return Current().DeleteObject(o);
}
inline HGDIOBJ GetStockObject(int i) {
  return Current().GetStockObject(i);
}
inline int GetObjectW(HANDLE o, int n, LPVOID b) {
  return Current().GetObjectW(o, n, b);
}
inline HGDIOBJ SelectObject(HDC dc, HGDIOBJ o) {
  return Current().SelectObject(dc, o);
}
inline BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
  return Current().GetTextExtentPoint32W(dc, text, length, size);
}
inline BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
  return Current().GetTextMetricsW(dc, metrics);
}
inline UINT_PTR SHAppBarMessage(DWORD m, PAPPBARDATA d) {
  return Current().SHAppBarMessage(m, d);
}
inline HRESULT DwmIsCompositionEnabled(BOOL* e) {
  return Current().DwmIsCompositionEnabled(e);
}
inline HRESULT DwmGetWindowAttribute(HWND h, DWORD a, PVOID v, DWORD n) {
  return Current().DwmGetWindowAttribute(h, a, v, n);
}
inline int GetLocaleInfoA(LCID l, LCTYPE t, LPSTR d, int n) {
  return Current().GetLocaleInfoA(l, t, d, n);
}
inline int lstrcmpA(LPCSTR a, LPCSTR b) {
  return Current().lstrcmpA(a, b);
}
inline DWORD GetLastError() {
  return Current().GetLastError();
}
inline void SetLastError(DWORD e) {
  Current().SetLastError(e);
}
inline DWORD GetCurrentThreadId() {
  return Current().GetCurrentThreadId();
}
inline HINSTANCE GetModuleHandleW(LPCWSTR n) {
  return Current().GetModuleHandleW(n);
}
inline bool CheckWin32Version(int major, int minor) {
  return Current().CheckWin32Version(major, minor);
}
inline UINT GetDpiForWindow(HWND h) {
  return Current().GetDpiForWindow(h);
}
inline UINT GetDpiForSystem() {
  return Current().GetDpiForSystem();
}
inline HRESULT GetDpiForMonitor(HMONITOR m, MonitorDpiType t, UINT* x, UINT* y) {
  return Current().GetDpiForMonitor(m, t, x, y);
}
inline BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) {
  return Current().EnumChildWindows(parent, proc, data);
}
inline int GetDlgCtrlID(HWND h) {
  return Current().GetDlgCtrlID(h);
}
inline DWORD GetWindowThreadProcessId(HWND h, LPDWORD processId) {
  return Current().GetWindowThreadProcessId(h, processId);
}
inline HWND CreateDialogIndirectParamW(HINSTANCE i, LPCDLGTEMPLATEW t, HWND parent, DLGPROC proc,
                                       LPARAM init) {
  return Current().CreateDialogIndirectParamW(i, t, parent, proc, init);
}
inline BOOL MapDialogRect(HWND dialog, LPRECT r) {
  return Current().MapDialogRect(dialog, r);
}
inline int GetClassNameW(HWND h, LPWSTR buffer, int maxCount) {
  return Current().GetClassNameW(h, buffer, maxCount);
}
inline HMONITOR MonitorFromWindow(HWND h, DWORD flags) {
  return Current().MonitorFromWindow(h, flags);
}
inline HMONITOR MonitorFromRect(LPCRECT r, DWORD flags) {
  return Current().MonitorFromRect(r, flags);
}
inline HMONITOR MonitorFromPoint(POINT p, DWORD flags) {
  return Current().MonitorFromPoint(p, flags);
}
inline BOOL GetMonitorInfoW(HMONITOR m, LPMONITORINFO info) {
  return Current().GetMonitorInfoW(m, info);
}
inline BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) {
  return Current().EnumDisplayMonitors(dc, clip, proc, data);
}
inline BOOL SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT c) {
  return Current().SetProcessDpiAwarenessContext(c);
}
inline DPI_AWARENESS_CONTEXT GetProcessDpiAwarenessContext() {
  return Current().GetProcessDpiAwarenessContext();
}

// True when the process follows the resolution of each monitor (per-monitor
// awareness, v1 or v2): its windows then hear WM_DPICHANGED.
bool IsPerMonitorDpiAware();

// For an application that cannot declare its DPI awareness in a manifest:
// makes the process per-monitor v2 aware, or per-monitor aware where the
// system knows no v2, before its first window. Returns whether the process
// is per-monitor aware afterwards, also when a manifest or an earlier call
// made it so (the system then refuses to change it).
bool DeclarePerMonitorDpiAwareness();

// Pure rectangle helpers with the user32 semantics; no backend needed.
inline BOOL EqualRect(const RECT* a, const RECT* b) {
  if (a == nullptr || b == nullptr) return FALSE;
  return (a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom)
             ? TRUE
             : FALSE;
}
inline BOOL OffsetRect(LPRECT r, int dx, int dy) {
  if (r == nullptr) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

// Text at the Windows boundary is UTF-16; inside the system it is UTF-8.
using WString = std::basic_string<WCHAR>;
WString Utf8ToWide(std::string_view text);
std::string WideToUtf8(const WCHAR* wide);
std::string WideToUtf8(const WString& wide);

}  // namespace ampliform::os

AMPLIFORM_PUBLIC_END
