// The screen's device context as a scoped resource, for reading the
// screen's resolution and measuring text; an object selected into a context
// for a scope.
#pragma once

#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

// Qualified calls: on Windows the system headers declare the same names.
namespace ampliform::os {

// GetDC(nullptr) on construction, ReleaseDC when it goes (also when the
// reader throws in between).
class ScreenDC {
 public:
  ScreenDC() : dc_(os::GetDC(nullptr)) {}
  ~ScreenDC() {
    if (dc_ != nullptr) os::ReleaseDC(nullptr, dc_);
  }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;

  [[nodiscard]] HDC Get() const { return dc_; }
  // GetDeviceCaps of the screen (0 when the screen has no device context).
  [[nodiscard]] int Caps(int index) const { return os::GetDeviceCaps(dc_, index); }

 private:
  HDC dc_;
};

// SelectObject on construction, and the context's previous object selected
// back when it goes. Selected() is false when the system refused the
// object (an invalid context or object), and then nothing is put back.
class ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object)
      : dc_(dc), previous_(dc != nullptr ? os::SelectObject(dc, object) : nullptr) {}
  ~ScopedSelection() {
    if (previous_ != nullptr) os::SelectObject(dc_, previous_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

  [[nodiscard]] bool Selected() const { return previous_ != nullptr; }
  [[nodiscard]] HGDIOBJ Previous() const { return previous_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace ampliform::os

AMPLIFORM_PUBLIC_END
