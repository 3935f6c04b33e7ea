// The size limits: trimming a dragged rectangle, the maximised size and
// position handed to the system, and refitting a maximised form.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include <ampliform/geometry/size_limits.h>
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Coords;
using geometry_test::Edges;
using geometry_test::kBottomBar;
using geometry_test::kLeftBar;
using geometry_test::kTopBar;
using geometry_test::Reported;

// --- WM_SIZING ---------------------------------------------------------------

struct SizingCase {
  const char* name;
  SizeLimits limits;
  RECT proposed;
  RECT expected;
};

void PrintTo(const SizingCase& c, std::ostream* os) {
  *os << c.name;
}

class ClampSizingRectTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(ClampSizingRectTest, TrimsRightAndBottom) {
  const SizingCase& c = GetParam();
  RECT rect = c.proposed;
  ClampSizingRect(c.limits, rect);
  EXPECT_EQ(Edges(rect), Edges(c.expected));
}

constexpr SizeLimits kMax800x600{800, 600, 0, 0};
constexpr SizeLimits kMin400x300{0, 0, 400, 300};
constexpr SizeLimits kBoth{800, 600, 400, 300};

// clang-format off
const SizingCase kSizingCases[] = {
  {"LargerThanMaximum",      kMax800x600, {100, 100, 1000, 800}, {100, 100, 900, 700}},
  {"SmallerThanMinimum",     kMin400x300, {100, 100, 300, 200},  {100, 100, 500, 400}},
  {"ExactlyMaximum",         kMax800x600, {100, 100, 900, 700},  {100, 100, 900, 700}},
  {"ExactlyMinimum",         kMin400x300, {100, 100, 500, 400},  {100, 100, 500, 400}},
  {"WithinBoth",             kBoth,       {100, 100, 700, 500},  {100, 100, 700, 500}},
  {"OnlyWidthTooLarge",      kBoth,       {100, 100, 1000, 500}, {100, 100, 900, 500}},
  {"OnlyHeightTooSmall",     kBoth,       {100, 100, 700, 200},  {100, 100, 700, 400}},
  // One value of a pair alone limits nothing.
  {"OnlyMaxWidthSet",        {800, 0, 0, 0}, {100, 100, 1000, 800}, {100, 100, 1000, 800}},
  {"OnlyMaxHeightSet",       {0, 600, 0, 0}, {100, 100, 1000, 800}, {100, 100, 1000, 800}},
  {"OnlyMinWidthSet",        {0, 0, 400, 0}, {100, 100, 300, 200},  {100, 100, 300, 200}},
  {"NegativeLimitsIgnored",  {-800, -600, -400, -300}, {100, 100, 300, 200}, {100, 100, 300, 200}},
  // Dragging the left border out past the maximum: left follows the mouse,
  // right is pulled to left + maximum, so the window slides left.
  {"LeftBorderDrag",         kMax800x600, {-200, 100, 900, 500}, {-200, 100, 600, 500}},
  {"TopBorderDrag",          kMax800x600, {100, -300, 700, 500}, {100, -300, 700, 300}},
  // An inverted rectangle has a negative width: the minimum rebuilds it.
  {"InvertedRectangle",      kMin400x300, {500, 500, 100, 100},  {500, 500, 900, 800}},
  // Widths beyond 32 bits compare exactly; a new edge beyond saturates.
  {"WidthBeyond32Bits",      {INT_MAX, INT_MAX, 0, 0}, {INT_MIN, 0, INT_MAX, 10}, {INT_MIN, 0, -1, 10}},
  {"EdgeBeyond32Bits",       kMin400x300, {INT_MAX - 100, 0, INT_MAX - 50, 10}, {INT_MAX - 100, 0, INT_MAX, 300}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drags, ClampSizingRectTest, ::testing::ValuesIn(kSizingCases),
                         geometry_test::CaseName{});

// --- WM_GETMINMAXINFO -------------------------------------------------------

// What the system fills in before the form sees the message.
constexpr MINMAXINFO kSystemInfo{{11, 12}, {1936, 1056}, {-8, -8}, {136, 39}, {1944, 1092}};

struct MinMaxCase {
  const char* name;
  SizeLimits limits;
  UINT uEdge;
  RECT rc;
  bool validTaskbar;
  POINT incomingMaxSize;
  std::optional<RECT> window;  // the restored window; none when not read
  POINT maxSize;               // also expected in ptMaxTrackSize
  POINT maxPosition;
};

void PrintTo(const MinMaxCase& c, std::ostream* os) {
  *os << c.name;
}

class ComputeMinMaxInfoTest : public ::testing::TestWithParam<MinMaxCase> {};

TEST_P(ComputeMinMaxInfoTest, MaxSizeTrackSizeAndPosition) {
  const MinMaxCase& c = GetParam();
  MINMAXINFO info = kSystemInfo;
  info.ptMaxSize = c.incomingMaxSize;
  const TaskbarInfo taskbar = Reported(c.uEdge, c.rc, c.validTaskbar);

  ComputeMinMaxInfo(c.limits, taskbar, c.window ? &*c.window : nullptr, info);

  EXPECT_EQ(Coords(info.ptMaxSize), Coords(c.maxSize));
  EXPECT_EQ(Coords(info.ptMaxTrackSize), Coords(c.maxSize));
  EXPECT_EQ(Coords(info.ptMaxPosition), Coords(c.maxPosition));
  EXPECT_EQ(Coords(info.ptMinTrackSize), Coords(kSystemInfo.ptMinTrackSize)) << "never written";
  EXPECT_EQ(Coords(info.ptReserved), Coords(kSystemInfo.ptReserved)) << "never written";
}

constexpr SizeLimits kNoLimits{};
constexpr POINT kSystemMaxSize = kSystemInfo.ptMaxSize;
constexpr POINT kSystemMaxPosition = kSystemInfo.ptMaxPosition;

// clang-format off
const MinMaxCase kMinMaxCases[] = {
  // Not max-limited: the usable size, the system's position.
  {"UsableSize",          kNoLimits, ABE_BOTTOM, kBottomBar, true,  kSystemMaxSize, std::nullopt, {1920, 1040}, kSystemMaxPosition},
  {"ScreenSizeNotValid",  kNoLimits, ABE_BOTTOM, kBottomBar, false, kSystemMaxSize, std::nullopt, {1920, 1080}, kSystemMaxPosition},
  {"MinimumOnlyIsNoMax",  {0, 0, 400, 300}, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, std::nullopt, {1920, 1040}, kSystemMaxPosition},
  // A negative incoming size enlarges the usable size by its magnitude.
  {"NegativeIncomingSize", kNoLimits, ABE_BOTTOM, kBottomBar, true, {-10, -20}, std::nullopt, {1930, 1060}, kSystemMaxPosition},
  {"NegativeIncomingX",    kNoLimits, ABE_BOTTOM, kBottomBar, true, {-10, 500}, std::nullopt, {1930, 1040}, kSystemMaxPosition},

  // Max-limited 800 x 600.
  {"MaxKeepsCorner",      kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{100, 100, 600, 500},   {800, 600}, {100, 100}},
  // The restored right edge 1900 fits, so the corner stays at 1500 even
  // though the maximised window will overhang.
  {"MaxRestoredFits",     kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{1500, 100, 1900, 500}, {800, 600}, {1500, 100}},
  {"MaxRestoredFlush",    kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{1420, 440, 1920, 1040}, {800, 600}, {1420, 440}},
  {"MaxRestoredOverhangs", kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{1600, 100, 2000, 500}, {800, 600}, {1120, 100}},
  {"MaxOverhangsBottom",  kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{100, 700, 600, 1100},  {800, 600}, {100, 440}},
  {"MaxOffLeftAndTop",    kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{-50, -20, 450, 380},   {800, 600}, {0, 0}},
  {"MaxCutToUsable",      {3000, 2000, 0, 0}, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, RECT{100, 100, 600, 500}, {1920, 1040}, {100, 100}},
  {"MaxCutToScreen",      {3000, 2000, 0, 0}, ABE_BOTTOM, kBottomBar, false, kSystemMaxSize, RECT{100, 100, 600, 500}, {1920, 1080}, {100, 100}},
  // A negative incoming size does not enlarge anything when max-limited.
  {"MaxIgnoresNegativeIncoming", {3000, 2000, 0, 0}, ABE_BOTTOM, kBottomBar, true, {-10, -20}, RECT{100, 100, 600, 500}, {1920, 1040}, {100, 100}},

  // A left taskbar 60 wide: its width is used whatever ValidTaskbar says.
  {"LeftBarValid",        kMax800x600, ABE_LEFT, kLeftBar, true,  kSystemMaxSize, RECT{30, 100, 530, 500},   {800, 600}, {60, 100}},
  {"LeftBarNotValid",     kMax800x600, ABE_LEFT, kLeftBar, false, kSystemMaxSize, RECT{30, 100, 530, 500},   {800, 600}, {60, 100}},
  {"LeftBarCornerOnEdge", kMax800x600, ABE_LEFT, kLeftBar, true,  kSystemMaxSize, RECT{60, 100, 560, 500},   {800, 600}, {60, 100}},
  {"LeftBarClear",        kMax800x600, ABE_LEFT, kLeftBar, true,  kSystemMaxSize, RECT{61, 100, 561, 500},   {800, 600}, {61, 100}},
  {"LeftBarOffLeft",      kMax800x600, ABE_LEFT, kLeftBar, true,  kSystemMaxSize, RECT{-50, 100, 450, 500},  {800, 600}, {60, 100}},
  {"LeftBarOverhangs",    kMax800x600, ABE_LEFT, kLeftBar, true,  kSystemMaxSize, RECT{1500, 100, 1900, 500}, {800, 600}, {1120, 100}},
  // A top taskbar 40 high.
  {"TopBarCornerUnder",   kMax800x600, ABE_TOP, kTopBar, true, kSystemMaxSize, RECT{100, 20, 600, 420},    {800, 600}, {100, 40}},
  {"TopBarOffTop",        kMax800x600, ABE_TOP, kTopBar, true, kSystemMaxSize, RECT{100, -5, 600, 395},    {800, 600}, {100, 40}},
  {"TopBarOverhangs",     kMax800x600, ABE_TOP, kTopBar, true, kSystemMaxSize, RECT{100, 600, 600, 1100},  {800, 600}, {100, 480}},
  // An auto-hidden left taskbar, collapsed to width 0, has nothing to step over.
  {"CollapsedLeftBar",    kMax800x600, ABE_LEFT, {0, 0, 0, 1080}, true, kSystemMaxSize, RECT{30, 100, 530, 500}, {800, 600}, {30, 100}},
  // A malformed taskbar rectangle (right before left) gives a negative
  // width; the final clamp keeps the position at 0.
  {"MalformedBarClamped", kMax800x600, ABE_LEFT, {100, 0, 50, 1080}, true, kSystemMaxSize, RECT{-10, 100, 490, 500}, {800, 600}, {0, 100}},
  // Max-limited without a window rectangle: the position is the system's.
  {"MaxWithoutWindow",    kMax800x600, ABE_BOTTOM, kBottomBar, true, kSystemMaxSize, std::nullopt, {800, 600}, kSystemMaxPosition},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Messages, ComputeMinMaxInfoTest, ::testing::ValuesIn(kMinMaxCases),
                         geometry_test::CaseName{});

// --- Refit after maximising -------------------------------------------------

struct RefitCase {
  const char* name;
  SizeLimits limits;
  UINT uEdge;
  RECT rc;
  bool validTaskbar;
  RECT window;
  std::optional<POINT> expected;
};

void PrintTo(const RefitCase& c, std::ostream* os) {
  *os << c.name;
}

class ComputeRefitTest : public ::testing::TestWithParam<RefitCase> {};

TEST_P(ComputeRefitTest, MovesUpAndLeftWhenOverhanging) {
  const RefitCase& c = GetParam();
  const std::optional<POINT> to =
      ComputeRefit(c.limits, c.validTaskbar, Reported(c.uEdge, c.rc, c.validTaskbar), c.window);
  ASSERT_EQ(to.has_value(), c.expected.has_value());
  if (to) {
    EXPECT_EQ(Coords(*to), Coords(*c.expected));
  }
}

// clang-format off
const RefitCase kRefitCases[] = {
  {"OverhangsRight",       kMax800x600, ABE_BOTTOM, kBottomBar, true,  {1500, 100, 2300, 700},  POINT{1120, 100}},
  {"OverhangsBottom",      kMax800x600, ABE_BOTTOM, kBottomBar, true,  {100, 500, 900, 1100},   POINT{100, 440}},
  {"OverhangsBoth",        kMax800x600, ABE_BOTTOM, kBottomBar, true,  {1500, 800, 2300, 1400}, POINT{1120, 440}},
  {"Fits",                 kMax800x600, ABE_BOTTOM, kBottomBar, true,  {100, 100, 900, 700},    std::nullopt},
  {"Flush",                kMax800x600, ABE_BOTTOM, kBottomBar, true,  {1120, 440, 1920, 1040}, std::nullopt},
  // ValidTaskbar off: the whole screen counts.
  {"ScreenWhenNotValid",   kMax800x600, ABE_BOTTOM, kBottomBar, false, {100, 480, 900, 1080},   std::nullopt},
  // A top taskbar: the bottom of the usable area is UH + 40 = 1080.
  {"TopBarBottomIs1080",   kMax800x600, ABE_TOP, kTopBar, true,  {100, 480, 900, 1080},   std::nullopt},
  {"TopBarOverhangs",      kMax800x600, ABE_TOP, kTopBar, true,  {100, 500, 900, 1100},   POINT{100, 480}},
  // ValidTaskbar off leaves the top taskbar's height out of the comparison.
  {"TopBarNotValid",       kMax800x600, ABE_TOP, kTopBar, false, {100, 500, 900, 1100},   POINT{100, 480}},
  // A left taskbar: the right of the usable area is UW + 60 = 1920.
  {"LeftBarRightIs1920",   kMax800x600, ABE_LEFT, kLeftBar, true, {1120, 100, 1920, 700},  std::nullopt},
  {"LeftBarOverhangs",     kMax800x600, ABE_LEFT, kLeftBar, true, {1500, 100, 2300, 700},  POINT{1120, 100}},
  // Nothing clamps at 0: a window wider than the area moves off the left.
  {"WiderThanAreaNoClamp", {3000, 2000, 0, 0}, ABE_BOTTOM, kBottomBar, true, {0, 0, 2500, 600}, POINT{-580, 0}},
  {"NotMaxLimited",        {800, 0, 0, 0}, ABE_BOTTOM, kBottomBar, true, {1500, 100, 2300, 700}, std::nullopt},
  {"HugeWindowSaturates",  kMax800x600, ABE_BOTTOM, kBottomBar, true, {INT_MIN, 0, INT_MAX, 600}, POINT{1920 - INT_MAX, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Maximised, ComputeRefitTest, ::testing::ValuesIn(kRefitCases),
                         geometry_test::CaseName{});

}  // namespace
}  // namespace ampliform
