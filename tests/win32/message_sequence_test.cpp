// The messages a WS_OVERLAPPEDWINDOW receives for programmatic moves, resizes,
// maximise, minimise and restore, recorded on real windows. The simulated
// desktop is built to send the same geometry traffic, so these tables are
// the reference it is compared with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "message_recorder.h"
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

// Each test gets a fresh shown frame with a recorder on it, and makes its changes through Run,
// which leaves only that step's messages in the recording. The recorder is declared after the
// frame and so is destroyed first, while the window can still take its old procedure back.
class MessageSequenceTest : public RealWindowTest {
 protected:
  void SetUp() override {
    frame = CreateShownFrame(kStart);
    ASSERT_TRUE(frame);
    // Attached only once the frame is shown, so the traffic of creating and showing it is not
    // recorded.
    recorder = std::make_unique<MessageRecorder>(frame.get());
  }

  // Runs one step, lets the queue drain, and traces what came.
  void Run(const char* what, const std::function<void()>& step) {
    // Drops what earlier steps left, so counts and sequences speak of this step alone. Pointers
    // obtained from Last before this call must not be used after it.
    recorder->Clear();
    step();
    PumpMessages();
    Trace(std::string(what) + ":\n" + recorder->Dump());
  }

  [[nodiscard]] SIZE ClientSize() const {
    RECT client{};
    os::GetClientRect(frame.get(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    return {client.right, client.bottom};
  }

  // A frame of 640 by 480 with its corner at 100, 100. The restore tests expect exactly this
  // rectangle back.
  static constexpr RECT kStart{100, 100, 740, 580};
  UniqueWindow frame;
  std::unique_ptr<MessageRecorder> recorder;
};

// Serves resizes with and without a move. As WM_MOVE is optional here, the tests settle its
// presence by counting.
constexpr ExpectedMessage kResizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_GETMINMAXINFO, kRequired, 0},
    {WM_NCCALCSIZE, kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kRequired, 0},
    {WM_MOVE, kOptional, 0},  // only when the origin moved as well
    {WM_SIZE, kWParam, SIZE_RESTORED},
};

// SWP_NOSIZE: nothing about the size is asked or computed.
constexpr ExpectedMessage kMoveNoSizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_WINDOWPOSCHANGED, kRequired, 0},
    {WM_MOVE, kRequired, 0},
};

// A move that names the unchanged size (MoveWindow) checks it against the
// track sizes, but the client size stays and no WM_SIZE follows.
constexpr ExpectedMessage kMoveSameSizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_GETMINMAXINFO, kRequired, 0},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kRequired, 0},
    {WM_MOVE, kRequired, 0},
};

// The system asks for the maximised size and position before it starts to change the window, so
// the first WM_GETMINMAXINFO is required and comes ahead of WM_WINDOWPOSCHANGING. The second may
// be missing.
constexpr ExpectedMessage kMaximizeSequence[] = {
    {WM_GETMINMAXINFO, kRequired, 0},    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_GETMINMAXINFO, kOptional, 0},    {WM_NCCALCSIZE, kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kRequired, 0}, {WM_MOVE, kRequired, 0},
    {WM_SIZE, kWParam, SIZE_MAXIMIZED},
};

// The wParam of the closing WM_SIZE is what tells this from the other state changes.
constexpr ExpectedMessage kMinimizeSequence[] = {
    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_GETMINMAXINFO, kOptional, 0},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kRequired, 0},
    {WM_MOVE, kRequired, 0},
    {WM_SIZE, kWParam, SIZE_MINIMIZED},
};

// Compared only with a restore from maximised; the test that restores from minimised checks the
// outcome instead.
constexpr ExpectedMessage kRestoreSequence[] = {
    {WM_GETMINMAXINFO, kOptional, 0},    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_GETMINMAXINFO, kOptional, 0},    {WM_NCCALCSIZE, kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kRequired, 0}, {WM_MOVE, kRequired, 0},
    {WM_SIZE, kWParam, SIZE_RESTORED},
};

