// The window-update lock and the user's drag of a sizing border.
#include <gtest/gtest.h>

#include "message_sequence.h"
#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using ::ampliform::testing::CheckSequence;
using ::ampliform::testing::ExpectedMessage;
using ::ampliform::testing::FromSimLog;
using enum ::ampliform::testing::SequenceFlags;

using LockTest = SimWindowTest;

TEST_F(LockTest, OneWindowHoldsTheLockAtATime) {
  const HWND a = MakeTopLevel();
  const HWND b = MakeTopLevel();
  EXPECT_EQ(desktop.LockHolder(), nullptr);
  EXPECT_TRUE(os::LockWindowUpdate(a));
  // The refusal does not disturb the holder, as the check after the next call shows.
  EXPECT_FALSE(os::LockWindowUpdate(b));  // another window holds it
  EXPECT_FALSE(os::LockWindowUpdate(a));  // so does a second lock of the same window
  EXPECT_EQ(desktop.LockHolder(), a);
  EXPECT_TRUE(os::LockWindowUpdate(nullptr));
  EXPECT_EQ(desktop.LockHolder(), nullptr);
  // The lock that was refused to this window before is granted once it has been released.
  EXPECT_TRUE(os::LockWindowUpdate(b));
  EXPECT_EQ(desktop.LockHolder(), b);
  EXPECT_TRUE(os::LockWindowUpdate(nullptr));
  EXPECT_TRUE(os::LockWindowUpdate(nullptr));  // releasing twice is harmless
}

TEST_F(LockTest, ADestroyedHolderReleasesTheLockAndAStaleHandleCannotTakeIt) {
  const HWND a = MakeTopLevel();
  ASSERT_TRUE(os::LockWindowUpdate(a));
  os::DestroyWindow(a);
  EXPECT_EQ(desktop.LockHolder(), nullptr);
  // The lock is free at this point, so the refusal is due to the handle, as the error code
  // confirms.
  EXPECT_FALSE(os::LockWindowUpdate(a));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
  EXPECT_EQ(desktop.LockHolder(), nullptr);
}

// UserDrag(hwnd, edge, rect) on a window whose procedure trims 100 pixels
// off the right of the WM_SIZING rectangle and asks for track sizes of
// 400 x 300 to 1000 x 800.
constexpr ExpectedMessage kDragSeq[] = {
    {WM_ENTERSIZEMOVE, kAny},          {WM_SIZING, kAny},           {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},          {WM_WINDOWPOSCHANGED, kAny}, {WM_MOVE, kOptional},
    {WM_SIZE, kWParam, SIZE_RESTORED}, {WM_EXITSIZEMOVE, kAny},
};

// Gives each test a visible, sizeable window of 800 by 600 at (100, 100) and an empty message log.
class DragTest : public SimWindowTest {
 protected:
  void SetUp() override {
    SimWindowTest::SetUp();
    form_ = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 900, 700});
    // Drops the messages of the window's creation, so the log starts with what the test does.
    desktop.ClearMessages();
  }
  HWND form_ = nullptr;
};

TEST_F(DragTest, TheProceduresRectangleIsTakenThenClampedToTheTrackSizes) {
  RECT seen{};
  // Plays the part of a window procedure in the middle of a drag. The proposed rectangle arrives
  // in WM_SIZING and is edited in place, and the result is then held to the limits given in
  // WM_GETMINMAXINFO.
  TestSubclass trim(form_,
                    [&seen](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                      if (msg == WM_SIZING) {
                        auto* rect = reinterpret_cast<RECT*>(lParam);
                        // Copied before the edit, so the test can compare what the procedure was
                        // offered with the drag's own rectangle.
                        seen = *rect;
                        rect->right -= 100;
                        // TRUE reports the message as handled and ends it here.
                        return TRUE;
                      }
                      if (msg == WM_GETMINMAXINFO) {
                        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
                        // Only the two track sizes are overwritten, and the message then goes on
                        // to the default procedure.
                        info->ptMinTrackSize = POINT{400, 300};
                        info->ptMaxTrackSize = POINT{1000, 800};
                      }
                      return std::nullopt;
                    });
  struct Case {
    const char* name;
    WPARAM edge;
    RECT proposed;
    RECT expected;
  };
  // In the second row the trim leaves 150 by 150, which is raised to 400 by 300, giving (500, 400)
  // at the bottom right. In the last row 1300 by 1000 is cut to 1000 by 800. The clamp keeps the
  // top-left corner and moves the right and bottom edges, even when the user drags the top-left
  // corner.
  const Case cases[] = {
      {"corner, in range", WMSZ_BOTTOMRIGHT, {100, 100, 1000, 800}, {100, 100, 900, 800}},
      {"corner, below the minimum", WMSZ_BOTTOMRIGHT, {100, 100, 350, 250}, {100, 100, 500, 400}},
      {"left edge", WMSZ_LEFT, {50, 100, 900, 700}, {50, 100, 800, 700}},
      {"top-left, past the maximum", WMSZ_TOPLEFT, {-500, -300, 900, 700}, {-500, -300, 500, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts from the same rectangle, and the messages of this move are cleared before
    // the drag.
    os::MoveWindow(form_, 100, 100, 800, 600, TRUE);
    desktop.ClearMessages();
    EXPECT_TRUE(desktop.UserDrag(form_, c.edge, c.proposed));
    // WM_MOVE is optional in the sequence because only the last two rows shift the window's
    // top-left corner.
    CheckSequence(FromSimLog(desktop.MessagesTo(form_)), kDragSeq, c.name, __FILE__, __LINE__);
    EXPECT_EQ(desktop.MessagesTo(form_)[1].wParam, c.edge);
    // The procedure sees the raw proposal, before any clamping: 250 by 150 in the second row,
    // although the minimum is 400 by 300.
    EXPECT_TRUE(SameRect(seen, c.proposed));
    EXPECT_TRUE(SameRect(RectOf(form_), c.expected));
  }
}

TEST_F(DragTest, DragsTheUserCannotMakeSendNothing) {
  // Has a caption but no WS_THICKFRAME, so there is no sizing border to take hold of.
  const HWND fixed = MakeTopLevel(WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  const HWND maximized = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  os::ShowWindow(maximized, SW_MAXIMIZE);
  const HWND stale = MakeTopLevel();
  os::DestroyWindow(stale);
  // The setup above sends messages of its own, which must not count against the refused drags.
  desktop.ClearMessages();
  const RECT to{0, 0, 500, 500};
  EXPECT_FALSE(desktop.UserDrag(stale, WMSZ_RIGHT, to));
  // Edge codes run from WMSZ_LEFT, which is 1, to WMSZ_BOTTOMRIGHT, which is 8. This call and the
  // next try the numbers just outside that range on a window that could otherwise be dragged.
  EXPECT_FALSE(desktop.UserDrag(form_, 0, to));
  EXPECT_FALSE(desktop.UserDrag(form_, WMSZ_BOTTOMRIGHT + 1, to));
  EXPECT_FALSE(desktop.UserDrag(fixed, WMSZ_RIGHT, to));
  EXPECT_FALSE(desktop.UserDrag(maximized, WMSZ_RIGHT, to));
  // Refusal comes before WM_ENTERSIZEMOVE, so a window never sees the start of a drag that does
  // not happen.
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace ampliform::os::simtest
