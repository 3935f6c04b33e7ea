// Measuring the taskbar, the frame borders and the composition flag on the
// simulated desktop: what is asked, in which order, and what comes back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <ampliform/geometry/composition.h>
#include <ampliform/geometry/frame_metrics.h>
#include <ampliform/geometry/taskbar.h>
#include "geometry_desktop_test.h"
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Coords;
using geometry_test::Edges;
using geometry_test::GeometryCalls;
using geometry_test::GeometryDesktopTest;
using geometry_test::SameCalls;
using geometry_test::TaskbarQueries;
using geometry_test::Then;

// --- GetTaskbarInfo -----------------------------------------------------------

using TaskbarMeasure = GeometryDesktopTest;

// Only the calls matter here, so the returned measurement is dropped. SameCalls compares names,
// window handles and arguments in order, so swapping the two screen metrics or asking for the
// position before the state fails the test.
TEST_F(TaskbarMeasure, AsksScreenThenStateThenPosition) {
  Record();
  GetTaskbarInfo(true);
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop), TaskbarQueries()));
}

// One row sets up a desktop and gives the whole expected measurement. Usable sizes are the screen
// less the bar: a 60-pixel left bar leaves 1920 - 60 = 1860 across.
struct DesktopTaskbarCase {
  const char* name;
  // Changes the fixture's default desktop before the measurement; an empty lambda keeps the
  // defaults.
  std::function<void(os::sim::Desktop&)> setUp;
  // When false, the usable size stays the full screen, while the edge and rectangle are still
  // expected as reported.
  bool validTaskbar;
  int usableWidth;
  int usableHeight;
  TaskbarEdge edge;
  // The rectangle expected after measuring, which can differ from the one reported: -2, 1038,
  // 1922, 1082 comes back cut to the screen as 0, 1038, 1920, 1080.
  RECT rc;
};

// gtest finds this by argument-dependent lookup and prints the row's name instead of the raw bytes
// of the structure.
void PrintTo(const DesktopTaskbarCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class TaskbarOnDesktop : public GeometryDesktopTest,
                         public ::testing::WithParamInterface<DesktopTaskbarCase> {};

TEST_P(TaskbarOnDesktop, MeasuresWhatTheShellReports) {
  const DesktopTaskbarCase& c = GetParam();
  c.setUp(desktop);
  const TaskbarInfo info = GetTaskbarInfo(c.validTaskbar);
  EXPECT_EQ(info.usableWidth, c.usableWidth);
  EXPECT_EQ(info.usableHeight, c.usableHeight);
  EXPECT_EQ(info.edge, c.edge);
  EXPECT_EQ(Edges(info.bar.rc), Edges(c.rc));
}

// clang-format off
const DesktopTaskbarCase kDesktopTaskbarCases[] = {
  // The shell answers only a record whose cbSize is 48: the default taskbar
  // measured right shows the record was set up right.
  {"DefaultBottomBar", [](os::sim::Desktop&) {}, true, 1920, 1040, teBottom, {0, 1040, 1920, 1080}},
  {"DefaultNotValid",  [](os::sim::Desktop&) {}, false, 1920, 1080, teBottom, {0, 1040, 1920, 1080}},
  {"LeftBar",          [](os::sim::Desktop& d) { d.SetTaskbar(ABE_LEFT, 60, false); }, true, 1860, 1080, teLeft, {0, 0, 60, 1080}},
  {"TopBarAutoHidden", [](os::sim::Desktop& d) { d.SetTaskbar(ABE_TOP, 40, true); }, true, 1920, 1080, teTop, {0, 0, 1920, 0}},
  {"SmallScreen",      [](os::sim::Desktop& d) { d.SetScreenSize(1366, 768); }, true, 1366, 728, teBottom, {0, 728, 1366, 768}},
  {"StickingOut",      [](os::sim::Desktop& d) { d.SetReportedTaskbarRect(RECT{-2, 1038, 1922, 1082}); }, true, 1920, 1038, teBottom, {0, 1038, 1920, 1080}},
  {"UnknownEdge",      [](os::sim::Desktop& d) { d.SetReportedTaskbarEdge(9); }, true, 1920, 1080, teNone, {0, 1040, 1920, 1080}},
  // No taskbar: the shell leaves the zero-filled record as it was.
  {"NoTaskbar",        [](os::sim::Desktop& d) { d.SetTaskbarPresent(false); }, true, 1920, 1080, teLeft, {0, 0, 0, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shell, TaskbarOnDesktop, ::testing::ValuesIn(kDesktopTaskbarCases),
                         geometry_test::CaseName{});

// --- GetFrameBorders ----------------------------------------------------------

class FrameBorders : public GeometryDesktopTest {
 protected:
  // A window whose visible frame is (107, 100, 909, 632) under composition.
  FrameBorders() {
    // This sets the simulated desktop only. The process-wide flag stays FALSE from the base
    // fixture until a test resets it.
    desktop.SetComposition(true);
    // Left, top, right, bottom: 100 + 7, 100 + 0, 916 - 7 and 639 - 7 give the visible frame.
    desktop.SetFrameInsets(7, 0, 7, 7);
  }
  // The initializer runs before the constructor body, so the window exists before composition is
  // turned on, but after the base fixture has registered its class.
  HWND form_ = CreateForm(RECT{100, 100, 916, 639});
};

// The desktop composes here while the flag is FALSE, so the single recorded call shows that the
// flag decides whether the frame is queried.
TEST_F(FrameBorders, WithoutCompositionOnlyTheWindowRectangleIsRead) {
  Record();
  // Non-zero start values make the zeros checked below prove that the insets were written.
  FrameInsets insets{{5, 5}, {5, 5}};
  const RECT window = GetFrameBorders(form_, insets);
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop), {{"GetWindowRect", form_, {}}}));
  EXPECT_EQ(Edges(window), Edges(RECT{100, 100, 916, 639}));
  EXPECT_EQ(Coords(insets.offset), Coords(POINT{0, 0})) << "cleared on entry";
  EXPECT_EQ(Coords(insets.total), Coords(POINT{0, 0}));
}

