// The desktop options applied to a simulated desktop.
#include "preview_desktop.h"

namespace ampliform::preview {
namespace {

UINT ShellEdge(TaskbarEdge edge) {
  switch (edge) {
    case TaskbarEdge::Top:
      return ABE_TOP;
    case TaskbarEdge::Left:
      return ABE_LEFT;
    case TaskbarEdge::Right:
      return ABE_RIGHT;
    case TaskbarEdge::Bottom:
    case TaskbarEdge::None:
      break;
  }
  return ABE_BOTTOM;
}

}  // namespace

void ConfigureDesktop(os::sim::Desktop& desktop, const DesktopOptions& options) {
  // Nothing in the tool reads the desktop's log of delivered messages, and
  // a long run over many controls would fill memory with it.
  desktop.SetMessageLogging(false);
  desktop.SetScreenSize(options.screen.width, options.screen.height);
  desktop.SetDpi(options.dpiX, options.dpiY);
  if (options.taskbar.edge == TaskbarEdge::None) {
    desktop.SetTaskbarPresent(false);
  } else {
    desktop.SetTaskbar(ShellEdge(options.taskbar.edge), options.taskbar.thickness,
                       options.taskbar.autoHide);
  }
  if (options.composition) {
    const CompositionOption& c = *options.composition;
    desktop.SetComposition(true);
    desktop.SetFrameInsets(c.left, c.top, c.Right(), c.Bottom());
  }
  desktop.SetLocaleName(options.locale);
  // The first --monitor is the screen above; the others are added.
  for (std::size_t i = 1; i < options.monitors.size(); ++i) {
    const MonitorOption& m = options.monitors[i];
    const RECT rect{m.left, m.top, m.left + m.size.width, m.top + m.size.height};
    const Size dpi = m.dpi.value_or(Size{96, 96});
    std::optional<RECT> work;
    if (m.work) work = RECT{m.work->left, m.work->top, m.work->right, m.work->bottom};
    desktop.AddMonitor(rect, dpi.width, dpi.height, work);
  }
}

}  // namespace ampliform::preview
