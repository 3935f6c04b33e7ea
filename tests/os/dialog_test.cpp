// Dialogs on the simulated desktop: templates in both layouts, dialog units
// from the dialog's font, the font reaching every control and dying with the
// dialog, WM_INITDIALOG after the controls, child dialogs, and templates the
// desktop refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <ampliform/os/sim/sim_errors.h>
#include <ampliform/os/sim/sim_frame.h>
#include "support/dialog_template_writer.h"
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

// ---- A small template writer: WORDs appended, DWORD alignment from the start.
struct ItemShape {
  DWORD style = WS_VISIBLE;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 40, cy = 12;
  DWORD id = 0;
  std::optional<WORD> classOrdinal;  // else className
  std::u16string className;
  std::u16string text;
  std::vector<WORD> creationData;
};

struct FontShape {
  WORD points = 8;
  WORD weight = FW_NORMAL;
  BYTE italic = 0;
  BYTE charset = DEFAULT_CHARSET;
  std::u16string face = u"MS Shell Dlg";
};

struct DialogShape {
  bool extended = false;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  DWORD exStyle = 0;
  short x = 10, y = 10, cx = 260, cy = 180;
  std::u16string title = u"Dialog";
  std::optional<FontShape> font = FontShape{};
  std::vector<ItemShape> items;
  std::u16string menu;  // a menu name, which the desktop refuses
};

using ampliform::testing::TemplateWriter;

struct Template {
  std::vector<DWORD> storage;
  std::size_t bytes = 0;
  [[nodiscard]] LPCDLGTEMPLATEW Get() const {
    return reinterpret_cast<LPCDLGTEMPLATEW>(storage.data());
  }
};

Template Build(const DialogShape& d) {
  TemplateWriter w;
  DWORD style = d.style;
  if (d.font) style |= DS_SETFONT;
  if (d.extended) {
    w.Word(1);
    w.Word(0xFFFF);
    w.Dword(0);  // help identifier
    w.Dword(d.exStyle);
    w.Dword(style);
  } else {
    w.Dword(style);
    w.Dword(d.exStyle);
  }
  w.Word(static_cast<WORD>(d.items.size()));
  w.Short(d.x);
  w.Short(d.y);
  w.Short(d.cx);
  w.Short(d.cy);
  if (d.menu.empty()) {
    w.Word(0);
  } else {
    w.String(d.menu);
  }
  w.Word(0);  // the dialog class
  w.String(d.title);
  if (d.font) {
    w.Word(d.font->points);
    if (d.extended) {
      w.Word(d.font->weight);
      w.Word(static_cast<WORD>(d.font->italic | (d.font->charset << 8)));
    }
    w.String(d.font->face);
  }
  for (const ItemShape& item : d.items) {
    w.AlignToDword();
    if (d.extended) {
      w.Dword(0);
      w.Dword(item.exStyle);
      w.Dword(item.style);
    } else {
      w.Dword(item.style);
      w.Dword(item.exStyle);
    }
    w.Short(item.x);
    w.Short(item.y);
    w.Short(item.cx);
    w.Short(item.cy);
    if (d.extended) {
      w.Dword(item.id);
    } else {
      w.Word(static_cast<WORD>(item.id));
    }
    if (item.classOrdinal) {
      w.Word(0xFFFF);
      w.Word(*item.classOrdinal);
    } else {
      w.String(item.className);
    }
    w.String(item.text);
    w.Word(static_cast<WORD>(item.creationData.size() * sizeof(WORD)));
    for (const WORD c : item.creationData) w.Word(c);
  }
  return Template{w.Storage(), w.Bytes()};
}

constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;

// Three controls: a static label, an edit with a tab stop, a button.
std::vector<ItemShape> ThreeControls() {
  return {
      {WS_VISIBLE, 0, 7, 7, 50, 8, 100, kStatic, {}, u"Name:", {}},
      {WS_VISIBLE | WS_TABSTOP | WS_BORDER,
       WS_EX_CLIENTEDGE,
       60,
       5,
       120,
       14,
       101,
       kEdit,
       {},
       u"",
       {}},
      {WS_VISIBLE | WS_TABSTOP, 0, 200, 159, 50, 14, 1, kButton, {}, u"OK", {}},
  };
}

