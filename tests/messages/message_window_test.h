// The fixture of the message-sequence suite: the backend the run chose
// (desktop_test.h), one registered top-level window class whose procedure is
// DefWindowProcW, and windows held for the test's duration, made and
// destroyed through the OS layer so the same test runs on both backends.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "desktop_test.h"
#include <ampliform/os/os.h>

namespace ampliform::testing {

// Destroys the window when the holder goes, unless it is gone already.
struct WindowDestroyer {
  void operator()(HWND hwnd) const {
    if (os::IsWindow(hwnd) != FALSE) os::DestroyWindow(hwnd);
  }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

// A window class registered for a scope.
class RegisteredClass {
 public:
  RegisteredClass(const std::string& name, WNDPROC proc);
  ~RegisteredClass();
  RegisteredClass(const RegisteredClass&) = delete;
  RegisteredClass& operator=(const RegisteredClass&) = delete;

  [[nodiscard]] LPCWSTR Name() const { return name_.c_str(); }
  [[nodiscard]] bool Registered() const { return atom_ != 0; }

 private:
  os::WString name_;
  ATOM atom_;
};

class MessageWindowTest : public DesktopTest {
 protected:
  // A window of the fixture's class at `rect` (screen coordinates), the
  // queue drained after its creation.
  UniqueWindow Create(DWORD style, RECT rect);
  // A visible WS_OVERLAPPEDWINDOW at `rect`, shown with SW_SHOWNORMAL.
  UniqueWindow CreateShownFrame(RECT rect);

  RegisteredClass frameClass_{"AmpliformMessageTestFrame", &PlainProc};

 private:
  static LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

// The window rectangle's size, and the client area's.
inline LONG Width(const RECT& r) {
  return r.right - r.left;
}
inline LONG Height(const RECT& r) {
  return r.bottom - r.top;
}
SIZE ClientSize(HWND hwnd);

// RECT as "(l, t, r, b)" for failure messages and traces.
std::string Describe(const RECT& r);

// True when AMPLIFORM_TRACE is set: the tests then print what the backend
// under them sent.
void Trace(const std::string& line);

}  // namespace ampliform::testing
