// Test scaffolding for the real Windows backend: RAII holders for windows,
// classes, fonts and device contexts, and a fixture that installs a
// RealBackend for the test and registers a plain top-level window class.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "message_recorder.h"
#include <ampliform/os/os.h>
#include "win32/win32_backend.h"

namespace ampliform::os::win32::testing {

// Destroys the window when the holder goes, unless it is already gone.
struct WindowDestroyer {
  void operator()(HWND hwnd) const {
    if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// The screen's device context for a scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(os::GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_ != nullptr) os::ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// A window class registered for a scope, with DefWindowProcW as procedure
// unless told otherwise.
class RegisteredClass {
 public:
  explicit RegisteredClass(std::wstring name, WNDPROC proc = &DefaultProc);
  ~RegisteredClass();
  RegisteredClass(const RegisteredClass&) = delete;
  RegisteredClass& operator=(const RegisteredClass&) = delete;

  [[nodiscard]] LPCWSTR Name() const { return name_.c_str(); }
  [[nodiscard]] ATOM Atom() const { return atom_; }

  static LRESULT CALLBACK DefaultProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  std::wstring name_;
  ATOM atom_;
};

// Processes the queued messages of this thread (message_recorder.h): the
// X11 driver of Wine posts the consequences of some window changes instead
// of sending them, so a step is finished only once the queue is empty.
using ::ampliform::testing::PumpMessages;

// Every test runs on a fresh RealBackend installed as the OS layer backend,
// with one registered top-level class.
class RealWindowTest : public ::testing::Test {
 protected:
  // A window of the fixture's class; top-level windows are placed at `rect`
  // (screen coordinates), children relative to the parent's client area.
  UniqueWindow Create(DWORD style, DWORD exStyle, RECT rect, HWND parent = nullptr);

  // A visible WS_OVERLAPPEDWINDOW at a known place, messages pumped.
  UniqueWindow CreateShownFrame(RECT rect = {100, 100, 740, 580});

  RealBackend backend;
  ScopedBackend scope{backend};
  RegisteredClass frameClass{L"AmpliformWin32TestFrame"};
};

// The window rectangle's size.
inline LONG Width(const RECT& r) {
  return r.right - r.left;
}
inline LONG Height(const RECT& r) {
  return r.bottom - r.top;
}

// RECT as "(l, t, r, b)" for failure messages and traces.
std::string Describe(const RECT& r);

// True under Wine (its ntdll exports wine_get_version). Where Wine reports a
// different error code than Windows, tests name both, fenced by this.
bool RunningUnderWine();

// A 32-bit value (an HRESULT) as "0x80004001".
std::string Hex(HRESULT value);

// True when AMPLIFORM_TRACE is set: tests then print what the system under
// them reported (frame thicknesses, message sequences, shell answers).
bool TraceEnabled();
void Trace(const std::string& line);

}  // namespace ampliform::os::win32::testing
