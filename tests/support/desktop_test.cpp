#include "desktop_test.h"

namespace ampliform::testing {

DesktopTest::DesktopTest() {
  if (ChosenBackend() == BackendChoice::Real) {
    real_ = os::MakeRealBackend();
    scope_.emplace(*real_);
  } else {
    sim_ = std::make_unique<os::sim::Desktop>();
    scope_.emplace(*sim_);
  }
}

// The previous backend is back before this test's backend goes away.
DesktopTest::~DesktopTest() {
  scope_.reset();
}

RECT DesktopTest::WorkArea() {
  RECT area{0, 0, os::GetSystemMetrics(SM_CXSCREEN), os::GetSystemMetrics(SM_CYSCREEN)};
  APPBARDATA bar{};
  bar.cbSize = sizeof(bar);
  // An auto-hidden taskbar (Wine reports one) leaves the whole screen.
  if ((os::SHAppBarMessage(ABM_GETSTATE, &bar) & ABS_AUTOHIDE) != 0) return area;
  if (os::SHAppBarMessage(ABM_GETTASKBARPOS, &bar) == 0) return area;
  const RECT& t = bar.rc;
  // A bar along one edge takes its thickness off that edge.
  if (t.top <= area.top && t.bottom < area.bottom && t.right - t.left >= area.right - area.left) {
    area.top = t.bottom;
  } else if (t.bottom >= area.bottom && t.top > area.top &&
             t.right - t.left >= area.right - area.left) {
    area.bottom = t.top;
  } else if (t.left <= area.left && t.right < area.right) {
    area.left = t.right;
  } else if (t.right >= area.right && t.left > area.left) {
    area.right = t.left;
  }
  return area;
}

void DesktopTest::Drag(HWND hwnd, WPARAM edge, RECT proposed) {
  if (sim_ != nullptr) {
    sim_->UserDrag(hwnd, edge, proposed);
    return;
  }
  // The modal sizing loop of Windows is not driven here (it needs a mouse);
  // these are the messages it sends the window, in its order.
  os::SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  os::SendMessageW(hwnd, WM_SIZING, edge, reinterpret_cast<LPARAM>(&proposed));
  os::SetWindowPos(hwnd, nullptr, proposed.left, proposed.top, proposed.right - proposed.left,
                   proposed.bottom - proposed.top, SWP_NOZORDER | SWP_NOACTIVATE);
  os::SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace ampliform::testing
