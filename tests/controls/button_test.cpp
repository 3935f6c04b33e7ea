// Buttons on either backend: the check state each style keeps, the style
// kept as made, and the size of the check glyph the pictures draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control_test.h"
#include <ampliform/os/control_metrics.h>

namespace ampliform::testing {
namespace {

class ButtonTest : public ControlTest {};

// What BM_GETCHECK gives after BM_SETCHECK of unchecked, checked and
// indeterminate, per style: push buttons and group boxes keep none, two-state
// boxes take indeterminate as checked.
struct CheckCase {
  DWORD style;
  LRESULT afterChecked;
  LRESULT afterIndeterminate;
};
constexpr CheckCase kCheckCases[] = {
    {BS_PUSHBUTTON, 0, 0},   {BS_DEFPUSHBUTTON, 0, 0},   {BS_CHECKBOX, 1, 1},
    {BS_AUTOCHECKBOX, 1, 1}, {BS_3STATE, 1, 2},          {BS_AUTO3STATE, 1, 2},
    {BS_RADIOBUTTON, 1, 1},  {BS_AUTORADIOBUTTON, 1, 1}, {BS_GROUPBOX, 0, 0},
};

TEST_F(ButtonTest, EachStyleKeepsTheCheckStatesItCanShow) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    UniqueControl button = Make(u"button", c.style, {10, 10, 130, 34}, 0, nullptr, u"Caption");
    ASSERT_TRUE(button);
    EXPECT_EQ(ClassNameOf(button.get()), "Button");
    EXPECT_EQ(os::GetWindowLongPtrW(button.get(), GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(c.style));
    EXPECT_EQ(TextOf(button.get()), "Caption");
    EXPECT_EQ(Send(button.get(), BM_GETCHECK), BST_UNCHECKED);
    Send(button.get(), BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(Send(button.get(), BM_GETCHECK), c.afterChecked);
    Send(button.get(), BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(Send(button.get(), BM_GETCHECK), c.afterIndeterminate);
    Send(button.get(), BM_SETCHECK, BST_UNCHECKED);
    EXPECT_EQ(Send(button.get(), BM_GETCHECK), BST_UNCHECKED);
    if (c.style == BS_CHECKBOX) {
      Send(button.get(), BM_SETSTYLE, BS_AUTO3STATE, TRUE);
      EXPECT_EQ(os::GetWindowLongPtrW(button.get(), GWL_STYLE) & (BS_TYPEMASK | WS_CHILD),
                static_cast<LONG_PTR>(BS_AUTO3STATE | WS_CHILD))
          << "BM_SETSTYLE changes the type only";
    }
    RECT place = PlaceOf(button.get());
    EXPECT_EQ(Describe(place), Describe({10, 10, 130, 34})) << "a button keeps its size";
  }
}

TEST_F(ButtonTest, TheCheckGlyphIsThirteenPixelsAt96Dpi) {
  EXPECT_EQ(os::CheckGlyphSize(96), 13);
  EXPECT_EQ(os::CheckGlyphSize(120), 16);
  EXPECT_EQ(os::CheckGlyphSize(144), 19);
  EXPECT_EQ(os::CheckGlyphSize(192), 25);
  EXPECT_EQ(os::CheckGlyphSize(0), 13) << "no resolution: the 96-dpi size";
}

#if defined(_WIN32)
// The glyph as Wine draws it: the box of pixels a check box paints apart
// from its background, with no caption.
TEST_F(ButtonTest, WineDrawsTheCheckGlyphAtTheHelpersSize) {
  if (!OnRealWindows()) GTEST_SKIP() << "real windows only: measures what the system draws";
  UniqueControl box = Make(u"Button", BS_AUTOCHECKBOX, {10, 10, 70, 40});
  ASSERT_TRUE(box);
  const HDC screen = ::GetDC(nullptr);
  const HDC dc = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 60, 30);
  const HGDIOBJ old = ::SelectObject(dc, bitmap);
  const RECT all{0, 0, 60, 30};
  ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BTNFACE));
  ::SendMessageW(box.get(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const COLORREF background = ::GetPixel(dc, 59, 29);
  RECT found{60, 30, -1, -1};
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (::GetPixel(dc, x, y) == background) continue;
      found.left = std::min<LONG>(found.left, x);
      found.top = std::min<LONG>(found.top, y);
      found.right = std::max<LONG>(found.right, x + 1);
      found.bottom = std::max<LONG>(found.bottom, y + 1);
    }
  }
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  const int dpi = static_cast<int>(os::GetDpiForWindow(box.get()));
  Trace("check glyph at " + std::to_string(dpi) + " dpi: " + Describe(found));
  EXPECT_EQ(Width(found), os::CheckGlyphSize(dpi));
  EXPECT_EQ(Height(found), os::CheckGlyphSize(dpi));
}
#endif

}  // namespace
}  // namespace ampliform::testing
