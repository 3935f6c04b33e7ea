// The geometry the pictures of the controls read, on either backend, per
// font: item heights of tree views, combo boxes and list views, and the
// rectangles of tabs, status bar parts and toolbar buttons, as Wine gives
// them. Figures follow the font's tmHeight (h) and tmExternalLeading (e)
// and the width of the tab texts, measured here on the backend in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control_test.h"
#include "message_recorder.h"

namespace ampliform::testing {
namespace {

class GeometryTest : public ControlTest {
 protected:
  static LONG TextWidth(HGDIOBJ font, const char16_t* text) {
    SIZE size{};
    const HDC dc = os::GetDC(nullptr);
    const HGDIOBJ old = os::SelectObject(dc, font);
    os::GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(text),
                              static_cast<int>(std::char_traits<char16_t>::length(text)), &size);
    os::SelectObject(dc, old);
    os::ReleaseDC(nullptr, dc);
    return size.cx;
  }
  // The font a control is sent, or (lfHeight 0) none and the class's own.
  struct Fonts {
    UniqueFont made;
    [[nodiscard]] HGDIOBJ Or(int stock) const {
      return made ? static_cast<HGDIOBJ>(made.get()) : os::GetStockObject(stock);
    }
  };
  static Fonts FontFor(LONG lfHeight) {
    return Fonts{lfHeight == 0 ? nullptr : MakeFont(lfHeight)};
  }
  static void MaybeSetFont(HWND hwnd, const Fonts& f) {
    if (f.made) SetFont(hwnd, f.made.get());
  }
};

constexpr LONG kHeights[] = {0, -8, -11, -13, -16, -20};

// A tree view measures with DEFAULT_GUI_FONT until it is sent one: h + e +
// 2, made even, at least 16. A combo box's selection field is h + 4 and
// its items h (the system font's without one).
TEST_F(GeometryTest, ItemHeightsFollowTheFont) {
  for (const LONG lfHeight : kHeights) {
    SCOPED_TRACE("lfHeight " + std::to_string(lfHeight));
    const Fonts f = FontFor(lfHeight);
    UniqueControl tree = Make(u"SysTreeView32", 0, {10, 10, 210, 210});
    UniqueControl combo = Make(u"ComboBox", CBS_DROPDOWNLIST, {220, 10, 320, 200});
    ASSERT_TRUE(tree && combo);
    MaybeSetFont(tree.get(), f);
    MaybeSetFont(combo.get(), f);
    const TEXTMETRICW treeFont = Metrics(f.Or(DEFAULT_GUI_FONT));
    LONG item = treeFont.tmHeight + treeFont.tmExternalLeading + 2;
    item = std::max<LONG>(item + item % 2, 16);
    EXPECT_EQ(Send(tree.get(), TVM_GETITEMHEIGHT), item);
    const LONG comboFont = Metrics(f.Or(SYSTEM_FONT)).tmHeight;
    EXPECT_EQ(Send(combo.get(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)), comboFont + 4);
    EXPECT_EQ(Send(combo.get(), CB_GETITEMHEIGHT, 0), comboFont);
    EXPECT_EQ(Height(PlaceOf(combo.get())), comboFont + 8) << "the field and its edge";
  }
}

// Report view: the header is h + 4 high (DEFAULT_GUI_FONT without a font),
// the rows below it h + 1, as wide as the columns.
TEST_F(GeometryTest, AListViewsRowsLieBelowItsHeader) {
  for (const LONG lfHeight : kHeights) {
    SCOPED_TRACE("lfHeight " + std::to_string(lfHeight));
    const Fonts f = FontFor(lfHeight);
    UniqueControl view = Make(u"SysListView32", LVS_REPORT, {10, 10, 210, 210});
    ASSERT_TRUE(view);
    MaybeSetFont(view.get(), f);
    for (int i = 0; i < 2; ++i) {
      LVCOLUMNW column{};
      column.mask = LVCF_WIDTH;
      column.cx = 80 + 20 * i;
      Send(view.get(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), &column);
      LVITEMW item{};
      item.iItem = i;
      Send(view.get(), LVM_INSERTITEMW, 0, &item);
    }
    const LONG h = Metrics(f.Or(DEFAULT_GUI_FONT)).tmHeight;
    RECT r{};
    r.left = LVIR_BOUNDS;
    ASSERT_TRUE(Send(view.get(), LVM_GETITEMRECT, 1, &r));
    EXPECT_EQ(Describe(r), Describe({0, h + 4 + h + 1, 180, h + 4 + 2 * (h + 1)}));
  }
}

// Tabs: h + 5 high (the system font's without a font), each as wide as its
// text and 12, 54 at least, the first 2 in from the left and the top.
TEST_F(GeometryTest, TabsAreAsWideAsTheirTexts) {
  for (const LONG lfHeight : kHeights) {
    SCOPED_TRACE("lfHeight " + std::to_string(lfHeight));
    const Fonts f = FontFor(lfHeight);
    UniqueControl tab = Make(u"SysTabControl32", 0, {10, 10, 410, 210});
    ASSERT_TRUE(tab);
    MaybeSetFont(tab.get(), f);
    const char16_t* texts[] = {u"General", u"W", u"Advanced settings"};
    for (int i = 0; i < 3; ++i) {
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = reinterpret_cast<LPWSTR>(const_cast<char16_t*>(texts[i]));
      Send(tab.get(), TCM_INSERTITEMW, static_cast<WPARAM>(i), &item);
    }
    const HGDIOBJ font = f.Or(SYSTEM_FONT);
    const LONG bottom = 2 + Metrics(font).tmHeight + 5;
    LONG left = 2;
    for (int i = 0; i < 3; ++i) {
      const LONG width = std::max<LONG>(TextWidth(font, texts[i]) + 12, 54);
      RECT r{};
      ASSERT_TRUE(Send(tab.get(), TCM_GETITEMRECT, static_cast<WPARAM>(i), &r));
      EXPECT_EQ(Describe(r), Describe({left, 2, left + width, bottom})) << i;
      left += width;
    }
    RECT none{};
    EXPECT_FALSE(Send(tab.get(), TCM_GETITEMRECT, 3, &none));
  }
}

TEST_F(GeometryTest, StatusBarPartsAndToolbarButtonsSitSideBySide) {
  UniqueControl bar = Make(u"msctls_statusbar32", 0, {0, 0, 0, 0});
  UniqueControl tools = Make(u"ToolbarWindow32", 0, {0, 0, 0, 0});
  ASSERT_TRUE(bar && tools);
  const int rights[3] = {100, 250, -1};
  Send(bar.get(), SB_SETPARTS, 3, rights);
  RECT client{};
  os::GetClientRect(bar.get(), &client);
  const RECT parts[3] = {{0, 2, 100, client.bottom},
                         {102, 2, 250, client.bottom},
                         {252, 2, client.right, client.bottom}};
  for (int i = 0; i < 3; ++i) {
    RECT r{};
    ASSERT_TRUE(Send(bar.get(), SB_GETRECT, static_cast<WPARAM>(i), &r));
    EXPECT_EQ(Describe(r), Describe(parts[i])) << i;
  }
  int borders[3]{};
  Send(bar.get(), SB_GETBORDERS, 0, borders);
  EXPECT_EQ(borders[0], 0);
  EXPECT_EQ(borders[1], 2);
  EXPECT_EQ(borders[2], 2);

  Send(tools.get(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  for (int i = 0; i < 4; ++i) {
    TBBUTTON button{};
    button.iBitmap = i == 2 ? 12 : -2;  // the second separator 12 wide
    button.idCommand = 100 + i;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = i == 1 || i == 2 ? BTNS_SEP : BTNS_BUTTON;
    button.iString = -1;
    Send(tools.get(), TB_ADDBUTTONSW, 1, &button);
  }
  const RECT buttons[4] = {{0, 2, 23, 24}, {23, 2, 31, 24}, {31, 2, 43, 24}, {43, 2, 66, 24}};
  for (int i = 0; i < 4; ++i) {
    RECT r{};
    ASSERT_TRUE(Send(tools.get(), TB_GETITEMRECT, static_cast<WPARAM>(i), &r));
    EXPECT_EQ(Describe(r), Describe(buttons[i])) << i;
  }
}

}  // namespace
}  // namespace ampliform::testing
