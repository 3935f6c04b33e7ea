// Status bars on either backend: their parts and texts, and the place they
// take along the bottom (or top) of their parent, with a height of their
// own that follows the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control_test.h"
#include "message_recorder.h"

namespace ampliform::testing {
namespace {

class StatusBarTest : public ControlTest {
 protected:
  [[nodiscard]] RECT FrameClient() const {
    RECT r{};
    os::GetClientRect(Frame(), &r);
    return r;
  }
};

TEST_F(StatusBarTest, KeepsItsPartsAndTheirTexts) {
  UniqueControl bar = Make(u"msctls_statusbar32", 0, {0, 0, 0, 0});
  ASSERT_TRUE(bar);
  EXPECT_EQ(ClassNameOf(bar.get()), "msctls_statusbar32");
  int parts[4]{};
  EXPECT_EQ(Send(bar.get(), SB_GETPARTS, 4, parts), 1);
  EXPECT_EQ(parts[0], -1);
  const int widths[3] = {100, 250, -1};
  EXPECT_TRUE(Send(bar.get(), SB_SETPARTS, 3, widths));
  EXPECT_EQ(Send(bar.get(), SB_GETPARTS, 4, parts), 3);
  EXPECT_EQ(parts[1], 250);
  EXPECT_EQ(parts[2], -1);
  EXPECT_EQ(Send(bar.get(), SB_GETPARTS, 0, static_cast<int*>(nullptr)), 3);
  EXPECT_TRUE(Send(bar.get(), SB_SETTEXTW, 1, u"Ready"));
  WCHAR text[32]{};
  const LRESULT got = Send(bar.get(), SB_GETTEXTW, 1, text);
  EXPECT_EQ(got & 0xFFFF, 5);
  EXPECT_EQ(os::WideToUtf8(text), "Ready");
  EXPECT_EQ(Send(bar.get(), SB_GETTEXTLENGTHW, 1) & 0xFFFF, 5);
  EXPECT_EQ(Send(bar.get(), SB_GETTEXTLENGTHW, 0) & 0xFFFF, 0);
  // Fewer parts keep the texts of the ones left.
  EXPECT_TRUE(Send(bar.get(), SB_SETPARTS, 2, widths));
  EXPECT_EQ(Send(bar.get(), SB_GETPARTS, 4, parts), 2);
  Send(bar.get(), SB_GETTEXTW, 1, text);
  EXPECT_EQ(os::WideToUtf8(text), "Ready");
}

// Wine's status bar height: tmHeight + internal leading (2 when none) + 4,
// and at least a scroll bar's width and 4 (20 at 96 dpi, 28 at 144); 20
// with its default font (DEFAULT_GUI_FONT) at 96 dpi, 21 for tmHeight 15,
// 26 for 19, 31 for 24.
TEST_F(StatusBarTest, SitsAtTheParentsBottomWithTheHeightOfItsFont) {
  UniqueControl bar = Make(u"msctls_statusbar32", 0, {5, 5, 50, 50});
  ASSERT_TRUE(bar);
  const RECT client = FrameClient();
  RECT place = PlaceOf(bar.get());
  Trace("status bar " + Describe(place) + " in " + Describe(client));
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.right, client.right);
  EXPECT_EQ(place.bottom, client.bottom);
  const LONG least = 16 * static_cast<LONG>(os::GetDpiForWindow(bar.get())) / 96 + 4;
  const TEXTMETRICW gui = Metrics(os::GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(Height(place),
            std::max<LONG>(
                gui.tmHeight + (gui.tmInternalLeading != 0 ? gui.tmInternalLeading : 2) + 4, least))
      << "the default font's";
  for (const LONG lfHeight : {-8, -11, -13, -16, -20}) {
    UniqueFont font = MakeFont(lfHeight);
    SetFont(bar.get(), font.get());
    const RECT atOnce = PlaceOf(bar.get());
    Send(bar.get(), WM_SIZE, 0, 0);
    PumpMessages();
    place = PlaceOf(bar.get());
    const TEXTMETRICW tm = Metrics(font.get());
    Trace("status bar font " + std::to_string(lfHeight) + " tmHeight " +
          std::to_string(tm.tmHeight) + " leading " + std::to_string(tm.tmInternalLeading) + ": " +
          Describe(place));
    EXPECT_EQ(place.bottom, client.bottom);
    const LONG expected = tm.tmHeight + (tm.tmInternalLeading != 0 ? tm.tmInternalLeading : 2) + 4;
    EXPECT_EQ(Height(place), std::max<LONG>(expected, least)) << lfHeight;
    EXPECT_EQ(Describe(atOnce), Describe(place)) << "WM_SETFONT sizes it at once";
    SetFont(bar.get(), nullptr);
  }
}

// WM_SIZE (which the parent passes on) takes the parent's new width and
// bottom; CCS_NORESIZE leaves it where it is. Wine puts a CCS_TOP bar at
// the bottom too.
TEST_F(StatusBarTest, FollowsItsParentOnWmSizeUnlessTold) {
  UniqueControl bottom = Make(u"msctls_statusbar32", 0, {0, 0, 0, 0});
  UniqueControl top = Make(u"msctls_statusbar32", CCS_TOP, {0, 0, 0, 0});
  UniqueControl fixed = Make(u"msctls_statusbar32", CCS_NORESIZE, {7, 9, 107, 39});
  ASSERT_TRUE(bottom && top && fixed);
  EXPECT_EQ(Describe(PlaceOf(fixed.get())), Describe({7, 9, 107, 39}));
  const LONG height = Height(PlaceOf(bottom.get()));
  os::MoveWindow(Frame(), 100, 100, 500, 400, TRUE);
  PumpMessages();
  const RECT client = FrameClient();
  for (HWND bar : {bottom.get(), top.get(), fixed.get()}) Send(bar, WM_SIZE, 0, 0);
  PumpMessages();
  EXPECT_EQ(Describe(PlaceOf(bottom.get())),
            Describe({0, client.bottom - height, client.right, client.bottom}));
  EXPECT_EQ(Describe(PlaceOf(top.get())),
            Describe({0, client.bottom - height, client.right, client.bottom}));
  EXPECT_EQ(Describe(PlaceOf(fixed.get())), Describe({7, 9, 107, 39}));
}

}  // namespace
}  // namespace ampliform::testing
