// Test helpers for the simulated desktop: a fixture with a plain window
// class, and a subclass that runs a test's handler before the previous
// window procedure.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "support/sim_fixture.h"

namespace ampliform::os::simtest {

inline WString W(std::string_view text) {
  return Utf8ToWide(text);
}

inline RECT RectOf(HWND hwnd) {
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  return r;
}

inline RECT ClientOf(HWND hwnd) {
  RECT r{};
  os::GetClientRect(hwnd, &r);
  return r;
}

inline bool SameRect(const RECT& a, const RECT& b) {
  return os::EqualRect(&a, &b) != FALSE;
}

// The class "SimTestWindow", whose procedure is DefWindowProcW itself.
class SimWindowTest : public SimDesktopTest {
 protected:
  void SetUp() override;
  HWND MakeTopLevel(DWORD style = WS_OVERLAPPEDWINDOW, RECT bounds = {100, 100, 900, 700},
                    DWORD exStyle = 0);
  HWND MakeChild(HWND parent, RECT bounds, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);

  WString className_ = W("SimTestWindow");
};

// Installs itself as the window procedure (keeping itself in GWLP_USERDATA)
// and hands each message to the handler; a handler that returns nothing
// passes the message on to the previous procedure with CallWindowProcW.
class TestSubclass {
 public:
  using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
  TestSubclass(HWND hwnd, Handler handler);
  ~TestSubclass();
  TestSubclass(const TestSubclass&) = delete;
  TestSubclass& operator=(const TestSubclass&) = delete;

  [[nodiscard]] WNDPROC Previous() const { return previous_; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_;
  Handler handler_;
  WNDPROC previous_;
};

}  // namespace ampliform::os::simtest
