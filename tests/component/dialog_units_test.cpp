// Dialog units on both backends: a dialog template's font gives the base
// units MapDialogRect applies and, with them, the dialog's client size and
// its controls', the same on the simulated desktop as on real windows for
// the faces forms use (tests/support/face_measures.h has Wine's figures).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.h"
#include "support/dialog_template_writer.h"
#include "support/face_measures.h"

namespace ampliform::testing {
namespace {

using DialogUnitsTest = ComponentTest;

constexpr short kDialogCx = 260;
constexpr short kDialogCy = 180;
constexpr short kButtonCx = 50;
constexpr short kButtonCy = 14;
constexpr WORD kButtonId = 1;

// A DLGTEMPLATEEX with the font and one push button.
std::vector<DWORD> DialogWithFont(const DialogFontUnits& font) {
  TemplateWriter w;
  w.Word(1);
  w.Word(0xFFFF);
  w.Dword(0);
  w.Dword(0);
  w.Dword(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT);
  w.Word(1);
  w.Short(10);
  w.Short(10);
  w.Short(kDialogCx);
  w.Short(kDialogCy);
  w.Word(0);  // no menu
  w.Word(0);  // the dialog class
  w.String(u"Units");
  w.Word(font.points);
  w.Word(font.weight);
  w.Word(static_cast<WORD>(DEFAULT_CHARSET << 8));  // upright, then the charset
  const std::string face(font.face);
  w.String(std::u16string(face.begin(), face.end()));
  w.AlignToDword();
  w.Dword(0);
  w.Dword(0);
  w.Dword(WS_CHILD | WS_VISIBLE);
  w.Short(200);
  w.Short(159);
  w.Short(kButtonCx);
  w.Short(kButtonCy);
  w.Dword(kButtonId);
  w.Word(0xFFFF);
  w.Word(0x0080);  // Button
  w.String(u"OK");
  w.Word(0);
  return w.Storage();
}

INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM) {
  return msg == WM_INITDIALOG ? TRUE : FALSE;
}

// The dialog's one child.
HWND OnlyChild(HWND dialog) {
  HWND found = nullptr;
  os::EnumChildWindows(
      dialog,
      [](HWND child, LPARAM data) -> BOOL {
        *reinterpret_cast<HWND*>(data) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// a * b / c rounded half away from zero, as MulDiv.
LONG Scaled(LONG a, LONG b, LONG c) {
  return static_cast<LONG>((static_cast<long long>(a) * b + c / 2) / c);
}

TEST_F(DialogUnitsTest, TheTemplatesFontGivesTheBaseUnitsAndTheSizes) {
  int ran = 0;
  for (const int dpi : {96, 144}) {
    if (!RunAtDpi(dpi)) continue;
    ++ran;
    for (const DialogFontUnits& c : kDialogFontUnits) {
      const SIZE expected = dpi == 96 ? c.at96 : c.at144;
      const std::string where = std::string(c.face) + " " + std::to_string(c.points) +
                                (c.weight >= FW_BOLD ? " bold" : "") + " at " +
                                std::to_string(dpi) + " dpi";
      const std::vector<DWORD> storage = DialogWithFont(c);
      const HWND dialog = os::CreateDialogIndirectParamW(
          nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(storage.data()), nullptr, &QuietProc, 0);
      ASSERT_NE(dialog, nullptr) << where;
      RECT unit{0, 0, 4, 8};
      ASSERT_TRUE(os::MapDialogRect(dialog, &unit)) << where;
      EXPECT_EQ(unit.right, expected.cx) << where;
      EXPECT_EQ(unit.bottom, expected.cy) << where;
      RECT client{};
      ASSERT_TRUE(os::GetClientRect(dialog, &client));
      EXPECT_EQ(client.right, Scaled(kDialogCx, expected.cx, 4)) << where;
      EXPECT_EQ(client.bottom, Scaled(kDialogCy, expected.cy, 8)) << where;
      const HWND button = OnlyChild(dialog);
      ASSERT_NE(button, nullptr) << where;
      RECT r{};
      ASSERT_TRUE(os::GetWindowRect(button, &r));
      EXPECT_EQ(r.right - r.left, Scaled(kButtonCx, expected.cx, 4)) << where;
      EXPECT_EQ(r.bottom - r.top, Scaled(kButtonCy, expected.cy, 8)) << where;
      os::DestroyWindow(dialog);
    }
  }
  if (ran == 0) GTEST_SKIP() << "the screen is at " << ScreenDpi() << " dpi, no figures for it";
}

}  // namespace
}  // namespace ampliform::testing
