// The taskbar measurement from what the shell reports.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ostream>

#include <ampliform/geometry/taskbar.h>
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Edges;

// Feeds one table of shell reports to ComputeTaskbarInfo, with the screen fixed at 1920 x 1080,
// and compares the usable size, the edge and the adjusted rectangle with the row. The first fields
// of a row are the input, from which the test builds an APPBARDATA; the last four are the expected
// results. The mapping from shell edge codes to TaskbarEdge also has its own test, because the
// table reaches it only through the whole computation.
struct TaskbarCase {
  const char* name;
  UINT uEdge;
  RECT reportedRc;
  UINT state;
  // When false, the usable size stays the whole screen, but the edge is still named and the
  // rectangle still adjusted: a left bar 60 wide leaves 1920, not 1860.
  bool validTaskbar;
  int usableWidth;
  // Only the axis the bar is thick on shrinks: a bottom bar from 1040 to 1080 leaves 1080 - 40 =
  // 1040 here and the full 1920 in width.
  int usableHeight;
  TaskbarEdge edge;
  // Left and top are raised to 0, right and bottom cut to the screen size; an auto-hidden bar on a
  // known edge then collapses onto its border, so a bottom bar's top goes from 1040 to 1080.
  RECT rc;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TaskbarCase; without it a failure would print the row as raw bytes.
void PrintTo(const TaskbarCase& c, std::ostream* os) {
  *os << c.name;
}

class ComputeTaskbarInfoTest : public ::testing::TestWithParam<TaskbarCase> {};

TEST_P(ComputeTaskbarInfoTest, UsableSizeEdgeAndRectangle) {
  const TaskbarCase& c = GetParam();
  APPBARDATA reported;
  // Clears the fields no row sets, so that the input does not depend on stack contents.
  std::memset(&reported, 0, sizeof reported);
  reported.cbSize = sizeof(APPBARDATA);
  reported.uEdge = c.uEdge;
  reported.rc = c.reportedRc;

  const TaskbarInfo info = ComputeTaskbarInfo(1920, 1080, c.state, reported, c.validTaskbar);

  EXPECT_EQ(info.usableWidth, c.usableWidth);
  EXPECT_EQ(info.usableHeight, c.usableHeight);
  EXPECT_EQ(info.edge, c.edge);
  EXPECT_EQ(Edges(info.bar.rc), Edges(c.rc));
  // The record keeps the shell's own code while info.edge holds the translated one, so the two can
  // differ in number for the same bar.
  EXPECT_EQ(info.bar.uEdge, c.uEdge) << "the rest of the record passes through";
  EXPECT_EQ(info.bar.cbSize, sizeof(APPBARDATA));
}

// The shell's codes run from ABE_LEFT (0) to ABE_BOTTOM (3), so 7 matches none.
constexpr UINT kUnknownEdge = 7;

// clang-format off
const TaskbarCase kTaskbarCases[] = {
  // name                      uEdge       reported rc               state          valid  UW    UH    edge      adjusted rc
  {"BottomValid",              ABE_BOTTOM, {0, 1040, 1920, 1080},    0,             true,  1920, 1040, teBottom, {0, 1040, 1920, 1080}},
  {"BottomNotValid",           ABE_BOTTOM, {0, 1040, 1920, 1080},    0,             false, 1920, 1080, teBottom, {0, 1040, 1920, 1080}},
  {"BottomAutoHideValid",      ABE_BOTTOM, {0, 1040, 1920, 1080},    ABS_AUTOHIDE,  true,  1920, 1080, teBottom, {0, 1080, 1920, 1080}},
  {"BottomAutoHideNotValid",   ABE_BOTTOM, {0, 1040, 1920, 1080},    ABS_AUTOHIDE,  false, 1920, 1080, teBottom, {0, 1080, 1920, 1080}},
  {"AlwaysOnTopIsNotAutoHide", ABE_BOTTOM, {0, 1040, 1920, 1080},    ABS_ALWAYSONTOP, true, 1920, 1040, teBottom, {0, 1040, 1920, 1080}},
  // The shell's ABE_TOP (1) is edge 0 and ABE_LEFT (0) is edge 1.
  {"TopIsEdgeZero",            ABE_TOP,    {0, 0, 1920, 40},         0,             true,  1920, 1040, teTop,    {0, 0, 1920, 40}},
  {"TopAutoHide",              ABE_TOP,    {0, 0, 1920, 40},         ABS_AUTOHIDE,  true,  1920, 1080, teTop,    {0, 0, 1920, 0}},
  {"LeftIsEdgeOne",            ABE_LEFT,   {0, 0, 60, 1080},         0,             true,  1860, 1080, teLeft,   {0, 0, 60, 1080}},
  {"LeftNotValid",             ABE_LEFT,   {0, 0, 60, 1080},         0,             false, 1920, 1080, teLeft,   {0, 0, 60, 1080}},
  {"LeftAutoHide",             ABE_LEFT,   {0, 0, 60, 1080},         ABS_AUTOHIDE,  true,  1920, 1080, teLeft,   {0, 0, 0, 1080}},
  {"Right",                    ABE_RIGHT,  {1860, 0, 1920, 1080},    0,             true,  1860, 1080, teRight,  {1860, 0, 1920, 1080}},
  {"RightAutoHide",            ABE_RIGHT,  {1860, 0, 1920, 1080},    ABS_AUTOHIDE,  true,  1920, 1080, teRight,  {1920, 0, 1920, 1080}},
  // Clamped to the screen before anything else: thickness 42, not 44.
  {"StickingOutIsClamped",     ABE_BOTTOM, {-2, 1038, 1922, 1082},   0,             true,  1920, 1038, teBottom, {0, 1038, 1920, 1080}},
  {"StickingOutLeftClamped",   ABE_LEFT,   {-3, -3, 63, 1083},       0,             true,  1857, 1080, teLeft,   {0, 0, 63, 1080}},
  // An edge the table does not know takes no room and is not collapsed.
  {"UnknownEdge",              kUnknownEdge, {0, 1040, 1920, 1080},  0,             true,  1920, 1080, teNone,   {0, 1040, 1920, 1080}},
  {"UnknownEdgeAutoHide",      kUnknownEdge, {0, 1040, 1920, 1080},  ABS_AUTOHIDE,  true,  1920, 1080, teNone,   {0, 1040, 1920, 1080}},
  // A record the shell leaves unfilled reads as a left taskbar of width 0.
  {"UnfilledRecord",           0,          {0, 0, 0, 0},             0,             true,  1920, 1080, teLeft,   {0, 0, 0, 0}},
  // A hostile report whose width would overflow 32 bits saturates instead.
  {"OverflowingWidthSaturates", ABE_LEFT,  {0, 0, INT_MIN, 1080},    0,             true,  INT_MAX, 1080, teLeft, {0, 0, INT_MIN, 1080}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shell, ComputeTaskbarInfoTest, ::testing::ValuesIn(kTaskbarCases),
                         geometry_test::CaseName{});

TEST(TaskbarEdgeFromShell, SwapsTheFirstTwoCodesAndRejectsOthers) {
  EXPECT_EQ(TaskbarEdgeFromShell(ABE_TOP), teTop);
  EXPECT_EQ(TaskbarEdgeFromShell(ABE_LEFT), teLeft);
  EXPECT_EQ(TaskbarEdgeFromShell(ABE_RIGHT), teRight);
  EXPECT_EQ(TaskbarEdgeFromShell(ABE_BOTTOM), teBottom);
  // The first value past ABE_BOTTOM, which catches a bound that is off by one.
  EXPECT_EQ(TaskbarEdgeFromShell(4), teNone);
  // The largest UINT would turn into -1 as a signed int and slip past a check of the upper bound
  // alone.
  EXPECT_EQ(TaskbarEdgeFromShell(0xFFFFFFFFu), teNone);
}

}  // namespace
}  // namespace ampliform
