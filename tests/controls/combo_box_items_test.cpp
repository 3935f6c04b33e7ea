// Combo boxes on either backend: the items of their list and the one chosen,
// which the selection field then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class ComboBoxItemsTest : public ControlTest {
 protected:
  static std::string ItemText(HWND combo, int index) {
    const auto length = Send(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length < 0) return "<error>";
    std::vector<WCHAR> buffer(static_cast<std::size_t>(length) + 1);
    Send(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), buffer.data());
    return os::WideToUtf8(buffer.data());
  }
};

TEST_F(ComboBoxItemsTest, KeepsItsItemsAndTheSelection) {
  for (const DWORD type : {CBS_DROPDOWNLIST, CBS_DROPDOWN, CBS_SIMPLE}) {
    SCOPED_TRACE("type " + std::to_string(type));
    UniqueControl combo = Make(u"ComboBox", type, {10, 10, 160, 160});
    ASSERT_TRUE(combo);
    EXPECT_EQ(Send(combo.get(), CB_GETCOUNT), 0);
    EXPECT_EQ(Send(combo.get(), CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Send(combo.get(), CB_ADDSTRING, 0, u"Small"), 0);
    EXPECT_EQ(Send(combo.get(), CB_ADDSTRING, 0, u"Large"), 1);
    EXPECT_EQ(Send(combo.get(), CB_INSERTSTRING, 1, u"Medium"), 1);
    EXPECT_EQ(Send(combo.get(), CB_GETCOUNT), 3);
    EXPECT_EQ(ItemText(combo.get(), 0), "Small");
    EXPECT_EQ(ItemText(combo.get(), 1), "Medium");
    EXPECT_EQ(ItemText(combo.get(), 2), "Large");
    EXPECT_EQ(ItemText(combo.get(), 3), "<error>");
    EXPECT_EQ(Send(combo.get(), CB_SETCURSEL, 2), 2);
    EXPECT_EQ(Send(combo.get(), CB_GETCURSEL), 2);
    EXPECT_EQ(TextOf(combo.get()), "Large");
    EXPECT_EQ(Send(combo.get(), CB_SETCURSEL, 9), CB_ERR);
    EXPECT_EQ(Send(combo.get(), CB_GETCURSEL), 2) << "an index past the end changes nothing (Wine)";
    EXPECT_EQ(Send(combo.get(), CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
    EXPECT_EQ(Send(combo.get(), CB_GETCURSEL), CB_ERR) << "-1 clears it";
    Send(combo.get(), CB_RESETCONTENT);
    EXPECT_EQ(Send(combo.get(), CB_GETCOUNT), 0);
  }
}

TEST_F(ComboBoxItemsTest, ASortedBoxSortsWithoutCase) {
  UniqueControl combo = Make(u"ComboBox", CBS_DROPDOWNLIST | CBS_SORT, {10, 10, 160, 160});
  ASSERT_TRUE(combo);
  for (const char16_t* text : {u"delta", u"Alpha", u"charlie", u"Bravo"}) {
    Send(combo.get(), CB_ADDSTRING, 0, text);
  }
  EXPECT_EQ(ItemText(combo.get(), 0), "Alpha");
  EXPECT_EQ(ItemText(combo.get(), 1), "Bravo");
  EXPECT_EQ(ItemText(combo.get(), 2), "charlie");
  EXPECT_EQ(ItemText(combo.get(), 3), "delta");
}

}  // namespace
}  // namespace ampliform::testing
