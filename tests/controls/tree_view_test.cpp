// Tree views on either backend: items inserted under parents, first or
// last, counted and walked back with TVM_GETNEXTITEM and TVM_GETITEMW.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class TreeViewTest : public ControlTest {
 protected:
  static HTREEITEM Insert(HWND tree, HTREEITEM parent, HTREEITEM after, const char16_t* text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = reinterpret_cast<LPWSTR>(const_cast<char16_t*>(text));
    return reinterpret_cast<HTREEITEM>(Send(tree, TVM_INSERTITEMW, 0, &insert));
  }
  static HTREEITEM Next(HWND tree, WPARAM code, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, code, item));
  }
  static std::string TextOf(HWND tree, HTREEITEM handle) {
    WCHAR text[64]{};
    TVITEMW item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = handle;
    item.pszText = text;
    item.cchTextMax = 64;
    if (Send(tree, TVM_GETITEMW, 0, &item) == 0) return "<none>";
    return os::WideToUtf8(text);
  }
  // The tree as "a(b c) d": each item's text, its children in brackets.
  static std::string Walk(HWND tree, HTREEITEM first) {
    std::string out;
    for (HTREEITEM item = first; item != nullptr; item = Next(tree, TVGN_NEXT, item)) {
      if (!out.empty()) out += " ";
      out += TextOf(tree, item);
      const HTREEITEM child = Next(tree, TVGN_CHILD, item);
      if (child != nullptr) out += "(" + Walk(tree, child) + ")";
    }
    return out;
  }
};

TEST_F(TreeViewTest, InsertsCountsAndWalks) {
  UniqueControl tree =
      Make(u"SysTreeView32", TVS_HASLINES | TVS_HASBUTTONS, {10, 10, 210, 210}, WS_EX_CLIENTEDGE);
  ASSERT_TRUE(tree);
  EXPECT_EQ(ClassNameOf(tree.get()), "SysTreeView32");
  EXPECT_EQ(Send(tree.get(), TVM_GETCOUNT), 0);
  EXPECT_EQ(Next(tree.get(), TVGN_ROOT, nullptr), nullptr);
  const HTREEITEM fruit = Insert(tree.get(), TVI_ROOT, TVI_LAST, u"fruit");
  const HTREEITEM veg = Insert(tree.get(), nullptr, TVI_LAST, u"veg");
  ASSERT_NE(fruit, nullptr);
  ASSERT_NE(veg, nullptr);
  const HTREEITEM apple = Insert(tree.get(), fruit, TVI_LAST, u"apple");
  Insert(tree.get(), fruit, TVI_FIRST, u"fig");
  Insert(tree.get(), fruit, apple, u"kiwi");
  Insert(tree.get(), TVI_ROOT, TVI_FIRST, u"bread");
  Insert(tree.get(), veg, TVI_LAST, u"leek");
  EXPECT_EQ(Send(tree.get(), TVM_GETCOUNT), 7);
  EXPECT_EQ(Walk(tree.get(), Next(tree.get(), TVGN_ROOT, nullptr)),
            "bread fruit(fig apple kiwi) veg(leek)");
  EXPECT_EQ(Next(tree.get(), TVGN_PARENT, apple), fruit);
  EXPECT_EQ(Next(tree.get(), TVGN_PARENT, fruit), nullptr);
  EXPECT_EQ(TextOf(tree.get(), Next(tree.get(), TVGN_PREVIOUS, veg)), "fruit");
  EXPECT_TRUE(Send(tree.get(), TVM_DELETEITEM, 0, fruit));
  EXPECT_EQ(Send(tree.get(), TVM_GETCOUNT), 3) << "an item goes with its children";
  EXPECT_EQ(Walk(tree.get(), Next(tree.get(), TVGN_ROOT, nullptr)), "bread veg(leek)");
  EXPECT_TRUE(Send(tree.get(), TVM_DELETEITEM, 0, TVI_ROOT));
  EXPECT_EQ(Send(tree.get(), TVM_GETCOUNT), 0);
}

}  // namespace
}  // namespace ampliform::testing
