// Moving and sizing windows: the message sequences, what a procedure may
// change on the way, the track-size clamp, z-order and deferred positions.
#include <gtest/gtest.h>

#include <functional>

#include "message_sequence.h"
#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using ::ampliform::testing::CheckSequence;
using ::ampliform::testing::ExpectedMessage;
using ::ampliform::testing::FromSimLog;
using enum ::ampliform::testing::SequenceFlags;

// The window under test: a shown WS_OVERLAPPEDWINDOW at (100, 100, 900, 700),
// so its client area is 784 x 561 at (108, 131).

// MoveWindow(hwnd, 50, 60, 700, 500, TRUE): moved and resized.
constexpr ExpectedMessage kMoveAndSizeSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kLParam, 0, MAKELPARAM(58, 91)},
    {WM_SIZE, kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(684, 461)},
};

// SetWindowPos(hwnd, 0, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER): resized in place.
constexpr ExpectedMessage kResizeSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(584, 361)},
};

// SetWindowPos(hwnd, 0, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER): a pure move.
constexpr ExpectedMessage kPureMoveSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kLParam, 0, MAKELPARAM(308, 231)},
};

// MoveWindow(hwnd, 300, 200, 800, 600, TRUE): same size, so no WM_SIZE,
// though the size is asked for and the limits are consulted.
constexpr ExpectedMessage kMoveSameSizeSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kAny},
};

// MoveWindow(hwnd, 100, 100, 800, 600, TRUE): nothing changes.
constexpr ExpectedMessage kNoChangeSeq[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
};

class PositionTest : public SimWindowTest {
 protected:
  void SetUp() override {
    SimWindowTest::SetUp();
    form_ = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 900, 700});
    ASSERT_NE(form_, nullptr);
    desktop.ClearMessages();
  }
  HWND form_ = nullptr;
};

TEST_F(PositionTest, EachKindOfChangeSendsItsSequence) {
  struct Case {
    const char* name;
    std::function<void(HWND)> change;
    std::span<const ExpectedMessage> expected;
    RECT after;
  };
  const Case cases[] = {
      {"move and size",
       [](HWND h) { os::MoveWindow(h, 50, 60, 700, 500, TRUE); },
       kMoveAndSizeSeq,
       {50, 60, 750, 560}},
      {"resize",
       [](HWND h) { os::SetWindowPos(h, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER); },
       kResizeSeq,
       {100, 100, 700, 500}},
      {"pure move",
       [](HWND h) { os::SetWindowPos(h, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
       kPureMoveSeq,
       {300, 200, 1100, 800}},
      {"move, same size",
       [](HWND h) { os::MoveWindow(h, 300, 200, 800, 600, TRUE); },
       kMoveSameSizeSeq,
       {300, 200, 1100, 800}},
      {"no change",
       [](HWND h) { os::MoveWindow(h, 100, 100, 800, 600, TRUE); },
       kNoChangeSeq,
       {100, 100, 900, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    os::MoveWindow(form_, 100, 100, 800, 600, TRUE);
    desktop.ClearMessages();
    c.change(form_);
    CheckSequence(FromSimLog(desktop.MessagesTo(form_)), c.expected, c.name, __FILE__, __LINE__);
    EXPECT_TRUE(SameRect(RectOf(form_), c.after));
  }
}

TEST_F(PositionTest, TheProcedureMayEditTheProposedPosition) {
  TestSubclass edit(form_, [](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_WINDOWPOSCHANGING) {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
      pos->cx = 500;
      pos->flags |= SWP_NOMOVE;
    }
    return std::nullopt;
  });
  os::MoveWindow(form_, 0, 0, 700, 300, TRUE);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{100, 100, 600, 400}));
}

TEST_F(PositionTest, NoMoveAndNoSizeReportCurrentValuesToTheProcedure) {
  WINDOWPOS seen{};
  TestSubclass spy(form_, [&seen](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_WINDOWPOSCHANGING) seen = *reinterpret_cast<WINDOWPOS*>(lParam);
    return std::nullopt;
  });
  os::SetWindowPos(form_, nullptr, 1, 2, 3, 4, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(seen.x, 100);
  EXPECT_EQ(seen.y, 100);
  EXPECT_EQ(seen.cx, 800);
  EXPECT_EQ(seen.cy, 600);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{100, 100, 900, 700}));
}

