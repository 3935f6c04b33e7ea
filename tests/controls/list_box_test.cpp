// List boxes on either backend: the items kept, their height following the
// font, and the window cut down to whole items unless told otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_test.h"
#include "message_recorder.h"

namespace ampliform::testing {
namespace {

class ListBoxTest : public ControlTest {};

std::string ItemText(HWND list, int index) {
  const auto length = os::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return "<error>";
  std::vector<WCHAR> buffer(static_cast<std::size_t>(length) + 1);
  os::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(buffer.data()));
  return os::WideToUtf8(buffer.data());
}

TEST_F(ListBoxTest, KeepsItsItemsInOrderOrSorted) {
  UniqueControl plain = Make(u"ListBox", WS_BORDER, {10, 10, 110, 110});
  UniqueControl sorted = Make(u"listbox", WS_BORDER | LBS_SORT, {120, 10, 220, 110});
  ASSERT_TRUE(plain && sorted);
  EXPECT_EQ(ClassNameOf(sorted.get()), "ListBox");
  for (const char16_t* text : {u"pear", u"Apple", u"fig"}) {
    Send(plain.get(), LB_ADDSTRING, 0, text);
    Send(sorted.get(), LB_ADDSTRING, 0, text);
  }
  EXPECT_EQ(Send(plain.get(), LB_INSERTSTRING, 1, u"kiwi"), 1);
  EXPECT_EQ(Send(plain.get(), LB_INSERTSTRING, static_cast<WPARAM>(-1), u"lime"), 4);
  EXPECT_EQ(Send(plain.get(), LB_INSERTSTRING, 9, u"none"), LB_ERR) << "past the end";
  EXPECT_EQ(Send(plain.get(), LB_GETCOUNT), 5);
  const std::vector<std::string> order{"pear", "kiwi", "Apple", "fig", "lime"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemText(plain.get(), i), order[i]) << i;
  EXPECT_EQ(Send(plain.get(), LB_GETTEXTLEN, 2), 5);
  EXPECT_EQ(Send(plain.get(), LB_GETTEXTLEN, 5), LB_ERR);
  EXPECT_EQ(ItemText(sorted.get(), 0), "Apple");
  EXPECT_EQ(ItemText(sorted.get(), 1), "fig");
  EXPECT_EQ(ItemText(sorted.get(), 2), "pear");
  EXPECT_EQ(Send(plain.get(), LB_DELETESTRING, 0), 4);
  EXPECT_EQ(ItemText(plain.get(), 0), "kiwi");
  EXPECT_EQ(Send(plain.get(), LB_SETCURSEL, 1), 1);
  EXPECT_EQ(Send(plain.get(), LB_GETCURSEL), 1);
  Send(plain.get(), LB_RESETCONTENT);
  EXPECT_EQ(Send(plain.get(), LB_GETCOUNT), 0);
  EXPECT_EQ(Send(plain.get(), LB_GETCURSEL), LB_ERR);
}

// The item height is the font's tmHeight: 16 with the system font at 96
// dpi, 13 with 8-point "MS Shell Dlg" (Wine).
TEST_F(ListBoxTest, TheItemHeightIsTheFontsHeight) {
  UniqueControl list = Make(u"ListBox", WS_BORDER | LBS_NOINTEGRALHEIGHT, {10, 10, 110, 110});
  ASSERT_TRUE(list);
  const TEXTMETRICW system = Metrics(os::GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(Send(list.get(), LB_GETITEMHEIGHT), system.tmHeight);
  for (const LONG lfHeight : {-11, -13, -16, -20, 24}) {
    UniqueFont font = MakeFont(lfHeight);
    SetFont(list.get(), font.get());
    EXPECT_EQ(Send(list.get(), LB_GETITEMHEIGHT), Metrics(font.get()).tmHeight) << lfHeight;
  }
  SetFont(list.get(), nullptr);
  EXPECT_EQ(Send(list.get(), LB_GETITEMHEIGHT), system.tmHeight);
}

// Wine's heights for a list box sized to `asked` pixels with items of 13
// (LB_SETITEMHEIGHT; 8-point "MS Shell Dlg" gives the same): the client
// area (less 2 for WS_BORDER, 4 for WS_EX_CLIENTEDGE) holds whole items; one
// item or less stays as asked.
struct IntegralCase {
  DWORD style;
  DWORD exStyle;
  int asked;
  int height;
};
constexpr IntegralCase kIntegralCases[] = {
    {WS_BORDER, 0, 100, 93},
    {WS_BORDER, 0, 80, 80},
    {WS_BORDER, 0, 41, 41},
    {WS_BORDER, 0, 40, 28},
    {WS_BORDER, 0, 15, 15},
    {WS_BORDER, 0, 10, 10},
    {0, WS_EX_CLIENTEDGE, 100, 95},
    {0, WS_EX_CLIENTEDGE, 43, 43},
    {0, WS_EX_CLIENTEDGE, 42, 30},
    {0, 0, 100, 91},
    {0, 0, 26, 26},
    {0, 0, 25, 13},
    {LBS_NOINTEGRALHEIGHT | WS_BORDER, 0, 100, 100},
};

TEST_F(ListBoxTest, TheWindowHoldsWholeItemsOnSizing) {
  for (const IntegralCase& c : kIntegralCases) {
    SCOPED_TRACE("style " + std::to_string(c.style) + " ex " + std::to_string(c.exStyle) +
                 " asked " + std::to_string(c.asked));
    UniqueControl list = Make(u"ListBox", c.style, {10, 10, 110, 300}, c.exStyle);
    ASSERT_TRUE(list);
    const LONG before = Height(PlaceOf(list.get()));
    EXPECT_EQ(Send(list.get(), LB_SETITEMHEIGHT, 0, 13), 0);
    EXPECT_EQ(Send(list.get(), LB_GETITEMHEIGHT), 13);
    EXPECT_EQ(Height(PlaceOf(list.get())), before) << "a new item height waits for the sizing";
    os::MoveWindow(list.get(), 10, 10, 100, c.asked, TRUE);
    PumpMessages();
    EXPECT_EQ(Height(PlaceOf(list.get())), c.height);
    EXPECT_EQ(Width(PlaceOf(list.get())), 100);
    Trace("list box asked " + std::to_string(c.asked) + " is " +
          std::to_string(Height(PlaceOf(list.get()))));
  }
}

// On creation the system font's items (16) decide. A new font changes the
// items' height but not the window's, as on Wine, until it is next sized.
TEST_F(ListBoxTest, CreationCutsTheHeightAndANewFontWaitsForTheNextSizing) {
  UniqueControl list = Make(u"ListBox", WS_BORDER, {10, 10, 110, 110});
  ASSERT_TRUE(list);
  const LONG item = Metrics(os::GetStockObject(SYSTEM_FONT)).tmHeight;
  EXPECT_EQ(Height(PlaceOf(list.get())), 100 - 98 % item);
  UniqueFont font = MakeFont(-11);
  SetFont(list.get(), font.get());
  const LONG small = Metrics(font.get()).tmHeight;  // 13 with the faces Wine draws here
  EXPECT_EQ(Send(list.get(), LB_GETITEMHEIGHT), small);
  EXPECT_EQ(Height(PlaceOf(list.get())), 100 - 98 % item);
  os::SetWindowPos(list.get(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages();
  EXPECT_EQ(Height(PlaceOf(list.get())), 100 - 98 % small) << "whole items of the new font";
}

// Items lie one below the other from the top, as wide as the client area;
// an index past the items is LB_ERR.
TEST_F(ListBoxTest, ItemRectanglesStackFromTheTop) {
  UniqueControl list = Make(u"ListBox", LBS_NOINTEGRALHEIGHT, {10, 10, 130, 110}, WS_EX_CLIENTEDGE);
  ASSERT_TRUE(list);
  for (const char16_t* text : {u"one", u"two", u"three"}) Send(list.get(), LB_ADDSTRING, 0, text);
  const auto item = static_cast<LONG>(Send(list.get(), LB_GETITEMHEIGHT));
  RECT client{};
  os::GetClientRect(list.get(), &client);
  EXPECT_EQ(client.right, 116);
  EXPECT_EQ(Send(list.get(), LB_GETTOPINDEX), 0);
  for (LONG i = 0; i < 3; ++i) {
    RECT r{};
    EXPECT_NE(Send(list.get(), LB_GETITEMRECT, static_cast<WPARAM>(i), &r), LB_ERR);
    EXPECT_EQ(Describe(r), Describe({0, i * item, client.right, (i + 1) * item})) << i;
  }
  RECT past{};
  EXPECT_EQ(Send(list.get(), LB_GETITEMRECT, 3, &past), LB_ERR);
}

}  // namespace
}  // namespace ampliform::testing
