// The messages a WS_OVERLAPPEDWINDOW receives for its first show and for
// programmatic moves, resizes, maximise, minimise and restore. The tables are
// what Windows and Wine send real windows; the same tables run on the
// simulated desktop, which is built to send the same geometry traffic, and
// mark as known differences the entries where it does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// The simulated desktop knowingly differs from Windows in two ways here,
// marked kKnownDifference:
//  * it computes no client area with WM_NCCALCSIZE: the frame follows from
//    the style alone;
//  * at the first show of a window created hidden, Windows reports the size
//    and then the place, sent by ShowWindow itself, even when a resize while
//    hidden reported the size already; the simulated desktop reports them
//    from DefWindowProcW's WM_WINDOWPOSCHANGED, the place first, and not at
//    all after such a resize.

// ShowWindow(SW_SHOWNORMAL) of a window created hidden: the size and place
// are reported although neither changed.
constexpr ExpectedMessage kFirstShowSequence[] = {
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam | kKnownDifference, SIZE_RESTORED},
    {WM_MOVE, kKnownDifference},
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

TEST_F(MessageSequenceTest, FirstShowReportsTheUnchangedSizeAndPlace) {
  UniqueWindow frame = Create(WS_OVERLAPPEDWINDOW, kStart);
  ASSERT_TRUE(frame);
  Record(frame.get());
  Run("first ShowWindow(SW_SHOWNORMAL)", [&] { os::ShowWindow(frame.get(), SW_SHOWNORMAL); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kFirstShowSequence);
  RECT shown{};
  os::GetWindowRect(frame.get(), &shown);
  EXPECT_TRUE(os::EqualRect(&shown, &kStart)) << Describe(shown);
}

TEST_F(MessageSequenceTest, FirstShowAfterAHiddenResize) {
  UniqueWindow frame = Create(WS_OVERLAPPEDWINDOW, kStart);
  ASSERT_TRUE(frame);
  Record(frame.get());
  Run("SetWindowPos resize while hidden", [&] {
    os::SetWindowPos(frame.get(), nullptr, 0, 0, 800, 600,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kResizeSequence);
  Run("first ShowWindow(SW_SHOWNORMAL)", [&] { os::ShowWindow(frame.get(), SW_SHOWNORMAL); });
  EXPECT_GEOMETRY_SEQUENCE(*recorder, kFirstShowSequence);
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
