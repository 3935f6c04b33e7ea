// What a resize pass does to the windows themselves: the child windows move
// (read back from the windows, not from the controls), the controls inside a
// panel move within it, and every window gets the scaled font, read back with
// WM_GETFONT and the font object's own height.
#include <gtest/gtest.h>

#include "component_fixture.h"

namespace ampliform::testing {
namespace {

const std::string kControls =
    "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = 100\n    Height = 30\n"
    "  end\n"
    "  object Edit1: TEdit\n    Left = 10\n    Top = 60\n    Width = 120\n    Height = 24\n"
    "  end\n"
    "  object Label1: TLabel\n    Left = 150\n    Top = 64\n    Width = 60\n    Height = 16\n"
    "    Caption = 'Name'\n  end\n"
    "  object Panel1: TPanel\n    Left = 300\n    Top = 100\n    Width = 200\n    Height = 150\n"
    "    object Inner: TButton\n      Left = 20\n      Top = 40\n      Width = 80\n"
    "      Height = 24\n    end\n  end\n";

// A control's window rectangle in its parent's client coordinates.
RECT PlaceInParent(vcl::TControl& c) {
  HWND hwnd = dynamic_cast<vcl::TWinControl&>(c).Handle();
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  os::MapWindowPoints(nullptr, os::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
  return r;
}

// The height of the font the window holds now; 0 when it holds none.
int WindowFontHeight(vcl::TControl& c) {
  HWND hwnd = dynamic_cast<vcl::TWinControl&>(c).Handle();
  auto* font = reinterpret_cast<HFONT>(os::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  if (font == nullptr) return 0;
  LOGFONTW lf{};
  if (os::GetObjectW(font, sizeof(lf), &lf) != static_cast<int>(sizeof(lf))) return 0;
  return lf.lfHeight;
}

struct Expected {
  const char* name;
  RECT before;  // designed at 640 x 480
  RECT after;   // at 1280 x 960: everything doubles
};

TEST_F(ComponentTest, PassMovesTheChildWindowsAndSetsTheirFonts) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(FormText("  ClientWidth = 640\n  ClientHeight = 480\n  Font.Size = 9\n",
                             Hidden(640, 480), kControls));
  form.Show();
  const Expected controls[] = {
      {"Button1", {10, 20, 110, 50}, {20, 40, 220, 100}},
      {"Edit1", {10, 60, 130, 84}, {20, 120, 260, 168}},
      {"Label1", {150, 64, 210, 80}, {300, 128, 420, 160}},
      {"Panel1", {300, 100, 500, 250}, {600, 200, 1000, 500}},
      {"Inner", {20, 40, 100, 64}, {40, 80, 200, 128}},
  };
  const int dpi = ScreenDpi();
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    const RECT r = PlaceInParent(Ctl(form, c.name));
    EXPECT_EQ(r.left, c.before.left);
    EXPECT_EQ(r.top, c.before.top);
    EXPECT_EQ(r.right, c.before.right);
    EXPECT_EQ(r.bottom, c.before.bottom);
    EXPECT_EQ(WindowFontHeight(Ctl(form, c.name)), vcl::FontHeightFromPoints(9, dpi));
  }
  EXPECT_EQ(WindowFontHeight(form), vcl::FontHeightFromPoints(9, dpi)) << "the form's own window";

  SendSize(form, 1280, 960);
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    auto& control = Ctl(form, c.name);
    const RECT r = PlaceInParent(control);
    EXPECT_EQ(r.left, c.after.left);
    EXPECT_EQ(r.top, c.after.top);
    EXPECT_EQ(r.right, c.after.right);
    EXPECT_EQ(r.bottom, c.after.bottom);
    EXPECT_EQ(control.Font().Size(), 18);
    EXPECT_EQ(WindowFontHeight(control), vcl::FontHeightFromPoints(18, dpi));
  }
}

}  // namespace
}  // namespace ampliform::testing