// The screen is 1920 x 1080 and the frame 8 pixels, so the largest track
// size is 1920 + 16 + 12 by 1080 + 16 + 12.
TEST_F(PositionTest, TrackSizesHoldWindowsThatUseThem) {
  struct Case {
    const char* name;
    DWORD style;
    SIZE requested;
    SIZE expected;
  };
  const Case cases[] = {
      {"sizeable, too small", WS_OVERLAPPEDWINDOW, {50, 20}, {136, 39}},
      {"sizeable, too large", WS_OVERLAPPEDWINDOW, {5000, 5000}, {1948, 1108}},
      {"sizeable, in range", WS_OVERLAPPEDWINDOW, {400, 300}, {400, 300}},
      {"fixed caption, too small", WS_CAPTION | WS_SYSMENU, {10, 10}, {136, 39}},
      {"sizeable popup, too small", WS_POPUP | WS_THICKFRAME, {10, 10}, {136, 39}},
      {"plain popup, too small", WS_POPUP, {10, 10}, {10, 10}},
      {"plain popup, negative", WS_POPUP, {-5, -7}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = MakeTopLevel(c.style, {0, 0, 200, 200});
    os::SetWindowPos(hwnd, nullptr, 0, 0, c.requested.cx, c.requested.cy,
                     SWP_NOMOVE | SWP_NOZORDER);
    const RECT r = RectOf(hwnd);
    EXPECT_EQ(r.right - r.left, c.expected.cx);
    EXPECT_EQ(r.bottom - r.top, c.expected.cy);
  }
}

TEST_F(PositionTest, TrackSizesComeFromTheProcedure) {
  TestSubclass limits(form_, [](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_GETMINMAXINFO) {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = POINT{400, 300};
      info->ptMaxTrackSize = POINT{1000, 800};
    }
    return std::nullopt;
  });
  os::MoveWindow(form_, 0, 0, 100, 100, TRUE);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{0, 0, 400, 300}));
  os::MoveWindow(form_, 0, 0, 1500, 1500, TRUE);
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{0, 0, 1000, 800}));
}

