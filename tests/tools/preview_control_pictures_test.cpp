// The controls as the pictures draw them: one golden picture per kind of
// control, and what the snapshot reads from the windows (a dialog's and a
// form's alike) that the drawing and the fit check go by.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/attach.h>
#include <ampliform/os/control_types.h>
#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "mini_xml.h"
#include "preview_picture.h"
#include "preview_report.h"
#include "preview_snapshot.h"

namespace ampliform::testing_support {
namespace {

using preview::CheckState;
using preview::ControlKind;
using preview::ControlState;
using preview::DrawnLine;
using preview::ItemState;
using preview::StepState;
using testing_xml::Element;

// --- One golden picture per kind --------------------------------------------

// A 240 x 120 client area at the screen's origin, its window 256 x 159.
StepState SmallForm() {
  StepState s;
  s.step = "load";
  s.form.name = "KindForm";
  s.form.width = 256;
  s.form.height = 159;
  s.form.clientLeft = 8;
  s.form.clientTop = 31;
  s.form.clientWidth = 240;
  s.form.clientHeight = 120;
  s.form.fontSize = 8;
  s.form.dpi = 96;
  return s;
}

ControlState Control(const std::string& name, ControlKind kind, int left, int top, int width,
                     int height) {
  ControlState c;
  c.name = name;
  c.className = "T" + name;
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.fontSize = 8;
  c.fontHeight = 11;
  c.lineHeight = 13;
  c.screen = {8 + left, 31 + top, width, height};
  c.client = c.screen;
  return c;
}

DrawnLine Line(const std::string& text, int width, std::optional<int> mnemonicLeft = std::nullopt,
               int mnemonicWidth = 0) {
  return DrawnLine{text, width, mnemonicLeft, mnemonicWidth};
}

ItemState Item(const std::string& text, int indent = 0, int right = 0) {
  return ItemState{text, indent, {}, right};
}

// Each kind of control drawn alone, named by the golden file it is kept in.
std::map<std::string, StepState> KindPictures() {
  std::map<std::string, StepState> pictures;
  const auto add = [&](const std::string& file, std::vector<ControlState> controls) {
    StepState s = SmallForm();
    s.controls = std::move(controls);
    pictures[file] = std::move(s);
  };
  {
    ControlState unchecked = Control("Post", ControlKind::CheckBox, 10, 10, 100, 17);
    unchecked.text = "&Post";
    unchecked.lines = {Line("Post", 24, 0, 7)};
    ControlState checked = Control("Mail", ControlKind::CheckBox, 10, 40, 100, 17);
    checked.text = "E-&mail";
    checked.lines = {Line("E-mail", 33, 12, 9)};
    checked.check = CheckState::Checked;
    ControlState grey = Control("Phone", ControlKind::CheckBox, 10, 70, 100, 17);
    grey.text = "Phone";
    grey.lines = {Line("Phone", 30)};
    grey.check = CheckState::Indeterminate;
    add("checkbox.svg", {unchecked, checked, grey});
  }
  {
    ControlState off = Control("Small", ControlKind::RadioButton, 10, 10, 100, 17);
    off.text = "&Small";
    off.lines = {Line("Small", 28, 0, 7)};
    ControlState on = Control("Large", ControlKind::RadioButton, 10, 40, 100, 17);
    on.text = "&Large";
    on.lines = {Line("Large", 28, 0, 6)};
    on.check = CheckState::Checked;
    add("radiobutton.svg", {off, on});
  }
  {
    ControlState label = Control("Notes", ControlKind::Label, 10, 10, 120, 24);
    label.text = "Notes that run over two lines and are cut";
    label.lines = {Line("Notes that run over", 100), Line("two lines and are", 96),
                   Line("cut", 16)};
    label.bold = true;
    ControlState empty = Control("Empty", ControlKind::Label, 140, 10, 80, 13);
    ControlState italic = Control("Hint", ControlKind::Label, 10, 70, 200, 13);
    italic.text = "&Hint";
    italic.lines = {Line("Hint", 20, 0, 7)};
    italic.italic = true;
    add("label.svg", {label, empty, italic});
  }
  {
    ControlState combo = Control("Country", ControlKind::ComboBox, 10, 10, 150, 21);
    combo.items = {Item("France"), Item("Norway")};
    combo.selected = 1;
    add("combobox.svg", {combo});
  }
  {
    ControlState list = Control("Interests", ControlKind::ListBox, 10, 10, 120, 40);
    list.items = {Item("Books"), Item("Garden"), Item("Music"), Item("Travel")};
    list.selected = 1;
    add("listbox.svg", {list});
  }
  {
    ControlState view = Control("Orders", ControlKind::ListView, 10, 10, 220, 90);
    view.style = 0x1;  // LVS_REPORT
    view.columns = {Item("Order", 0, 70), Item("Customer", 0, 160)};
    ItemState first = Item("1001");
    first.subItems = {"Ann Lee"};
    ItemState second = Item("1002");
    second.subItems = {"Bo Park"};
    view.items = {first, second};
    add("listview.svg", {view});
  }
  {
    ControlState tree = Control("Places", ControlKind::TreeView, 10, 10, 150, 90);
    tree.items = {Item("Europe"), Item("France", 1), Item("Paris", 2), Item("Asia")};
    add("treeview.svg", {tree});
  }
  {
    ControlState tabs = Control("Pages", ControlKind::TabControl, 10, 10, 220, 100);
    tabs.items = {Item("General"), Item("Address"), Item("Notes")};
    tabs.selected = 1;
    add("tabcontrol.svg", {tabs});
  }
  {
    ControlState bar = Control("Status", ControlKind::StatusBar, 0, 98, 240, 22);
    bar.items = {Item("Ready", 0, 100), Item("Line 4", 0, 180), Item("INS", 0, -1)};
    add("statusbar.svg", {bar});
  }
  {
    ControlState progress = Control("Done", ControlKind::ProgressBar, 10, 10, 200, 18);
    progress.rangeHigh = 100;
    progress.position = 40;
    ControlState track = Control("Volume", ControlKind::TrackBar, 10, 50, 200, 30);
    track.rangeHigh = 10;
    track.position = 7;
    add("bars.svg", {progress, track});
  }
  {
    ControlState group = Control("Contact", ControlKind::GroupBox, 10, 5, 140, 60);
    group.text = "&Contact by";
    group.lines = {Line("Contact by", 52, 0, 7)};
    ControlState bevel = Control("Rule", ControlKind::Bevel, 160, 10, 70, 50);
    bevel.fontSize.reset();
    bevel.fontHeight.reset();
    ControlState icon = Control("Logo", ControlKind::Icon, 10, 75, 60, 40);
    icon.text = "IDI_LOGO";  // its resource, not drawn
    add("frames.svg", {group, bevel, icon});
  }
  {
    ControlState memo = Control("Notes", ControlKind::Memo, 10, 10, 150, 40);
    memo.text = "first line\r\nsecond line\r\nthird\r\nfourth, cut";
    memo.lines = {Line("first line", 50), Line("second line", 56), Line("third", 25),
                  Line("fourth, cut", 55)};
    ControlState button = Control("Ok", ControlKind::Button, 170, 10, 60, 25);
    button.text = "&OK";
    button.lines = {Line("OK", 14, 0, 8)};
    add("memo_button.svg", {memo, button});
  }
  return pictures;
}

std::string GoldenDir() {
  return std::string(AMPLIFORM_TOOLS_TEST_DATA) + "/control_pictures";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// With AMPLIFORM_UPDATE_GOLDEN=1 the golden files are written anew.
TEST(ControlPictures, EachKindLooksAsItsGoldenPicture) {
  const bool update = std::getenv("AMPLIFORM_UPDATE_GOLDEN") != nullptr;
  for (const auto& [file, state] : KindPictures()) {
    SCOPED_TRACE(file);
    const std::string svg = preview::StateToSvg(state);
    const std::string path = GoldenDir() + "/" + file;
    if (update) {
      std::filesystem::create_directories(GoldenDir());
      std::ofstream(path, std::ios::binary) << svg;
    }
    EXPECT_EQ(svg, ReadFile(path)) << "differs from " << path;
    const testing_xml::Document doc = testing_xml::Parse(svg);
    EXPECT_TRUE(doc.error.empty()) << doc.error;
  }
}

// The elements of the control group drawn for that control.
const Element* GroupOf(const Element& root, const std::string& name) {
  std::vector<const Element*> groups;
  root.Collect("g", groups);
  for (const Element* g : groups) {
    const Element* title = g->Child("title");
    if (title != nullptr && title->text.rfind(name + " (", 0) == 0) return g;
  }
  return nullptr;
}

std::vector<std::string> TextsOfClass(const Element& group, const std::string& cssClass) {
  std::vector<std::string> texts;
  std::vector<const Element*> all;
  group.Collect("text", all);
  for (const Element* t : all) {
    const auto it = t->attributes.find("class");
    if (it != t->attributes.end() && it->second == cssClass) texts.push_back(t->text);
  }
  return texts;
}

std::size_t Count(const Element& group, const std::string& element) {
  std::vector<const Element*> all;
  group.Collect(element, all);
  return all.size();
}

bool HasGroupOfClass(const Element& within, const std::string& cssClass) {
  std::vector<const Element*> all;
  within.Collect("g", all);
  for (const Element* g : all) {
    const auto it = g->attributes.find("class");
    if (it != g->attributes.end() && it->second == cssClass) return true;
  }
  return false;
}

// What each kind's picture holds: every caption, item, tab and column one
// text run of its own, without its '&'; the mnemonic a line of its own.
TEST(ControlPictures, TextsAreRunsOfTheirOwnWithoutTheMnemonicMark) {
  const auto pictures = KindPictures();
  const struct {
    std::string file;
    std::string control;
    std::string cssClass;
    std::vector<std::string> texts;
    std::size_t underlines;  // line elements beyond the body's
  } cases[] = {
      {"checkbox.svg", "Post", "caption", {"Post"}, 1},
      {"checkbox.svg", "Phone", "caption", {"Phone"}, 0},
      {"label.svg", "Notes", "caption", {"Notes that run over", "two lines and are"}, 0},
      {"label.svg", "Empty", "caption", {}, 0},
      {"listbox.svg", "Interests", "item", {"Books", "Garden", "Music"}, 0},  // cut at the box
      {"listview.svg", "Orders", "column", {"Order", "Customer"}, 0},
      {"listview.svg", "Orders", "item", {"1001", "Ann Lee", "1002", "Bo Park"}, 0},
      {"treeview.svg", "Places", "node", {"Europe", "France", "Paris", "Asia"}, 0},
      {"tabcontrol.svg", "Pages", "tab", {"General", "Notes", "Address"}, 0},  // active last
      {"statusbar.svg", "Status", "part", {"Ready", "Line 4", "INS"}, 0},
      {"combobox.svg", "Country", "caption", {"Norway"}, 0},
      {"frames.svg", "Logo", "caption", {}, 0},
      {"memo_button.svg", "Notes", "caption", {"first line", "second line", "third"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " " + c.control);
    const testing_xml::Document doc = testing_xml::Parse(preview::StateToSvg(pictures.at(c.file)));
    ASSERT_TRUE(doc.root);
    const Element* group = GroupOf(*doc.root, c.control);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(TextsOfClass(*group, c.cssClass), c.texts);
    if (c.file == "checkbox.svg") {
      EXPECT_EQ(Count(*group, "line"), c.underlines);
    }
    // The tag, name and size, is always there.
    EXPECT_EQ(TextsOfClass(*group, "tag").size(), 1u);
  }
  // The empty label's name is the small grey note, not its caption.
  const testing_xml::Document labels =
      testing_xml::Parse(preview::StateToSvg(pictures.at("label.svg")));
  const Element* empty = GroupOf(*labels.root, "Empty");
  ASSERT_NE(empty, nullptr);
  const std::vector<const Element*> texts = [&] {
    std::vector<const Element*> all;
    empty->Collect("text", all);
    return all;
  }();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->attributes.at("font-size"), "8");
  EXPECT_EQ(texts[0]->attributes.at("fill"), "#6b7280");
  // Bold and italic as the font is.
  const Element* notes = GroupOf(*labels.root, "Notes");
  std::vector<const Element*> noteTexts;
  notes->Collect("text", noteTexts);
  EXPECT_EQ(noteTexts.back()->attributes.at("font-weight"), "bold");
  std::vector<const Element*> hintTexts;
  GroupOf(*labels.root, "Hint")->Collect("text", hintTexts);
  EXPECT_EQ(hintTexts.back()->attributes.at("font-style"), "italic");
  // The check boxes' glyphs say their state.
  const testing_xml::Document boxes =
      testing_xml::Parse(preview::StateToSvg(pictures.at("checkbox.svg")));
  EXPECT_TRUE(HasGroupOfClass(*GroupOf(*boxes.root, "Post"), "glyph unchecked"));
  EXPECT_TRUE(HasGroupOfClass(*GroupOf(*boxes.root, "Mail"), "glyph checked"));
  EXPECT_TRUE(HasGroupOfClass(*GroupOf(*boxes.root, "Phone"), "glyph indeterminate"));
  EXPECT_EQ(Count(*GroupOf(*boxes.root, "Mail"), "polyline"), 1u);  // the check mark
}

// The glyph is 13 px at 96 dpi and scales with the resolution; the icon's
// placeholder is 32 px.
TEST(ControlPictures, GlyphsAndIconsScaleWithTheResolution) {
  for (const int dpi : {96, 144, 192}) {
    SCOPED_TRACE(dpi);
    StepState s = SmallForm();
    s.form.dpi = dpi;
    s.controls.push_back(Control("Box", ControlKind::CheckBox, 10, 10, 200, 40));
    s.controls.push_back(Control("Logo", ControlKind::Icon, 10, 60, 100, 100));
    const testing_xml::Document doc = testing_xml::Parse(preview::StateToSvg(s));
    ASSERT_TRUE(doc.root);
    std::vector<const Element*> rects;
    GroupOf(*doc.root, "Box")->Collect("rect", rects);
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(std::stoi(rects[1]->attributes.at("width")), (13 * dpi + 48) / 96);
    rects.clear();
    GroupOf(*doc.root, "Logo")->Collect("rect", rects);
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(std::stoi(rects.back()->attributes.at("width")), (32 * dpi + 48) / 96);
  }
}

// A hidden control is not drawn, nor anything inside it.
TEST(ControlPictures, HiddenControlsAndWhatTheyHoldAreNotDrawn) {
  StepState s = SmallForm();
  s.controls.push_back(Control("Shown", ControlKind::Button, 10, 10, 60, 25));
  s.controls.push_back(Control("Gone", ControlKind::Button, 80, 10, 60, 25));
  s.controls.back().visible = false;
  s.controls.push_back(Control("Page", ControlKind::Panel, 10, 40, 200, 60));
  s.controls.back().visible = false;
  s.controls.push_back(Control("OnPage", ControlKind::Label, 20, 50, 60, 13));
  s.controls.back().parentIndex = 2;  // visible itself, in a hidden parent
  const testing_xml::Document doc = testing_xml::Parse(preview::StateToSvg(s));
  ASSERT_TRUE(doc.root);
  EXPECT_NE(GroupOf(*doc.root, "Shown"), nullptr);
  EXPECT_EQ(GroupOf(*doc.root, "Gone"), nullptr);
  EXPECT_EQ(GroupOf(*doc.root, "Page"), nullptr);
  EXPECT_EQ(GroupOf(*doc.root, "OnPage"), nullptr);
}

// --- What the snapshot reads from the windows --------------------------------

class WindowSnapshot : public ::testing::Test {
 protected:
  WindowSnapshot() : scope_(desktop_) {
    top_ =
        os::CreateWindowExW(0, Wide("#32770").c_str(), Wide("Kinds").c_str(), WS_POPUP | WS_CAPTION,
                            0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  }
  ~WindowSnapshot() override {
    attachment_.Detach();
    if (top_ != nullptr) os::DestroyWindow(top_);
    for (HFONT font : fonts_) os::DeleteObject(font);
  }

  static os::WString Wide(const std::string& text) { return os::Utf8ToWide(text); }

  HWND Child(const std::string& cls, const std::string& text, DWORD style, int x, int y, int w,
             int h, HWND parent = nullptr) {
    return os::CreateWindowExW(0, Wide(cls).c_str(), Wide(text).c_str(), WS_CHILD | style, x, y, w,
                               h, parent != nullptr ? parent : top_, nullptr, nullptr, nullptr);
  }

  HFONT Font(LONG weight, BYTE italic) {
    LOGFONTW lf{};
    lf.lfHeight = -11;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    fonts_.push_back(os::CreateFontIndirectW(&lf));
    return fonts_.back();
  }

  // The snapshot of the top window, wrapped as a form.
  std::vector<ControlState> Snapshot() {
    attachment_ = Attach(top_);
    return preview::TakeSnapshot(*attachment_.Form(), "load", {}).controls;
  }

  // The control with that text (a default one, reported, when none has it).
  static const ControlState& WithText(const std::vector<ControlState>& controls,
                                      const std::string& text) {
    for (const ControlState& c : controls) {
      if (c.text == text) return c;
    }
    ADD_FAILURE() << "no control has the text " << text;
    static const ControlState none;
    return none;
  }

  os::sim::Desktop desktop_;
  os::ScopedBackend scope_;
  HWND top_ = nullptr;
  std::vector<HFONT> fonts_;
  TAttachment attachment_;
};

TEST_F(WindowSnapshot, KindsStatesAndItemsComeFromTheWindows) {
  const HWND checked = Child("Button", "&Post", WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 100, 17);
  os::SendMessageW(checked, BM_SETCHECK, BST_CHECKED, 0);
  const HWND grey = Child("Button", "Maybe", WS_VISIBLE | BS_AUTO3STATE, 10, 30, 100, 17);
  os::SendMessageW(grey, BM_SETCHECK, BST_INDETERMINATE, 0);
  Child("Button", "Off", WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 50, 100, 17);
  const HWND list = Child("ListBox", "", WS_VISIBLE | WS_BORDER, 150, 10, 100, 60);
  for (const char* item : {"Books", "Garden", "Music"})
    os::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  os::SendMessageW(list, LB_SETCURSEL, 1, 0);
  const HWND combo = Child("ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST, 150, 80, 100, 100);
  os::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide("Norway").c_str()));
  os::SendMessageW(combo, CB_SETCURSEL, 0, 0);
  const HWND bold = Child("Static", "Bold text", WS_VISIBLE, 10, 80, 100, 13);
  os::SendMessageW(bold, WM_SETFONT, reinterpret_cast<WPARAM>(Font(FW_BOLD, 0)), 0);
  const HWND italic = Child("Static", "Italic text", WS_VISIBLE, 10, 100, 100, 13);
  os::SendMessageW(italic, WM_SETFONT, reinterpret_cast<WPARAM>(Font(400, 1)), 0);
  Child("Static", "IDI_LOGO", WS_VISIBLE | SS_ICON, 10, 120, 32, 32);
  Child("Edit", "a\r\nb", WS_VISIBLE | ES_MULTILINE, 150, 200, 100, 40);

  const auto controls = Snapshot();
  const auto at = [&](const std::string& text) -> const ControlState& {
    return WithText(controls, text);
  };
  EXPECT_EQ(KindName(at("&Post").kind), std::string("checkbox"));
  EXPECT_EQ(at("&Post").check, CheckState::Checked);
  EXPECT_EQ(at("Maybe").check, CheckState::Indeterminate);
  EXPECT_EQ(KindName(at("Off").kind), std::string("radiobutton"));
  EXPECT_EQ(at("Off").check, CheckState::Unchecked);
  EXPECT_EQ(KindName(at("IDI_LOGO").kind), std::string("icon"));
  EXPECT_EQ(KindName(at("a\r\nb").kind), std::string("memo"));
  EXPECT_TRUE(at("Bold text").bold);
  EXPECT_FALSE(at("Bold text").italic);
  EXPECT_TRUE(at("Italic text").italic);
  EXPECT_FALSE(at("Italic text").bold);
  // The caption as drawn: without its '&', the mnemonic measured.
  ASSERT_EQ(at("&Post").lines.size(), 1u);
  EXPECT_EQ(at("&Post").lines[0].text, "Post");
  EXPECT_EQ(at("&Post").lines[0].mnemonicLeft, std::optional<int>(0));
  EXPECT_GT(at("&Post").lines[0].mnemonicWidth, 0);
  ASSERT_EQ(at("a\r\nb").lines.size(), 2u);

  const ControlState* listState = nullptr;
  const ControlState* comboState = nullptr;
  for (const ControlState& c : controls) {
    if (c.kind == ControlKind::ListBox) listState = &c;
    if (c.kind == ControlKind::ComboBox) comboState = &c;
  }
  ASSERT_NE(listState, nullptr);
  ASSERT_NE(comboState, nullptr);
  std::vector<std::string> items;
  for (const ItemState& item : listState->items) items.push_back(item.text);
  EXPECT_EQ(items, (std::vector<std::string>{"Books", "Garden", "Music"}));
  EXPECT_EQ(listState->selected, std::optional<int>(1));
  ASSERT_EQ(comboState->items.size(), 1u);
  EXPECT_EQ(comboState->items[0].text, "Norway");
  EXPECT_EQ(comboState->selected, std::optional<int>(0));
}

// Mnemonics, wrapping and hidden windows as the snapshot reads them, and
// what the fit check makes of them.
TEST_F(WindowSnapshot, MnemonicsWrappingAndHiddenWindows) {
  Child("Static", "&Name:", WS_VISIBLE, 10, 10, 100, 13);
  Child("Static", "Fish && Chips", WS_VISIBLE | SS_NOPREFIX, 10, 30, 150, 13);
  Child("Static", "one two three four five six", WS_VISIBLE, 10, 50, 60, 60);
  Child("Static", "one two three four five six", WS_VISIBLE | SS_LEFTNOWORDWRAP, 10, 120, 60, 60);
  Child("Button", "Hidden", BS_PUSHBUTTON, 200, 10, 60, 25);    // no WS_VISIBLE
  const HWND page = Child("#32770", "", 0, 200, 50, 150, 100);  // a hidden page
  Child("Button", "On a hidden page", WS_VISIBLE, 5, 5, 100, 25, page);

  const auto controls = Snapshot();
  const auto at = [&](const std::string& text) -> const ControlState& {
    return WithText(controls, text);
  };
  const struct {
    std::string text;
    std::size_t lines;
    std::string firstLine;
    bool mnemonic;
    bool visible;
  } cases[] = {
      {"&Name:", 1, "Name:", true, true},
      {"Fish && Chips", 1, "Fish && Chips", false, true},  // SS_NOPREFIX keeps both
      {"Hidden", 1, "Hidden", false, false},
      {"On a hidden page", 1, "On a hidden page", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ControlState& state = at(c.text);
    ASSERT_EQ(state.lines.size(), c.lines);
    EXPECT_EQ(state.lines[0].text, c.firstLine);
    EXPECT_EQ(state.lines[0].mnemonicLeft.has_value(), c.mnemonic);
    EXPECT_EQ(state.visible, c.visible);
    // What does not show is not checked.
    EXPECT_EQ(state.fits.has_value(), c.visible);
  }
  // A static that wraps breaks its text at its width; one that does not
  // keeps one line.
  const ControlState* wrapped = nullptr;
  const ControlState* unwrapped = nullptr;
  for (const ControlState& c : controls) {
    if (c.text != "one two three four five six") continue;
    ((c.style & SS_LEFTNOWORDWRAP) == SS_LEFTNOWORDWRAP ? unwrapped : wrapped) = &c;
  }
  ASSERT_NE(wrapped, nullptr);
  ASSERT_NE(unwrapped, nullptr);
  EXPECT_GT(wrapped->lines.size(), 1u);
  for (const DrawnLine& line : wrapped->lines) EXPECT_LE(line.width, 60) << line.text;
  EXPECT_EQ(unwrapped->lines.size(), 1u);
  EXPECT_EQ(unwrapped->fits, std::optional<bool>(false));
}

// The fit check by kind: a borderless or read-only edit has no margins, a
// list's items have its width.
TEST_F(WindowSnapshot, TheFitCheckGoesByTheKindOfEachWindow) {
  const HWND narrow = Child("ListBox", "", WS_VISIBLE | WS_BORDER, 10, 10, 30, 60);
  for (const char* item : {"ab", "a much longer item"})
    os::SendMessageW(narrow, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  const HFONT font = Font(400, 0);
  const auto edit = [&](const std::string& text, DWORD style, DWORD exStyle, int x) {
    const HWND hwnd = os::CreateWindowExW(exStyle, Wide("Edit").c_str(), Wide(text).c_str(),
                                          WS_CHILD | WS_VISIBLE | style, x, 100, 80, 14, top_,
                                          nullptr, nullptr, nullptr);
    os::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  };
  edit("edged", 0, WS_EX_CLIENTEDGE, 10);
  edit("bordered", WS_BORDER, 0, 100);
  edit("bare", 0, 0, 190);
  edit("read-only", ES_READONLY, WS_EX_CLIENTEDGE, 280);

  const auto controls = Snapshot();
  std::map<std::string, std::optional<bool>> fits;
  const ControlState* list = nullptr;
  for (const ControlState& c : controls) {
    fits[c.text] = c.fits;
    if (c.kind == ControlKind::ListBox) list = &c;
  }
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->texts.size(), 2u);
  EXPECT_EQ(list->texts[0].part, "Items[0]");
  EXPECT_TRUE(list->texts[0].fit.fits);
  EXPECT_EQ(list->texts[1].part, "Items[1]");
  EXPECT_FALSE(list->texts[1].fit.fits);
  EXPECT_EQ(list->texts[1].fit.room.width, 30);
  EXPECT_EQ(list->fits, std::optional<bool>(false));

  // A line of the font fits 14 px without margins, not with 3 px above and below.
  for (const ControlState& c : controls) {
    if (c.text == "bare") {
      ASSERT_TRUE(c.lineHeight <= 14 && c.lineHeight > 8) << c.lineHeight;
    }
  }
  EXPECT_EQ(fits["edged"], std::optional<bool>(false));
  EXPECT_EQ(fits["bordered"], std::optional<bool>(false));
  EXPECT_EQ(fits["bare"], std::optional<bool>(true));
  EXPECT_EQ(fits["read-only"], std::optional<bool>(true));
}

}  // namespace
}  // namespace ampliform::testing_support
