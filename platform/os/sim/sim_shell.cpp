// Taskbar geometry of the simulated desktop.
#include "sim/sim_shell.h"

#include <algorithm>

namespace ampliform::os::sim {

RECT TaskbarRect(SIZE screen, const TaskbarSettings& taskbar) {
  const LONG w = screen.cx;
  const LONG h = screen.cy;
  const LONG across = std::clamp<LONG>(taskbar.thickness, 0, w);
  const LONG down = std::clamp<LONG>(taskbar.thickness, 0, h);
  switch (taskbar.edge) {
    case ABE_LEFT:
      return RECT{0, 0, across, h};
    case ABE_TOP:
      return RECT{0, 0, w, down};
    case ABE_RIGHT:
      return RECT{w - across, 0, w, h};
    default:
      return RECT{0, h - down, w, h};
  }
}

RECT WorkArea(SIZE screen, const TaskbarSettings& taskbar, bool taskbarPresent) {
  RECT work{0, 0, screen.cx, screen.cy};
  if (!taskbarPresent || taskbar.autoHide) return work;
  const RECT bar = TaskbarRect(screen, taskbar);
  switch (taskbar.edge) {
    case ABE_LEFT:
      work.left = bar.right;
      break;
    case ABE_TOP:
      work.top = bar.bottom;
      break;
    case ABE_RIGHT:
      work.right = bar.left;
      break;
    default:
      work.bottom = bar.top;
      break;
  }
  return work;
}

}  // namespace ampliform::os::sim
