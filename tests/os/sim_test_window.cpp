// Test helpers for the simulated desktop.
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

// Hands every message on unchanged, so windows of this class show the default handling alone and
// any difference in a test comes from what the test adds.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

void SimWindowTest::SetUp() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &PlainProc;
  wc.cbWndExtra = 16;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = className_.c_str();
  // A zero atom means the class was not registered. The assertion leaves only this function, so a
  // derived SetUp that calls it still runs its next lines.
  ASSERT_NE(os::RegisterClassExW(&wc), 0);
}

// The bounds are edges, while CreateWindowExW takes a size: {100, 100, 900, 700} makes a window of
// 800 x 600.
HWND SimWindowTest::MakeTopLevel(DWORD style, RECT bounds, DWORD exStyle) {
  return os::CreateWindowExW(exStyle, className_.c_str(), nullptr, style, bounds.left, bounds.top,
                             bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr,
                             nullptr, os::GetModuleHandleW(nullptr), nullptr);
}

HWND SimWindowTest::MakeChild(HWND parent, RECT bounds, DWORD style, DWORD exStyle) {
  return os::CreateWindowExW(exStyle, className_.c_str(), nullptr, style, bounds.left, bounds.top,
                             bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                             nullptr, os::GetModuleHandleW(nullptr), nullptr);
}

// The pointer goes in before the procedure, because Proc looks itself up through GWLP_USERDATA on
// its first message. The window has room for one such pointer, so it carries one TestSubclass at a
// time.
TestSubclass::TestSubclass(HWND hwnd, Handler handler)
    : hwnd_(hwnd), handler_(std::move(handler)), previous_(nullptr) {
  os::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  previous_ = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

TestSubclass::~TestSubclass() {
  // A test may destroy its window first; then there is nothing left to restore.
  if (os::IsWindow(hwnd_) == FALSE) return;
  os::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  os::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
}

LRESULT CALLBACK TestSubclass::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TestSubclass*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  if (std::optional<LRESULT> result = self->handler_(hwnd, msg, wParam, lParam)) return *result;
  return os::CallWindowProcW(self->previous_, hwnd, msg, wParam, lParam);
}

}  // namespace ampliform::os::simtest
