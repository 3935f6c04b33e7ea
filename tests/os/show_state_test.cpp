// ShowWindow and the window states: first show, hide, maximise (with the
// MINMAXINFO the procedure returns), minimise and restore.
#include <gtest/gtest.h>

#include "message_sequence.h"
#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using ::ampliform::testing::ExpectedMessage;
using ::ampliform::testing::FromSimLog;
using enum ::ampliform::testing::SequenceFlags;

// The window under test: a hidden WS_OVERLAPPEDWINDOW at (100, 100, 900, 700),
// whose client area is 784 x 561.

// ShowWindow(hwnd, SW_SHOW) the first time: after the position messages
// ShowWindow itself reports the size, then the place, as Windows does.
constexpr ExpectedMessage kFirstShowSeq[] = {
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(784, 561)},
    {WM_MOVE, kLParam, 0, MAKELPARAM(108, 131)},
};

// ShowWindow(hwnd, SW_HIDE).
constexpr ExpectedMessage kHideSeq[] = {
    {WM_SHOWWINDOW, kWParam, FALSE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
};

// ShowWindow(hwnd, SW_SHOW) after a hide: no size messages any more.
constexpr ExpectedMessage kShowAgainSeq[] = {
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
};

// ShowWindow(hwnd, SW_MAXIMIZE) on a shown window whose procedure returns a
// maximised size of 800 x 600 at (50, 60) and the same largest track size.
constexpr ExpectedMessage kMaximizeSeq[] = {
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kLParam, 0, MAKELPARAM(58, 91)},
    {WM_SIZE, kWParam | kLParam, SIZE_MAXIMIZED, MAKELPARAM(784, 561)},
};

// ShowWindow(hwnd, SW_MINIMIZE) on a shown window.
constexpr ExpectedMessage kMinimizeSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kAny},
    {WM_SIZE, kWParam | kLParam, SIZE_MINIMIZED, 0},
};

// ShowWindow(hwnd, SW_RESTORE) on a maximised or minimised window.
constexpr ExpectedMessage kRestoreSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kLParam, 0, MAKELPARAM(108, 131)},
    {WM_SIZE, kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(784, 561)},
};

// ShowWindow(hwnd, SW_SHOWMAXIMIZED) on a hidden window: the state changes
// first, then the window shows (Windows does both in one position change,
// without WM_SHOWWINDOW), and as this is its first show ShowWindow then
// reports the maximised size and the place.
constexpr ExpectedMessage kShowMaximizedSeq[] = {
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kAny},
    {WM_SIZE, kWParam, SIZE_MAXIMIZED},
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam, SIZE_MAXIMIZED},
    {WM_MOVE, kAny},
};

class ShowStateTest : public SimWindowTest {
 protected:
  void SetUp() override {
    SimWindowTest::SetUp();
    form_ = MakeTopLevel(WS_OVERLAPPEDWINDOW, {100, 100, 900, 700});
    ASSERT_NE(form_, nullptr);
    desktop.ClearMessages();
  }
  void ShowFresh() {
    os::ShowWindow(form_, SW_SHOW);
    desktop.ClearMessages();
  }
  HWND form_ = nullptr;
};

// A procedure's answer to WM_GETMINMAXINFO: an 800 x 600 form at (50, 60).
std::optional<LRESULT> CapMaximized(HWND, UINT msg, WPARAM, LPARAM lParam) {
  if (msg == WM_GETMINMAXINFO) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMaxSize = POINT{800, 600};
    info->ptMaxPosition = POINT{50, 60};
    info->ptMaxTrackSize = POINT{800, 600};
  }
  return std::nullopt;
}

TEST_F(ShowStateTest, ShowingAndHiding) {
  EXPECT_FALSE(os::ShowWindow(form_, SW_SHOW));  // was hidden
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kFirstShowSeq);
  desktop.ClearMessages();
  EXPECT_TRUE(os::ShowWindow(form_, SW_SHOW));  // already shown: nothing happens
  EXPECT_TRUE(desktop.Messages().empty());

  EXPECT_TRUE(os::ShowWindow(form_, SW_HIDE));
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kHideSeq);
  EXPECT_FALSE(os::IsWindowVisible(form_));
  desktop.ClearMessages();
  EXPECT_FALSE(os::ShowWindow(form_, SW_SHOWNORMAL));
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kShowAgainSeq);
}

TEST_F(ShowStateTest, AChildIsVisibleOnlyWithItsParent) {
  const HWND child = MakeChild(form_, {0, 0, 10, 10});
  EXPECT_FALSE(os::IsWindowVisible(child));
  os::ShowWindow(form_, SW_SHOW);
  EXPECT_TRUE(os::IsWindowVisible(child));
}

TEST_F(ShowStateTest, MaximizeLandsWhereTheMinMaxInfoSays) {
  ShowFresh();
  TestSubclass cap(form_, &CapMaximized);
  EXPECT_TRUE(os::ShowWindow(form_, SW_MAXIMIZE));
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kMaximizeSeq);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{50, 60, 850, 660}));
  EXPECT_TRUE(os::IsZoomed(form_));
  EXPECT_TRUE(SameRect(*desktop.RestoreRect(form_), RECT{100, 100, 900, 700}));
}

