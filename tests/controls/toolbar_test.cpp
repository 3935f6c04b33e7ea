// Toolbars on either backend: their buttons, and the band they take along
// the top of their parent on TB_AUTOSIZE and WM_SIZE.
#include <gtest/gtest.h>

#include <string>

#include "control_test.h"
#include "message_recorder.h"

namespace ampliform::testing {
namespace {

class ToolbarTest : public ControlTest {
 protected:
  static void AddButtons(HWND toolbar, int count) {
    Send(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    for (int i = 0; i < count; ++i) {
      TBBUTTON button{};
      button.iBitmap = -2;  // I_IMAGENONE
      button.idCommand = 100 + i;
      button.fsState = TBSTATE_ENABLED;
      button.fsStyle = i == 1 ? BTNS_SEP : BTNS_BUTTON;
      button.iString = -1;
      Send(toolbar, TB_ADDBUTTONSW, 1, &button);
    }
  }
};

TEST_F(ToolbarTest, CountsItsButtons) {
  UniqueControl bar = Make(u"ToolbarWindow32", 0, {0, 0, 0, 0});
  ASSERT_TRUE(bar);
  EXPECT_EQ(ClassNameOf(bar.get()), "ToolbarWindow32");
  EXPECT_EQ(Send(bar.get(), TB_BUTTONCOUNT), 0);
  AddButtons(bar.get(), 3);
  EXPECT_EQ(Send(bar.get(), TB_BUTTONCOUNT), 3);
  const LRESULT size = Send(bar.get(), TB_GETBUTTONSIZE);
  Trace("toolbar button size " + std::to_string(size & 0xFFFF) + " x " +
        std::to_string((size >> 16) & 0xFFFF));
  EXPECT_EQ(size & 0xFFFF, 23);
  EXPECT_EQ((size >> 16) & 0xFFFF, 22);
}

// Wine's toolbar height with its default buttons (23 x 22): 28 with the
// divider line, 26 without it (CCS_NODIVIDER); as wide as the parent's
// client area, at its top.
struct BandCase {
  DWORD style;
  int height;
};
constexpr BandCase kBands[] = {
    {0, 28},
    {CCS_NODIVIDER, 26},
    {TBSTYLE_FLAT, 28},
    {TBSTYLE_FLAT | CCS_NODIVIDER, 26},
};

TEST_F(ToolbarTest, TakesTheTopOfItsParentOnAutoSizeAndWmSize) {
  for (const BandCase& c : kBands) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    UniqueControl bar = Make(u"ToolbarWindow32", c.style, {5, 40, 50, 50});
    ASSERT_TRUE(bar);
    Trace("toolbar made at " + Describe(PlaceOf(bar.get())));
    AddButtons(bar.get(), 2);
    Send(bar.get(), TB_AUTOSIZE);
    PumpMessages();
    RECT client{};
    os::GetClientRect(Frame(), &client);
    RECT place = PlaceOf(bar.get());
    Trace("toolbar style " + std::to_string(c.style) + ": " + Describe(place));
    EXPECT_EQ(Describe(place), Describe({0, 0, client.right, c.height}));
    os::MoveWindow(Frame(), 100, 100, 500, 300, TRUE);
    PumpMessages();
    Send(bar.get(), WM_SIZE, 0, 0);
    PumpMessages();
    os::GetClientRect(Frame(), &client);
    place = PlaceOf(bar.get());
    EXPECT_EQ(Describe(place), Describe({0, 0, client.right, c.height}));
    os::MoveWindow(Frame(), 100, 100, 640, 480, TRUE);
    PumpMessages();
  }
}

TEST_F(ToolbarTest, StaysWhereItIsWithNoResize) {
  UniqueControl bar = Make(u"ToolbarWindow32", CCS_NORESIZE | CCS_NOPARENTALIGN, {5, 40, 205, 80});
  ASSERT_TRUE(bar);
  AddButtons(bar.get(), 2);
  Send(bar.get(), TB_AUTOSIZE);
  Send(bar.get(), WM_SIZE, 0, 0);
  PumpMessages();
  EXPECT_EQ(Describe(PlaceOf(bar.get())), Describe({5, 40, 205, 80}));
}

}  // namespace
}  // namespace ampliform::testing