// What the dialog procedure saw, for the one test running.
struct ProcLog {
  std::vector<UINT> messages;
  std::optional<INT_PTR> answerSetText;  // handle WM_SETTEXT with this result
  bool visibleAtInit = true;
  std::size_t childrenAtInit = 0;
};
ProcLog* g_log = nullptr;

INT_PTR CALLBACK RecordingDialogProc(HWND hwnd, UINT msg, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (g_log == nullptr) return FALSE;
  g_log->messages.push_back(msg);
  if (msg == WM_INITDIALOG) {
    g_log->visibleAtInit = os::IsWindowVisible(hwnd) != FALSE;
    g_log->childrenAtInit = 0;
    os::EnumChildWindows(
        hwnd,
        [](HWND /*child*/, LPARAM data) -> BOOL {
          ++*reinterpret_cast<std::size_t*>(data);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&g_log->childrenAtInit));
    return TRUE;
  }
  if (msg == WM_SETTEXT && g_log->answerSetText) {
    os::SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, *g_log->answerSetText);
    return TRUE;
  }
  return FALSE;
}

int MulDivRound(int a, int b, int c) {
  return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

class DialogTest : public SimWindowTest {
 protected:
  void SetUp() override {
    SimWindowTest::SetUp();
    g_log = &log_;
  }
  void TearDown() override { g_log = nullptr; }

  HWND Make(const Template& t, HWND parent = nullptr, LPARAM init = 0) {
    return os::CreateDialogIndirectParamW(nullptr, t.Get(), parent, &RecordingDialogProc, init);
  }

  static HFONT FontOf(HWND hwnd) {
    return reinterpret_cast<HFONT>(os::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  }

  static SIZE BaseUnits(HWND dialog) {
    RECT r{0, 0, 4, 8};
    EXPECT_TRUE(os::MapDialogRect(dialog, &r));
    return SIZE{r.right, r.bottom};
  }

  ProcLog log_;
};

// The base units come from the dialog font as Windows computes them: the
// width of "A" to "Z" and "a" to "z" w gives (w / 26 + 1) / 2, the cell
// height the other. The figures are Wine's (GetTextExtentPoint32W and
// tmHeight of the faces the Wine stage installs): 8-point MS Shell Dlg at
// 96 dpi gives Windows' 6 x 13.
TEST_F(DialogTest, DialogUnitsComeFromTheDialogFont) {
  struct Case {
    std::optional<FontShape> font;
    int dpi;
    LONG lfHeight;  // of the dialog's font
    SIZE base;
  };
  const Case cases[] = {
      {FontShape{}, 96, -11, {6, 13}},
      {FontShape{12, FW_NORMAL, 0, DEFAULT_CHARSET, u"Arial"}, 96, -16, {9, 17}},
      {FontShape{}, 144, -16, {9, 19}},
      // The bitmap MS Sans Serif: its 16-pixel strike.
      {FontShape{8, FW_NORMAL, 0, DEFAULT_CHARSET, u"MS Sans Serif"}, 144, -16, {9, 20}},
      {FontShape{9, FW_NORMAL, 0, DEFAULT_CHARSET, u"Segoe UI"}, 120, -15, {8, 18}},
      {std::nullopt, 96, 16, {8, 16}},  // the system font, 16 pixels cell height
      // FONT 0: the font is made with lfHeight 0, the font mapper's default
      // cell of 16 pixels at any resolution (Wine: Tahoma, tmHeight 16),
      // and for a bitmap face its smallest strike of the resolution: 13
      // pixels high at 96 dpi, 16 at 144, where the 96-dpi set's smallest is
      // missing.
      {FontShape{0, FW_NORMAL, 0, DEFAULT_CHARSET, u"MS Shell Dlg"}, 96, 0, {7, 16}},
      {FontShape{0, FW_NORMAL, 0, DEFAULT_CHARSET, u"MS Shell Dlg"}, 144, 0, {7, 16}},
      {FontShape{0, FW_NORMAL, 0, DEFAULT_CHARSET, u"MS Sans Serif"}, 96, 0, {6, 13}},
      {FontShape{0, FW_NORMAL, 0, DEFAULT_CHARSET, u"MS Sans Serif"}, 144, 0, {8, 16}},
  };
  for (const Case& c : cases) {
    desktop.SetDpi(c.dpi, c.dpi);
    DialogShape shape;
    shape.font = c.font;
    shape.items = ThreeControls();
    const HWND dialog = Make(Build(shape));
    ASSERT_NE(dialog, nullptr);
    const SIZE base = BaseUnits(dialog);
    EXPECT_EQ(base.cx, c.base.cx) << c.dpi << " dpi, font " << c.lfHeight;
    EXPECT_EQ(base.cy, c.base.cy) << c.dpi << " dpi, font " << c.lfHeight;

    LOGFONTW lf{};
    const HFONT font =
        c.font ? FontOf(dialog) : static_cast<HFONT>(os::GetStockObject(SYSTEM_FONT));
    ASSERT_GT(os::GetObjectW(font, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, c.lfHeight);

    // The client area is the template's size converted, the rectangle as
    // MapDialogRect converts it, and each control's likewise.
    RECT r{shape.x, shape.y, shape.x + shape.cx, shape.y + shape.cy};
    ASSERT_TRUE(os::MapDialogRect(dialog, &r));
    EXPECT_EQ(r.left, MulDivRound(shape.x, base.cx, 4));
    EXPECT_EQ(r.bottom, MulDivRound(shape.y + shape.cy, base.cy, 8));
    const RECT client = ClientOf(dialog);
    EXPECT_EQ(client.right, MulDivRound(shape.cx, base.cx, 4));
    EXPECT_EQ(client.bottom, MulDivRound(shape.cy, base.cy, 8));
    const HWND ok = desktop.Children(dialog).back();
    RECT okRect = RectOf(ok);
    os::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&okRect), 2);
    EXPECT_EQ(okRect.left, MulDivRound(200, base.cx, 4));
    // Position and size convert apart, as on Windows.
    EXPECT_EQ(okRect.bottom, MulDivRound(159, base.cy, 8) + MulDivRound(14, base.cy, 8));
    os::DestroyWindow(dialog);
  }
}

// The template's rectangle is the client area, the frame around it; a
// top-level dialog is kept on the work area, or centred on it.
TEST_F(DialogTest, TheTemplatePlacesTheClientArea) {
  struct Case {
    short x, y;
    bool clampedTop;  // the frame would stick out above the screen
  };
  for (const Case c : {Case{40, 40, false}, Case{10, 0, true}}) {
    DialogShape shape;
    shape.x = c.x;
    shape.y = c.y;
    const HWND dialog = Make(Build(shape));
    ASSERT_NE(dialog, nullptr);
    const SIZE base = BaseUnits(dialog);
    const RECT frame =
        sim::FrameThickness(desktop.StyleOf(dialog), desktop.ExStyleOf(dialog), false);
    const RECT window = RectOf(dialog);
    EXPECT_EQ(window.left, MulDivRound(shape.x, base.cx, 4) - frame.left);
    EXPECT_EQ(window.top,
              c.clampedTop ? desktop.WorkArea().top : MulDivRound(shape.y, base.cy, 8) - frame.top);
    EXPECT_EQ(window.right - window.left,
              MulDivRound(shape.cx, base.cx, 4) + frame.left + frame.right);
    EXPECT_EQ(window.bottom - window.top,
              MulDivRound(shape.cy, base.cy, 8) + frame.top + frame.bottom);
    EXPECT_NE(desktop.ExStyleOf(dialog) & WS_EX_DLGMODALFRAME, 0U) << "DS_MODALFRAME";
  }

  DialogShape shape;
  shape.style |= DS_CENTER;
  const HWND centred = Make(Build(shape));
  const RECT c = RectOf(centred);
  const RECT work = desktop.WorkArea();
  EXPECT_LE(std::abs((c.left - work.left) - (work.right - c.right)), 1);
  EXPECT_LE(std::abs((c.top - work.top) - (work.bottom - c.bottom)), 1);

  shape.style &= ~DS_CENTER;
  shape.x = 2000;  // beyond the right edge: moved in
  const RECT moved = RectOf(Make(Build(shape)));
  EXPECT_EQ(moved.right, work.right);
}

// Controls come in template order with their identifiers, classes, texts and
// styles, from either layout; the EX layout's weight, italic and charset reach
// the font.
TEST_F(DialogTest, ControlsInTemplateOrderFromBothLayouts) {
  for (const bool extended : {false, true}) {
    DialogShape shape;
    shape.extended = extended;
    shape.font = FontShape{10, FW_BOLD, 1, 0, u"Tahoma"};
    shape.items = ThreeControls();
    shape.items.push_back(
        {WS_VISIBLE, 0, 7, 30, 100, 40, 300, std::nullopt, u"ListBox", u"", {7, 8}});
    const HWND dialog = Make(Build(shape));
    ASSERT_NE(dialog, nullptr) << "extended " << extended;
    EXPECT_EQ(desktop.ClassNameOf(dialog), "#32770");

    const std::vector<HWND> children = desktop.Children(dialog);
    ASSERT_EQ(children.size(), shape.items.size());
    const char* classes[] = {"Static", "Edit", "Button", "ListBox"};
    for (std::size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(os::GetDlgCtrlID(children[i]), static_cast<int>(shape.items[i].id));
      EXPECT_EQ(desktop.ClassNameOf(children[i]), classes[i]);
      EXPECT_EQ(desktop.StyleOf(children[i]), shape.items[i].style | WS_CHILD);
      EXPECT_EQ(desktop.ExStyleOf(children[i]), shape.items[i].exStyle);
      std::vector<WCHAR> text(32, 0);
      os::GetWindowTextW(children[i], text.data(), 32);
      EXPECT_EQ(WString(text.data()),
                WString(shape.items[i].text.begin(), shape.items[i].text.end()));
    }
    LOGFONTW lf{};
    ASSERT_GT(os::GetObjectW(FontOf(dialog), sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfWeight, extended ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, extended ? 1 : 0);
    EXPECT_EQ(lf.lfCharSet, extended ? 0 : DEFAULT_CHARSET);
    EXPECT_EQ(WString(lf.lfFaceName), W("Tahoma"));
    os::DestroyWindow(dialog);
  }
}

// DS_SETFONT: one font, made for the dialog, sent to every control, and
// deleted with the dialog; without it nothing is made or sent.
TEST_F(DialogTest, TheTemplateFontReachesEveryControlAndDiesWithTheDialog) {
  for (const bool withFont : {true, false}) {
    DialogShape shape;
    shape.items = ThreeControls();
    if (!withFont) shape.font.reset();
    const std::size_t fontsBefore = desktop.LiveFontCount();
    desktop.ClearMessages();
    const HWND dialog = Make(Build(shape));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(desktop.LiveFontCount(), fontsBefore + (withFont ? 1 : 0));
    const HFONT font = FontOf(dialog);
    EXPECT_EQ(font != nullptr, withFont);
    for (const HWND child : desktop.Children(dialog)) EXPECT_EQ(FontOf(child), font);
    const auto sends = std::count_if(desktop.Messages().begin(), desktop.Messages().end(),
                                     [](const sim::Message& m) { return m.msg == WM_SETFONT; });
    EXPECT_EQ(sends, withFont ? 1 + static_cast<long>(shape.items.size()) : 0);
    ASSERT_TRUE(os::DestroyWindow(dialog));
    EXPECT_EQ(desktop.LiveFontCount(), fontsBefore) << "with font " << withFont;
  }
}

// WM_INITDIALOG comes once every control exists and has its font, with the
// first tab stop and the init parameter, before the dialog is shown.
TEST_F(DialogTest, InitDialogFollowsTheControlsAndTheirFonts) {
  DialogShape shape;
  shape.style |= WS_VISIBLE;
  shape.items = ThreeControls();
  desktop.ClearMessages();
  const HWND dialog = Make(Build(shape), nullptr, 0x1234);
  ASSERT_NE(dialog, nullptr);
  const std::vector<HWND> children = desktop.Children(dialog);
  const std::vector<sim::Message>& all = desktop.Messages();
  const auto init = std::find_if(all.begin(), all.end(),
                                 [](const sim::Message& m) { return m.msg == WM_INITDIALOG; });
  ASSERT_NE(init, all.end());
  EXPECT_EQ(init->hwnd, dialog);
  EXPECT_EQ(init->wParam, reinterpret_cast<WPARAM>(children[1])) << "the edit: first tab stop";
  EXPECT_EQ(init->lParam, 0x1234);
  for (const HWND child : children) {
    const auto font = std::find_if(all.begin(), all.end(), [child](const sim::Message& m) {
      return m.hwnd == child && m.msg == WM_SETFONT;
    });
    EXPECT_LT(font, init) << "every control has its font first";
  }
  EXPECT_EQ(log_.childrenAtInit, children.size());
  EXPECT_FALSE(log_.visibleAtInit);
  EXPECT_TRUE(os::IsWindowVisible(dialog));
  EXPECT_EQ(std::count(log_.messages.begin(), log_.messages.end(), WM_INITDIALOG), 1);
  EXPECT_EQ(os::GetWindowLongPtrW(dialog, DWLP_DLGPROC),
            reinterpret_cast<LONG_PTR>(&RecordingDialogProc));
}

// The dialog procedure sees each message first; what it handles (TRUE)
// answers with DWLP_MSGRESULT and skips the default handling.
TEST_F(DialogTest, TheDialogProcedureComesBeforeTheDefault) {
  const HWND dialog = Make(Build(DialogShape{}));
  ASSERT_NE(dialog, nullptr);
  log_.answerSetText = 77;
  EXPECT_EQ(os::SendMessageW(dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W("Changed").c_str())),
            77);
  std::vector<WCHAR> text(32, 0);
  os::GetWindowTextW(dialog, text.data(), 32);
  EXPECT_EQ(WString(text.data()), W("Dialog")) << "handled: the default never ran";
  log_.answerSetText.reset();
  EXPECT_TRUE(os::SetWindowTextW(dialog, W("Changed").c_str()));
  os::GetWindowTextW(dialog, text.data(), 32);
  EXPECT_EQ(WString(text.data()), W("Changed"));
  EXPECT_NE(std::find(log_.messages.begin(), log_.messages.end(), WM_SETTEXT), log_.messages.end());
}

// A WS_CHILD | DS_CONTROL dialog lives in its parent's client area, without a
// caption, as a control parent.
TEST_F(DialogTest, AChildDialogSitsInItsParent) {
  const HWND top = MakeTopLevel();
  DialogShape shape;
  shape.style = WS_CHILD | WS_VISIBLE | DS_CONTROL | WS_CAPTION;
  shape.x = 8;
  shape.y = 16;
  shape.items = ThreeControls();
  const HWND page = Make(Build(shape), top);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(os::GetParent(page), top);
  EXPECT_EQ(desktop.StyleOf(page) & WS_CAPTION, 0U);
  EXPECT_NE(desktop.ExStyleOf(page) & WS_EX_CONTROLPARENT, 0U);
  EXPECT_EQ(desktop.Children(top), std::vector<HWND>{page});
  RECT r = RectOf(page);
  os::MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
  const SIZE base = BaseUnits(page);
  EXPECT_EQ(r.left, MulDivRound(8, base.cx, 4));
  EXPECT_EQ(r.top, MulDivRound(16, base.cy, 8));
  EXPECT_EQ(r.right - r.left, MulDivRound(shape.cx, base.cx, 4));
  EXPECT_NE(desktop.StyleOf(page) & WS_VISIBLE, 0U) << "shown (in a hidden parent)";
  const std::size_t fonts = desktop.LiveFontCount();
  ASSERT_TRUE(os::DestroyWindow(top));
  EXPECT_EQ(desktop.LiveFontCount(), fonts - 1) << "the page's font went with it";
}

// Truncated or malformed templates, and controls of unknown classes, make
// nothing and leave no font behind.
TEST_F(DialogTest, MalformedTemplatesAreRefused) {
  DialogShape good;
  good.extended = true;
  good.items = ThreeControls();
  good.items[2].creationData = {1, 2, 3};
  const Template full = Build(good);
  const std::size_t windows = desktop.WindowCount();
  const std::size_t fonts = desktop.LiveFontCount();
  for (std::size_t size = 0; size < full.bytes; size += 2) {
    os::SetLastError(0);
    EXPECT_EQ(desktop.CreateDialogFromTemplate(full.Get(), size, nullptr, &RecordingDialogProc, 0),
              nullptr)
        << size << " of " << full.bytes << " bytes";
    EXPECT_EQ(os::GetLastError(), ERROR_INVALID_PARAMETER);
  }
  const HWND whole =
      desktop.CreateDialogFromTemplate(full.Get(), full.bytes, nullptr, &RecordingDialogProc, 0);
  EXPECT_NE(whole, nullptr) << "the whole template is fine";
  os::DestroyWindow(whole);

  struct Case {
    const char* what;
    DialogShape shape;
    DWORD error;
  };
  Template t = Build(good);
  reinterpret_cast<WORD*>(t.storage.data())[0] = 2;  // dlgVer 2
  EXPECT_EQ(Make(t), nullptr);
  EXPECT_EQ(os::GetLastError(), ERROR_INVALID_PARAMETER);

  DialogShape unknownName = good;
  unknownName.items[1].classOrdinal.reset();
  unknownName.items[1].className = u"NoSuchClass";
  DialogShape unknownOrdinal = good;
  unknownOrdinal.items[1].classOrdinal = 0x0090;
  DialogShape withMenu = good;
  withMenu.menu = u"MAINMENU";
  DialogShape childWithoutParent = good;
  childWithoutParent.style = WS_CHILD | DS_CENTER;
  const Case cases[] = {
      {"unknown class name", unknownName, ERROR_CANNOT_FIND_WND_CLASS},
      {"unknown class ordinal", unknownOrdinal, ERROR_CANNOT_FIND_WND_CLASS},
      {"a menu", withMenu, ERROR_INVALID_PARAMETER},
      {"a child dialog without a parent", childWithoutParent,
       os::sim::kErrorTopLevelWithChildStyle},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Make(Build(c.shape)), nullptr) << c.what;
    EXPECT_EQ(os::GetLastError(), c.error) << c.what;
  }
  EXPECT_EQ(desktop.WindowCount(), windows);
  EXPECT_EQ(desktop.LiveFontCount(), fonts);
}

