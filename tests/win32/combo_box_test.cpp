// A combo box on real windows: one of the drop-down styles is as tall as its
// closed field, which follows its font (tmHeight + 8), whatever height it is
// made or moved with; a simple one keeps its height. The figures are the
// ones the simulated desktop is held to (support/combo_box_heights.h).
#include <gtest/gtest.h>

#include <string>

#include "combo_box_heights.h"
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using ::ampliform::testing::kComboBoxHeights;
using ::ampliform::testing::kComboBoxHeightWithSystemFontAt96Dpi;
using ::ampliform::testing::kComboDropDown;
using ::ampliform::testing::kComboDropDownList;
using ::ampliform::testing::kComboSimple;

class ComboBoxTest : public RealWindowTest {
 protected:
  UniqueWindow MakeCombo(DWORD type, int height) {
    return UniqueWindow(os::CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | type, 10,
                                            20, 120, height, frame_.get(), nullptr,
                                            os::GetModuleHandleW(nullptr), nullptr));
  }
  static UniqueFont MakeFont(LONG lfHeight, const wchar_t* face) {
    LOGFONTW lf{};
    lf.lfHeight = lfHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    for (int i = 0; face[i] != 0 && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
    return UniqueFont(os::CreateFontIndirectW(&lf));
  }
  static LONG TmHeight(HGDIOBJ font) {
    ScreenDc dc;
    const HGDIOBJ old = os::SelectObject(dc.Get(), font);
    TEXTMETRICW tm{};
    os::GetTextMetricsW(dc.Get(), &tm);
    os::SelectObject(dc.Get(), old);
    return tm.tmHeight;
  }
  static LONG HeightOf(HWND hwnd) {
    RECT r{};
    os::GetWindowRect(hwnd, &r);
    return Height(r);
  }

  UniqueWindow frame_ = CreateShownFrame();
};

// Every font of the table, in two faces, with either drop-down style: the
// height comes with WM_SETFONT at once (no message pumping, no redraw).
TEST_F(ComboBoxTest, ADropDownBoxIsItsFontsHeightPlusEight) {
  ASSERT_TRUE(frame_);
  int screenDpi = 96;
  {
    ScreenDc dc;
    screenDpi = os::GetDeviceCaps(dc.Get(), LOGPIXELSY);
  }
  for (const auto& c : kComboBoxHeights) {
    if (c.dpi != 0 && c.dpi != screenDpi) continue;
    SCOPED_TRACE(std::string(c.face) + " lfHeight " + std::to_string(c.lfHeight));
    const std::wstring face(c.face, c.face + std::char_traits<char>::length(c.face));
    UniqueFont font = MakeFont(c.lfHeight, face.c_str());
    ASSERT_TRUE(font);
    EXPECT_EQ(TmHeight(font.get()), c.tmHeight);
    for (const DWORD type : {kComboDropDown, kComboDropDownList}) {
      UniqueWindow combo = MakeCombo(type, 150);
      ASSERT_TRUE(combo);
      os::SendMessageW(combo.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()),
                       type == kComboDropDown ? TRUE : FALSE);
      EXPECT_EQ(HeightOf(combo.get()), c.height) << "type " << type;
      Trace("combo box, lfHeight " + std::to_string(c.lfHeight) + ": tmHeight " +
            std::to_string(TmHeight(font.get())) + ", height " +
            std::to_string(HeightOf(combo.get())));
      os::SendMessageW(combo.get(), WM_SETFONT, 0, FALSE);
    }
  }
}

// Without a font a drop-down box measures with the system font, whatever
// height it is made with; a simple box (CBS_SIMPLE, or neither type bit)
// keeps the height it is given, font or not.
TEST_F(ComboBoxTest, TheHeightAtCreationIsTheSystemFontsForADropDownBoxOnly) {
  ASSERT_TRUE(frame_);
  const LONG systemHeight = TmHeight(os::GetStockObject(SYSTEM_FONT)) + 8;
  ScreenDc dc;
  if (os::GetDeviceCaps(dc.Get(), LOGPIXELSY) == 96) {
    EXPECT_EQ(systemHeight, kComboBoxHeightWithSystemFontAt96Dpi);
  }
  UniqueFont font = MakeFont(-20, L"MS Shell Dlg");
  ASSERT_TRUE(font);
  const struct {
    DWORD type;
    bool dropDown;
  } types[] = {
      {0, false}, {kComboSimple, false}, {kComboDropDown, true}, {kComboDropDownList, true}};
  for (const auto& t : types) {
    for (const int asked : {5, 21, 100, 200}) {
      SCOPED_TRACE("type " + std::to_string(t.type) + " height " + std::to_string(asked));
      UniqueWindow combo = MakeCombo(t.type, asked);
      ASSERT_TRUE(combo);
      EXPECT_EQ(HeightOf(combo.get()), t.dropDown ? systemHeight : asked);
      os::SendMessageW(combo.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
      EXPECT_EQ(HeightOf(combo.get()), t.dropDown ? 32 : asked);
      os::SendMessageW(combo.get(), WM_SETFONT, 0, FALSE);
    }
  }
}

// MoveWindow and SetWindowPos change a drop-down box's place and width but
// not its height; a null font brings back the system font's.
TEST_F(ComboBoxTest, SizingKeepsTheClosedHeightAndANullFontTheSystemFonts) {
  ASSERT_TRUE(frame_);
  UniqueFont font = MakeFont(-11, L"MS Shell Dlg");
  UniqueWindow combo = MakeCombo(kComboDropDownList, 150);
  ASSERT_TRUE(font && combo);
  os::SendMessageW(combo.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  ASSERT_EQ(HeightOf(combo.get()), 21);
  os::MoveWindow(combo.get(), 30, 40, 200, 300, TRUE);
  PumpMessages();
  RECT r{};
  os::GetWindowRect(combo.get(), &r);
  EXPECT_EQ(Width(r), 200);
  EXPECT_EQ(Height(r), 21);
  os::SetWindowPos(combo.get(), nullptr, 0, 0, 180, 7, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages();
  os::GetWindowRect(combo.get(), &r);
  EXPECT_EQ(Width(r), 180);
  EXPECT_EQ(Height(r), 21) << "nor does a height below the field's shrink it";
  os::SendMessageW(combo.get(), WM_SETFONT, 0, TRUE);
  EXPECT_EQ(HeightOf(combo.get()), TmHeight(os::GetStockObject(SYSTEM_FONT)) + 8);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
