// One small form made three ways on the backend of the run: (a) in code with
// the class library, (b) read from a form file written as the designer
// writes one, and (c) as a dialog of a resource script whose dialog units
// are the same pixels with the base units of "MS Shell Dlg" 8 on the
// simulated desktop (6 x 13). Each child window is read back from the
// system: its class, the style bits that decide how it looks and behaves,
// its box in the top window's client area, its text, its check and its
// item count.
//
// (a) and (b) agree exactly. (c) agrees in everything but the boxes, which
// it has from the dialog manager's conversion of dialog units with the
// dialog's own base units (bx, by): each box of (a), scaled by bx / 6 and
// by / 13, is within 1 pixel of (c)'s (the conversion rounds each value to
// a pixel, half a dialog unit at most, and the scaled value is off by at
// most bx / 12 < 1 more); on the simulated desktop, where bx / 6 = by / 13
// = 1, they are the same. A combo box is as tall as its closed field in
// every way, not as its template's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/resource_script.h>
#include <ampliform/os/control_types.h>
#include <ampliform/os/screen_dc.h>
#include "desktop_test.h"

namespace ampliform::testing {
namespace {

// The dialog: 200 x 120 dialog units, 300 x 195 pixels at 6 x 13.
const char* const kScript = R"(// The options dialog.
IDD_OPTIONS DIALOGEX 0, 0, 200, 120
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Options"
FONT 8, "MS Shell Dlg", 400, 0, 0x1
BEGIN
    GROUPBOX        "Options", -1, 7, 7, 90, 73
    AUTOCHECKBOX    "&Bold", 101, 14, 20, 70, 10
    AUTOCHECKBOX    "&Italic", 102, 14, 33, 70, 10
    AUTORADIOBUTTON "&Left", 103, 14, 46, 70, 10
    AUTORADIOBUTTON "&Right", 104, 14, 59, 70, 10
    LTEXT           "&Name:", -1, 104, 9, 30, 8, SS_LEFTNOWORDWRAP
    EDITTEXT        105, 136, 7, 57, 14, NOT WS_BORDER, WS_EX_CLIENTEDGE
    COMBOBOX        106, 104, 26, 89, 60, CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP
    LISTBOX         107, 104, 44, 89, 40, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP | NOT WS_BORDER, WS_EX_CLIENTEDGE
    PUSHBUTTON      "OK", 1, 90, 100, 50, 14
    PUSHBUTTON      "Cancel", 2, 143, 100, 50, 14
END
)";

// The same form as the designer writes it: the dialog units above in
// pixels at 6 x 13, the check boxes and radio buttons inside the group box
// at their places relative to it.
const char* const kFormFile = R"(object OptionsForm: TForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Options'
  ClientHeight = 195
  ClientWidth = 300
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Shell Dlg'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object grpOptions: TGroupBox
    Left = 11
    Top = 11
    Width = 135
    Height = 119
    Caption = 'Options'
    TabOrder = 0
    object chkBold: TCheckBox
      Left = 10
      Top = 22
      Width = 105
      Height = 16
      Caption = '&Bold'
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object chkItalic: TCheckBox
      Left = 10
      Top = 43
      Width = 105
      Height = 16
      Caption = '&Italic'
      TabOrder = 1
    end
    object radLeft: TRadioButton
      Left = 10
      Top = 64
      Width = 105
      Height = 16
      Caption = '&Left'
      TabOrder = 2
    end
    object radRight: TRadioButton
      Left = 10
      Top = 85
      Width = 105
      Height = 16
      Caption = '&Right'
      Checked = True
      TabOrder = 3
      TabStop = True
    end
  end
  object lblName: TLabel
    Left = 156
    Top = 15
    Width = 45
    Height = 13
    AutoSize = False
    Caption = '&Name:'
  end
  object edtName: TEdit
    Left = 204
    Top = 11
    Width = 86
    Height = 23
    TabOrder = 1
    Text = 'Arial'
  end
  object cboSize: TComboBox
    Left = 156
    Top = 42
    Width = 134
    Height = 21
    Style = csDropDownList
    ItemIndex = 1
    TabOrder = 2
    Text = 'Medium'
    Items.Strings = (
      'Small'
      'Medium'
      'Large')
  end
  object lstRecent: TListBox
    Left = 156
    Top = 72
    Width = 134
    Height = 65
    ItemHeight = 13
    Items.Strings = (
      'Arial'
      'Courier New'
      'Tahoma'
      'Verdana')
    TabOrder = 3
  end
  object btnOK: TButton
    Left = 135
    Top = 163
    Width = 75
    Height = 23
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 4
  end
  object btnCancel: TButton
    Left = 215
    Top = 163
    Width = 75
    Height = 23
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 5
  end
end
)";

