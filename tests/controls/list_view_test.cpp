// List views on either backend: their columns, items and sub-item texts,
// and the view style kept.
#include <gtest/gtest.h>

#include <string>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class ListViewTest : public ControlTest {
 protected:
  static LPWSTR Text(const char16_t* text) {
    return reinterpret_cast<LPWSTR>(const_cast<char16_t*>(text));
  }
  static LRESULT InsertColumn(HWND view, int index, const char16_t* text, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = Text(text);
    column.cx = width;
    return Send(view, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), &column);
  }
  static LRESULT InsertItem(HWND view, int index, const char16_t* text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = Text(text);
    return Send(view, LVM_INSERTITEMW, 0, &item);
  }
  static bool SetText(HWND view, int index, int sub, const char16_t* text) {
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = Text(text);
    return Send(view, LVM_SETITEMTEXTW, static_cast<WPARAM>(index), &item) != 0;
  }
  static std::string TextAt(HWND view, int index, int sub) {
    WCHAR text[64]{};
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = text;
    item.cchTextMax = 64;
    const LRESULT length = Send(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), &item);
    return os::WideToUtf8(text) + "/" + std::to_string(length);
  }
};

TEST_F(ListViewTest, KeepsColumnsItemsAndSubItemTexts) {
  UniqueControl view = Make(u"SysListView32", LVS_REPORT | LVS_SINGLESEL, {10, 10, 310, 210});
  ASSERT_TRUE(view);
  EXPECT_EQ(ClassNameOf(view.get()), "SysListView32");
  EXPECT_EQ(os::GetWindowLongPtrW(view.get(), GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_EQ(InsertColumn(view.get(), 0, u"Name", 120), 0);
  EXPECT_EQ(InsertColumn(view.get(), 1, u"Size", 60), 1);
  EXPECT_EQ(Send(view.get(), LVM_GETCOLUMNWIDTH, 1), 60);
  EXPECT_EQ(InsertItem(view.get(), 0, u"alpha"), 0);
  EXPECT_EQ(InsertItem(view.get(), 9, u"gamma"), 1) << "past the end: appended";
  EXPECT_EQ(InsertItem(view.get(), 1, u"beta"), 1);
  EXPECT_EQ(Send(view.get(), LVM_GETITEMCOUNT), 3);
  EXPECT_TRUE(SetText(view.get(), 1, 1, u"2 KB"));
  EXPECT_EQ(TextAt(view.get(), 0, 0), "alpha/5");
  EXPECT_EQ(TextAt(view.get(), 1, 0), "beta/4");
  EXPECT_EQ(TextAt(view.get(), 2, 0), "gamma/5");
  EXPECT_EQ(TextAt(view.get(), 1, 1), "2 KB/4");
  EXPECT_EQ(TextAt(view.get(), 2, 1), "/0") << "a sub-item never set is empty";
  EXPECT_TRUE(Send(view.get(), LVM_DELETEITEM, 0));
  EXPECT_EQ(Send(view.get(), LVM_GETITEMCOUNT), 2);
  EXPECT_EQ(TextAt(view.get(), 0, 1), "2 KB/4");
  EXPECT_TRUE(Send(view.get(), LVM_DELETEALLITEMS));
  EXPECT_EQ(Send(view.get(), LVM_GETITEMCOUNT), 0);
}

// A text longer than the buffer is cut to it, with its 0.
TEST_F(ListViewTest, AShortBufferGetsWhatFits) {
  UniqueControl view = Make(u"SysListView32", LVS_LIST, {10, 10, 310, 210});
  ASSERT_TRUE(view);
  InsertItem(view.get(), 0, u"a long caption");
  WCHAR text[5]{};
  LVITEMW item{};
  item.pszText = text;
  item.cchTextMax = 5;
  EXPECT_EQ(Send(view.get(), LVM_GETITEMTEXTW, 0, &item), 4);
  EXPECT_EQ(os::WideToUtf8(text), "a lo");
}

}  // namespace
}  // namespace ampliform::testing
