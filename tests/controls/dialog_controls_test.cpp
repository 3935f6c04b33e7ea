// A dialog template naming one control of every class, made on either
// backend: every control is made, in order, with the dialog's font where it
// keeps one, and the controls that size themselves do so in the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_test.h"
#include "message_recorder.h"
#include "dialog_template_writer.h"

namespace ampliform::testing {
namespace {

// One control of the template. The position and size are in dialog units, not pixels. The
// className is what the template asks for and reported is what the window then answers, which can
// differ in case: RICHEDIT50W comes back as RichEdit50W.
struct Item {
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  const char16_t* className;
  const char* reported;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// The order counts: entry i gets the id 100 + i and must come back as the i-th direct child. The
// up-down has to follow the second Edit directly, because UDS_AUTOBUDDY takes the window before it
// as the buddy.
const Item kItems[] = {
    {kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 200, 160, 50, 14, u"Button", "Button"},
    {kChild | BS_AUTOCHECKBOX, 0, 7, 7, 80, 10, u"Button", "Button"},
    {kChild | BS_GROUPBOX, 0, 7, 20, 100, 40, u"Button", "Button"},
    {kChild | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 120, 7, 60, 14, u"Edit", "Edit"},
    {kChild | SS_LEFT, 0, 120, 24, 60, 8, u"Static", "Static"},
    {kChild | SS_ETCHEDHORZ, 0, 120, 34, 60, 1, u"Static", "Static"},
    {kChild | WS_VSCROLL, WS_EX_CLIENTEDGE, 7, 64, 60, 50, u"ListBox", "ListBox"},
    {kChild | CBS_DROPDOWNLIST, 0, 75, 64, 60, 80, u"ComboBox", "ComboBox"},
    {kChild | LVS_REPORT | WS_BORDER, 0, 140, 50, 100, 40, u"SysListView32", "SysListView32"},
    {kChild | TVS_HASLINES | WS_BORDER, 0, 140, 95, 100, 40, u"SysTreeView32", "SysTreeView32"},
    {kChild, 0, 7, 118, 120, 30, u"SysTabControl32", "SysTabControl32"},
    {kChild | ES_NUMBER, WS_EX_CLIENTEDGE, 75, 84, 40, 12, u"Edit", "Edit"},
    {kChild | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, 0, 0, 0, 0, 0, u"msctls_updown32",
     "msctls_updown32"},
    {kChild, 0, 7, 150, 80, 8, u"msctls_progress32", "msctls_progress32"},
    {kChild | TBS_AUTOTICKS, 0, 90, 150, 80, 12, u"msctls_trackbar32", "msctls_trackbar32"},
    {kChild, 0, 7, 140, 120, 12, u"SysDateTimePick32", "SysDateTimePick32"},
    {kChild, 0, 180, 24, 60, 8, u"SysLink", "SysLink"},
    {kChild | ES_MULTILINE, 0, 180, 36, 60, 10, u"RichEdit20W", "RichEdit20W"},
    {kChild | ES_MULTILINE, 0, 180, 140, 60, 10, u"RICHEDIT50W", "RichEdit50W"},
    {kChild | CCS_NORESIZE, 0, 0, 0, 40, 20, u"ToolbarWindow32", "ToolbarWindow32"},
    {kChild, 0, 0, 0, 0, 0, u"msctls_statusbar32", "msctls_statusbar32"},
};

// Lays out an extended dialog template (DLGTEMPLATEEX) field by field, so the order and width of
// each write are fixed by that format. The DWORD vector keeps the start aligned as the format
// needs.
std::vector<DWORD> BuildTemplate() {
  TemplateWriter w;
  // Version 1 followed by 0xFFFF is what marks the template as the extended form.
  w.Word(1);
  w.Word(0xFFFF);
  w.Dword(0);
  w.Dword(0);
  w.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  w.Word(static_cast<WORD>(std::size(kItems)));
  w.Short(10);
  w.Short(10);
  w.Short(260);
  w.Short(190);
  // Two zero words: no menu, and the standard dialog class.
  w.Word(0);
  w.Word(0);
  w.String(u"Every control");
  // The font fields, from here to the face name, are read only because DS_SETFONT is in the style
  // above.
  w.Word(8);
  w.Word(FW_NORMAL);
  // Two byte fields in one little-endian word: italic (0) in the low byte, the character set in
  // the high one.
  w.Word(static_cast<WORD>(DEFAULT_CHARSET << 8));
  w.String(u"MS Shell Dlg");
  WORD id = 100;
  for (const Item& item : kItems) {
    // Each item must start on a DWORD boundary, and the strings and the closing word before it can
    // end halfway through one.
    w.AlignToDword();
    w.Dword(0);
    w.Dword(item.exStyle);
    w.Dword(item.style);
    w.Short(item.x);
    w.Short(item.y);
    w.Short(item.cx);
    w.Short(item.cy);
    w.Dword(id++);
    w.String(item.className);
    w.String(u"");
    // No creation data follows the item.
    w.Word(0);
  }
  return w.Storage();
}

// FALSE for every message leaves all handling to the dialog manager.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

class DialogControlsTest : public ControlTest {};

TEST_F(DialogControlsTest, ATemplateMakesOneControlOfEveryClass) {
  const std::vector<DWORD> storage = BuildTemplate();
  UniqueControl dialog(os::CreateDialogIndirectParamW(
      os::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(storage.data()), nullptr,
      &PlainDialogProc, 0));
  ASSERT_NE(dialog.get(), nullptr) << "error " << os::GetLastError();
  PumpMessages();
  std::vector<HWND> children;
  // The enumeration also reaches windows inside the controls, so the direct children are picked
  // out below. The lambda captures nothing, as a plain callback requires, and gets the vector
  // through LPARAM.
  os::EnumChildWindows(
      dialog.get(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  // A list view's header is a child of its own, on real windows only.
  std::vector<HWND> direct;
  for (const HWND child : children) {
    if (os::GetParent(child) == dialog.get()) direct.push_back(child);
  }
  // Stops the test on a mismatch, since the loop below indexes kItems by child.
  ASSERT_EQ(direct.size(), std::size(kItems));
  const auto font = Send(dialog.get(), WM_GETFONT);
  ASSERT_NE(font, 0);
  for (std::size_t i = 0; i < direct.size(); ++i) {
    EXPECT_EQ(os::GetDlgCtrlID(direct[i]), static_cast<int>(100 + i));
    EXPECT_EQ(ClassNameOf(direct[i]), kItems[i].reported) << i;
  }
  // Finds the nth control of a class, counting from 0; nth drops only on a name match, so
  // at("Edit", 1) passes the first Edit and returns the second. Gives null when there are too few.
  const auto at = [&](const char* name, int nth = 0) -> HWND {
    for (std::size_t i = 0; i < direct.size(); ++i) {
      if (ClassNameOf(direct[i]) == name && nth-- == 0) return direct[i];
    }
    return nullptr;
  };
  EXPECT_EQ(Send(at("SysListView32"), WM_GETFONT), font);
  EXPECT_EQ(Send(at("msctls_statusbar32"), WM_GETFONT), font);
  const LONG item = Metrics(reinterpret_cast<HGDIOBJ>(font)).tmHeight;
  // The list box was made with the system font, whose items decided its
  // height (within its 2-pixel client edge); the dialog's font came after
  // and changed the items only.
  const LONG systemItem = Metrics(os::GetStockObject(SYSTEM_FONT)).tmHeight;
  // The 4 is the client edge above and below: with 16-pixel items a height of 84 passes, while 80
  // leaves 76 % 16 = 12.
  EXPECT_EQ((Height(PlaceOf(at("ListBox"))) - 4) % systemItem, 0) << Height(PlaceOf(at("ListBox")));
  EXPECT_EQ(Send(at("ListBox"), LB_GETITEMHEIGHT), item);
  // The template's height of 80 covers the dropped list too; the closed window is only the field
  // and its edge, 21 for a 13-pixel font.
  EXPECT_EQ(Height(PlaceOf(at("ComboBox"))), item + 8);
  EXPECT_EQ(Send(at("msctls_updown32"), UDM_GETBUDDY), reinterpret_cast<LRESULT>(at("Edit", 1)));
  EXPECT_EQ(PlaceOf(at("msctls_updown32")).top, PlaceOf(at("Edit", 1)).top);
  RECT client{};
  os::GetClientRect(dialog.get(), &client);
  const RECT bar = PlaceOf(at("msctls_statusbar32"));
  // The template gives the status bar an empty rectangle, so reaching the client area's corner
  // shows that it placed itself.
  EXPECT_EQ(bar.bottom, client.bottom);
  EXPECT_EQ(bar.right, client.right);
  Trace("dialog client " + Describe(client) + ", status bar " + Describe(bar) + ", up-down " +
        Describe(PlaceOf(at("msctls_updown32"))) + ", list box " +
        Describe(PlaceOf(at("ListBox"))));
}

}  // namespace
}  // namespace ampliform::testing