// Templates Windows makes however large they are: 6,500 controls (more than
// 256 KiB of template) and a label of 200,000 characters.
TEST_F(DialogTest, LargeTemplatesAreMade) {
  DialogShape many;
  many.extended = true;
  for (int i = 0; i < 6500; ++i) {
    many.items.push_back(ItemShape{WS_VISIBLE,
                                   0,
                                   static_cast<short>(i % 100),
                                   static_cast<short>(i / 100),
                                   20,
                                   8,
                                   static_cast<DWORD>(1000 + i),
                                   kStatic,
                                   {},
                                   u"Label",
                                   {}});
  }
  DialogShape longLabel;
  longLabel.items = ThreeControls();
  longLabel.items[0].text = std::u16string(200'000, u'x');
  for (const DialogShape* shape : {&many, &longLabel}) {
    const Template t = Build(*shape);
    ASSERT_GT(t.bytes, std::size_t{256} * 1024);
    const HWND dialog = Make(t);
    ASSERT_NE(dialog, nullptr) << t.bytes << " bytes, error " << os::GetLastError();
    const std::vector<HWND> children = desktop.Children(dialog);
    ASSERT_EQ(children.size(), shape->items.size());
    EXPECT_EQ(os::GetWindowTextLengthW(children.front()),
              static_cast<int>(shape->items.front().text.size()));
    EXPECT_EQ(os::GetDlgCtrlID(children.back()), static_cast<int>(shape->items.back().id));
    os::DestroyWindow(dialog);
  }
}

// A template of exactly kMaxDialogTemplateBytes (controls with creation
// data to fill it) is made; one that goes a word past the bound is refused
// with ERROR_NOT_ENOUGH_MEMORY, as is a title that never ends, leaving no
// window and no font behind.
TEST_F(DialogTest, ATemplatePastTheBoundIsRefusedForWantOfMemory) {
  constexpr std::size_t kBound = os::sim::kMaxDialogTemplateBytes;
  // Items of 60,000 bytes of creation data, the last one made to end the
  // template `over` bytes past the bound.
  const auto fill = [](std::size_t over) {
    TemplateWriter w;
    constexpr WORD kItems = 1200;  // more than the bound needs
    w.Dword(WS_POPUP | DS_SETFONT);
    w.Dword(0);
    const std::size_t countAt = w.Bytes() / sizeof(WORD);
    w.Word(0);  // the count, set below
    for (int i = 0; i < 4; ++i) w.Short(10);
    w.Word(0);
    w.Word(0);
    w.String(u"Full");
    w.Word(8);
    w.String(u"MS Shell Dlg");
    WORD count = 0;
    for (; count < kItems; ++count) {
      w.AlignToDword();
      w.Dword(WS_VISIBLE);
      w.Dword(0);
      for (int i = 0; i < 4; ++i) w.Short(1);
      w.Word(static_cast<WORD>(count));
      w.Word(0xFFFF);
      w.Word(kStatic);
      w.Word(0);  // no title
      // What is left of the bound after this item's size word.
      const std::size_t left = kBound + over - (w.Bytes() + sizeof(WORD));
      const std::size_t data = std::min<std::size_t>(left, 60000);
      w.Word(static_cast<WORD>(data));
      for (std::size_t b = 0; b < data; b += 2) w.Word(0);
      if (data == left) {
        ++count;
        break;
      }
    }
    std::vector<DWORD> storage = w.Storage();
    reinterpret_cast<WORD*>(storage.data())[countAt] = count;
    EXPECT_EQ(w.Bytes(), kBound + over);
    return storage;
  };
  const std::size_t windows = desktop.WindowCount();
  const std::size_t fonts = desktop.LiveFontCount();
  {
    const std::vector<DWORD> atTheBound = fill(0);
    const HWND dialog = os::CreateDialogIndirectParamW(
        nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(atTheBound.data()), nullptr,
        &RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr) << "error " << os::GetLastError();
    EXPECT_GT(desktop.Children(dialog).size(), 1000u);
    os::DestroyWindow(dialog);
  }
  {
    const std::vector<DWORD> pastTheBound = fill(2);
    os::SetLastError(0);
    EXPECT_EQ(os::CreateDialogIndirectParamW(nullptr,
                                             reinterpret_cast<LPCDLGTEMPLATEW>(pastTheBound.data()),
                                             nullptr, &RecordingDialogProc, 0),
              nullptr);
    EXPECT_EQ(os::GetLastError(), os::sim::kErrorNotEnoughMemory);
  }
  {
    // A title of the bound's length with no end: read no further than it.
    std::vector<DWORD> endless(kBound / sizeof(DWORD) + 4, 0x00410041);
    endless[0] = WS_POPUP;
    endless[1] = 0;
    endless[2] = 0;           // no controls, x = 0
    endless[3] = 0;           // y, cx
    endless[4] = 0;           // cy, no menu
    endless[5] = 0x00410000;  // the dialog class, then the title begins
    os::SetLastError(0);
    EXPECT_EQ(
        os::CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(endless.data()),
                                       nullptr, &RecordingDialogProc, 0),
        nullptr);
    EXPECT_EQ(os::GetLastError(), os::sim::kErrorNotEnoughMemory);
  }
  EXPECT_EQ(desktop.WindowCount(), windows);
  EXPECT_EQ(desktop.LiveFontCount(), fonts);
}

TEST_F(DialogTest, MapDialogRectNeedsADialog) {
  const HWND plain = MakeTopLevel();
  RECT r{0, 0, 4, 8};
  EXPECT_FALSE(os::MapDialogRect(plain, &r));
  EXPECT_EQ(r.right, 4) << "left alone";
  os::SetLastError(0);
  EXPECT_FALSE(os::MapDialogRect(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xBAD0)), &r));
  EXPECT_EQ(os::GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  const HWND dialog = Make(Build(DialogShape{}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(os::MapDialogRect(dialog, &r));
  EXPECT_EQ(r.right, 6);
}

}  // namespace
}  // namespace ampliform::os::simtest
