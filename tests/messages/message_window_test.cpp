// The fixture of the message-sequence suite.
#include "message_window_test.h"

#include <cstdio>
#include <cstdlib>

#include "message_recorder.h"

namespace ampliform::testing {

RegisteredClass::RegisteredClass(const std::string& name, WNDPROC proc)
    : name_(os::Utf8ToWide(name)), atom_(0) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = name_.c_str();
  atom_ = os::RegisterClassExW(&wc);
}

RegisteredClass::~RegisteredClass() {
  if (atom_ != 0) os::UnregisterClassW(name_.c_str(), os::GetModuleHandleW(nullptr));
}

LRESULT CALLBACK MessageWindowTest::PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

UniqueWindow MessageWindowTest::Create(DWORD style, RECT rect) {
  const os::WString title = os::Utf8ToWide("Ampliform test");
  UniqueWindow window(os::CreateWindowExW(0, frameClass_.Name(), title.c_str(), style, rect.left,
                                          rect.top, Width(rect), Height(rect), nullptr, nullptr,
                                          os::GetModuleHandleW(nullptr), nullptr));
  PumpMessages();
  return window;
}

UniqueWindow MessageWindowTest::CreateShownFrame(RECT rect) {
  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, rect);
  if (window) {
    os::ShowWindow(window.get(), SW_SHOWNORMAL);
    PumpMessages();
  }
  return window;
}

SIZE ClientSize(HWND hwnd) {
  RECT client{};
  os::GetClientRect(hwnd, &client);
  return {client.right, client.bottom};
}

std::string Describe(const RECT& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%ld, %ld, %ld, %ld)", static_cast<long>(r.left),
                static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
  return text;
}

void Trace(const std::string& line) {
  const char* value = std::getenv("AMPLIFORM_TRACE");
  if (value != nullptr && *value != '\0' && *value != '0') {
    std::printf("[  trace   ] %s\n", line.c_str());
  }
}

}  // namespace ampliform::testing
