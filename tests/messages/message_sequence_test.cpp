// The messages a WS_OVERLAPPEDWINDOW receives for its first show and for
// programmatic moves, resizes, maximise, minimise and restore. The tables are
// what Windows and Wine send real windows; the same tables run on the
// simulated desktop, which is built to send the same geometry traffic, and
// mark as known differences the entries where it does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "message_recorder.h"
#include "message_window_test.h"

namespace ampliform::testing {
namespace {

constexpr RECT kStart{100, 100, 740, 580};

class MessageSequenceTest : public MessageWindowTest {
 protected:
  // Records `window` from now on.
  void Record(HWND window) { recorder = std::make_unique<MessageRecorder>(window); }

  // Runs one step, lets the queue drain, and traces what came.
  void Run(const char* what, const std::function<void()>& step) {
    recorder->Clear();
    step();
    PumpMessages();
    Trace(std::string(what) + " [" + os::Current().Name() + "]:\n" + recorder->Dump());
  }

  std::unique_ptr<MessageRecorder> recorder;
};

// A shown frame at kStart, recorded.
class ShownFrameTest : public MessageSequenceTest {
 protected:
  void SetUp() override {
    frame = CreateShownFrame(kStart);
    ASSERT_TRUE(frame);
    Record(frame.get());
  }

  UniqueWindow frame;
};

// The simulated desktop knowingly differs from Windows in one way here,
// marked kKnownDifference: it computes no client area with WM_NCCALCSIZE,
// the frame follows from the style alone.

// ShowWindow(SW_SHOWNORMAL) of a window created hidden: after the position
// messages ShowWindow itself reports the size and then the place, although
// neither changed, and also when a SetWindowPos while hidden reported them.
constexpr ExpectedMessage kFirstShowSequence[] = {
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam | kFromCall, SIZE_RESTORED},
    {WM_MOVE, kFromCall},
};

// ShowWindow(SW_HIDE) of a shown window.
constexpr ExpectedMessage kHideSequence[] = {
    {WM_SHOWWINDOW, kWParam, FALSE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
};

// A later show reports neither size nor place.
constexpr ExpectedMessage kLaterShowSequence[] = {
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
};

// A window shown by SetWindowPos(SWP_SHOWWINDOW) hears neither size nor
// place; ShowWindow reports them at the window's next change of state,
// after the default procedure has reported the change itself.
constexpr ExpectedMessage kShowBySetWindowPosSequence[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
};
constexpr ExpectedMessage kFirstMaximizeSequence[] = {
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kOptional | kFromDefProc},
    {WM_NCCALCSIZE, kWParam | kKnownDifference, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kFromDefProc},
    {WM_SIZE, kWParam | kFromDefProc, SIZE_MAXIMIZED},
    {WM_SIZE, kWParam | kFromCall, SIZE_MAXIMIZED},
    {WM_MOVE, kFromCall},
};

// DefWindowProcW asks for the track sizes while it handles
// WM_WINDOWPOSCHANGING, and reports the new place and size while it handles
// WM_WINDOWPOSCHANGED.
constexpr ExpectedMessage kResizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kFromDefProc},
    {WM_NCCALCSIZE, kWParam | kKnownDifference, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kOptional | kFromDefProc},  // only when the origin moved as well
    {WM_SIZE, kWParam | kFromDefProc, SIZE_RESTORED},
};

// SWP_NOSIZE: nothing about the size is asked or computed.
constexpr ExpectedMessage kMoveNoSizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kFromDefProc},
};

// A move that names the unchanged size (MoveWindow) checks it against the
// track sizes, but the client size stays and no WM_SIZE follows.
constexpr ExpectedMessage kMoveSameSizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kFromDefProc},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kFromDefProc},
};

// ShowWindow asks for the maximised place and size before it positions the
// window.
constexpr ExpectedMessage kMaximizeSequence[] = {
    {WM_GETMINMAXINFO, kAny},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kOptional | kFromDefProc},
    {WM_NCCALCSIZE, kWParam | kKnownDifference, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kFromDefProc},
    {WM_SIZE, kWParam | kFromDefProc, SIZE_MAXIMIZED},
};

