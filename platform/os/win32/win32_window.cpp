// The user32 part of the real backend: classes, windows, geometry, state,
// window procedures and messages. Each method is the API call of its name.
#include "win32/win32_backend.h"
#include "win32/win32_refuse.h"

namespace ampliform::os::win32 {

ATOM RealBackend::RegisterClassExW(const WNDCLASSEXW* wc) {
  if (wc == nullptr) return RefuseNull<ATOM>(0);
  return ::RegisterClassExW(wc);
}

BOOL RealBackend::UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
  return ::UnregisterClassW(className, instance);
}

BOOL RealBackend::GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* info) {
  if (info == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::GetClassInfoExW(instance, className, info);
}

HWND RealBackend::CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                                  int x, int y, int width, int height, HWND parent, HMENU menu,
                                  HINSTANCE instance, LPVOID param) {
  return ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent, menu,
                           instance, param);
}

BOOL RealBackend::DestroyWindow(HWND hwnd) {
  return ::DestroyWindow(hwnd);
}
BOOL RealBackend::IsWindow(HWND hwnd) {
  return ::IsWindow(hwnd);
}
HWND RealBackend::GetParent(HWND hwnd) {
  return ::GetParent(hwnd);
}

BOOL RealBackend::EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) {
  if (proc == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::EnumChildWindows(parent, proc, data);
}

int RealBackend::GetDlgCtrlID(HWND hwnd) {
  return ::GetDlgCtrlID(hwnd);
}

int RealBackend::GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (buffer == nullptr) return RefuseNull<int>(0);
  return ::GetClassNameW(hwnd, buffer, maxCount);
}

DWORD RealBackend::GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  return ::GetWindowThreadProcessId(hwnd, processId);
}

HWND RealBackend::CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate,
                                             HWND parent, DLGPROC dialogProc, LPARAM initParam) {
  if (dialogTemplate == nullptr) return RefuseNull<HWND>(nullptr);
  return ::CreateDialogIndirectParamW(instance, dialogTemplate, parent, dialogProc, initParam);
}

BOOL RealBackend::MapDialogRect(HWND dialog, LPRECT rect) {
  if (rect == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::MapDialogRect(dialog, rect);
}

BOOL RealBackend::GetWindowRect(HWND hwnd, LPRECT rect) {
  if (rect == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::GetWindowRect(hwnd, rect);
}

BOOL RealBackend::GetClientRect(HWND hwnd, LPRECT rect) {
  if (rect == nullptr) return RefuseNull<BOOL>(FALSE);
  return ::GetClientRect(hwnd, rect);
}

int RealBackend::MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  if (points == nullptr && count != 0) return RefuseNull<int>(0);
  return ::MapWindowPoints(from, to, points, count);
}

BOOL RealBackend::MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return ::MoveWindow(hwnd, x, y, width, height, repaint);
}

BOOL RealBackend::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                               UINT flags) {
  return ::SetWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
}

HDWP RealBackend::BeginDeferWindowPos(int count) {
  return ::BeginDeferWindowPos(count);
}

HDWP RealBackend::DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx,
                                 int cy, UINT flags) {
  return ::DeferWindowPos(info, hwnd, insertAfter, x, y, cx, cy, flags);
}

BOOL RealBackend::EndDeferWindowPos(HDWP info) {
  return ::EndDeferWindowPos(info);
}

BOOL RealBackend::ShowWindow(HWND hwnd, int cmdShow) {
  return ::ShowWindow(hwnd, cmdShow);
}
BOOL RealBackend::IsWindowVisible(HWND hwnd) {
  return ::IsWindowVisible(hwnd);
}
BOOL RealBackend::IsZoomed(HWND hwnd) {
  return ::IsZoomed(hwnd);
}
BOOL RealBackend::IsIconic(HWND hwnd) {
  return ::IsIconic(hwnd);
}
BOOL RealBackend::LockWindowUpdate(HWND hwnd) {
  return ::LockWindowUpdate(hwnd);
}

BOOL RealBackend::RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) {
  return ::RedrawWindow(hwnd, update, region, flags);
}

LONG_PTR RealBackend::GetWindowLongPtrW(HWND hwnd, int index) {
  return ::GetWindowLongPtrW(hwnd, index);
}

LONG_PTR RealBackend::SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  return ::SetWindowLongPtrW(hwnd, index, value);
}

LRESULT RealBackend::CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam,
                                     LPARAM lParam) {
  return ::CallWindowProcW(proc, hwnd, msg, wParam, lParam);
}

LRESULT RealBackend::DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT RealBackend::SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(hwnd, msg, wParam, lParam);
}

BOOL RealBackend::SetWindowTextW(HWND hwnd, LPCWSTR text) {
  return ::SetWindowTextW(hwnd, text);
}

int RealBackend::GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (buffer == nullptr && maxCount > 0) return RefuseNull<int>(0);
  return ::GetWindowTextW(hwnd, buffer, maxCount);
}

int RealBackend::GetWindowTextLengthW(HWND hwnd) {
  return ::GetWindowTextLengthW(hwnd);
}

}  // namespace ampliform::os::win32
