// Size limits of the simulated desktop.
#include <ampliform/os/sim/sim_minmax.h>

#include <algorithm>

namespace ampliform::os::sim {

MINMAXINFO DefaultMinMaxInfo(const RECT& workArea, SIZE screen, const RECT& frame) {
  const LONG bx = frame.left;
  const LONG by = frame.bottom;
  MINMAXINFO info{};
  info.ptMaxSize =
      POINT{(workArea.right - workArea.left) + 2 * bx, (workArea.bottom - workArea.top) + 2 * by};
  info.ptMaxPosition = POINT{workArea.left - bx, workArea.top - by};
  info.ptMinTrackSize = POINT{kMinTrackWidth, kMinTrackHeight};
  info.ptMaxTrackSize =
      POINT{screen.cx + 2 * bx + kMaxTrackSlack, screen.cy + 2 * by + kMaxTrackSlack};
  return info;
}

SIZE ClampToTrackSize(SIZE size, const MINMAXINFO& info) {
  SIZE out = size;
  out.cx = std::min(out.cx, info.ptMaxTrackSize.x);
  out.cy = std::min(out.cy, info.ptMaxTrackSize.y);
  out.cx = std::max(out.cx, info.ptMinTrackSize.x);
  out.cy = std::max(out.cy, info.ptMinTrackSize.y);
  return out;
}

}  // namespace ampliform::os::sim