constexpr ExpectedMessage kMinimizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kOptional | kFromDefProc},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kFromDefProc},
    {WM_SIZE, kWParam | kFromDefProc, SIZE_MINIMIZED},
};

constexpr ExpectedMessage kRestoreSequence[] = {
    {WM_GETMINMAXINFO, kOptional},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kOptional | kFromDefProc},
    {WM_NCCALCSIZE, kWParam | kKnownDifference, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_MOVE, kFromDefProc},
    {WM_SIZE, kWParam | kFromDefProc, SIZE_RESTORED},
};

// Whatever SetWindowPos did while the window was hidden, its first show
// reports the size and place it has then.
TEST_F(MessageSequenceTest, FirstShowReportsTheSizeAndPlace) {
  struct Case {
    const char* name;
    std::function<void(HWND)> whileHidden;  // empty: nothing
    std::span<const ExpectedMessage> hiddenSequence;
    RECT shown;
  };
  const Case cases[] = {
      {"nothing while hidden", {}, {}, kStart},
      {"a resize while hidden",
       [](HWND h) {
         os::SetWindowPos(h, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
       },
       kResizeSequence,
       {100, 100, 900, 700}},
      {"a move while hidden",
       [](HWND h) {
         os::SetWindowPos(h, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
       },
       kMoveNoSizeSequence,
       {300, 200, 940, 680}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UniqueWindow frame = Create(WS_OVERLAPPEDWINDOW, kStart);
    ASSERT_TRUE(frame);
    Record(frame.get());
    if (c.whileHidden) {
      Run(c.name, [&] { c.whileHidden(frame.get()); });
      CheckSequence(recorder->Get(), c.hiddenSequence, c.name, __FILE__, __LINE__,
                    &IsGeometryMessage);
    }
    Run("first ShowWindow(SW_SHOWNORMAL)", [&] { os::ShowWindow(frame.get(), SW_SHOWNORMAL); });
    EXPECT_GEOMETRY_SEQUENCE(*recorder, kFirstShowSequence);
    RECT shown{};
    os::GetWindowRect(frame.get(), &shown);
    EXPECT_TRUE(os::EqualRect(&shown, &c.shown)) << Describe(shown);

    const RecordedMessage* size = recorder->Last(WM_SIZE);
    const RecordedMessage* move = recorder->Last(WM_MOVE);
    ASSERT_NE(size, nullptr);
    ASSERT_NE(move, nullptr);
    const SIZE client = ClientSize(frame.get());
    EXPECT_EQ(LOWORD(size->lParam), client.cx) << "WM_SIZE carries the client width";
    EXPECT_EQ(HIWORD(size->lParam), client.cy) << "WM_SIZE carries the client height";
    POINT origin{0, 0};
    os::MapWindowPoints(frame.get(), nullptr, &origin, 1);
    EXPECT_EQ(static_cast<short>(LOWORD(move->lParam)), origin.x)
        << "WM_MOVE carries the client origin";
    EXPECT_EQ(static_cast<short>(HIWORD(move->lParam)), origin.y);
  }
}

// ShowWindow(SW_HIDE) of a hidden window does nothing, and the report
// waits for the first show.
TEST_F(MessageSequenceTest, HidingAHiddenWindowKeepsTheFirstShowsReport) {
  UniqueWindow frame = Create(WS_OVERLAPPEDWINDOW, kStart);
  ASSERT_TRUE(frame);
  Record(frame.get());
  Run("ShowWindow(SW_HIDE) while hidden", [&] { os::ShowWindow(frame.get(), SW_HIDE); });
  EXPECT_EQ(recorder->Count(WM_WINDOWPOSCHANGED), 0u);
  EXPECT_EQ(recorder->Count(WM_SIZE), 0u);
  Run("first ShowWindow(SW_SHOWNA)", [&] { os::ShowWindow(frame.get(), SW_SHOWNA); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kFirstShowSequence);
}

TEST_F(MessageSequenceTest, AWindowShownBySetWindowPosHearsItsSizeAtItsFirstStateChange) {
  UniqueWindow frame = Create(WS_OVERLAPPEDWINDOW, kStart);
  ASSERT_TRUE(frame);
  Record(frame.get());
  Run("SetWindowPos(SWP_SHOWWINDOW)", [&] {
    os::SetWindowPos(frame.get(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kShowBySetWindowPosSequence);
  EXPECT_NE(os::IsWindowVisible(frame.get()), FALSE);
  Run("ShowWindow(SW_SHOWNORMAL) of the visible window",
      [&] { os::ShowWindow(frame.get(), SW_SHOWNORMAL); });
  EXPECT_EQ(recorder->Count(WM_WINDOWPOSCHANGED), 0u) << "nothing to change";
  EXPECT_EQ(recorder->Count(WM_SIZE), 0u);
  Run("ShowWindow(SW_MAXIMIZE)", [&] { os::ShowWindow(frame.get(), SW_MAXIMIZE); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kFirstMaximizeSequence);
  Run("ShowWindow(SW_RESTORE) from maximised", [&] { os::ShowWindow(frame.get(), SW_RESTORE); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kRestoreSequence);
}

// DefWindowProcW does nothing with WM_DPICHANGED: the application is to
// move the window to the suggested rectangle itself.
TEST_F(ShownFrameTest, TheDefaultProcedureLeavesADpiChangeToTheApplication) {
  RECT suggested{kStart.left, kStart.top, kStart.left + 960, kStart.top + 720};
  Run("WM_DPICHANGED", [&] {
    os::SendMessageW(frame.get(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                     reinterpret_cast<LPARAM>(&suggested));
  });
  EXPECT_EQ(recorder->Count(WM_WINDOWPOSCHANGING), 0u);
  RECT now{};
  os::GetWindowRect(frame.get(), &now);
  EXPECT_TRUE(os::EqualRect(&now, &kStart)) << Describe(now);
}

TEST_F(ShownFrameTest, ALaterShowReportsNeitherSizeNorPlace) {
  Run("ShowWindow(SW_HIDE)", [&] { os::ShowWindow(frame.get(), SW_HIDE); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kHideSequence);
  Run("ShowWindow(SW_SHOWNORMAL) again", [&] { os::ShowWindow(frame.get(), SW_SHOWNORMAL); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kLaterShowSequence);
  EXPECT_NE(os::IsWindowVisible(frame.get()), FALSE);
}

TEST_F(ShownFrameTest, SetWindowPosResize) {
  Run("SetWindowPos resize", [&] {
    os::SetWindowPos(frame.get(), nullptr, 0, 0, 800, 600,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kResizeSequence);
  EXPECT_EQ(recorder->Count(WM_MOVE), 0u) << "the origin stayed";
  const RecordedMessage* size = recorder->Last(WM_SIZE);
  ASSERT_NE(size, nullptr);
  const SIZE client = ClientSize(frame.get());
  EXPECT_EQ(LOWORD(size->lParam), client.cx) << "WM_SIZE carries the new client width";
  EXPECT_EQ(HIWORD(size->lParam), client.cy) << "WM_SIZE carries the new client height";
}

TEST_F(ShownFrameTest, SetWindowPosMoveAndResize) {
  Run("SetWindowPos move and resize", [&] {
    os::SetWindowPos(frame.get(), nullptr, 40, 50, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kResizeSequence);
  EXPECT_EQ(recorder->Count(WM_MOVE), 1u);
}

TEST_F(ShownFrameTest, PureMoveSendsNoSize) {
  Run("SetWindowPos pure move (SWP_NOSIZE)", [&] {
    os::SetWindowPos(frame.get(), nullptr, 300, 200, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kMoveNoSizeSequence);

  Run("MoveWindow to the same size",
      [&] { os::MoveWindow(frame.get(), 250, 150, Width(kStart), Height(kStart), TRUE); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kMoveSameSizeSequence);
  RECT moved{};
  os::GetWindowRect(frame.get(), &moved);
  EXPECT_EQ(moved.left, 250);
  EXPECT_EQ(moved.top, 150);
}

TEST_F(ShownFrameTest, MaximizeThenRestore) {
  Run("ShowWindow(SW_MAXIMIZE)", [&] { os::ShowWindow(frame.get(), SW_MAXIMIZE); });
  EXPECT_TRUE(os::IsZoomed(frame.get()));
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kMaximizeSequence);
  const RecordedMessage* size = recorder->Last(WM_SIZE);
  ASSERT_NE(size, nullptr);
  const SIZE client = ClientSize(frame.get());
  EXPECT_EQ(LOWORD(size->lParam), client.cx);
  EXPECT_EQ(HIWORD(size->lParam), client.cy);

  Run("ShowWindow(SW_RESTORE) from maximised", [&] { os::ShowWindow(frame.get(), SW_RESTORE); });
  EXPECT_FALSE(os::IsZoomed(frame.get()));
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kRestoreSequence);
  RECT back{};
  os::GetWindowRect(frame.get(), &back);
  EXPECT_TRUE(os::EqualRect(&back, &kStart)) << Describe(back);
}

TEST_F(ShownFrameTest, MinimizeThenRestore) {
  Run("ShowWindow(SW_MINIMIZE)", [&] { os::ShowWindow(frame.get(), SW_MINIMIZE); });
  EXPECT_TRUE(os::IsIconic(frame.get()));
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kMinimizeSequence);
  const RecordedMessage* size = recorder->Last(WM_SIZE);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->lParam, 0) << "a minimised window reports an empty client area";
  RECT iconic{};
  os::GetWindowRect(frame.get(), &iconic);
  Trace("minimised window rect " + Describe(iconic));

  Run("ShowWindow(SW_RESTORE) from minimised", [&] { os::ShowWindow(frame.get(), SW_RESTORE); });
  EXPECT_FALSE(os::IsIconic(frame.get()));
  RECT back{};
  os::GetWindowRect(frame.get(), &back);
  EXPECT_TRUE(os::EqualRect(&back, &kStart)) << Describe(back);
  const RecordedMessage* restored = recorder->Last(WM_SIZE);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->wParam, SIZE_RESTORED);
}

// Programmatic geometry never looks like a user drag: WM_SIZING and the
// size-move loop messages come only from the user's mouse.
TEST_F(ShownFrameTest, ProgrammaticChangesSendNoSizing) {
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  HWND hwnd = frame.get();
  const Step steps[] = {
      {"SetWindowPos", [=] { os::SetWindowPos(hwnd, nullptr, 10, 10, 900, 700, SWP_NOZORDER); }},
      {"MoveWindow", [=] { os::MoveWindow(hwnd, 20, 20, 300, 200, TRUE); }},
      {"DeferWindowPos",
       [=] {
         HDWP batch = os::BeginDeferWindowPos(1);
         batch = os::DeferWindowPos(batch, hwnd, nullptr, 30, 30, 640, 480, SWP_NOZORDER);
         os::EndDeferWindowPos(batch);
       }},
      {"SW_MAXIMIZE", [=] { os::ShowWindow(hwnd, SW_MAXIMIZE); }},
      {"SW_MINIMIZE", [=] { os::ShowWindow(hwnd, SW_MINIMIZE); }},
      {"SW_RESTORE", [=] { os::ShowWindow(hwnd, SW_RESTORE); }},
  };
  for (const auto& s : steps) {
    Run(s.name, s.run);
    EXPECT_GT(recorder->Count(WM_WINDOWPOSCHANGED), 0u) << s.name << " did nothing";
    EXPECT_EQ(recorder->Count(WM_SIZING), 0u) << s.name;
    EXPECT_EQ(recorder->Count(WM_ENTERSIZEMOVE), 0u) << s.name;
    EXPECT_EQ(recorder->Count(WM_EXITSIZEMOVE), 0u) << s.name;
  }
}

}  // namespace
}  // namespace ampliform::testing