// Windows holds even a maximised window to the largest track size.
TEST_F(ShowStateTest, MaximizedSizeIsHeldToTheTrackSize) {
  ShowFresh();
  TestSubclass cap(form_, [](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_GETMINMAXINFO) {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMaxSize = POINT{1000, 900};
      info->ptMaxPosition = POINT{0, 0};
      info->ptMaxTrackSize = POINT{700, 500};
    }
    return std::nullopt;
  });
  os::ShowWindow(form_, SW_MAXIMIZE);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{0, 0, 700, 500}));
}

// Without a procedure's say, a maximised window fills the work area with
// its side frame hanging off every edge.
TEST_F(ShowStateTest, DefaultMaximizeFillsTheWorkArea) {
  struct Case {
    const char* name;
    UINT edge;
    int thickness;
    bool autoHide;
    DWORD style;
    RECT expected;
  };
  const Case cases[] = {
      {"bottom taskbar", ABE_BOTTOM, 40, false, WS_OVERLAPPEDWINDOW, {-8, -8, 1928, 1048}},
      {"top taskbar", ABE_TOP, 40, false, WS_OVERLAPPEDWINDOW, {-8, 32, 1928, 1088}},
      {"left taskbar", ABE_LEFT, 60, false, WS_OVERLAPPEDWINDOW, {52, -8, 1928, 1088}},
      {"right taskbar", ABE_RIGHT, 60, false, WS_OVERLAPPEDWINDOW, {-8, -8, 1868, 1088}},
      {"auto-hidden taskbar", ABE_BOTTOM, 40, true, WS_OVERLAPPEDWINDOW, {-8, -8, 1928, 1088}},
      {"single border", ABE_BOTTOM, 40, false, WS_CAPTION | WS_SYSMENU, {-3, -3, 1923, 1043}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetTaskbar(c.edge, c.thickness, c.autoHide);
    const HWND hwnd = MakeTopLevel(c.style | WS_VISIBLE, {100, 100, 500, 400});
    os::ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(SameRect(RectOf(hwnd), c.expected));
  }
}

TEST_F(ShowStateTest, MinimizeParksTheWindowWithNoClientArea) {
  ShowFresh();
  os::ShowWindow(form_, SW_MINIMIZE);
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kMinimizeSeq);
  EXPECT_TRUE(os::IsIconic(form_));
  EXPECT_FALSE(os::IsZoomed(form_));
  EXPECT_TRUE(SameRect(RectOf(form_),
                       RECT{sim::kIconicLeft, sim::kIconicTop, sim::kIconicLeft + sim::kIconicWidth,
                            sim::kIconicTop + sim::kIconicHeight}));
  EXPECT_TRUE(SameRect(ClientOf(form_), RECT{0, 0, 0, 0}));
}

TEST_F(ShowStateTest, RestoreReturnsToTheNormalPlacement) {
  for (int command : {SW_MAXIMIZE, SW_MINIMIZE}) {
    SCOPED_TRACE(command);
    ShowFresh();
    os::ShowWindow(form_, command);
    desktop.ClearMessages();
    os::ShowWindow(form_, SW_RESTORE);
    EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kRestoreSeq);
    EXPECT_TRUE(SameRect(RectOf(form_), RECT{100, 100, 900, 700}));
    EXPECT_FALSE(os::IsZoomed(form_));
    EXPECT_FALSE(os::IsIconic(form_));
  }
}

TEST_F(ShowStateTest, MovingAMaximizedWindowKeepsTheRestoreRectangle) {
  ShowFresh();
  os::ShowWindow(form_, SW_MAXIMIZE);
  os::MoveWindow(form_, 10, 10, 500, 400, TRUE);
  EXPECT_TRUE(os::IsZoomed(form_));
  const std::vector<sim::Message> got = desktop.MessagesTo(form_);
  EXPECT_EQ(got.back().msg, static_cast<UINT>(WM_SIZE));
  EXPECT_EQ(got.back().wParam, SIZE_MAXIMIZED);  // still maximised
  EXPECT_TRUE(SameRect(*desktop.RestoreRect(form_), RECT{100, 100, 900, 700}));
  os::ShowWindow(form_, SW_RESTORE);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{100, 100, 900, 700}));
}

TEST_F(ShowStateTest, AWindowMinimizedFromMaximizedComesBackMaximized) {
  ShowFresh();
  TestSubclass cap(form_, &CapMaximized);
  os::ShowWindow(form_, SW_MAXIMIZE);
  os::ShowWindow(form_, SW_MINIMIZE);
  os::ShowWindow(form_, SW_RESTORE);
  EXPECT_TRUE(os::IsZoomed(form_));
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{50, 60, 850, 660}));
  os::ShowWindow(form_, SW_RESTORE);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{100, 100, 900, 700}));
}

TEST_F(ShowStateTest, ShowMaximizedOnAHiddenWindowChangesStateThenShows) {
  os::ShowWindow(form_, SW_SHOWMAXIMIZED);
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(form_)), kShowMaximizedSeq);
  EXPECT_TRUE(os::IsWindowVisible(form_));
  EXPECT_TRUE(os::IsZoomed(form_));
}

TEST_F(ShowStateTest, UnknownCommandIsRefused) {
  EXPECT_FALSE(os::ShowWindow(form_, 42));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace ampliform::os::simtest