TEST_F(PositionTest, ShowAndHideFlagsChangeVisibilityWithoutSizeMessages) {
  os::SetWindowPos(form_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
  EXPECT_FALSE(os::IsWindowVisible(form_));
  os::SetWindowPos(form_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  EXPECT_TRUE(os::IsWindowVisible(form_));
  for (const sim::Message& m : desktop.MessagesTo(form_)) {
    EXPECT_NE(m.msg, static_cast<UINT>(WM_SIZE));
    EXPECT_NE(m.msg, static_cast<UINT>(WM_MOVE));
    EXPECT_NE(m.msg, static_cast<UINT>(WM_SHOWWINDOW));  // only ShowWindow sends it
  }
}

TEST_F(PositionTest, ChildMovesAreInTheParentsClientCoordinates) {
  const HWND child = MakeChild(form_, {10, 10, 110, 60});
  desktop.ClearMessages();
  os::MoveWindow(child, 30, 40, 100, 50, TRUE);
  const std::vector<sim::Message> got = desktop.MessagesTo(child);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().msg, static_cast<UINT>(WM_MOVE));
  EXPECT_EQ(got.back().lParam, MAKELPARAM(30, 40));
  // No WM_GETMINMAXINFO: a child without a sizing frame has no track sizes.
  for (const sim::Message& m : got) EXPECT_NE(m.msg, static_cast<UINT>(WM_GETMINMAXINFO));
  EXPECT_TRUE(SameRect(RectOf(child), RECT{138, 171, 238, 221}));
}

TEST_F(PositionTest, ZOrderFollowsInsertAfter) {
  const HWND a = MakeChild(form_, {0, 0, 10, 10});
  const HWND b = MakeChild(form_, {0, 0, 10, 10});
  const HWND c = MakeChild(form_, {0, 0, 10, 10});
  EXPECT_EQ(desktop.Children(form_), (std::vector<HWND>{a, b, c}));  // newest at the bottom
  const auto bottom = reinterpret_cast<HWND>(std::uintptr_t{1});
  os::SetWindowPos(a, bottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(desktop.Children(form_), (std::vector<HWND>{b, c, a}));
  os::SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(desktop.Children(form_), (std::vector<HWND>{b, a, c}));
  os::SetWindowPos(c, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // HWND_TOP
  EXPECT_EQ(desktop.Children(form_), (std::vector<HWND>{c, b, a}));

  const HWND stale = MakeChild(form_, {0, 0, 1, 1});
  os::DestroyWindow(stale);
  EXPECT_FALSE(os::SetWindowPos(a, stale, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
}

TEST_F(PositionTest, DeferredPositionsApplyInOrderAtTheEnd) {
  const HWND a = MakeChild(form_, {0, 0, 10, 10});
  const HWND b = MakeChild(form_, {0, 0, 10, 10});
  desktop.ClearMessages();
  HDWP dwp = os::BeginDeferWindowPos(2);
  ASSERT_NE(dwp, nullptr);
  dwp = os::DeferWindowPos(dwp, b, nullptr, 5, 5, 20, 20, SWP_NOZORDER);
  dwp = os::DeferWindowPos(dwp, a, nullptr, 7, 7, 30, 30, SWP_NOZORDER);
  // A second entry for b is folded into the first: its size, the first's place.
  dwp = os::DeferWindowPos(dwp, b, nullptr, 0, 0, 40, 40, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_NE(dwp, nullptr);
  EXPECT_TRUE(desktop.Messages().empty());  // nothing happens before the end

  EXPECT_TRUE(os::EndDeferWindowPos(dwp));
  std::vector<HWND> changed;
  for (const sim::Message& m : desktop.Messages()) {
    if (m.msg == WM_WINDOWPOSCHANGED) changed.push_back(m.hwnd);
  }
  EXPECT_EQ(changed, (std::vector<HWND>{b, a}));
  EXPECT_TRUE(SameRect(RectOf(b), RECT{113, 136, 153, 176}));
  EXPECT_TRUE(SameRect(RectOf(a), RECT{115, 138, 145, 168}));
  EXPECT_EQ(desktop.OpenDeferCount(), 0u);
  EXPECT_FALSE(os::EndDeferWindowPos(dwp));  // the handle is spent
}

TEST_F(PositionTest, AFailedDeferAbandonsTheList) {
  const HWND stale = MakeChild(form_, {0, 0, 1, 1});
  os::DestroyWindow(stale);
  HDWP dwp = os::BeginDeferWindowPos(1);
  dwp = os::DeferWindowPos(dwp, form_, nullptr, 0, 0, 500, 500, SWP_NOZORDER);
  EXPECT_EQ(os::DeferWindowPos(dwp, stale, nullptr, 0, 0, 1, 1, SWP_NOZORDER), nullptr);
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
  EXPECT_EQ(desktop.OpenDeferCount(), 0u);
  EXPECT_FALSE(os::EndDeferWindowPos(dwp));
  EXPECT_TRUE(SameRect(RectOf(form_), RECT{100, 100, 900, 700}));  // nothing applied

  EXPECT_EQ(os::BeginDeferWindowPos(-1), nullptr);
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
}

}  // namespace
}  // namespace ampliform::os::simtest