// (a): the form above, control by control.
std::unique_ptr<vcl::TForm> MakeInCode() {
  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetName("OptionsForm");
  form->SetBorderStyle(vcl::bsDialog);
  form->SetText("Options");
  form->Font().SetName("MS Shell Dlg");
  form->Font().SetSize(8);
  form->SetClientWidth(300);
  form->SetClientHeight(195);
  const auto place = [&form]<class T>(T& control, vcl::TWinControl& parent, int left, int top,
                                      int width, int height) -> T& {
    control.SetParent(&parent);
    control.SetBounds(left, top, width, height);
    return control;
  };
  auto& group = place(vcl::Make<vcl::TGroupBox>(*form), *form, 11, 11, 135, 119);
  group.SetText("Options");
  auto& bold = place(vcl::Make<vcl::TCheckBox>(*form), group, 10, 22, 105, 16);
  bold.SetText("&Bold");
  bold.SetChecked(true);
  place(vcl::Make<vcl::TCheckBox>(*form), group, 10, 43, 105, 16).SetText("&Italic");
  place(vcl::Make<vcl::TRadioButton>(*form), group, 10, 64, 105, 16).SetText("&Left");
  auto& right = place(vcl::Make<vcl::TRadioButton>(*form), group, 10, 85, 105, 16);
  right.SetText("&Right");
  right.SetChecked(true);
  auto& label = vcl::Make<vcl::TLabel>(*form);
  label.SetAutoSize(false);
  place(label, *form, 156, 15, 45, 13).SetText("&Name:");
  place(vcl::Make<vcl::TEdit>(*form), *form, 204, 11, 86, 23).SetText("Arial");
  auto& combo = place(vcl::Make<vcl::TComboBox>(*form), *form, 156, 42, 134, 21);
  combo.SetStyle(vcl::csDropDownList);
  combo.Items().Add("Small");
  combo.Items().Add("Medium");
  combo.Items().Add("Large");
  combo.SetItemIndex(1);
  auto& list = place(vcl::Make<vcl::TListBox>(*form), *form, 156, 72, 134, 65);
  for (const char* item : {"Arial", "Courier New", "Tahoma", "Verdana"}) list.Items().Add(item);
  place(vcl::Make<vcl::TButton>(*form), *form, 135, 163, 75, 23).SetText("OK");
  place(vcl::Make<vcl::TButton>(*form), *form, 215, 163, 75, 23).SetText("Cancel");
  form->Handle();
  return form;
}

