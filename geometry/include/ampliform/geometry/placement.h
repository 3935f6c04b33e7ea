// Sizing and placing the form on the primary screen: at one of nine
// positions, inside the usable screen size, clear of a top or left taskbar,
// and under desktop composition with the visible frame against the edges.
#pragma once

#include <ampliform/geometry/form_position.h>
#include <ampliform/geometry/frame_metrics.h>
#include <ampliform/geometry/taskbar.h>
#include <ampliform/os/win32_types.h>

namespace ampliform {

// A wanted size pair (FormWidth/FormHeight) takes effect only when both of
// its values are above 0.
constexpr bool SizePairIsSet(int width, int height) noexcept {
  return width > 0 && height > 0;
}

// The top-left corner for a window of outer size W x H placed at pos.
//   UW, UH  usable screen width and height; E, T  taskbar edge and rectangle;
//   R       the window's current rectangle; insets  its invisible borders;
//   composition  whether desktop composition is on.
// The current position is first pulled back where the window would reach
// past UW x UH (rpDefault and ordinals outside 1..9 keep that position).
// With composition and both inset totals above 0 the position puts the
// visible frame against the screen edges and is not clamped (it may be
// negative); otherwise the plain grid is used and the result is clamped at
// 0. Either way a top or left taskbar then pushes the form clear of itself.
// Divisions truncate toward zero; sums saturate instead of overflowing.
POINT ComputePlacement(TResizeFormPos pos, int W, int H, int UW, int UH, TaskbarEdge E,
                       const RECT& T, const RECT& R, const FrameInsets& insets,
                       bool composition) noexcept;

// Moves and sizes the form to width x height at pos in one MoveWindow call.
// A maximised form is left alone. Measures the taskbar and the window's
// frame afresh.
void PlaceForm(HWND form, TResizeFormPos pos, bool validTaskbar, int width, int height);

// The size for the first showing: formWidth x formHeight when both are set,
// otherwise the size of the window rectangle (window is not read then), in
// either case cut to the usable size UW x UH.
SIZE ComputeInitialSize(int formWidth, int formHeight, const RECT& window, int UW, int UH) noexcept;

// The first showing of the form: sizes it from formWidth/formHeight (or keeps
// its size) fitted to the usable screen, then places it at pos.
void InitialPlacement(HWND form, TResizeFormPos pos, bool validTaskbar, int formWidth,
                      int formHeight);

// Places the form again at pos keeping its current outer size, as a change
// of FormPos at run time does. The usable size does not cut the size here.
void PlaceAtCurrentSize(HWND form, TResizeFormPos pos, bool validTaskbar);

}  // namespace ampliform