TEST_F(FrameBorders, WithCompositionTheExtendedFrameBoundsGiveTheInsets) {
  ResetCompositionForTesting(TRUE);
  Record();
  FrameInsets insets{};
  const RECT window = GetFrameBorders(form_, insets);
  // The 16 is the size in bytes of the RECT that receives the bounds.
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop),
                        {{"GetWindowRect", form_, {}},
                         {"DwmGetWindowAttribute", form_, {DWMWA_EXTENDED_FRAME_BOUNDS, 16}}}));
  EXPECT_EQ(Edges(window), Edges(RECT{100, 100, 916, 639}));
  EXPECT_EQ(Coords(insets.offset), Coords(POINT{7, 0}));
  // The window is 816 x 539 and the frame 802 x 532, hence totals of 14 and 7.
  EXPECT_EQ(Coords(insets.total), Coords(POINT{14, 7}));
}

TEST_F(FrameBorders, AFailedFrameQueryMeansNoInvisibleBorders) {
  ResetCompositionForTesting(TRUE);
  // The flag is TRUE, so the query is attempted; its failure must leave zero insets without
  // spoiling the window rectangle.
  desktop.SetFrameBoundsQueryFails(true);
  FrameInsets insets{{5, 5}, {5, 5}};
  const RECT window = GetFrameBorders(form_, insets);
  EXPECT_EQ(Edges(window), Edges(RECT{100, 100, 916, 639}));
  EXPECT_EQ(Coords(insets.offset), Coords(POINT{0, 0}));
  EXPECT_EQ(Coords(insets.total), Coords(POINT{0, 0}));
}

TEST_F(FrameBorders, AnUnknownWindowMeasuresAsAnEmptyRectangle) {
  ResetCompositionForTesting(TRUE);
  // The handle is kept after the window is gone, so the measurement runs on a handle that no
  // longer names a window.
  os::DestroyWindow(form_);
  FrameInsets insets{{5, 5}, {5, 5}};
  const RECT window = GetFrameBorders(form_, insets);
  EXPECT_EQ(Edges(window), Edges(RECT{0, 0, 0, 0}));
  EXPECT_EQ(Coords(insets.offset), Coords(POINT{0, 0}));
  EXPECT_EQ(Coords(insets.total), Coords(POINT{0, 0}));
}

// --- SetUpCompositionEnabled ---------------------------------------------------

struct CompositionCase {
  const char* name;
  int osMajor;
  int osMinor;
  bool composition;
  BOOL expected;
  // Whether DwmIsCompositionEnabled is expected to be called. The XP row has composition on yet
  // expects FALSE and no call, so the version alone must stop the question.
  bool asked;
};

void PrintTo(const CompositionCase& c, std::ostream* os) {
  *os << c.name;
}

class CompositionSetUp : public GeometryDesktopTest,
                         public ::testing::WithParamInterface<CompositionCase> {};

TEST_P(CompositionSetUp, ClearsThenAsksFromVistaOn) {
  const CompositionCase& c = GetParam();
  desktop.SetOsVersion(c.osMajor, c.osMinor);
  desktop.SetComposition(c.composition);
  ResetCompositionForTesting(TRUE);  // a stale value must not survive
  // Starts after the desktop is prepared, so the count below covers SetUpCompositionEnabled and
  // the flag read.
  Record();

  SetUpCompositionEnabled();

  EXPECT_EQ(CompositionEnabled(), c.expected);
  // Exactly one call when asked, so a repeated query fails as well as a missing one.
  EXPECT_EQ(desktop.CallsNamed({"DwmIsCompositionEnabled"}).size(), c.asked ? 1u : 0u);
}

// clang-format off
const CompositionCase kCompositionCases[] = {
  {"Windows10On",  10, 0, true,  TRUE,  true},
  {"Windows10Off", 10, 0, false, FALSE, true},
  {"VistaOn",      6,  0, true,  TRUE,  true},
  {"XpNotAsked",   5,  1, true,  FALSE, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Versions, CompositionSetUp, ::testing::ValuesIn(kCompositionCases),
                         geometry_test::CaseName{});

}  // namespace
}  // namespace ampliform
