#include <ampliform/geometry/placement.h>

#include <cstdint>
#include <optional>

#include <ampliform/geometry/composition.h>
#include <ampliform/geometry/monitor_area.h>
#include <ampliform/geometry/saturating_int.h>
#include <ampliform/os/os.h>

namespace ampliform {
namespace {

// A third of the screen along one axis: left/top, centre/middle, right/bottom.
enum class Third { kStart, kCentre, kEnd };

struct GridCell {
  Third column;
  Third row;
};

// The grid cell of a placing position; none for rpDefault and for any
// ordinal outside 1..9, which keep the (fitted) current position.
std::optional<GridCell> CellOf(TResizeFormPos pos) noexcept {
  const int ordinal = static_cast<int>(pos);
  if (ordinal < rpTopLeft || ordinal > rpBottomRight) return std::nullopt;
  const int index = ordinal - rpTopLeft;
  return GridCell{static_cast<Third>(index % 3), static_cast<Third>(index / 3)};
}

constexpr int Pick(Third third, int start, int centre, int end) noexcept {
  switch (third) {
    case Third::kStart:
      return start;
    case Third::kCentre:
      return centre;
    case Third::kEnd:
      return end;
  }
  return start;
}

}  // namespace

POINT ComputePlacement(TResizeFormPos pos, int W, int H, int UW, int UH, TaskbarEdge E,
                       const RECT& T, const RECT& R, const FrameInsets& insets,
                       bool composition) noexcept {
  using saturating::Sub;

  // Pull the current position inside the usable size.
  int x = R.left;
  int y = R.top;
  if (std::int64_t{x} + W > UW) x = Sub(UW, W);
  if (std::int64_t{y} + H > UH) y = Sub(UH, H);

  const std::optional<GridCell> cell = CellOf(pos);
  const int L = insets.offset.x;
  const int P = insets.offset.y;
  if (composition && insets.total.x > 0 && insets.total.y > 0) {
    // The window is larger than its visible frame by the invisible borders;
    // place the frame, letting the borders hang off the screen. Only the
    // left/top and centre/middle cells subtract the left and top insets; the
    // right and bottom ones use AX and AY as they are.
    if (cell) {
      const int AX = Sub(UW, Sub(W, insets.total.x));
      const int AY = Sub(UH, Sub(H, insets.total.y));
      x = Pick(cell->column, Sub(0, L), Sub(AX / 2, L), AX);
      y = Pick(cell->row, Sub(0, P), Sub(AY / 2, P), AY);
    }
  } else {
    if (cell) {
      const int spareW = Sub(UW, W);
      const int spareH = Sub(UH, H);
      x = Pick(cell->column, 0, spareW / 2, spareW);
      y = Pick(cell->row, 0, spareH / 2, spareH);
    }
    if (x < 0) x = 0;
    if (y < 0) y = 0;
  }

  // The usable size is counted from 0, so a top or left taskbar is only
  // stepped over here, whatever ValidTaskbar says.
  if (E == teTop && y < T.bottom) y = T.bottom;
  if (E == teLeft && x < T.right) x = T.right;
  return POINT{x, y};
}

void PlaceForm(HWND form, TResizeFormPos pos, bool validTaskbar, int width, int height) {
  if (os::IsZoomed(form)) return;
  // On the monitor that holds the form, in its area's coordinates.
  const MonitorArea area = GetMonitorArea(form, validTaskbar);
  const TaskbarInfo& taskbar = area.taskbar;
  FrameInsets insets{};
  const RECT window = ToAreaCoordinates(area, GetFrameBorders(form, insets));
  const POINT at =
      FromAreaCoordinates(area, ComputePlacement(pos, width, height, taskbar.usableWidth,
                                                 taskbar.usableHeight, taskbar.edge, taskbar.bar.rc,
                                                 window, insets, CompositionEnabled() != FALSE));
  os::MoveWindow(form, at.x, at.y, width, height, TRUE);
}

SIZE ComputeInitialSize(int formWidth, int formHeight, const RECT& window, int UW,
                        int UH) noexcept {
  SIZE size{formWidth, formHeight};
  // Only one of the pair set counts as none set: the window keeps its size.
  if (!SizePairIsSet(formWidth, formHeight)) {
    size = SIZE{saturating::Width(window), saturating::Height(window)};
  }
  if (size.cx > UW) size.cx = UW;
  if (size.cy > UH) size.cy = UH;
  return size;
}

void InitialPlacement(HWND form, TResizeFormPos pos, bool validTaskbar, int formWidth,
                      int formHeight) {
  const TaskbarInfo taskbar = GetMonitorArea(form, validTaskbar).taskbar;
  RECT window{0, 0, 0, 0};
  if (!SizePairIsSet(formWidth, formHeight)) os::GetWindowRect(form, &window);
  const SIZE size =
      ComputeInitialSize(formWidth, formHeight, window, taskbar.usableWidth, taskbar.usableHeight);
  PlaceForm(form, pos, validTaskbar, size.cx, size.cy);
}

void PlaceAtCurrentSize(HWND form, TResizeFormPos pos, bool validTaskbar) {
  RECT window{0, 0, 0, 0};
  os::GetWindowRect(form, &window);
  // The current outer size: the rectangle shifted to the origin (OffsetRect by
  // -left, -top) has right = width and bottom = height. Formed with
  // saturation, as OffsetRect would overflow on a rectangle whose width
  // exceeds 2^31 - 1; every other rectangle gives the same values.
  PlaceForm(form, pos, validTaskbar, saturating::Width(window), saturating::Height(window));
}

}  // namespace ampliform
