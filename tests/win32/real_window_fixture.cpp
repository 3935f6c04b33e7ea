/*
 * Registers window classes, opens real windows and formats values for test output. Class and
 * window calls go through the os layer, so a backend must be installed first: the fixture declares
 * its scope before frameClass, and reverse destruction unregisters the class while that backend is
 * still in place. Windows must go before their class, because UnregisterClassW fails while one
 * exists.
 */
#include "real_window_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ampliform::os::win32::testing {

RegisteredClass::RegisteredClass(std::wstring name, WNDPROC proc) : name_(std::move(name)) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = name_.c_str();
  atom_ = os::RegisterClassExW(&wc);
}

RegisteredClass::~RegisteredClass() {
  // A failed registration leaves atom_ at 0, and there is then nothing to unregister.
  if (atom_ != 0) os::UnregisterClassW(name_.c_str(), os::GetModuleHandleW(nullptr));
}

LRESULT CALLBACK RegisteredClass::DefaultProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

UniqueWindow RealWindowTest::Create(DWORD style, DWORD exStyle, RECT rect, HWND parent) {
  // The call takes a size, not a far corner: {100, 100, 740, 580} becomes 640 by 480 at (100,
  // 100).
  UniqueWindow window(os::CreateWindowExW(exStyle, frameClass.Name(), L"Ampliform test", style,
                                          rect.left, rect.top, Width(rect), Height(rect), parent,
                                          nullptr, os::GetModuleHandleW(nullptr), nullptr));
  PumpMessages();
  return window;
}

UniqueWindow RealWindowTest::CreateShownFrame(RECT rect) {
  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, 0, rect);
  if (window) {
    os::ShowWindow(window.get(), SW_SHOWNORMAL);
    PumpMessages();
  }
  return window;
}

std::string Describe(const RECT& r) {
  // Four 32-bit values of up to 11 characters, 8 of punctuation and the terminator need 53.
  char text[96];
  std::snprintf(text, sizeof text, "(%ld, %ld, %ld, %ld)", static_cast<long>(r.left),
                static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
  return text;
}

bool RunningUnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string Hex(HRESULT value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
  return text;
}

bool TraceEnabled() {
  const char* value = std::getenv("AMPLIFORM_TRACE");
  // Only the first character counts: unset, empty, "0" and "01" are off, "1" is on.
  return value != nullptr && *value != '\0' && *value != '0';
}

void Trace(const std::string& line) {
  if (TraceEnabled()) std::printf("[  trace   ] %s\n", line.c_str());
}

}  // namespace ampliform::os::win32::testing
