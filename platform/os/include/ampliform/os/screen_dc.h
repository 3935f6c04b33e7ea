// The screen's device context as a scoped resource, for reading the
// screen's resolution.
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

}  // namespace ampliform::os

AMPLIFORM_PUBLIC_END
