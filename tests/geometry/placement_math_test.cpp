// Where the form goes: the nine positions, the fit of the current position,
// the composition arithmetic and the taskbar push; and the first-show size.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include <ampliform/geometry/placement.h>
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Coords;
using geometry_test::Extent;
using geometry_test::kBottomBar;
using geometry_test::kLeftBar;
using geometry_test::kTopBar;

struct PlacementCase {
  const char* name;
  TResizeFormPos pos;
  int W, H;    // requested outer size
  int UW, UH;  // usable size
  TaskbarEdge E;
  RECT T;  // taskbar rectangle
  RECT R;  // current window rectangle
  FrameInsets insets;
  bool composition;
  POINT expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class ComputePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ComputePlacementTest, TopLeftCorner) {
  const PlacementCase& c = GetParam();
  const POINT at =
      ComputePlacement(c.pos, c.W, c.H, c.UW, c.UH, c.E, c.T, c.R, c.insets, c.composition);
  EXPECT_EQ(Coords(at), Coords(c.expected));
}

constexpr FrameInsets kPlain{{0, 0}, {0, 0}};
// The invisible borders of a Windows 10 sizeable window: 7 left, right and
// bottom, none at the top.
constexpr FrameInsets kWin10{{7, 0}, {14, 7}};
constexpr FrameInsets kAllSides{{8, 2}, {16, 10}};
constexpr FrameInsets kNoHorizontalTotal{{7, 0}, {0, 7}};
constexpr FrameInsets kNoVerticalTotal{{7, 0}, {14, 0}};
constexpr RECT kAt100{100, 100, 900, 700};
constexpr RECT kAt1500{1500, 900, 2300, 1500};
constexpr RECT kOffScreen{-50, -20, 750, 580};
constexpr RECT kFlushBottomRight{1120, 440, 1920, 1040};
constexpr auto kOrdinal10 = static_cast<TResizeFormPos>(10);
constexpr auto kOrdinal255 = static_cast<TResizeFormPos>(255);

