// Dialogs on real windows: one template, in both layouts, through
// CreateDialogIndirectParamW: controls in template order with their
// identifiers and classes, the DS_SETFONT font on every control, WM_INITDIALOG
// after the controls, and the base units MapDialogRect measures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/dialog_template_writer.h"
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

struct ItemShape {
  DWORD style;
  short x, y, cx, cy;
  WORD id;
  WORD classOrdinal;  // 0: className
  const char16_t* className;
  const char16_t* text;
};

// A dialog template, DWORD-aligned in memory, written WORD by WORD.
using ampliform::testing::TemplateWriter;

constexpr short kDialogCx = 260;
constexpr short kDialogCy = 180;

const ItemShape kItems[] = {
    {WS_VISIBLE, 7, 7, 50, 8, 100, 0x0082, nullptr, u"Name:"},
    {WS_VISIBLE | WS_TABSTOP | WS_BORDER, 60, 5, 120, 14, 101, 0x0081, nullptr, u""},
    {WS_VISIBLE | WS_TABSTOP, 200, 159, 50, 14, IDOK, 0x0080, nullptr, u"OK"},
    {WS_VISIBLE | WS_VSCROLL, 7, 30, 100, 60, 300, 0, u"ListBox", u""},
};
const char* const kClasses[] = {"Static", "Edit", "Button", "ListBox"};

std::vector<DWORD> BuildTemplate(bool extended, WORD points = 8) {
  TemplateWriter w;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  if (extended) {
    w.Word(1);
    w.Word(0xFFFF);
    w.Dword(0);
    w.Dword(0);
    w.Dword(style);
  } else {
    w.Dword(style);
    w.Dword(0);
  }
  w.Word(static_cast<WORD>(std::size(kItems)));
  w.Short(10);
  w.Short(10);
  w.Short(kDialogCx);
  w.Short(kDialogCy);
  w.Word(0);  // no menu
  w.Word(0);  // the dialog class
  w.String(u"Dialog");
  w.Word(points);
  if (extended) {
    w.Word(FW_NORMAL);
    w.Word(static_cast<WORD>(DEFAULT_CHARSET << 8));  // upright, then the charset
  }
  w.String(u"MS Shell Dlg");
  for (const ItemShape& item : kItems) {
    w.AlignToDword();
    if (extended) {
      w.Dword(0);
      w.Dword(0);
      w.Dword(item.style);
    } else {
      w.Dword(item.style);
      w.Dword(0);
    }
    w.Short(item.x);
    w.Short(item.y);
    w.Short(item.cx);
    w.Short(item.cy);
    if (extended) {
      w.Dword(item.id);
    } else {
      w.Word(item.id);
    }
    if (item.classOrdinal != 0) {
      w.Word(0xFFFF);
      w.Word(item.classOrdinal);
    } else {
      w.String(item.className);
    }
    w.String(item.text);
    w.Word(0);  // no creation data
  }
  return w.Storage();
}

// What the dialog procedure saw at WM_INITDIALOG.
struct InitSeen {
  int calls = 0;
  std::size_t children = 0;
  std::size_t childrenWithDialogFont = 0;
  WPARAM focus = 0;
  LPARAM init = 0;
};
InitSeen* g_seen = nullptr;

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_INITDIALOG || g_seen == nullptr) return FALSE;
  ++g_seen->calls;
  g_seen->focus = wParam;
  g_seen->init = lParam;
  const auto font = static_cast<LRESULT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  for (HWND c = ::GetWindow(hwnd, GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT)) {
    ++g_seen->children;
    if (font != 0 && ::SendMessageW(c, WM_GETFONT, 0, 0) == font) ++g_seen->childrenWithDialogFont;
  }
  return FALSE;  // no focus set here
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> out;
  os::EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&out));
  return out;
}

std::string ClassName(HWND hwnd) {
  WCHAR buffer[64] = {};
  os::GetClassNameW(hwnd, buffer, 64);
  return os::WideToUtf8(buffer);
}

