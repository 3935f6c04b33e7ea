// The controls whose sizes follow the resolution, on the simulated desktop
// at 144 dpi, held to what Wine gives at 144 dpi on real windows (the
// controls suite's other tests, run there, measure the same figures).
#include <gtest/gtest.h>

#include <cstdint>

#include "control_test.h"
#include "message_recorder.h"
#include <ampliform/os/control_metrics.h>

namespace ampliform::testing {
namespace {

class DpiControlsTest : public ControlTest {
 protected:
  void SetUp() override {
    SIM_ONLY("puts the simulated screen at 144 dpi");
    Sim()->SetDpi(144, 144);
  }
};

// Wine at 144 dpi: a status bar is 28 high with its default font (its
// least height, a scroll bar's 24 and 4), an icon static 48 x 48, the check
// glyph 19. The system font is the bitmap System, whose one strike Wine
// keeps at 16 pixels for the stock font's 24-pixel cell: its line fits a
// 24-pixel edit inside the frame, and a tab's row is 16 + 9.
TEST_F(DpiControlsTest, SizesAt144Dpi) {
  UniqueControl bar = Make(u"msctls_statusbar32", 0, {0, 0, 0, 0});
  ASSERT_TRUE(bar);
  EXPECT_EQ(os::GetDpiForWindow(bar.get()), 144U);
  EXPECT_EQ(Height(PlaceOf(bar.get())), 28);
  UniqueControl icon = Make(u"Static", SS_ICON, {10, 10, 110, 60});
  ASSERT_TRUE(icon);
  Send(icon.get(), STM_SETICON, std::uintptr_t{0x4C4C0});
  EXPECT_EQ(Describe(PlaceOf(icon.get())), Describe({10, 10, 58, 58}));
  EXPECT_EQ(os::CheckGlyphSize(144), 19);
  struct EditCase {
    DWORD style;
    DWORD exStyle;
    RECT clientRect;  // EM_GETRECT, client coordinates
  };
  const EditCase edits[] = {
      {WS_BORDER, 0, {2, 2, 98, 18}},
      {0, WS_EX_CLIENTEDGE, {1, 1, 95, 17}},
      {WS_BORDER, WS_EX_CLIENTEDGE, {1, 1, 93, 17}},
      {0, 0, {0, 0, 100, 16}},
  };
  for (const EditCase& c : edits) {
    UniqueControl edit = Make(u"Edit", c.style, {10, 80, 110, 104}, c.exStyle);
    ASSERT_TRUE(edit);
    RECT r{};
    Send(edit.get(), EM_GETRECT, 0, &r);
    EXPECT_EQ(Describe(r), Describe(c.clientRect)) << c.style << " " << c.exStyle;
  }
  UniqueControl tab = Make(u"SysTabControl32", 0, {10, 10, 310, 210});
  ASSERT_TRUE(tab);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = reinterpret_cast<LPWSTR>(const_cast<char16_t*>(u"One"));
  Send(tab.get(), TCM_INSERTITEMW, 0, &item);
  RECT area{0, 0, 300, 200};
  Send(tab.get(), TCM_ADJUSTRECT, FALSE, &area);
  EXPECT_EQ(Describe(area), Describe({4, 25, 296, 196})) << "the system font's 16 + 9";
}

}  // namespace
}  // namespace ampliform::testing
