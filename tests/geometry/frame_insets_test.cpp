// The invisible borders between a window rectangle and its visible frame.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include <ampliform/geometry/frame_metrics.h>
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Coords;

struct InsetsCase {
  const char* name;
  RECT window;
  RECT frame;
  POINT offset;
  POINT total;
};

void PrintTo(const InsetsCase& c, std::ostream* os) {
  *os << c.name;
}

class ComputeFrameInsetsTest : public ::testing::TestWithParam<InsetsCase> {};

TEST_P(ComputeFrameInsetsTest, OffsetAndTotals) {
  const InsetsCase& c = GetParam();
  const FrameInsets insets = ComputeFrameInsets(c.window, c.frame);
  EXPECT_EQ(Coords(insets.offset), Coords(c.offset));
  EXPECT_EQ(Coords(insets.total), Coords(c.total));
}

// clang-format off
const InsetsCase kInsetsCases[] = {
  // name                 window rectangle            visible frame            offset    total
  {"Windows10Borders",    {100, 100, 916, 639},       {107, 100, 909, 632},    {7, 0},   {14, 7}},
  {"FrameEqualsWindow",   {100, 100, 916, 639},       {100, 100, 916, 639},    {0, 0},   {0, 0}},
  {"OffScreenWindow",     {-50, -20, 750, 580},       {-43, -20, 743, 573},    {7, 0},   {14, 7}},
  // Same size, shifted: offsets without totals.
  {"ShiftedFrame",        {0, 0, 800, 600},           {3, 4, 803, 604},        {3, 4},   {0, 0}},
  // A frame larger than the window gives negative insets; callers treat a
  // total that is not above 0 as no invisible borders.
  {"FrameLargerThanWindow", {10, 10, 810, 610},       {5, 5, 815, 615},        {-5, -5}, {-10, -10}},
  // The window's width is 2^32 - 1: saturates instead of overflowing.
  {"HugeWindowSaturates", {INT_MIN, 0, INT_MAX, 10},  {0, 0, 1, 10},           {INT_MAX, 0}, {INT_MAX - 1, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rectangles, ComputeFrameInsetsTest, ::testing::ValuesIn(kInsetsCases),
                         geometry_test::CaseName{});

}  // namespace
}  // namespace ampliform