class DialogTest : public RealWindowTest {
 protected:
  void SetUp() override { g_seen = &seen_; }
  void TearDown() override { g_seen = nullptr; }
  InitSeen seen_;
};

TEST_F(DialogTest, TheTemplateMakesTheDialogAndItsControlsInOrder) {
  for (const bool extended : {false, true}) {
    seen_ = InitSeen{};
    const std::vector<DWORD> storage = BuildTemplate(extended);
    UniqueWindow dialog(os::CreateDialogIndirectParamW(
        os::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(storage.data()), nullptr,
        &DialogProc, 0x1234));
    ASSERT_NE(dialog.get(), nullptr) << "extended " << extended << ", error " << os::GetLastError();
    EXPECT_EQ(ClassName(dialog.get()), "#32770");

    const std::vector<HWND> children = Children(dialog.get());
    ASSERT_EQ(children.size(), std::size(kItems));
    for (std::size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(os::GetDlgCtrlID(children[i]), kItems[i].id) << i;
      EXPECT_EQ(ClassName(children[i]), kClasses[i]) << i;
    }

    // WM_INITDIALOG came once, after every control had the dialog's font.
    EXPECT_EQ(seen_.calls, 1);
    EXPECT_EQ(seen_.children, std::size(kItems));
    EXPECT_EQ(seen_.childrenWithDialogFont, std::size(kItems));
    EXPECT_EQ(seen_.focus, reinterpret_cast<WPARAM>(children[1])) << "the first tab stop";
    EXPECT_EQ(seen_.init, 0x1234);

    const auto font = reinterpret_cast<HFONT>(os::SendMessageW(dialog.get(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW lf{};
    ASSERT_GT(os::GetObjectW(font, sizeof lf, &lf), 0);
    Trace(std::string(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE") + " font lfHeight " +
          std::to_string(lf.lfHeight) + " face " + os::WideToUtf8(lf.lfFaceName));
    EXPECT_LT(lf.lfHeight, 0) << "a character height from the point size";
    for (const HWND child : children) {
      EXPECT_EQ(reinterpret_cast<HFONT>(os::SendMessageW(child, WM_GETFONT, 0, 0)), font);
    }
  }
}

// The base units MapDialogRect applies: 4 x 8 dialog units are one average
// character. Windows gives 6 x 13 for 8-point MS Shell Dlg at 96 dpi (more at
// a higher resolution, the font being larger); Wine, drawing it with its
// Tahoma, the same at 96 dpi.
TEST_F(DialogTest, MapDialogRectMeasuresTheBaseUnits) {
  const std::vector<DWORD> storage = BuildTemplate(false);
  UniqueWindow dialog(os::CreateDialogIndirectParamW(
      nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(storage.data()), nullptr, &DialogProc, 0));
  ASSERT_NE(dialog.get(), nullptr);
  RECT unit{0, 0, 4, 8};
  ASSERT_TRUE(os::MapDialogRect(dialog.get(), &unit));
  RECT whole{0, 0, kDialogCx, kDialogCy};
  ASSERT_TRUE(os::MapDialogRect(dialog.get(), &whole));
  RECT client{};
  ASSERT_TRUE(os::GetClientRect(dialog.get(), &client));
  RECT window{};
  ASSERT_TRUE(os::GetWindowRect(dialog.get(), &window));
  int dpi = 96;
  {
    ScreenDc dc;
    dpi = os::GetDeviceCaps(dc.Get(), LOGPIXELSY);
    Trace("LOGPIXELSY " + std::to_string(dpi));
  }
  Trace("base units " + std::to_string(unit.right) + " x " + std::to_string(unit.bottom) +
        "; 260 x 180 DLU -> " + Describe(whole) + "; client " + Describe(client) + "; window " +
        Describe(window));
  // The font, and with it the base units, grow with the screen's resolution.
  EXPECT_GE(unit.right, 5 * dpi / 96);
  EXPECT_LE(unit.right, 9 * dpi / 96 + 1);
  EXPECT_GE(unit.bottom, 12 * dpi / 96);
  EXPECT_LE(unit.bottom, 17 * dpi / 96 + 1);
  EXPECT_EQ(Width(client), Width(whole)) << "the client area is the template's size";
  EXPECT_EQ(Height(client), Height(whole));
  // The template's x places the client area, the frame goes around it (its
  // y is 10 units, less than a caption: the system moves the window down).
  POINT clientOrigin{0, 0};
  os::MapWindowPoints(dialog.get(), nullptr, &clientOrigin, 1);
  Trace("client origin on the screen (" + std::to_string(clientOrigin.x) + ", " +
        std::to_string(clientOrigin.y) + ")");
  EXPECT_EQ(clientOrigin.x, ::MulDiv(10, unit.right, 4));
  EXPECT_LT(window.left, clientOrigin.x);
  EXPECT_FALSE(os::MapDialogRect(dialog.get(), nullptr));
}

// FONT 0: the system makes the font the template names with lfHeight
// -MulDiv(0, dpi, 72) = 0, which the font mapper takes as its default
// height; the dialog measures its units with that font and is usable.
TEST_F(DialogTest, APointSizeOfZeroMakesAFontOfTheDefaultHeight) {
  for (const bool extended : {false, true}) {
    const std::vector<DWORD> storage = BuildTemplate(extended, 0);
    UniqueWindow dialog(os::CreateDialogIndirectParamW(
        nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(storage.data()), nullptr, &DialogProc, 0));
    ASSERT_NE(dialog.get(), nullptr) << "extended " << extended << ", error " << os::GetLastError();
    const auto font = reinterpret_cast<HFONT>(os::SendMessageW(dialog.get(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW lf{};
    ASSERT_GT(os::GetObjectW(font, sizeof lf, &lf), 0);
    TEXTMETRICW tm{};
    {
      ScreenDc dc;
      const HGDIOBJ old = os::SelectObject(dc.Get(), font);
      ASSERT_TRUE(os::GetTextMetricsW(dc.Get(), &tm));
      os::SelectObject(dc.Get(), old);
    }
    RECT unit{0, 0, 4, 8};
    ASSERT_TRUE(os::MapDialogRect(dialog.get(), &unit));
    RECT client{};
    ASSERT_TRUE(os::GetClientRect(dialog.get(), &client));
    const std::vector<HWND> children = Children(dialog.get());
    ASSERT_EQ(children.size(), std::size(kItems));
    RECT ok{};
    ASSERT_TRUE(os::GetWindowRect(children[2], &ok));
    Trace(std::string(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE") + " FONT 0: lfHeight " +
          std::to_string(lf.lfHeight) + ", tmHeight " + std::to_string(tm.tmHeight) +
          ", base units " + std::to_string(unit.right) + " x " + std::to_string(unit.bottom) +
          ", client " + Describe(client) + ", OK button " + Describe(ok));
    EXPECT_EQ(lf.lfHeight, 0) << "the font is made with the height the template gives";
    // A usable dialog: units no smaller than those of an 8-point font.
    EXPECT_GE(unit.right, 5);
    EXPECT_GE(unit.bottom, 12);
    EXPECT_EQ(Width(client), ::MulDiv(kDialogCx, unit.right, 4));
    EXPECT_EQ(Height(client), ::MulDiv(kDialogCy, unit.bottom, 8));
    EXPECT_EQ(Width(ok), ::MulDiv(50, unit.right, 4));
    EXPECT_EQ(Height(ok), ::MulDiv(14, unit.bottom, 8));
  }
}

TEST_F(DialogTest, MapDialogRectRefusesAWindowThatIsNoDialog) {
  UniqueWindow plain = Create(WS_OVERLAPPEDWINDOW, 0, {100, 100, 400, 300});
  ASSERT_NE(plain.get(), nullptr);
  RECT r{0, 0, 4, 8};
  const BOOL result = os::MapDialogRect(plain.get(), &r);
  Trace("MapDialogRect on a plain window: " + std::to_string(result) + " " + Describe(r));
  EXPECT_FALSE(result);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
