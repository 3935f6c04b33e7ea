// The form's minimum and maximum outer size: trimming the rectangle the user
// drags, the system's maximised size and position, and refitting a maximised
// form into the usable screen. Sums and differences saturate at the int
// limits instead of overflowing (saturating_int.h).
#pragma once

#include <optional>

#include <ampliform/geometry/taskbar.h>
#include <ampliform/os/win32_types.h>

namespace ampliform {

// FormMaxWidth/FormMaxHeight and FormMinWidth/FormMinHeight (outer sizes,
// 0 = not set). A pair limits only when both of its values are above 0.
struct SizeLimits {
  int maxWidth = 0;
  int maxHeight = 0;
  int minWidth = 0;
  int minHeight = 0;

  [[nodiscard]] constexpr bool MaxLimited() const noexcept { return maxWidth > 0 && maxHeight > 0; }
  [[nodiscard]] constexpr bool MinLimited() const noexcept { return minWidth > 0 && minHeight > 0; }
};

// WM_SIZING: trims the proposed rectangle first to the maximum, then to the
// minimum size. Only right and bottom move, whichever edge is dragged; a
// width or height equal to a limit is left alone.
void ClampSizingRect(const SizeLimits& limits, RECT& rect) noexcept;

// WM_GETMINMAXINFO: sets ptMaxSize and ptMaxTrackSize to the maximum (when
// max-limited) or the usable size, cut to the usable size, and, when
// max-limited, ptMaxPosition from the restored window rectangle `window` so
// that maximising keeps the corner where it is, clear of a top or left
// taskbar. ptReserved and ptMinTrackSize are not touched. `window` is needed
// only when max-limited; when it is null then, ptMaxPosition keeps the
// system's value.
void ComputeMinMaxInfo(const SizeLimits& limits, const TaskbarInfo& taskbar, const RECT* window,
                       MINMAXINFO& info) noexcept;

// WM_GETMINMAXINFO handler: measures the taskbar, and the window rectangle
// when max-limited, then edits info as ComputeMinMaxInfo does.
void AdjustMinMaxInfo(const SizeLimits& limits, bool validTaskbar, HWND window, MINMAXINFO& info);

// Where a maximised, max-limited window must move to end inside the usable
// area (the screen when validTaskbar is off), keeping its size; nothing when
// it already fits or the form is not max-limited. Only moves up and left,
// without a clamp at 0.
std::optional<POINT> ComputeRefit(const SizeLimits& limits, bool validTaskbar,
                                  const TaskbarInfo& taskbar, const RECT& window) noexcept;

// After a resize pass: moves a maximised, max-limited window back inside the
// usable area when it overhangs it.
void RefitMaximized(const SizeLimits& limits, bool validTaskbar, HWND window);

}  // namespace ampliform
