// Show state on real windows: first show, maximise under the limits the
// window procedure returns, the restore rectangle, and the single holder of
// LockWindowUpdate.
#include <gtest/gtest.h>

#include <string>

#include "message_recorder.h"
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using ::ampliform::testing::MessageRecorder;
using ::ampliform::testing::RecordedMessage;

using WindowStateTest = RealWindowTest;

// ShowWindow returns the earlier visibility, not success, so the first show must return false and
// the later hide true.
TEST_F(WindowStateTest, FirstShowAndHideSendShowWindow) {
  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, 0, {100, 100, 500, 400});
  ASSERT_TRUE(window);
  // The recorder is attached while the window is still hidden, because the show below sends the
  // WM_SHOWWINDOW it has to catch.
  MessageRecorder recorder(window.get());
  EXPECT_FALSE(os::ShowWindow(window.get(), SW_SHOWNORMAL)) << "it was hidden before";
  PumpMessages();
  const RecordedMessage* shown = recorder.Last(WM_SHOWWINDOW);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->wParam, static_cast<WPARAM>(TRUE));
  EXPECT_TRUE(os::IsWindowVisible(window.get()));

  // Emptying the record means the non-null check below can only be met by a message the hide
  // itself caused.
  recorder.Clear();
  EXPECT_TRUE(os::ShowWindow(window.get(), SW_HIDE)) << "it was visible before";
  PumpMessages();
  const RecordedMessage* hidden = recorder.Last(WM_SHOWWINDOW);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->wParam, static_cast<WPARAM>(FALSE));
  EXPECT_FALSE(os::IsWindowVisible(window.get()));
}

// A maximised window takes the position and size its procedure returned in
// WM_GETMINMAXINFO, and goes back to where it was on restore.
TEST_F(WindowStateTest, MaximizeHonoursTheReturnedMinMaxInfo) {
  // Differs from the maximised rectangle in both position and size (500x400 against 800x600), so
  // neither check can pass on the other state's rectangle.
  constexpr RECT kNormal{120, 90, 620, 490};
  UniqueWindow window = CreateShownFrame(kNormal);
  ASSERT_TRUE(window);
  MessageRecorder recorder(window.get());
  // Set before the maximise, since the system asks for WM_GETMINMAXINFO while it carries out the
  // change.
  recorder.editMinMaxInfo = [](MINMAXINFO& mm) {
    mm.ptMaxPosition = {50, 40};
    mm.ptMaxSize = {800, 600};
  };
  os::ShowWindow(window.get(), SW_MAXIMIZE);
  PumpMessages();
  ASSERT_TRUE(os::IsZoomed(window.get()));
  RECT maxed{};
  os::GetWindowRect(window.get(), &maxed);
  // Position plus size gives the far corner: 50 + 800 = 850 and 40 + 600 = 640.
  const RECT expected{50, 40, 850, 640};
  EXPECT_TRUE(os::EqualRect(&maxed, &expected)) << Describe(maxed);

  os::ShowWindow(window.get(), SW_RESTORE);
  PumpMessages();
  RECT back{};
  os::GetWindowRect(window.get(), &back);
  EXPECT_TRUE(os::EqualRect(&back, &kNormal)) << Describe(back);
}

// Without limits of its own a maximised window covers the work area with
// its sizing frame pushed just off it.
TEST_F(WindowStateTest, DefaultMaximizeCoversTheWorkArea) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  MessageRecorder recorder(window.get());
  os::ShowWindow(window.get(), SW_MAXIMIZE);
  PumpMessages();
  RECT maxed{};
  os::GetWindowRect(window.get(), &maxed);
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const RecordedMessage* limits = recorder.Last(WM_GETMINMAXINFO);
  ASSERT_NE(limits, nullptr);
  const MINMAXINFO& mm = limits->minMax;
  Trace("work area " + Describe(work) + ", maximised " + Describe(maxed) + ", ptMaxPosition (" +
        std::to_string(mm.ptMaxPosition.x) + ", " + std::to_string(mm.ptMaxPosition.y) +
        "), ptMaxSize " + std::to_string(mm.ptMaxSize.x) + "x" + std::to_string(mm.ptMaxSize.y));
  // The position counts from the work area's corner: with a work area starting at 0 and a
  // ptMaxPosition.x of -8, the window's left edge is at -8.
  EXPECT_EQ(maxed.left, work.left + mm.ptMaxPosition.x);
  EXPECT_EQ(maxed.top, work.top + mm.ptMaxPosition.y);
  EXPECT_EQ(Width(maxed), mm.ptMaxSize.x);
  EXPECT_EQ(Height(maxed), mm.ptMaxSize.y);
  // The equalities above would hold for a small window too; these two show that it spans the work
  // area's width.
  EXPECT_LE(maxed.left, work.left);
  EXPECT_GE(maxed.right, work.right);
}

TEST_F(WindowStateTest, MovingAMaximisedWindowKeepsItsRestoreRectangle) {
  constexpr RECT kNormal{200, 150, 600, 450};
  UniqueWindow window = CreateShownFrame(kNormal);
  ASSERT_TRUE(window);
  os::ShowWindow(window.get(), SW_MAXIMIZE);
  PumpMessages();
  // On a window that is not maximised the moves below would change the normal rectangle itself, so
  // the test stops here in that case.
  ASSERT_TRUE(os::IsZoomed(window.get()));
  // SWP_NOSIZE makes the zero width and height ignored, and SWP_NOZORDER the null insert-after
  // window.
  os::SetWindowPos(window.get(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Unlike the call before, this changes the size as well, so the restore has to undo both: back
  // to 200, 150 and 400x300.
  os::MoveWindow(window.get(), 5, 5, 700, 500, TRUE);
  PumpMessages();
  os::ShowWindow(window.get(), SW_RESTORE);
  PumpMessages();
  RECT back{};
  os::GetWindowRect(window.get(), &back);
  EXPECT_TRUE(os::EqualRect(&back, &kNormal)) << Describe(back);
}

// Releases any window-update lock when a test ends, whatever it asserted.
struct LockRelease {
  // A null window releases the lock, which is one for the whole desktop and would otherwise
  // outlast the test.
  ~LockRelease() { os::LockWindowUpdate(nullptr); }
};

TEST_F(WindowStateTest, LockWindowUpdateHasOneHolder) {
  UniqueWindow first = CreateShownFrame({100, 100, 400, 300});
  UniqueWindow second = CreateShownFrame({450, 100, 750, 300});
  ASSERT_TRUE(first && second);
  // Declared after both windows, so it is destroyed first and the lock is gone before either
  // window is.
  LockRelease release;
  EXPECT_TRUE(os::LockWindowUpdate(first.get()));
  EXPECT_FALSE(os::LockWindowUpdate(second.get())) << "another window holds the lock";
  // The refused call left the lock with the first window, so this release is what lets the second
  // one take it.
  EXPECT_TRUE(os::LockWindowUpdate(nullptr));
  EXPECT_TRUE(os::LockWindowUpdate(second.get())) << "free again after the release";
  EXPECT_TRUE(os::LockWindowUpdate(nullptr));
}

TEST_F(WindowStateTest, RedrawWindowRepaintsAValidWindow) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  // With neither rectangle nor region the whole client area is invalidated, and RDW_UPDATENOW
  // paints before the call returns, so no messages are pumped here.
  EXPECT_TRUE(os::RedrawWindow(window.get(), nullptr, nullptr,
                               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
}

}  // namespace
}  // namespace ampliform::os::win32::testing
