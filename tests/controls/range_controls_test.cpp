// Progress bars and track bars on either backend: a range and a position
// kept inside it.
#include <gtest/gtest.h>

#include <string>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class RangeControlsTest : public ControlTest {};

TEST_F(RangeControlsTest, AProgressBarKeepsItsPositionInItsRange) {
  UniqueControl bar = Make(u"msctls_progress32", PBS_SMOOTH, {10, 10, 210, 30});
  ASSERT_TRUE(bar);
  EXPECT_EQ(ClassNameOf(bar.get()), "msctls_progress32");
  EXPECT_EQ(Send(bar.get(), PBM_GETRANGE, TRUE), 0);
  EXPECT_EQ(Send(bar.get(), PBM_GETRANGE, FALSE), 100);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 0);
  EXPECT_EQ(Send(bar.get(), PBM_SETRANGE32, 10, 500), 100 << 16) << "the range it had";
  EXPECT_EQ(Send(bar.get(), PBM_GETRANGE, FALSE), 500);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 10) << "moved into the range";
  EXPECT_EQ(Send(bar.get(), PBM_SETPOS, 250), 10);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 250);
  Send(bar.get(), PBM_SETPOS, 900);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 500);
  Send(bar.get(), PBM_SETPOS, 3);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 10);
  EXPECT_EQ(Send(bar.get(), PBM_DELTAPOS, 15), 10);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 25);
}

// PBM_STEPIT moves by the step (10 unless PBM_SETSTEP) and starts over from
// the low end past the high one, by what it went past (Wine).
TEST_F(RangeControlsTest, AProgressBarStepsAndStartsOver) {
  UniqueControl bar = Make(u"msctls_progress32", 0, {10, 10, 210, 30});
  ASSERT_TRUE(bar);
  EXPECT_EQ(Send(bar.get(), PBM_STEPIT), 0);
  EXPECT_EQ(Send(bar.get(), PBM_GETPOS), 10);
  EXPECT_EQ(Send(bar.get(), PBM_SETSTEP, 30), 10);
  const int expected[] = {40, 70, 100, 30, 60};
  for (const int pos : expected) {
    Send(bar.get(), PBM_STEPIT);
    EXPECT_EQ(Send(bar.get(), PBM_GETPOS), pos);
  }
}

TEST_F(RangeControlsTest, ATrackBarKeepsItsPositionInItsRange) {
  UniqueControl bar = Make(u"msctls_trackbar32", TBS_AUTOTICKS, {10, 40, 210, 70});
  ASSERT_TRUE(bar);
  EXPECT_EQ(ClassNameOf(bar.get()), "msctls_trackbar32");
  EXPECT_EQ(Send(bar.get(), TBM_GETRANGEMIN), 0);
  EXPECT_EQ(Send(bar.get(), TBM_GETRANGEMAX), 100);
  Send(bar.get(), TBM_SETRANGE, TRUE, (40 << 16) | 5);
  EXPECT_EQ(Send(bar.get(), TBM_GETRANGEMIN), 5);
  EXPECT_EQ(Send(bar.get(), TBM_GETRANGEMAX), 40);
  EXPECT_EQ(Send(bar.get(), TBM_GETPOS), 5) << "moved into the range";
  Send(bar.get(), TBM_SETPOS, TRUE, 17);
  EXPECT_EQ(Send(bar.get(), TBM_GETPOS), 17);
  Send(bar.get(), TBM_SETPOS, TRUE, 99);
  EXPECT_EQ(Send(bar.get(), TBM_GETPOS), 40);
  Send(bar.get(), TBM_SETRANGEMAX, TRUE, 30);
  EXPECT_EQ(Send(bar.get(), TBM_GETPOS), 30);
}

}  // namespace
}  // namespace ampliform::testing

namespace ampliform::testing {
namespace {

// Wine's channel and thumb of track bars 30 or more pixels thick, range 0
// to 100: the channel 4 thick and 8 in from either end, the thumb 11 x 21
// moved along it by pos * (channel length - 11) / 100, rounded down.
struct TrackCase {
  DWORD style;
  SIZE size;
  int pos;
  RECT channel;
  RECT thumb;
};
constexpr TrackCase kTracks[] = {
    {0, {200, 30}, 0, {8, 9, 192, 13}, {8, 2, 19, 23}},
    {0, {200, 30}, 50, {8, 9, 192, 13}, {94, 2, 105, 23}},
    {0, {200, 45}, 100, {8, 9, 192, 13}, {181, 2, 192, 23}},
    {TBS_NOTICKS, {200, 30}, 50, {8, 9, 192, 13}, {94, 2, 105, 23}},
    {TBS_AUTOTICKS, {300, 30}, 50, {8, 9, 292, 13}, {144, 2, 155, 23}},
    {TBS_BOTH, {200, 40}, 100, {8, 18, 192, 22}, {181, 10, 192, 31}},
    {TBS_TOP, {200, 30}, 0, {8, 19, 192, 23}, {8, 10, 19, 31}},
    {TBS_VERT, {30, 200}, 50, {9, 8, 13, 192}, {2, 94, 23, 105}},
    {TBS_VERT | TBS_BOTH, {40, 200}, 100, {18, 8, 22, 192}, {10, 181, 31, 192}},
};

TEST_F(RangeControlsTest, ATrackBarsThumbMovesAlongItsChannel) {
  UniqueControl probe = Make(u"msctls_trackbar32", 0, {10, 10, 210, 40});
  ASSERT_TRUE(probe);
  if (os::GetDpiForWindow(probe.get()) != 96) {
    GTEST_SKIP() << "the figures are Wine's at 96 dpi; at others Wine scales the thumb with the "
                    "resolution and the bar's thickness";
  }
  for (const TrackCase& c : kTracks) {
    SCOPED_TRACE("style " + std::to_string(c.style) + " pos " + std::to_string(c.pos));
    UniqueControl bar =
        Make(u"msctls_trackbar32", c.style, {10, 10, 10 + c.size.cx, 10 + c.size.cy});
    ASSERT_TRUE(bar);
    Send(bar.get(), TBM_SETPOS, TRUE, c.pos);
    RECT channel{};
    RECT thumb{};
    Send(bar.get(), TBM_GETCHANNELRECT, 0, &channel);
    Send(bar.get(), TBM_GETTHUMBRECT, 0, &thumb);
    EXPECT_EQ(Describe(channel), Describe(c.channel));
    EXPECT_EQ(Describe(thumb), Describe(c.thumb));
  }
}

}  // namespace
}  // namespace ampliform::testing