// (c)'s dialog procedure fills what a template cannot hold, as a program's
// does in WM_INITDIALOG: the edit's text, the items, the selection and the
// checks.
HWND ChildWithId(HWND dialog, int id) {
  struct Search {
    int id;
    HWND found = nullptr;
  } search{id};
  os::EnumChildWindows(
      dialog,
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        if (os::GetDlgCtrlID(hwnd) == s->id && os::GetParent(hwnd) != nullptr) s->found = hwnd;
        return s->found == nullptr ? TRUE : FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void AddString(HWND box, UINT message, const char16_t* text) {
  const os::WString wide(text, text + std::char_traits<char16_t>::length(text));
  os::SendMessageW(box, message, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  const os::WString text = os::Utf8ToWide("Arial");
  os::SetWindowTextW(ChildWithId(dialog, 105), text.c_str());
  const HWND combo = ChildWithId(dialog, 106);
  for (const char16_t* item : {u"Small", u"Medium", u"Large"}) AddString(combo, CB_ADDSTRING, item);
  os::SendMessageW(combo, CB_SETCURSEL, 1, 0);
  const HWND list = ChildWithId(dialog, 107);
  for (const char16_t* item : {u"Arial", u"Courier New", u"Tahoma", u"Verdana"}) {
    AddString(list, LB_ADDSTRING, item);
  }
  os::SendMessageW(ChildWithId(dialog, 101), BM_SETCHECK, BST_CHECKED, 0);
  // As CheckRadioButton does: each of the pair is told its state. (On real
  // windows a radio button's WS_TABSTOP follows what it is told.)
  os::SendMessageW(ChildWithId(dialog, 103), BM_SETCHECK, BST_UNCHECKED, 0);
  os::SendMessageW(ChildWithId(dialog, 104), BM_SETCHECK, BST_CHECKED, 0);
  return TRUE;
}

// A dialog destroyed when the test is done with it.
struct DialogWindow {
  HWND hwnd = nullptr;
  DialogWindow() = default;
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;
  ~DialogWindow() {
    if (hwnd != nullptr && os::IsWindow(hwnd)) os::DestroyWindow(hwnd);
  }
};

struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};

// What the system says of one child window.
struct Facts {
  std::string windowClass;  // as the system spells it, upper case
  DWORD style = 0;          // the bits that matter for the class
  bool clientEdge = false;
  Box box{};  // in the top window's client area
  std::string text;
  LRESULT check = 0;  // BM_GETCHECK for buttons
  LRESULT count = 0;  // items of a combo or list box
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.left << ',' << b.top << ' ' << b.width << 'x' << b.height;
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string ClassOf(HWND hwnd) {
  WCHAR name[64] = {};
  const int length = os::GetClassNameW(hwnd, name, 64);
  return Upper(os::WideToUtf8(os::WString(name, static_cast<std::size_t>(std::max(length, 0)))));
}

std::string TextOf(HWND hwnd) {
  WCHAR text[256] = {};
  const auto length = os::SendMessageW(hwnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  return os::WideToUtf8(os::WString(text, static_cast<std::size_t>(std::max<LRESULT>(length, 0))));
}

// The style bits compared: WS_CHILD, WS_VISIBLE, WS_TABSTOP and the scroll
// bars and border for every class, and per class the bits of its kind.
DWORD StyleThatMatters(const std::string& windowClass, DWORD style) {
  DWORD mask = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | WS_BORDER;
  if (windowClass == "BUTTON") mask |= 0xF;                 // BS_TYPEMASK
  if (windowClass == "STATIC") mask |= 0x1F | SS_NOPREFIX;  // SS_TYPEMASK
  if (windowClass == "EDIT") mask |= ES_MULTILINE | ES_READONLY;
  if (windowClass == "COMBOBOX") mask |= 0x3;  // the three kinds
  if (windowClass == "LISTBOX") mask |= LBS_NOINTEGRALHEIGHT | LBS_MULTIPLESEL;
  return style & mask;
}

// Every child window under top (a combo box's own edit left out), by a key
// that names it in each of the three: the class and the text for buttons
// and statics, the class alone for the one edit, combo and list box.
std::map<std::string, Facts> ChildFacts(HWND top) {
  std::vector<HWND> windows;
  os::EnumChildWindows(
      top,
      [](HWND hwnd, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  std::map<std::string, Facts> facts;
  for (const HWND hwnd : windows) {
    if (ClassOf(os::GetParent(hwnd)) == "COMBOBOX") continue;
    Facts f;
    f.windowClass = ClassOf(hwnd);
    f.style =
        StyleThatMatters(f.windowClass, static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE)));
    f.clientEdge =
        (static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE) != 0;
    RECT r{};
    os::GetWindowRect(hwnd, &r);
    os::MapWindowPoints(nullptr, top, reinterpret_cast<LPPOINT>(&r), 2);
    f.box = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    f.text = TextOf(hwnd);
    if (f.windowClass == "BUTTON") f.check = os::SendMessageW(hwnd, BM_GETCHECK, 0, 0);
    if (f.windowClass == "COMBOBOX") f.count = os::SendMessageW(hwnd, CB_GETCOUNT, 0, 0);
    if (f.windowClass == "LISTBOX") f.count = os::SendMessageW(hwnd, LB_GETCOUNT, 0, 0);
    const bool named = f.windowClass == "BUTTON" || f.windowClass == "STATIC";
    const std::string key = f.windowClass + (named ? " " + f.text : "");
    EXPECT_EQ(facts.count(key), 0u) << "two windows are " << key;
    facts[key] = f;
  }
  return facts;
}

Box ClientOf(HWND top) {
  RECT r{};
  os::GetClientRect(top, &r);
  return {0, 0, r.right, r.bottom};
}

class ThreeWaysFormTest : public DesktopTest {
 protected:
  void SetUp() override {
    // The screen's resolution decides the pixels of the form's font; the
    // form file is designed at 96 dpi.
    const os::ScreenDC screen;
    if (screen.Caps(LOGPIXELSY) != 96) GTEST_SKIP() << "the form is designed for 96 dpi";
  }
};

TEST_F(ThreeWaysFormTest, CodeFormFileAndDialogMakeTheSameWindows) {
  const auto coded = MakeInCode();
  const auto read = vcl::ReadForm(kFormFile, "options.dfm");
  read->Handle();

  const vcl::TDialogTemplate dialog = vcl::ReadDialog(
      kScript, "options.rc", "IDD_OPTIONS",
      [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  const std::vector<WORD> block = vcl::EncodeDialogTemplate(dialog);
  DialogWindow made;
  made.hwnd = os::CreateDialogIndirectParamW(os::GetModuleHandleW(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEW>(block.data()),
                                             nullptr, &OptionsProc, 0);
  ASSERT_NE(made.hwnd, nullptr) << "error " << os::GetLastError();
  // The dialog's base units, from the dialog manager itself.
  RECT units{0, 0, 4, 8};
  ASSERT_TRUE(os::MapDialogRect(made.hwnd, &units));
  const double sx = units.right / 6.0;
  const double sy = units.bottom / 13.0;
  if (Sim() != nullptr) {
    EXPECT_EQ(units.right, 6);
    EXPECT_EQ(units.bottom, 13);
  }

  const std::map<std::string, Facts> a = ChildFacts(coded->Handle());
  const std::map<std::string, Facts> b = ChildFacts(read->Handle());
  const std::map<std::string, Facts> c = ChildFacts(made.hwnd);
  ASSERT_EQ(a.size(), 11u);
  EXPECT_EQ(ClientOf(coded->Handle()), ClientOf(read->Handle()));
  EXPECT_EQ(ClientOf(coded->Handle()), (Box{0, 0, 300, 195}));
  const Box dialogClient = ClientOf(made.hwnd);
  EXPECT_NEAR(dialogClient.width, 300 * sx, 1.0);
  EXPECT_NEAR(dialogClient.height, 195 * sy, 1.0);

  for (const auto& [key, fa] : a) {
    SCOPED_TRACE(key);
    ASSERT_EQ(b.count(key), 1u) << "the form file has no " << key;
    ASSERT_EQ(c.count(key), 1u) << "the dialog has no " << key;
    const Facts& fb = b.at(key);
    const Facts& fc = c.at(key);
    // (a) and (b): the same in every respect.
    EXPECT_EQ(fb.style, fa.style);
    EXPECT_EQ(fb.clientEdge, fa.clientEdge);
    EXPECT_EQ(fb.box, fa.box);
    EXPECT_EQ(fb.text, fa.text);
    EXPECT_EQ(fb.check, fa.check);
    EXPECT_EQ(fb.count, fa.count);
    // (c): the same but for the conversion of its boxes.
    EXPECT_EQ(fc.style, fa.style) << std::hex << fc.style << " " << fa.style;
    EXPECT_EQ(fc.clientEdge, fa.clientEdge);
    EXPECT_EQ(fc.text, fa.text);
    EXPECT_EQ(fc.check, fa.check);
    EXPECT_EQ(fc.count, fa.count);
    const double tolerance = Sim() != nullptr ? 0.0 : 1.0;
    EXPECT_NEAR(fc.box.left, fa.box.left * sx, tolerance) << fc.box << " " << fa.box;
    EXPECT_NEAR(fc.box.top, fa.box.top * sy, tolerance) << fc.box << " " << fa.box;
    EXPECT_NEAR(fc.box.width, fa.box.width * sx, tolerance) << fc.box << " " << fa.box;
    if (fa.windowClass == "COMBOBOX") {
      EXPECT_EQ(fc.box.height, fa.box.height) << "the closed field's height";
    } else {
      EXPECT_NEAR(fc.box.height, fa.box.height * sy, tolerance) << fc.box << " " << fa.box;
    }
  }
  // What the three hold, once: the checks and the items.
  EXPECT_EQ(a.at("BUTTON &Bold").check, BST_CHECKED);
  EXPECT_EQ(a.at("BUTTON &Italic").check, BST_UNCHECKED);
  EXPECT_EQ(a.at("BUTTON &Right").check, BST_CHECKED);
  EXPECT_EQ(a.at("COMBOBOX").count, 3);
  EXPECT_EQ(a.at("LISTBOX").count, 4);
  EXPECT_EQ(a.at("EDIT").text, "Arial");
}

}  // namespace
}  // namespace ampliform::testing
