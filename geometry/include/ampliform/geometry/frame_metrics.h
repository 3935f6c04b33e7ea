// The invisible borders that desktop composition adds around a window's
// visible frame.
#pragma once

#include <ampliform/geometry/composition.h>
#include <ampliform/os/win32_types.h>

namespace ampliform {

// Between the window rectangle (GetWindowRect) and the visible frame (the
// extended frame bounds):
//   offset.x = frame.left - window.left, offset.y = frame.top - window.top;
//   total.x  = window width - frame width (left and right borders together);
//   total.y  = window height - frame height (top and bottom together).
// All four are 0 when there are no invisible borders.
struct FrameInsets {
  POINT offset;
  POINT total;
};

// The insets of a window rectangle around its visible frame; all 0 when the
// two rectangles are equal.
FrameInsets ComputeFrameInsets(const RECT& window, const RECT& frame) noexcept;

// Reads the window rectangle of a window (its result) and, when
// CompositionEnabled() is TRUE, its visible frame, setting insets from the two
// (all 0 without composition). A failed frame query counts as no invisible
// borders: the insets stay 0, which callers treat as a plain window.
RECT GetFrameBorders(HWND window, FrameInsets& insets);

}  // namespace ampliform
