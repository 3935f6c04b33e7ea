// Window and client rectangles on real windows: what SetWindowPos, MoveWindow
// and DeferWindowPos leave behind, the non-client frame per style, and the
// track-size clamp that the system applies to programmatic sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "message_recorder.h"
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using ::ampliform::testing::MessageRecorder;
using ::ampliform::testing::RecordedMessage;

using WindowGeometryTest = RealWindowTest;

// The distance from each side of the window rectangle to the client area.
RECT FrameInsets(HWND hwnd) {
  RECT window{};
  RECT client{};
  os::GetWindowRect(hwnd, &window);
  os::GetClientRect(hwnd, &client);
  os::MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return {client.left - window.left, client.top - window.top, window.right - client.right,
          window.bottom - client.bottom};
}

// What AdjustWindowRectEx, the system's own definition of the frame, says.
RECT AdjustedInsets(DWORD style, DWORD exStyle) {
  RECT r{0, 0, 0, 0};
  ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return {-r.left, -r.top, r.right, r.bottom};
}

struct FrameCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
};

constexpr FrameCase kFrameCases[] = {
    {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW, 0},
    {"WS_OVERLAPPEDWINDOW + WS_EX_DLGMODALFRAME", WS_OVERLAPPEDWINDOW, WS_EX_DLGMODALFRAME},
    {"WS_OVERLAPPEDWINDOW + WS_EX_TOOLWINDOW", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW},
    {"WS_CAPTION|WS_SYSMENU", WS_CAPTION | WS_SYSMENU, 0},
    {"WS_CAPTION|WS_SYSMENU + WS_EX_DLGMODALFRAME", WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
    {"WS_CAPTION|WS_SYSMENU + WS_EX_TOOLWINDOW", WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW},
    {"WS_POPUP", WS_POPUP, 0},
    {"WS_POPUP + WS_EX_DLGMODALFRAME", WS_POPUP, WS_EX_DLGMODALFRAME},
    {"WS_POPUP + WS_EX_TOOLWINDOW", WS_POPUP, WS_EX_TOOLWINDOW},
};

// The frame each style gets is the one AdjustWindowRectEx describes, has
// equal sides and bottom, and a caption on top only where there is one.
TEST_F(WindowGeometryTest, FrameThicknessPerStyle) {
  const int caption = os::GetSystemMetrics(SM_CYCAPTION);
  const int toolCaption = os::GetSystemMetrics(SM_CYSMCAPTION);
  for (const auto& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    UniqueWindow window = Create(c.style | WS_VISIBLE, c.exStyle, {200, 150, 700, 550});
    ASSERT_TRUE(window);
    const RECT insets = FrameInsets(window.get());
    Trace(std::string("frame ") + c.name + ": left/top/right/bottom " + Describe(insets));
    const RECT adjusted = AdjustedInsets(c.style, c.exStyle);
    EXPECT_TRUE(os::EqualRect(&insets, &adjusted))
        << "got " << Describe(insets) << ", AdjustWindowRectEx " << Describe(adjusted);
    EXPECT_EQ(insets.left, insets.right);
    EXPECT_EQ(insets.left, insets.bottom);
    const bool hasCaption = (c.style & WS_CAPTION) == WS_CAPTION;
    const bool tool = (c.exStyle & WS_EX_TOOLWINDOW) != 0;
    const int expectedCaption = hasCaption ? (tool ? toolCaption : caption) : 0;
    EXPECT_EQ(insets.top - insets.bottom, expectedCaption);
  }
  Trace("SM_CYCAPTION " + std::to_string(caption) + ", SM_CYSMCAPTION " +
        std::to_string(toolCaption) + ", SM_CXFRAME " +
        std::to_string(os::GetSystemMetrics(SM_CXFRAME)) + ", SM_CXDLGFRAME " +
        std::to_string(os::GetSystemMetrics(SM_CXDLGFRAME)) + ", SM_CXBORDER " +
        std::to_string(os::GetSystemMetrics(SM_CXBORDER)) + ", SM_CXPADDEDBORDER " +
        std::to_string(os::GetSystemMetrics(SM_CXPADDEDBORDER)));
}

TEST_F(WindowGeometryTest, ChildBordersAreTheirOwnFrame) {
  UniqueWindow frame = CreateShownFrame();
  ASSERT_TRUE(frame);
  const FrameCase children[] = {
      {"plain child", WS_CHILD, 0},
      {"WS_BORDER child", WS_CHILD | WS_BORDER, 0},
      {"WS_EX_CLIENTEDGE child", WS_CHILD, WS_EX_CLIENTEDGE},
  };
  for (const auto& c : children) {
    SCOPED_TRACE(c.name);
    UniqueWindow child = Create(c.style | WS_VISIBLE, c.exStyle, {10, 10, 110, 60}, frame.get());
    ASSERT_TRUE(child);
    const RECT insets = FrameInsets(child.get());
    Trace(std::string("frame ") + c.name + ": " + Describe(insets));
    const RECT adjusted = AdjustedInsets(c.style, c.exStyle);
    EXPECT_TRUE(os::EqualRect(&insets, &adjusted))
        << "got " << Describe(insets) << ", AdjustWindowRectEx " << Describe(adjusted);
  }
}

// After any move the window rectangle is where it was put and the client
// rectangle is the window rectangle less the frame.
TEST_F(WindowGeometryTest, SetWindowPosAndMoveWindowAgreeWithTheRectangles) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  const RECT insets = FrameInsets(window.get());
  struct Step {
    const char* how;
    RECT target;
  };
  const Step steps[] = {
      {"SetWindowPos", {50, 60, 850, 660}},
      {"MoveWindow", {300, 200, 700, 500}},
      {"SetWindowPos", {-40, -30, 560, 420}},  // partly off screen
      {"MoveWindow", {0, 0, 1920, 1080}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.how) + " to " + Describe(s.target));
    const RECT& t = s.target;
    if (std::string(s.how) == "MoveWindow") {
      ASSERT_TRUE(os::MoveWindow(window.get(), t.left, t.top, Width(t), Height(t), TRUE));
    } else {
      ASSERT_TRUE(os::SetWindowPos(window.get(), nullptr, t.left, t.top, Width(t), Height(t),
                                   SWP_NOZORDER | SWP_NOACTIVATE));
    }
    PumpMessages();
    RECT got{};
    ASSERT_TRUE(os::GetWindowRect(window.get(), &got));
    EXPECT_TRUE(os::EqualRect(&got, &t)) << "window rect " << Describe(got);
    RECT client{};
    ASSERT_TRUE(os::GetClientRect(window.get(), &client));
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, Width(t) - insets.left - insets.right);
    EXPECT_EQ(client.bottom, Height(t) - insets.top - insets.bottom);
  }
}

