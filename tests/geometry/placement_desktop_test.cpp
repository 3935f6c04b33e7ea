// Placing forms on the simulated desktop: the calls each entry point makes
// and where the window ends up.
#include <gtest/gtest.h>

#include <ampliform/geometry/composition.h>
#include <ampliform/geometry/placement.h>
#include "geometry_desktop_test.h"
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Edges;
using geometry_test::GeometryCalls;
using geometry_test::GeometryDesktopTest;
using geometry_test::SameCalls;
using geometry_test::TaskbarQueries;
using geometry_test::Then;

using Placement = GeometryDesktopTest;

// PlaceForm checks for a maximised window first, then reads the usable area, and only then
// measures and moves, so the order in the expected list matters as much as the calls.
TEST_F(Placement, PlaceFormMeasuresThenMovesOnce) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  Record();

  // The usable area is 1920 x 1040, so the centre is (1920 - 800) / 2 = 560 across and (1040 -
  // 600) / 2 = 220 down.
  PlaceForm(form, rpMiddleCenter, true, 800, 600);

  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({{{"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {560, 220, 800, 600, TRUE}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{560, 220, 1360, 820}));
}

TEST_F(Placement, PlaceFormUnderCompositionPutsTheVisibleFrameOnTheEdges) {
  ResetCompositionForTesting(TRUE);
  desktop.SetComposition(true);
  desktop.SetFrameInsets(7, 0, 7, 7);
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  Record();

  // The border totals, 7 + 7 = 14 across and 0 + 7 = 7 down, are added to the free space: 1920 -
  // 800 + 14 = 1134 and 1040 - 600 + 7 = 447.
  PlaceForm(form, rpBottomRight, true, 800, 600);

  // Composition adds one query, between measuring and moving; its 16 is the byte size of the RECT
  // that receives the frame bounds.
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop),
                        Then({{{"IsZoomed", form, {}}},
                              TaskbarQueries(),
                              {{"GetWindowRect", form, {}},
                               {"DwmGetWindowAttribute", form, {DWMWA_EXTENDED_FRAME_BOUNDS, 16}},
                               {"MoveWindow", form, {1134, 447, 800, 600, TRUE}}}})));
  // The visible frame ends on the usable width and height.
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1134, 447, 1934, 1047}));
}

TEST_F(Placement, PlaceFormLeavesAMaximisedFormAlone) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  os::ShowWindow(form, SW_MAXIMIZE);
  // Read after maximising, so the later comparison is with the maximised bounds and not with the
  // rectangle the form was created with.
  const RECT maximised = WindowRect(form);
  Record();

  PlaceForm(form, rpTopLeft, true, 800, 600);

  // IsZoomed must be the sole geometry call: a maximised form ends PlaceForm before it queries the
  // taskbar.
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop), {{"IsZoomed", form, {}}}));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(maximised));
  EXPECT_TRUE(os::IsZoomed(form));
}

TEST_F(Placement, PlaceFormOnAGoneWindowChangesNothing) {
  // A second, live form shows that a stale handle does not cause some other window to be moved.
  HWND other = CreateForm(RECT{100, 100, 900, 700});
  HWND gone = CreateForm(RECT{200, 200, 1000, 800});
  os::DestroyWindow(gone);
  const std::size_t windows = desktop.WindowCount();

  PlaceForm(gone, rpTopLeft, true, 800, 600);

  EXPECT_EQ(desktop.WindowCount(), windows);
  EXPECT_FALSE(os::IsWindow(gone));
  EXPECT_EQ(Edges(WindowRect(other)), Edges(RECT{100, 100, 900, 700}));
}

TEST_F(Placement, InitialPlacementWithASizeCutsItToTheUsableWidth) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  Record();

  // The width 2500 is cut to 1920, which leaves no free space and puts x at 0; the height 600 fits
  // and is centred at 220.
  InitialPlacement(form, rpMiddleCenter, true, 2500, 600);

  // The size is set, so the window rectangle is read only inside PlaceForm.
  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({TaskbarQueries(),
            {{"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {0, 220, 1920, 600, TRUE}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{0, 220, 1920, 820}));
}

TEST_F(Placement, InitialPlacementWithHalfASizeKeepsTheWindowSize) {
  HWND form = CreateForm(RECT{10, 20, 1010, 720});
  Record();

  // A height of 0 makes the whole pair count as unset, so the 800 is dropped too. The window's own
  // 1000 x 700 is centred: (1920 - 1000) / 2 = 460 and (1040 - 700) / 2 = 170.
  InitialPlacement(form, rpMiddleCenter, true, 800, 0);

  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {460, 170, 1000, 700, TRUE}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{460, 170, 1460, 870}));
}

TEST_F(Placement, InitialPlacementPullsAnOversizedDefaultFormInside) {
  HWND form = CreateForm(RECT{-100, -50, 2400, 1150}, WS_POPUP);

  // The 2500 x 1200 window is first cut to 1920 x 1040. rpDefault then keeps the corner (-100,
  // -50), whose negative coordinates are raised to 0.
  InitialPlacement(form, rpDefault, true, 0, 0);

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{0, 0, 1920, 1040}));
}

TEST_F(Placement, InitialPlacementOfAMaximisedFormMovesNothing) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  os::ShowWindow(form, SW_MAXIMIZE);
  const RECT maximised = WindowRect(form);
  Record();

  InitialPlacement(form, rpMiddleCenter, true, 800, 600);

  // Only the absence of a move is checked, because the size is worked out with taskbar queries
  // before PlaceForm finds the form maximised.
  EXPECT_TRUE(desktop.CallsNamed({"MoveWindow"}).empty());
  EXPECT_EQ(Edges(WindowRect(form)), Edges(maximised));
}

TEST_F(Placement, PlaceAtCurrentSizeKeepsASizeWiderThanTheUsableWidth) {
  HWND form = CreateForm(RECT{300, 200, 2300, 800}, WS_POPUP);
  Record();

  // Unlike InitialPlacement, this does not cut the size: (1920 - 2000) / 2 = -40 is raised to 0,
  // and the form overhangs the right edge by 80.
  PlaceAtCurrentSize(form, rpMiddleCenter, true);

  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({{{"GetWindowRect", form, {}}, {"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {0, 220, 2000, 600, TRUE}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{0, 220, 2000, 820}));
}

TEST_F(Placement, PlaceAtCurrentSizeLeavesAMaximisedFormAlone) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  os::ShowWindow(form, SW_MAXIMIZE);
  const RECT maximised = WindowRect(form);
  Record();

  PlaceAtCurrentSize(form, rpBottomRight, true);

  // The window rectangle is read before IsZoomed here, so the call log is not limited to IsZoomed
  // as it is for PlaceForm.
  EXPECT_TRUE(desktop.CallsNamed({"MoveWindow"}).empty());
  EXPECT_EQ(Edges(WindowRect(form)), Edges(maximised));
}

}  // namespace
}  // namespace ampliform
