// Tab controls on either backend: their tabs and selection, and the display
// area TCM_ADJUSTRECT gives for a window (and back).
#include <gtest/gtest.h>

#include <string>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class TabControlTest : public ControlTest {
 protected:
  static LRESULT Insert(HWND tab, int index, const char16_t* text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<LPWSTR>(const_cast<char16_t*>(text));
    return Send(tab, TCM_INSERTITEMW, static_cast<WPARAM>(index), &item);
  }
  static std::string TabText(HWND tab, int index) {
    WCHAR text[64]{};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    if (Send(tab, TCM_GETITEMW, static_cast<WPARAM>(index), &item) == 0) return "<none>";
    return os::WideToUtf8(item.pszText);
  }
  static RECT Adjust(HWND tab, bool larger, RECT r) {
    Send(tab, TCM_ADJUSTRECT, larger ? TRUE : FALSE, &r);
    return r;
  }
};

TEST_F(TabControlTest, KeepsItsTabsAndTheSelection) {
  UniqueControl tab = Make(u"SysTabControl32", 0, {10, 10, 310, 210});
  ASSERT_TRUE(tab);
  EXPECT_EQ(ClassNameOf(tab.get()), "SysTabControl32");
  EXPECT_EQ(Send(tab.get(), TCM_GETCURSEL), -1);
  EXPECT_EQ(Insert(tab.get(), 0, u"General"), 0);
  EXPECT_EQ(Insert(tab.get(), 5, u"Advanced"), 1) << "past the end: appended";
  EXPECT_EQ(Insert(tab.get(), 1, u"Colours"), 1);
  EXPECT_EQ(Send(tab.get(), TCM_GETITEMCOUNT), 3);
  EXPECT_EQ(TabText(tab.get(), 0), "General");
  EXPECT_EQ(TabText(tab.get(), 1), "Colours");
  EXPECT_EQ(TabText(tab.get(), 2), "Advanced");
  EXPECT_EQ(TabText(tab.get(), 3), "<none>");
  EXPECT_EQ(Send(tab.get(), TCM_GETCURSEL), 0) << "the first tab inserted is selected";
  EXPECT_EQ(Send(tab.get(), TCM_SETCURSEL, 2), 0);
  EXPECT_EQ(Send(tab.get(), TCM_GETCURSEL), 2);
  EXPECT_EQ(Send(tab.get(), TCM_SETCURSEL, 7), -1);
  EXPECT_EQ(Send(tab.get(), TCM_GETCURSEL), 2);
  EXPECT_TRUE(Send(tab.get(), TCM_DELETEITEM, 0));
  EXPECT_EQ(Send(tab.get(), TCM_GETITEMCOUNT), 2);
}

// Wine's display area of a 300 x 200 tab control: 4 pixels in from every
// side, and below one row of tabs tmHeight + 5 high once it has tabs (25
// with the system font, 22 with 8-point "MS Shell Dlg"); TCM_ADJUSTRECT
// with TRUE gives the window back.
TEST_F(TabControlTest, TheDisplayAreaLiesBelowTheTabsInsideTheEdge) {
  UniqueControl tab = Make(u"SysTabControl32", 0, {10, 10, 310, 210});
  ASSERT_TRUE(tab);
  const RECT window{0, 0, 300, 200};
  const RECT empty = Adjust(tab.get(), false, window);
  Trace("tab display area with no tabs: " + Describe(empty));
  EXPECT_EQ(Describe(empty), Describe({4, 4, 296, 196}));
  Insert(tab.get(), 0, u"General");
  Insert(tab.get(), 1, u"Advanced");
  const RECT systemArea = Adjust(tab.get(), false, window);
  Trace("tab display area, system font: " + Describe(systemArea));
  EXPECT_EQ(systemArea.top, Metrics(os::GetStockObject(SYSTEM_FONT)).tmHeight + 9);
  EXPECT_EQ(Describe(Adjust(tab.get(), true, systemArea)), Describe(window)) << "and back";
  for (const LONG lfHeight : {-11, -13, -16, -20}) {
    UniqueFont font = MakeFont(lfHeight);
    SetFont(tab.get(), font.get());
    const RECT area = Adjust(tab.get(), false, window);
    Trace("tab display area, lfHeight " + std::to_string(lfHeight) + " tmHeight " +
          std::to_string(Metrics(font.get()).tmHeight) + ": " + Describe(area));
    EXPECT_EQ(area.left, 4);
    EXPECT_EQ(area.right, 296);
    EXPECT_EQ(area.bottom, 196);
    EXPECT_EQ(area.top, Metrics(font.get()).tmHeight + 9) << lfHeight;
    EXPECT_EQ(Describe(Adjust(tab.get(), true, area)), Describe(window));
    SetFont(tab.get(), nullptr);
  }
}

}  // namespace
}  // namespace ampliform::testing
