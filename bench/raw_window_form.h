// A window that the class library did not make, for the real-window
// benchmarks of Attach: a top-level window of an application class with N
// system child windows, made through the OS layer as a Win32 program makes
// them, on the current (real) backend. It holds the same windows, at the same
// design bounds and in the same font, as RealForm's form: a child dialog
// holding three buttons, then buttons, edits and labels in rotation on
// RealForm's grid, so that a pass moves them as RealForm's pass moves its own.
#pragma once

#include <vector>

#include <ampliform/ampliform.h>
#include <ampliform/classlib/os_handles.h>

namespace ampliform::bench {

// Where a child window is and the height of the font it shows.
struct ShownWindow {
  int left, top, width, height;  // the parent's client coordinates
  int fontHeight;                // LOGFONT height; 0 for a window that reports no font
};

class RawWindowForm {
 public:
  // Builds the window, hidden, with a client of the design size and n child
  // windows in all (the dialog and its buttons included).
  explicit RawWindowForm(int n);
  RawWindowForm(const RawWindowForm&) = delete;
  RawWindowForm& operator=(const RawWindowForm&) = delete;

  [[nodiscard]] HWND Window() const { return window_.Get(); }
  // One SetWindowPos that gives the window a client of width x height (the
  // WM_SIZE it sends is what runs an attached component's pass).
  void SetClientSize(int width, int height) const;
  // Every child window as shown now, in RealForm's order: the dialog, its
  // buttons, then the others in creation order.
  [[nodiscard]] std::vector<ShownWindow> Shown() const;

 private:
  // The application's window class, registered for the window's life.
  class WindowClass {
   public:
    WindowClass();
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
  };

  WindowClass class_;
  vcl::FontHandle font_;      // outlives the windows that show it
  vcl::WindowHandle window_;  // destroys the children with it
  std::vector<HWND> children_;
  int frameWidth_ = 0, frameHeight_ = 0;  // window size minus client size
};

}  // namespace ampliform::bench
