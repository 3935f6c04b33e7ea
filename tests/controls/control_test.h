// The fixture of the controls suite: the backend the run chose
// (desktop_test.h), a shown top-level frame to hold the controls, and
// helpers to make controls and fonts through the OS layer, so that every
// test runs on the simulated desktop and on real windows alike.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "desktop_test.h"
#include <ampliform/os/control_types.h>
#include <ampliform/os/os.h>

namespace ampliform::testing {

struct ControlDestroyer {
  void operator()(HWND hwnd) const {
    if (os::IsWindow(hwnd) != FALSE) os::DestroyWindow(hwnd);
  }
};
using UniqueControl = std::unique_ptr<std::remove_pointer_t<HWND>, ControlDestroyer>;

struct FontDeleter {
  void operator()(HFONT font) const { os::DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

class ControlTest : public DesktopTest {
 protected:
  ControlTest();
  ~ControlTest() override;

  // A child of the frame (or of parent) of the class, at rect in its
  // parent's client area.
  UniqueControl Make(const char16_t* className, DWORD style, RECT rect, DWORD exStyle = 0,
                     HWND parent = nullptr, const char16_t* text = u"");
  // A font of the face with that lfHeight, FW_NORMAL.
  static UniqueFont MakeFont(LONG lfHeight, const char16_t* face = u"MS Shell Dlg");
  // The tmHeight and the metrics of a font as the screen measures it.
  static TEXTMETRICW Metrics(HGDIOBJ font);
  static void SetFont(HWND hwnd, HFONT font);
  // The window's rectangle in its parent's client area.
  static RECT PlaceOf(HWND hwnd);
  static LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return os::SendMessageW(hwnd, msg, wParam, lParam);
  }
  template <class T>
  static LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, T* data) {
    return os::SendMessageW(hwnd, msg, wParam, reinterpret_cast<LPARAM>(data));
  }
  static std::string ClassNameOf(HWND hwnd);
  static std::string TextOf(HWND hwnd);

  [[nodiscard]] HWND Frame() const { return frame_; }

 private:
  static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  os::WString className_;
  ATOM atom_ = 0;
  HWND frame_ = nullptr;
};

inline LONG Width(const RECT& r) {
  return r.right - r.left;
}
inline LONG Height(const RECT& r) {
  return r.bottom - r.top;
}
std::string Describe(const RECT& r);
// Prints the line when AMPLIFORM_TRACE is set: what the backend measured.
void Trace(const std::string& line);

}  // namespace ampliform::testing
