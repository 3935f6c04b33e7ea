#include <ampliform/geometry/frame_metrics.h>

#include <ampliform/geometry/saturating_int.h>
#include <ampliform/os/os.h>

namespace ampliform {

FrameInsets ComputeFrameInsets(const RECT& window, const RECT& frame) noexcept {
  FrameInsets insets{{0, 0}, {0, 0}};
  if (os::EqualRect(&window, &frame)) return insets;
  insets.offset.x = saturating::Sub(frame.left, window.left);
  insets.offset.y = saturating::Sub(frame.top, window.top);
  insets.total.x = saturating::Sub(saturating::Width(window), saturating::Width(frame));
  insets.total.y = saturating::Sub(saturating::Height(window), saturating::Height(frame));
  return insets;
}

RECT GetFrameBorders(HWND window, FrameInsets& insets) {
  insets = FrameInsets{{0, 0}, {0, 0}};
  // Zeroed first so that a failed query (bad handle) leaves a defined empty
  // rectangle rather than garbage.
  RECT rect{0, 0, 0, 0};
  os::GetWindowRect(window, &rect);
  if (!CompositionEnabled()) return rect;

  RECT frame = rect;
  const HRESULT hr = os::DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame,
                                               static_cast<DWORD>(sizeof(RECT)));
  // The query writes nothing when it fails; the frame is then unknown and the
  // window is measured as if it had no invisible borders.
  if (hr < 0) return rect;
  insets = ComputeFrameInsets(rect, frame);
  return rect;
}

}  // namespace ampliform
