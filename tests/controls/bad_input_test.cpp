// Messages to the controls with null structures or indices out of range:
// each gives its failure value and the control keeps what it had.
#include <gtest/gtest.h>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class BadInputTest : public ControlTest {};

// Wine's controls read some of these structures unchecked (the process
// faults), so the null ones are put to the simulated desktop only.
TEST_F(BadInputTest, NullStructuresAreRefusedAndChangeNothing) {
  SIM_ONLY("a null structure faults some of Wine's controls");
  UniqueControl view = Make(u"SysListView32", LVS_REPORT, {10, 10, 210, 110});
  UniqueControl tab = Make(u"SysTabControl32", 0, {10, 120, 210, 220});
  UniqueControl bar = Make(u"msctls_statusbar32", 0, {0, 0, 0, 0});
  ASSERT_TRUE(view && tab && bar);
  EXPECT_EQ(Send(view.get(), LVM_INSERTITEMW, 0, static_cast<LVITEMW*>(nullptr)), -1);
  EXPECT_EQ(Send(view.get(), LVM_INSERTCOLUMNW, 0, static_cast<LVCOLUMNW*>(nullptr)), -1);
  EXPECT_EQ(Send(view.get(), LVM_GETITEMCOUNT), 0);
  EXPECT_EQ(Send(tab.get(), TCM_INSERTITEMW, 0, static_cast<TCITEMW*>(nullptr)), -1);
  EXPECT_EQ(Send(tab.get(), TCM_GETITEMCOUNT), 0);
  int parts[2]{};
  EXPECT_FALSE(Send(bar.get(), SB_SETPARTS, 2, static_cast<int*>(nullptr)));
  EXPECT_EQ(Send(bar.get(), SB_GETPARTS, 2, parts), 1);
}

TEST_F(BadInputTest, IndicesOutOfRangeAreRefusedAndChangeNothing) {
  UniqueControl list = Make(u"ListBox", LBS_NOINTEGRALHEIGHT, {10, 10, 110, 110});
  UniqueControl view = Make(u"SysListView32", LVS_REPORT, {120, 10, 320, 110});
  UniqueControl bar = Make(u"msctls_statusbar32", 0, {0, 0, 0, 0});
  ASSERT_TRUE(list && view && bar);
  Send(list.get(), LB_ADDSTRING, 0, u"one");
  EXPECT_EQ(Send(list.get(), LB_DELETESTRING, 3), LB_ERR);
  EXPECT_EQ(Send(list.get(), LB_GETTEXTLEN, static_cast<WPARAM>(-2)), LB_ERR);
  EXPECT_EQ(Send(list.get(), LB_GETCOUNT), 1);
  LVITEMW item{};
  item.pszText = reinterpret_cast<LPWSTR>(const_cast<char16_t*>(u"x"));
  EXPECT_FALSE(Send(view.get(), LVM_SETITEMTEXTW, 4, &item));
  EXPECT_FALSE(Send(view.get(), LVM_DELETEITEM, 0));
  EXPECT_EQ(Send(view.get(), LVM_GETITEMCOUNT), 0);
  EXPECT_FALSE(Send(bar.get(), SB_SETTEXTW, 5, u"past the parts"));
  WCHAR text[8]{};
  Send(bar.get(), SB_GETTEXTW, 0, text);
  EXPECT_EQ(os::WideToUtf8(text), "");
}

}  // namespace
}  // namespace ampliform::testing
