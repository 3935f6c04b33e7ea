// Non-client frames: the thickness per style, client rectangles, and the
// coordinates of child windows.
#include <gtest/gtest.h>

#include <array>

#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using sim::FrameThickness;

// Evaluated at compile time, so FrameThickness has to stay constexpr. The 31 is an 8-pixel frame
// plus a 23-pixel caption.
static_assert(FrameThickness(WS_OVERLAPPEDWINDOW, 0, false).top == 31);
static_assert(FrameThickness(WS_POPUP, 0, false).left == 0);

// One row serves two tests: the thickness is checked directly, and then on a real window created
// with the same styles.
struct FrameCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  // Changes the result for equal styles: WS_BORDER gives 3 pixels on a top-level window but 1 on a
  // child. It also decides which helper creates the window.
  bool child;
  // Thickness of each side, stored in a RECT but not a rectangle with corners.
  RECT insets;
};

constexpr DWORD kSingle = WS_CAPTION | WS_SYSMENU;

// The parts add up. A sizing frame is 8 and the other top-level frames 3 on each side, a caption
// adds 23 at the top or 17 on a tool window, and a client edge adds 2 all round. A sizeable tool
// window thus has 8 + 17 = 25 at the top. The array's length is written out, so a new row needs a
// new count.
constexpr std::array<FrameCase, 15> kFrames{{
    {"sizeable", WS_OVERLAPPEDWINDOW, 0, false, {8, 31, 8, 8}},
    {"single", kSingle, 0, false, {3, 26, 3, 3}},
    {"dialog", kSingle, WS_EX_DLGMODALFRAME, false, {3, 26, 3, 3}},
    {"dialog frame, no caption", WS_POPUP | WS_DLGFRAME, 0, false, {3, 3, 3, 3}},
    {"modal frame on a popup", WS_POPUP, WS_EX_DLGMODALFRAME, false, {3, 3, 3, 3}},
    {"bordered popup", WS_POPUP | WS_BORDER, 0, false, {3, 3, 3, 3}},
    {"sizeable popup", WS_POPUP | WS_THICKFRAME, 0, false, {8, 8, 8, 8}},
    {"plain popup", WS_POPUP, 0, false, {0, 0, 0, 0}},
    {"sizeable tool window", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, false, {8, 25, 8, 8}},
    {"single tool window", kSingle, WS_EX_TOOLWINDOW, false, {3, 20, 3, 3}},
    {"client edge on a form", WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, false, {10, 33, 10, 10}},
    {"plain child", WS_CHILD, 0, true, {0, 0, 0, 0}},
    {"bordered child", WS_CHILD | WS_BORDER, 0, true, {1, 1, 1, 1}},
    {"client-edge child", WS_CHILD, WS_EX_CLIENTEDGE, true, {2, 2, 2, 2}},
    {"bordered client-edge child", WS_CHILD | WS_BORDER, WS_EX_CLIENTEDGE, true, {3, 3, 3, 3}},
}};

TEST(FrameThickness, FollowsTheStyleTable) {
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(c.name);
    const RECT got = FrameThickness(c.style, c.exStyle, c.child);
    EXPECT_EQ(got.left, c.insets.left);
    EXPECT_EQ(got.top, c.insets.top);
    EXPECT_EQ(got.right, c.insets.right);
    EXPECT_EQ(got.bottom, c.insets.bottom);
  }
}

using FrameTest = SimWindowTest;

// Each style's window is created 400 x 300 and its client rectangle is
// the window less the table's insets.
TEST_F(FrameTest, ClientRectIsTheWindowLessItsFrame) {
  const HWND parent = MakeTopLevel(WS_POPUP, {0, 0, 1000, 800});
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(c.name);
    // The child's rectangle is relative to its parent and the other one to the screen, but both
    // are 400 by 300.
    const HWND hwnd = c.child ? MakeChild(parent, {10, 10, 410, 310}, c.style, c.exStyle)
                              : MakeTopLevel(c.style, {10, 10, 410, 310}, c.exStyle);
    ASSERT_NE(hwnd, nullptr);
    const RECT client = ClientOf(hwnd);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    // For the sizeable row this is 400 - 8 - 8 = 384, and the height below is 300 - 31 - 8 = 261.
    EXPECT_EQ(client.right, 400 - c.insets.left - c.insets.right);
    EXPECT_EQ(client.bottom, 300 - c.insets.top - c.insets.bottom);
  }
}

TEST_F(FrameTest, ClientAreaNeverGoesNegative) {
  // Borders of 3 on both sides need 6 pixels and the window has 4, so plain subtraction would give
  // -2.
  const HWND hwnd = MakeTopLevel(WS_POPUP | WS_BORDER, {0, 0, 4, 4});
  EXPECT_TRUE(SameRect(ClientOf(hwnd), RECT{0, 0, 0, 0}));
}

// The form sits at (100, 100) with an 8-pixel frame and a 23-pixel caption,
// so its client area starts at (108, 131) on the screen.
TEST_F(FrameTest, ChildRectanglesAreReportedInScreenCoordinates) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW, {100, 100, 900, 700});
  const HWND panel = MakeChild(form, {10, 20, 310, 220}, WS_CHILD | WS_VISIBLE | WS_BORDER);
  const HWND button = MakeChild(panel, {5, 6, 105, 36});

  // The client origin (108, 131) plus (10, 20) gives the corner, and the size stays 300 by 200.
  EXPECT_TRUE(SameRect(RectOf(panel), RECT{118, 151, 418, 351}));
  // The panel's client area starts 1 pixel inside its border.
  EXPECT_TRUE(SameRect(RectOf(button), RECT{124, 158, 224, 188}));

  // Moving the form carries its children along on the screen.
  os::MoveWindow(form, 0, 0, 800, 600, TRUE);
  // The form moved by (-100, -100) and so did the button, though nothing was called on the button
  // itself.
  EXPECT_TRUE(SameRect(RectOf(button), RECT{24, 58, 124, 88}));
}

TEST_F(FrameTest, MapWindowPointsConvertsBetweenClientAreas) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW, {100, 100, 900, 700});
  const HWND child = MakeChild(form, {10, 20, 110, 120});

  // The second point shows that the whole array is shifted, not just its first element.
  std::array<POINT, 2> points{{{0, 0}, {5, 7}}};
  // A null window stands for the screen. The return value packs the shift applied, horizontal in
  // the low word and vertical in the high word.
  const int offset = os::MapWindowPoints(child, nullptr, points.data(), 2);
  EXPECT_EQ(points[0].x, 118);
  EXPECT_EQ(points[0].y, 151);
  EXPECT_EQ(points[1].x, 123);
  EXPECT_EQ(points[1].y, 158);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(offset)), 118);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(offset)), 151);

  POINT back{118, 151};
  os::MapWindowPoints(nullptr, child, &back, 1);
  EXPECT_EQ(back.x, 0);
  EXPECT_EQ(back.y, 0);

  POINT toParent{0, 0};
  // With the screen on neither side the form's position and frame cancel out, leaving the child's
  // place in its parent.
  os::MapWindowPoints(child, form, &toParent, 1);
  EXPECT_EQ(toParent.x, 10);
  EXPECT_EQ(toParent.y, 20);
}

}  // namespace
}  // namespace ampliform::os::simtest