// clang-format off
const PlacementCase kPlacementCases[] = {
  // Bottom taskbar 40, usable 1920 x 1040, no composition: the whole grid.
  {"PlainTopLeft",        rpTopLeft,        800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {0, 0}},
  {"PlainTopCenter",      rpTopCenter,      800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {560, 0}},
  {"PlainTopRight",       rpTopRight,       800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {1120, 0}},
  {"PlainMiddleLeft",     rpMiddleLeft,     800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {0, 220}},
  {"PlainMiddleCenter",   rpMiddleCenter,   800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {560, 220}},
  {"PlainMiddleRight",    rpMiddleRight,    800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {1120, 220}},
  {"PlainBottomLeft",     rpBottomLeft,     800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {0, 440}},
  {"PlainBottomCenter",   rpBottomCenter,   800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {560, 440}},
  {"PlainBottomRight",    rpBottomRight,    800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {1120, 440}},

  // A top taskbar pushes the top row down; the bottom row ends 40 above the
  // screen's bottom, the middle row is centred in 0..UH and not pushed.
  {"TopBarTopLeftPushed",    rpTopLeft,    800, 600, 1920, 1040, teTop, kTopBar, kAt100, kPlain, false, {0, 40}},
  {"TopBarMiddleLeft",       rpMiddleLeft, 800, 600, 1920, 1040, teTop, kTopBar, kAt100, kPlain, false, {0, 220}},
  {"TopBarBottomLeft",       rpBottomLeft, 800, 600, 1920, 1040, teTop, kTopBar, kAt100, kPlain, false, {0, 440}},
  // A left taskbar pushes the left column; the right column ends 60 short.
  {"LeftBarTopLeftPushed",   rpTopLeft,    800, 600, 1860, 1080, teLeft, kLeftBar, kAt100, kPlain, false, {60, 0}},
  {"LeftBarTopRight",        rpTopRight,   800, 600, 1860, 1080, teLeft, kLeftBar, kAt100, kPlain, false, {1060, 0}},
  // Right and bottom taskbars push nothing.
  {"RightBarPushesNothing",  rpTopLeft,    800, 600, 1860, 1080, teRight, {1860, 0, 1920, 1080}, kAt100, kPlain, false, {0, 0}},

  // Composition, insets 7 / 0 / 14 / 7: AX = 1134, AY = 447.
  {"CompTopLeft",         rpTopLeft,        800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {-7, 0}},
  {"CompTopCenter",       rpTopCenter,      800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {560, 0}},
  {"CompTopRight",        rpTopRight,       800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {1134, 0}},
  {"CompMiddleLeft",      rpMiddleLeft,     800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {-7, 223}},
  {"CompMiddleCenter",    rpMiddleCenter,   800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {560, 223}},
  {"CompBottomLeft",      rpBottomLeft,     800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {-7, 447}},
  {"CompBottomRight",     rpBottomRight,    800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {1134, 447}},
  // Insets with a top border too (8 / 2 / 16 / 10): AX = 1136, AY = 450.
  {"CompTopInsetTopLeft",     rpTopLeft,      800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kAllSides, true, {-8, -2}},
  {"CompTopInsetMiddle",      rpMiddleCenter, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kAllSides, true, {560, 223}},
  {"CompTopInsetBottomRight", rpBottomRight,  800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kAllSides, true, {1136, 450}},
  // The push follows the composition arithmetic too.
  {"CompTopBarPushed",    rpTopLeft,        800, 600, 1920, 1040, teTop,  kTopBar,  kAt100, kWin10, true, {-7, 40}},
  {"CompLeftBarPushed",   rpTopLeft,        800, 600, 1860, 1080, teLeft, kLeftBar, kAt100, kWin10, true, {60, 0}},
  // Either total 0, or composition off: the plain arithmetic with its clamp.
  {"CompNoHorizontalTotal", rpTopLeft,      800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kNoHorizontalTotal, true, {0, 0}},
  {"CompNoVerticalTotal",   rpMiddleCenter, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kNoVerticalTotal, true, {560, 220}},
  {"InsetsWithoutComposition", rpTopLeft,   800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, false, {0, 0}},

  // rpDefault keeps the position, fitted into the usable size.
  {"DefaultKeepsPosition",     rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {100, 100}},
  {"DefaultPulledBackPlain",   rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt1500, kPlain, false, {1120, 440}},
  {"DefaultPulledBackComp",    rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt1500, kWin10, true, {1120, 440}},
  // Strictly greater: a right edge exactly on UW stays.
  {"DefaultFlushStays",        rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, kFlushBottomRight, kPlain, false, {1120, 440}},
  {"DefaultOffScreenPlain",    rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, kOffScreen, kPlain, false, {0, 0}},
  {"DefaultOffScreenComp",     rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, kOffScreen, kWin10, true, {-50, -20}},
  {"DefaultOffScreenPlainTopBar", rpDefault, 800, 600, 1920, 1040, teTop, kTopBar, kOffScreen, kPlain, false, {0, 40}},
  {"DefaultOffScreenCompTopBar",  rpDefault, 800, 600, 1920, 1040, teTop, kTopBar, kOffScreen, kWin10, true, {-50, 40}},
  {"DefaultOffScreenPlainLeftBar", rpDefault, 800, 600, 1860, 1080, teLeft, kLeftBar, kOffScreen, kPlain, false, {60, 0}},
  {"DefaultOffScreenCompLeftBar",  rpDefault, 800, 600, 1860, 1080, teLeft, kLeftBar, kOffScreen, kWin10, true, {60, -20}},
  // Ordinals outside 1..9 behave like rpDefault.
  {"Ordinal10LikeDefault",     kOrdinal10,  800, 600, 1920, 1040, teBottom, kBottomBar, kAt1500, kPlain, false, {1120, 440}},
  {"Ordinal255LikeDefault",    kOrdinal255, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {100, 100}},

  // Odd remainders truncate toward zero: 1121 / 2 = 560; -3 / 2 = -1, then
  // the plain clamp gives 0. With composition AX = -3 gives -1 - 7 = -8
  // (flooring would give -9).
  {"OddRemainder",             rpMiddleCenter, 799, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {560, 220}},
  {"NegativeRemainderPlain",   rpTopCenter,   1923, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {0, 0}},
  {"NegativeRemainderComp",    rpTopCenter,   1937, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {-8, 0}},
  {"TooWidePlainRightColumn",  rpTopRight,    2000, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {0, 0}},
  {"TooWideCompRightColumn",   rpTopRight,    2000, 600, 1920, 1040, teBottom, kBottomBar, kAt100, kWin10, true, {-66, 0}},

  // Values from outside that would overflow 32 bits: the fit compares in 64
  // bits (x + W wraps negative in 32), and -L saturates.
  {"FitDoesNotWrap",           rpDefault, 800, 600, 1920, 1040, teBottom, kBottomBar, {INT_MAX - 10, 0, INT_MAX, 600}, kPlain, false, {1120, 0}},
  {"LargestFormSize",          rpMiddleCenter, INT_MAX, INT_MAX, 1920, 1040, teBottom, kBottomBar, kAt100, kPlain, false, {0, 0}},
  {"HugeLeftInsetSaturates",   rpTopLeft, 800, 600, 1920, 1040, teBottom, kBottomBar, kAt100, {{INT_MIN, 0}, {14, 7}}, true, {INT_MAX, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Positions, ComputePlacementTest, ::testing::ValuesIn(kPlacementCases),
                         geometry_test::CaseName{});

struct InitialSizeCase {
  const char* name;
  int formWidth, formHeight;
  RECT window;
  int UW, UH;
  SIZE expected;
};

void PrintTo(const InitialSizeCase& c, std::ostream* os) {
  *os << c.name;
}

class ComputeInitialSizeTest : public ::testing::TestWithParam<InitialSizeCase> {};

TEST_P(ComputeInitialSizeTest, SizeForTheFirstShow) {
  const InitialSizeCase& c = GetParam();
  const SIZE size = ComputeInitialSize(c.formWidth, c.formHeight, c.window, c.UW, c.UH);
  EXPECT_EQ(Extent(size), Extent(c.expected));
}

constexpr RECT kWindow1000x700{10, 20, 1010, 720};
constexpr RECT kWindow2500x1200{-100, -50, 2400, 1150};

// clang-format off
const InitialSizeCase kInitialSizeCases[] = {
  {"BothSet",               800,  600,  kWindow1000x700,  1920, 1040, {800, 600}},
  {"WiderThanUsable",       2500, 600,  kWindow1000x700,  1920, 1040, {1920, 600}},
  {"TallerThanUsable",      800,  1080, kWindow1000x700,  1920, 1040, {800, 1040}},
  {"ExactlyUsable",         1920, 1040, kWindow1000x700,  1920, 1040, {1920, 1040}},
  // Only one of the pair set counts as none set: the window's own size.
  {"HeightZeroKeepsWindow", 800,  0,    kWindow1000x700,  1920, 1040, {1000, 700}},
  {"WidthZeroKeepsWindow",  0,    600,  kWindow1000x700,  1920, 1040, {1000, 700}},
  {"NegativeKeepsWindow",   -800, 600,  kWindow1000x700,  1920, 1040, {1000, 700}},
  {"NoneSetWindowCut",      0,    0,    kWindow2500x1200, 1920, 1040, {1920, 1040}},
  {"LargestSizeCut",        INT_MAX, INT_MAX, kWindow1000x700, 1920, 1040, {1920, 1040}},
  {"HugeWindowSaturates",   0,    0,    {INT_MIN, 0, INT_MAX, 10}, 1920, 1040, {1920, 10}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sizes, ComputeInitialSizeTest, ::testing::ValuesIn(kInitialSizeCases),
                         geometry_test::CaseName{});

}  // namespace
}  // namespace ampliform
