// Small RAII owners of operating-system handles, released through the OS
// layer.
#pragma once

#include <utility>

#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// A GDI font object, deleted with os::DeleteObject.
class FontHandle {
 public:
  FontHandle() = default;
  explicit FontHandle(HFONT font) : font_(font) {}
  FontHandle(FontHandle&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}
  FontHandle& operator=(FontHandle&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.font_, nullptr));
    return *this;
  }
  FontHandle(const FontHandle&) = delete;
  FontHandle& operator=(const FontHandle&) = delete;
  ~FontHandle() { Reset(); }

  [[nodiscard]] HFONT Get() const { return font_; }
  void Reset(HFONT font = nullptr) {
    const HFONT old = std::exchange(font_, font);
    if (old != nullptr) os::DeleteObject(old);
  }

 private:
  HFONT font_ = nullptr;
};

// A window, destroyed with os::DestroyWindow unless it was released (because
// it has been destroyed already).
class WindowHandle {
 public:
  WindowHandle() = default;
  explicit WindowHandle(HWND hwnd) : hwnd_(hwnd) {}
  WindowHandle(const WindowHandle&) = delete;
  WindowHandle& operator=(const WindowHandle&) = delete;
  ~WindowHandle() { Reset(); }

  [[nodiscard]] HWND Get() const { return hwnd_; }
  // Forgets the window without destroying it.
  HWND Release() { return std::exchange(hwnd_, nullptr); }
  // The handle is cleared before the window is destroyed, so the messages of
  // the destruction already see no window.
  void Reset(HWND hwnd = nullptr) {
    const HWND old = std::exchange(hwnd_, hwnd);
    if (old != nullptr) os::DestroyWindow(old);
  }

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
