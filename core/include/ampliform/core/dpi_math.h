// The arithmetic of resolution changes: converting a value from the
// resolution it was captured at to another, always from the capture, the
// window size a change gives, and the resolution a font's size is bound to.
//
// Pure functions and value types; no platform calls.
#pragma once

#include <climits>

#include <ampliform/core/scaling_math.h>

namespace ampliform::core {

// value, captured at fromDpi, at toDpi: DivideRounded(value, fromDpi / toDpi),
// the load-time correction's rule. The value itself when the two are equal,
// so that coming back to the resolution of the capture is exact, and when
// either is 0 (unknown: nothing to convert by).
constexpr int ConvertForDpi(int value, int fromDpi, int toDpi) noexcept {
  if (fromDpi == toDpi || fromDpi == 0 || toDpi == 0) {
    return value;
  }
  return DivideRounded(value, ResolutionFactor(fromDpi, toDpi));
}

// A value that follows the resolution: the value as captured, the resolution
// it was captured at (0 until it is captured), and the value last handed out
// for it. Every conversion starts from the capture, so any number of changes
// gives back exactly the first value at the first resolution.
struct DpiAnchor {
  int value = 0;
  int dpi = 0;
  int last = 0;
};

// The anchor of a value captured at the form's load: designed as `designed`
// at designDpi and shown as `shown` at runDpi after the load's correction.
// Where the two resolutions are equal the shown value is the capture (the
// correction still rounds it, and a change back must give what was shown).
constexpr DpiAnchor AnchorAtLoad(int designed, int shown, int designDpi, int runDpi) noexcept {
  if (designDpi == 0 || designDpi == runDpi) {
    return DpiAnchor{shown, designDpi == 0 ? runDpi : designDpi, shown};
  }
  return DpiAnchor{designed, designDpi, shown};
}

// The value of `anchor` at toDpi. `live` is the value as it stands at
// liveDpi: when it is not the one last handed out, someone set it since (or
// nothing was captured yet), and it becomes the capture.
constexpr int FollowDpi(DpiAnchor& anchor, int live, int liveDpi, int toDpi) noexcept {
  if (anchor.dpi == 0 || live != anchor.last) {
    anchor.value = live;
    anchor.dpi = liveDpi;
  }
  anchor.last = ConvertForDpi(anchor.value, anchor.dpi, toDpi);
  return anchor.last;
}

// A window's outer size in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const WindowSize&) const noexcept = default;
};

// size × toDpi / fromDpi to the nearest pixel, halves up, computed exactly in
// 64 bits: the linear scaling by which Windows suggests a window's size with
// WM_DPICHANGED, so that a change from the capture gives what the system
// suggests. The size itself when the two resolutions are equal or either is
// not above 0; a negative size is taken as 0, and the result saturates at
// INT_MAX.
constexpr int ScaleWindowExtent(int size, int fromDpi, int toDpi) noexcept {
  if (size <= 0) {
    return 0;
  }
  if (fromDpi == toDpi || fromDpi <= 0 || toDpi <= 0) {
    return size;
  }
  const long long scaled = (2LL * size * toDpi + fromDpi) / (2LL * fromDpi);
  return scaled > INT_MAX ? INT_MAX : static_cast<int>(scaled);
}

// The form's window size kept at the resolution it was captured at, as the
// bases are: every change of resolution converts from the capture, so a form
// that comes back to that resolution comes back to exactly the captured size,
// whatever the system clamped it to in between and however many changes it
// went through. `last` is the size the last change left the window at (what
// was asked for, or the system's clamp of it).
struct WindowSizeAnchor {
  WindowSize captured;
  int dpiX = 0;  // the resolutions of the capture; 0 until one is made
  int dpiY = 0;
  WindowSize last;
};

// The window size for a change to (toX, toY), the window being `live` at
// (liveX, liveY). A live size other than the one the last change left means
// that something else sized the form since (the user, the application, the
// system for another reason): that size, at that resolution, is the new
// capture. Sizes that a change gives are not: a clamp made for a change is
// undone by the next change.
constexpr WindowSize WindowSizeForDpi(WindowSizeAnchor& anchor, WindowSize live, int liveX,
                                      int liveY, int toX, int toY) noexcept {
  if (anchor.dpiX <= 0 || anchor.dpiY <= 0 || live != anchor.last) {
    anchor.captured = live;
    anchor.dpiX = liveX;
    anchor.dpiY = liveY;
  }
  return WindowSize{ScaleWindowExtent(anchor.captured.width, anchor.dpiX, toX),
                    ScaleWindowExtent(anchor.captured.height, anchor.dpiY, toY)};
}

// Records the size a change left the window at, so that the next change does
// not take it for a new start.
constexpr void SettleWindowSize(WindowSizeAnchor& anchor, WindowSize actual) noexcept {
  anchor.last = actual;
}

// The resolution a font is bound to (at which its size becomes pixels) while
// its form runs at runDpi. captureDpi is the resolution its size was first
// captured at: the design resolution for a form read from a file, the
// running one for a control made at run time.
//  * Where bounds follow the resolution, the binding is captureDpi: a size
//    corrected by run / design then makes text exactly as much larger as the
//    corrected boxes.
//  * Where they do not (a fixed dialog), sizes are still corrected and boxes
//    are not: the binding is captureDpi × captureDpi / runDpi, rounded, so
//    that text keeps the pixel height its boxes were made for.
// 0 (an unknown resolution) leaves the font bound to the screen.
constexpr int FontBindingDpi(int captureDpi, int runDpi, bool boundsFollow) noexcept {
  if (captureDpi <= 0) {
    return 0;
  }
  if (boundsFollow || runDpi <= 0) {
    return captureDpi;
  }
  return DivideRounded(captureDpi, static_cast<double>(runDpi) / captureDpi);
}

}  // namespace ampliform::core
