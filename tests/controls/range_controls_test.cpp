// Progress bars and track bars on either backend: a range and a position
// kept inside it.
#include <gtest/gtest.h>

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