TEST_F(MessageSequenceTest, SetWindowPosResize) {
  Run("SetWindowPos resize", [&] {
    // SWP_NOMOVE makes the 0, 0 position meaningless, so the corner stays at 100, 100 while the
    // size goes from 640 by 480 to 800 by 600.
    os::SetWindowPos(frame.get(), nullptr, 0, 0, 800, 600,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_MESSAGE_SEQUENCE(*recorder, kResizeSequence);
  EXPECT_EQ(recorder->Count(WM_MOVE), 0u) << "the origin stayed";
  const RecordedMessage* size = recorder->Last(WM_SIZE);
  ASSERT_NE(size, nullptr);
  // WM_SIZE reports the client area, which is smaller than the 800 by 600 given for the whole
  // frame, so it is compared with the measured client size.
  const SIZE client = ClientSize();
  EXPECT_EQ(LOWORD(size->lParam), client.cx) << "WM_SIZE carries the new client width";
  EXPECT_EQ(HIWORD(size->lParam), client.cy) << "WM_SIZE carries the new client height";
}

TEST_F(MessageSequenceTest, SetWindowPosMoveAndResize) {
  Run("SetWindowPos move and resize", [&] {
    // Both parts differ from the start, the corner going from 100, 100 to 40, 50 and the size to
    // 500 by 400, so exactly one WM_MOVE is due.
    os::SetWindowPos(frame.get(), nullptr, 40, 50, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_MESSAGE_SEQUENCE(*recorder, kResizeSequence);
  EXPECT_EQ(recorder->Count(WM_MOVE), 1u);
}

TEST_F(MessageSequenceTest, PureMoveSendsNoSize) {
  Run("SetWindowPos pure move (SWP_NOSIZE)", [&] {
    // The zero size is ignored because of SWP_NOSIZE.
    os::SetWindowPos(frame.get(), nullptr, 300, 200, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_MESSAGE_SEQUENCE(*recorder, kMoveNoSizeSequence);

  // MoveWindow has no way to leave the size out, so it is given the current 640 by 480. The corner
  // must differ from the 300, 200 set above, or there would be no move to record.
  Run("MoveWindow to the same size",
      [&] { os::MoveWindow(frame.get(), 250, 150, Width(kStart), Height(kStart), TRUE); });
  EXPECT_MESSAGE_SEQUENCE(*recorder, kMoveSameSizeSequence);
  RECT moved{};
  os::GetWindowRect(frame.get(), &moved);
  EXPECT_EQ(moved.left, 250);
  EXPECT_EQ(moved.top, 150);
}

TEST_F(MessageSequenceTest, MaximizeThenRestore) {
  Run("ShowWindow(SW_MAXIMIZE)", [&] { os::ShowWindow(frame.get(), SW_MAXIMIZE); });
  EXPECT_TRUE(os::IsZoomed(frame.get()));
  EXPECT_MESSAGE_SEQUENCE(*recorder, kMaximizeSequence);
  // Must be read before the next Run, which clears the recording this points into.
  const RecordedMessage* size = recorder->Last(WM_SIZE);
  ASSERT_NE(size, nullptr);
  const SIZE client = ClientSize();
  EXPECT_EQ(LOWORD(size->lParam), client.cx);
  EXPECT_EQ(HIWORD(size->lParam), client.cy);

  Run("ShowWindow(SW_RESTORE) from maximised", [&] { os::ShowWindow(frame.get(), SW_RESTORE); });
  EXPECT_FALSE(os::IsZoomed(frame.get()));
  EXPECT_MESSAGE_SEQUENCE(*recorder, kRestoreSequence);
  RECT back{};
  os::GetWindowRect(frame.get(), &back);
  // Restoring has to bring back the exact rectangle from before the maximise, not merely leave the
  // zoomed state.
  EXPECT_TRUE(os::EqualRect(&back, &kStart)) << Describe(back);
}

TEST_F(MessageSequenceTest, MinimizeThenRestore) {
  Run("ShowWindow(SW_MINIMIZE)", [&] { os::ShowWindow(frame.get(), SW_MINIMIZE); });
  EXPECT_TRUE(os::IsIconic(frame.get()));
  EXPECT_MESSAGE_SEQUENCE(*recorder, kMinimizeSequence);
  const RecordedMessage* size = recorder->Last(WM_SIZE);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->lParam, 0) << "a minimised window reports an empty client area";
  RECT iconic{};
  os::GetWindowRect(frame.get(), &iconic);
  // The rectangle of a minimised window is only traced; no expectation rests on it.
  Trace("minimised window rect " + Describe(iconic));

  Run("ShowWindow(SW_RESTORE) from minimised", [&] { os::ShowWindow(frame.get(), SW_RESTORE); });
  EXPECT_FALSE(os::IsIconic(frame.get()));
  RECT back{};
  os::GetWindowRect(frame.get(), &back);
  EXPECT_TRUE(os::EqualRect(&back, &kStart)) << Describe(back);
  const RecordedMessage* restored = recorder->Last(WM_SIZE);
  ASSERT_NE(restored, nullptr);
  // SIZE_RESTORED shows that the window came back to its normal state and not to the maximised
  // one.
  EXPECT_EQ(restored->wParam, SIZE_RESTORED);
}

// Programmatic geometry never looks like a user drag: WM_SIZING and the
// size-move loop messages come only from the user's mouse.
TEST_F(MessageSequenceTest, ProgrammaticChangesSendNoSizing) {
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // A local copy of the handle, so that the lambdas capture the value itself and not the fixture
  // through this.
  HWND hwnd = frame.get();
  // The steps run in this order on one window, each starting from the geometry the previous one
  // left. Each must change something, or the WM_WINDOWPOSCHANGED check below fails.
  const Step steps[] = {
      {"SetWindowPos", [=] { os::SetWindowPos(hwnd, nullptr, 10, 10, 900, 700, SWP_NOZORDER); }},
      {"MoveWindow", [=] { os::MoveWindow(hwnd, 20, 20, 300, 200, TRUE); }},
      {"DeferWindowPos",
       [=] {
         HDWP batch = os::BeginDeferWindowPos(1);
         // DeferWindowPos may return a different handle from the one passed in, so the result
         // replaces batch. The window moves only when the batch is ended.
         batch = os::DeferWindowPos(batch, hwnd, nullptr, 30, 30, 640, 480, SWP_NOZORDER);
         os::EndDeferWindowPos(batch);
       }},
      {"SW_MAXIMIZE", [=] { os::ShowWindow(hwnd, SW_MAXIMIZE); }},
      {"SW_MINIMIZE", [=] { os::ShowWindow(hwnd, SW_MINIMIZE); }},
      {"SW_RESTORE", [=] { os::ShowWindow(hwnd, SW_RESTORE); }},
  };
  for (const auto& s : steps) {
    Run(s.name, s.run);
    // Without this, a step that had no effect would pass the three zero counts below.
    EXPECT_GT(recorder->Count(WM_WINDOWPOSCHANGED), 0u) << s.name << " did nothing";
    EXPECT_EQ(recorder->Count(WM_SIZING), 0u) << s.name;
    EXPECT_EQ(recorder->Count(WM_ENTERSIZEMOVE), 0u) << s.name;
    EXPECT_EQ(recorder->Count(WM_EXITSIZEMOVE), 0u) << s.name;
  }
}

}  // namespace
}  // namespace ampliform::os::win32::testing
