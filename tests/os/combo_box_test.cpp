// A drop-down combo box on the simulated desktop is as tall as its closed
// field, which follows its font as Wine's does (the figures are shared with
// the real backend's suite, support/combo_box_heights.h); a simple one keeps
// the height it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sim_test_window.h"
#include "support/combo_box_heights.h"

namespace ampliform::os::simtest {
namespace {

using ::ampliform::testing::kComboBoxHeights;
using ::ampliform::testing::kComboBoxHeightWithSystemFontAt96Dpi;
using ::ampliform::testing::kComboDropDown;
using ::ampliform::testing::kComboDropDownList;
using ::ampliform::testing::kComboSimple;

class ComboBoxTest : public SimWindowTest {
 protected:
  HWND MakeCombo(DWORD type, int height) {
    return os::CreateWindowExW(0, W("ComboBox").c_str(), nullptr, WS_CHILD | WS_VISIBLE | type, 10,
                               20, 120, height, top_, nullptr, nullptr, nullptr);
  }
  HFONT MakeFont(LONG lfHeight, const char* face = "MS Shell Dlg") {
    LOGFONTW lf{};
    lf.lfHeight = lfHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const WString name = W(face);
    std::copy(name.begin(), name.end(), lf.lfFaceName);
    return os::CreateFontIndirectW(&lf);
  }
  static LONG TmHeight(HFONT font) {
    const HDC dc = os::GetDC(nullptr);
    const HGDIOBJ old = os::SelectObject(dc, font);
    TEXTMETRICW tm{};
    os::GetTextMetricsW(dc, &tm);
    os::SelectObject(dc, old);
    os::ReleaseDC(nullptr, dc);
    return tm.tmHeight;
  }
  static LONG HeightOf(HWND hwnd) {
    const RECT r = RectOf(hwnd);
    return r.bottom - r.top;
  }

  void SetUp() override {
    SimWindowTest::SetUp();
    top_ = MakeTopLevel();
  }
  HWND top_ = nullptr;
};

// Both drop-down styles take Wine's height for every font of the table, as
// soon as the font arrives, whether or not it asks for a redraw.
TEST_F(ComboBoxTest, ADropDownBoxIsAsTallAsWineMakesItForItsFont) {
  for (const auto& c : kComboBoxHeights) {
    SCOPED_TRACE(std::string(c.face) + " lfHeight " + std::to_string(c.lfHeight));
    const HFONT font = MakeFont(c.lfHeight, c.face);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(TmHeight(font), c.tmHeight) << "the text model measures the font as Wine does";
    for (const DWORD type : {kComboDropDown, kComboDropDownList}) {
      const HWND combo = MakeCombo(type, 150);
      ASSERT_NE(combo, nullptr);
      os::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                       type == kComboDropDown ? TRUE : FALSE);
      EXPECT_EQ(HeightOf(combo), c.height) << "type " << type;
      const RECT client = ClientOf(combo);
      EXPECT_EQ(client.bottom, c.height) << "the client follows: a combo box has no frame";
      os::DestroyWindow(combo);
    }
    os::DeleteObject(font);
  }
}

// Without a font the box measures with the system font, whatever height it
// is made with; a simple box (CBS_SIMPLE, or neither type bit, which
// Windows makes simple) keeps its height, font or not.
TEST_F(ComboBoxTest, TheHeightAtCreationIsTheSystemFontsForADropDownBoxOnly) {
  const struct {
    DWORD type;
    bool dropDown;
  } types[] = {
      {0, false}, {kComboSimple, false}, {kComboDropDown, true}, {kComboDropDownList, true}};
  const HFONT font = MakeFont(-20);
  for (const auto& t : types) {
    for (const int asked : {5, 21, 100, 200}) {
      SCOPED_TRACE("type " + std::to_string(t.type) + " height " + std::to_string(asked));
      const HWND combo = MakeCombo(t.type, asked);
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(HeightOf(combo), t.dropDown ? kComboBoxHeightWithSystemFontAt96Dpi : asked);
      os::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      EXPECT_EQ(HeightOf(combo), t.dropDown ? 32 : asked);
      os::DestroyWindow(combo);
    }
  }
  os::DeleteObject(font);
}

// Moving and sizing a drop-down box changes its place and width; the height
// asked for is its list's, and the window keeps its closed field's. A null
// font brings back the system font's height.
TEST_F(ComboBoxTest, SizingKeepsTheClosedHeightAndANullFontTheSystemFonts) {
  const HFONT font = MakeFont(-11);
  const HWND combo = MakeCombo(kComboDropDownList, 150);
  ASSERT_NE(combo, nullptr);
  os::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ASSERT_EQ(HeightOf(combo), 21);

  os::MoveWindow(combo, 30, 40, 200, 300, TRUE);
  RECT r = RectOf(combo);
  os::MapWindowPoints(nullptr, top_, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(RectOf(combo).right - RectOf(combo).left, 200);
  EXPECT_EQ(HeightOf(combo), 21);
  os::SetWindowPos(combo, nullptr, 0, 0, 180, 7, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(RectOf(combo).right - RectOf(combo).left, 180);
  EXPECT_EQ(HeightOf(combo), 21) << "nor does a height below the field's shrink it";
  os::SetWindowPos(combo, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(HeightOf(combo), 21);

  os::SendMessageW(combo, WM_SETFONT, 0, TRUE);
  EXPECT_EQ(HeightOf(combo), kComboBoxHeightWithSystemFontAt96Dpi);
  os::DestroyWindow(combo);
  os::DeleteObject(font);
}

}  // namespace
}  // namespace ampliform::os::simtest
