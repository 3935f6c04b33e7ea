// Fonts and the screen device context on the real backend: a font made from
// a LOGFONTW reads back the same, travels with WM_SETFONT/WM_GETFONT to a
// control, and the screen reports its resolution.
#include <gtest/gtest.h>

#include <string>

#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using GdiFontTest = RealWindowTest;

LOGFONTW MakeLogFont(LONG height, LONG weight, BYTE italic, const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfCharSet = DEFAULT_CHARSET;
  for (int i = 0; face[i] != 0 && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

TEST_F(GdiFontTest, AFontReadsBackTheLogFontItWasMadeFrom) {
  struct Case {
    LONG height;  // negative: character height; positive: cell height
    LONG weight;
    BYTE italic;
    const wchar_t* face;
  };
  const Case cases[] = {
      {-12, FW_NORMAL, 0, L"Tahoma"},
      {-16, FW_BOLD, 1, L"Arial"},
      {20, FW_NORMAL, 0, L"Courier New"},
      {-1, FW_NORMAL, 0, L"MS Shell Dlg"},
  };
  for (const auto& c : cases) {
    const LOGFONTW lf = MakeLogFont(c.height, c.weight, c.italic, c.face);
    UniqueFont font(os::CreateFontIndirectW(&lf));
    ASSERT_TRUE(font) << c.height;
    LOGFONTW back{};
    ASSERT_EQ(os::GetObjectW(font.get(), sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, c.height);
    EXPECT_EQ(back.lfWeight, c.weight);
    EXPECT_EQ(back.lfItalic, c.italic);
    EXPECT_EQ(std::wstring(back.lfFaceName), std::wstring(c.face));
  }
}

TEST_F(GdiFontTest, GetObjectWTellsTheSizeAndRefusesBadHandles) {
  const LOGFONTW lf = MakeLogFont(-12, FW_NORMAL, 0, L"Tahoma");
  UniqueFont font(os::CreateFontIndirectW(&lf));
  ASSERT_TRUE(font);
  EXPECT_EQ(os::GetObjectW(font.get(), 0, nullptr), static_cast<int>(sizeof(LOGFONTW)))
      << "without a buffer it reports the size it needs";
  LOGFONTW back{};
  EXPECT_EQ(os::GetObjectW(nullptr, sizeof back, &back), 0);

  HFONT gone = font.release();
  EXPECT_TRUE(os::DeleteObject(gone));
  EXPECT_EQ(os::GetObjectW(gone, sizeof back, &back), 0) << "a deleted font is gone";
  EXPECT_FALSE(os::DeleteObject(nullptr));
}

// WM_SETFONT/WM_GETFONT hand the same HFONT through a control. A window of a
// class without font handling keeps none: DefWindowProcW drops WM_SETFONT.
TEST_F(GdiFontTest, SetFontAndGetFontOnAControl) {
  UniqueWindow frame = CreateShownFrame();
  UniqueWindow button(os::CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 10, 10, 80,
                                          25, frame.get(), nullptr, os::GetModuleHandleW(nullptr),
                                          nullptr));
  ASSERT_TRUE(frame && button);
  const LOGFONTW lf = MakeLogFont(-15, FW_NORMAL, 0, L"Tahoma");
  UniqueFont font(os::CreateFontIndirectW(&lf));
  ASSERT_TRUE(font);

  os::SendMessageW(button.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  const auto got = reinterpret_cast<HFONT>(os::SendMessageW(button.get(), WM_GETFONT, 0, 0));
  EXPECT_EQ(got, font.get());
  LOGFONTW back{};
  ASSERT_EQ(os::GetObjectW(got, sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_EQ(back.lfHeight, -15);

  os::SendMessageW(frame.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  EXPECT_EQ(os::SendMessageW(frame.get(), WM_GETFONT, 0, 0), 0)
      << "DefWindowProcW does not store a font";

  // The button must not hold a deleted font.
  os::SendMessageW(button.get(), WM_SETFONT, 0, FALSE);
}

TEST_F(GdiFontTest, TheScreenReportsItsResolution) {
  ScreenDc dc;
  ASSERT_NE(dc.Get(), nullptr);
  const int x = os::GetDeviceCaps(dc.Get(), LOGPIXELSX);
  const int y = os::GetDeviceCaps(dc.Get(), LOGPIXELSY);
  Trace("LOGPIXELSX " + std::to_string(x) + ", LOGPIXELSY " + std::to_string(y));
  EXPECT_GT(x, 0);
  EXPECT_EQ(x, y) << "screen pixels are square";
}

TEST_F(GdiFontTest, ReleasingTheScreenDcReportsIt) {
  HDC dc = os::GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(os::ReleaseDC(nullptr, dc), 1);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