TEST_F(WindowGeometryTest, SetWindowPosFlagsKeepWhatTheyName) {
  UniqueWindow window = CreateShownFrame({100, 100, 500, 400});
  ASSERT_TRUE(window);
  ASSERT_TRUE(os::SetWindowPos(window.get(), nullptr, 10, 20, 999, 999,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  RECT moved{};
  os::GetWindowRect(window.get(), &moved);
  const RECT expectMoved{10, 20, 410, 320};
  EXPECT_TRUE(os::EqualRect(&moved, &expectMoved)) << Describe(moved);

  ASSERT_TRUE(os::SetWindowPos(window.get(), nullptr, 999, 999, 600, 450,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
  RECT sized{};
  os::GetWindowRect(window.get(), &sized);
  const RECT expectSized{10, 20, 610, 470};
  EXPECT_TRUE(os::EqualRect(&sized, &expectSized)) << Describe(sized);

  ASSERT_TRUE(os::SetWindowPos(window.get(), nullptr, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW));
  EXPECT_FALSE(os::IsWindowVisible(window.get()));
  ASSERT_TRUE(os::SetWindowPos(window.get(), nullptr, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW));
  EXPECT_TRUE(os::IsWindowVisible(window.get()));
}

// A programmatic size of a sizeable or captioned top-level window is clamped
// to the track sizes its WM_GETMINMAXINFO returned; a WS_POPUP without a
// sizing frame takes any size, a negative one as 0.
TEST_F(WindowGeometryTest, ProgrammaticSizesAreClampedToTheTrackSizes) {
  struct Case {
    const char* name;
    DWORD style;
    SIZE request;
    bool clamped;
  };
  const int screenW = os::GetSystemMetrics(SM_CXSCREEN);
  const int screenH = os::GetSystemMetrics(SM_CYSCREEN);
  const Case cases[] = {
      {"overlapped 1x1", WS_OVERLAPPEDWINDOW, {1, 1}, true},
      {"overlapped negative", WS_OVERLAPPEDWINDOW, {-50, -20}, true},
      {"overlapped screen size", WS_OVERLAPPEDWINDOW, {screenW, screenH}, true},
      {"overlapped huge", WS_OVERLAPPEDWINDOW, {5000, 4000}, true},
      {"caption 1x1", WS_CAPTION | WS_SYSMENU, {1, 1}, true},
      {"popup 1x1", WS_POPUP, {1, 1}, false},
      {"popup negative", WS_POPUP, {-50, -20}, false},
      {"popup huge", WS_POPUP, {5000, 4000}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UniqueWindow window = Create(c.style | WS_VISIBLE, 0, {100, 100, 400, 300});
    ASSERT_TRUE(window);
    MessageRecorder recorder(window.get());
    ASSERT_TRUE(os::SetWindowPos(window.get(), nullptr, 20, 30, c.request.cx, c.request.cy,
                                 SWP_NOZORDER | SWP_NOACTIVATE));
    PumpMessages();
    RECT got{};
    os::GetWindowRect(window.get(), &got);
    const LONG wantW = std::max<LONG>(c.request.cx, 0);
    const LONG wantH = std::max<LONG>(c.request.cy, 0);
    if (!c.clamped) {
      EXPECT_EQ(recorder.Count(WM_GETMINMAXINFO), 0u);
      EXPECT_EQ(Width(got), wantW);
      EXPECT_EQ(Height(got), wantH);
      continue;
    }
    const RecordedMessage* limits = recorder.Last(WM_GETMINMAXINFO);
    ASSERT_NE(limits, nullptr) << "the size was not checked against the track sizes";
    const MINMAXINFO& mm = limits->minMax;
    Trace(std::string(c.name) + ": min track " + std::to_string(mm.ptMinTrackSize.x) + "x" +
          std::to_string(mm.ptMinTrackSize.y) + ", max track " +
          std::to_string(mm.ptMaxTrackSize.x) + "x" + std::to_string(mm.ptMaxTrackSize.y) +
          ", got " + Describe(got));
    EXPECT_EQ(Width(got), std::clamp(wantW, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x));
    EXPECT_EQ(Height(got), std::clamp(wantH, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y));
  }
}

// The limits a window procedure puts into WM_GETMINMAXINFO bind programmatic
// sizes too, not only user drags.
TEST_F(WindowGeometryTest, TrackSizesSetByTheProcedureBindSetWindowPos) {
  UniqueWindow window = CreateShownFrame({100, 100, 600, 500});
  ASSERT_TRUE(window);
  MessageRecorder recorder(window.get());
  recorder.editMinMaxInfo = [](MINMAXINFO& mm) {
    mm.ptMinTrackSize = {400, 300};
    mm.ptMaxTrackSize = {800, 600};
  };
  struct Case {
    SIZE request;
    SIZE expected;
  };
  const Case cases[] = {
      {{399, 299}, {400, 300}}, {{400, 300}, {400, 300}}, {{640, 480}, {640, 480}},
      {{800, 600}, {800, 600}}, {{801, 601}, {800, 600}}, {{100, 900}, {400, 600}},
  };
  for (const auto& c : cases) {
    os::SetWindowPos(window.get(), nullptr, 0, 0, c.request.cx, c.request.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    RECT got{};
    os::GetWindowRect(window.get(), &got);
    EXPECT_EQ(Width(got), c.expected.cx) << "request " << c.request.cx << "x" << c.request.cy;
    EXPECT_EQ(Height(got), c.expected.cy) << "request " << c.request.cx << "x" << c.request.cy;
  }
}

TEST_F(WindowGeometryTest, DeferredPositionsAreAppliedTogether) {
  UniqueWindow frame = CreateShownFrame();
  UniqueWindow a = Create(WS_CHILD | WS_VISIBLE, 0, {0, 0, 10, 10}, frame.get());
  UniqueWindow b = Create(WS_CHILD | WS_VISIBLE, 0, {0, 0, 10, 10}, frame.get());
  ASSERT_TRUE(frame && a && b);
  HDWP batch = os::BeginDeferWindowPos(2);
  ASSERT_NE(batch, nullptr);
  batch = os::DeferWindowPos(batch, a.get(), nullptr, 5, 6, 70, 80, SWP_NOZORDER);
  ASSERT_NE(batch, nullptr);
  batch = os::DeferWindowPos(batch, b.get(), nullptr, 100, 110, 30, 40, SWP_NOZORDER);
  ASSERT_NE(batch, nullptr);
  ASSERT_TRUE(os::EndDeferWindowPos(batch));

  POINT origin{0, 0};
  os::MapWindowPoints(frame.get(), nullptr, &origin, 1);
  RECT ra{};
  RECT rb{};
  os::GetWindowRect(a.get(), &ra);
  os::GetWindowRect(b.get(), &rb);
  const RECT wantA{origin.x + 5, origin.y + 6, origin.x + 75, origin.y + 86};
  const RECT wantB{origin.x + 100, origin.y + 110, origin.x + 130, origin.y + 150};
  EXPECT_TRUE(os::EqualRect(&ra, &wantA)) << Describe(ra);
  EXPECT_TRUE(os::EqualRect(&rb, &wantB)) << Describe(rb);
}

TEST_F(WindowGeometryTest, DeferWithoutABatchFails) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  EXPECT_EQ(os::DeferWindowPos(nullptr, window.get(), nullptr, 0, 0, 10, 10, 0), nullptr);
  EXPECT_FALSE(os::EndDeferWindowPos(nullptr));
}

TEST_F(WindowGeometryTest, ScreenMetricsDescribeThePrimaryScreen) {
  const int w = os::GetSystemMetrics(SM_CXSCREEN);
  const int h = os::GetSystemMetrics(SM_CYSCREEN);
  Trace("screen " + std::to_string(w) + "x" + std::to_string(h));
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  RECT desktop{};
  ASSERT_TRUE(os::GetWindowRect(::GetDesktopWindow(), &desktop));
  EXPECT_EQ(Width(desktop), w);
  EXPECT_EQ(Height(desktop), h);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
