#include <ampliform/geometry/taskbar.h>

#include <cstring>

#include <ampliform/geometry/saturating_int.h>
#include <ampliform/os/os.h>

namespace ampliform {

TaskbarEdge TaskbarEdgeFromShell(UINT uEdge) noexcept {
  switch (uEdge) {
    case ABE_TOP:
      return teTop;
    case ABE_LEFT:
      return teLeft;
    case ABE_RIGHT:
      return teRight;
    case ABE_BOTTOM:
      return teBottom;
    default:
      return teNone;
  }
}

TaskbarInfo ComputeTaskbarInfo(int screenW, int screenH, UINT state, APPBARDATA reported,
                               bool validTaskbar) noexcept {
  TaskbarInfo info{screenW, screenH, teNone, reported};
  RECT& rc = info.bar.rc;

  // The shell may report a rectangle that reaches past the screen (a few
  // pixels of frame off each end); only the part on the screen counts.
  if (rc.top < 0) rc.top = 0;
  if (rc.left < 0) rc.left = 0;
  if (rc.right > screenW) rc.right = screenW;
  if (rc.bottom > screenH) rc.bottom = screenH;

  info.edge = TaskbarEdgeFromShell(reported.uEdge);

  // An auto-hidden taskbar takes no room: collapse it onto its screen edge
  // so that every caller sees a thickness of 0.
  if ((state & ABS_AUTOHIDE) != 0) {
    switch (info.edge) {
      case teTop:
        rc.bottom = rc.top;
        break;
      case teLeft:
        rc.right = rc.left;
        break;
      case teRight:
        rc.left = rc.right;
        break;
      case teBottom:
        rc.top = rc.bottom;
        break;
      case teNone:
        break;
    }
  }

  if (validTaskbar) {
    if (info.edge == teLeft || info.edge == teRight) {
      info.usableWidth = saturating::Sub(info.usableWidth, saturating::Width(rc));
    } else if (info.edge == teTop || info.edge == teBottom) {
      info.usableHeight = saturating::Sub(info.usableHeight, saturating::Height(rc));
    }
  }
  return info;
}

TaskbarInfo GetTaskbarInfo(bool validTaskbar) {
  APPBARDATA bar;
  std::memset(&bar, 0, sizeof bar);
  const int screenW = os::GetSystemMetrics(SM_CXSCREEN);
  const int screenH = os::GetSystemMetrics(SM_CYSCREEN);
  bar.cbSize = sizeof(APPBARDATA);
  // The state query comes first; only its ABS_AUTOHIDE bit is used.
  const auto state = static_cast<UINT>(os::SHAppBarMessage(ABM_GETSTATE, &bar));
  os::SHAppBarMessage(ABM_GETTASKBARPOS, &bar);
  return ComputeTaskbarInfo(screenW, screenH, state, bar, validTaskbar);
}

}  // namespace ampliform
