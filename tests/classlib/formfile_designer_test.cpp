// Form files as visual designers write them (a modern CRLF one, an older
// one with the outer size and MS Sans Serif, a Lazarus-style .lfm): every
// class and property is read or kept, what is not understood is noted at
// its place, and a save changes only what changed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/stand_ins.h>
#include <ampliform/formats/form_binary.h>
#include <ampliform/formats/form_text.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace formats = ampliform::formats;

namespace {

std::string FormPath(const std::string& name) {
  return std::string(AMPLIFORM_CLASSLIB_TEST_FORMS) + "/" + name;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of text with their line ends.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

bool HasNote(const std::vector<vcl::TFormNote>& notes, int line, int column,
             const std::string& text) {
  for (const vcl::TFormNote& n : notes) {
    if (n.line == line && n.column == column && n.text == text) return true;
  }
  return false;
}

std::string Listing(const std::vector<vcl::TFormNote>& notes) {
  std::string out;
  for (const vcl::TFormNote& n : notes) out += n.ToString() + "\n";
  return out;
}

vcl::TControl& ControlNamed(vcl::TComponent& form, const std::string& name) {
  auto* control = dynamic_cast<vcl::TControl*>(form.FindComponent(name));
  if (control == nullptr) throw std::runtime_error("no control " + name);
  return *control;
}

struct DesignerForm {
  const char* file;
  const char* rootClass;
  const char* movedControl;  // a control whose Left the edit moves
  int movedLine;             // the line of its Left
  int fontSize;              // the form's font in points, from Font.Height
};

constexpr DesignerForm kDesignerForms[] = {
    {"designer_modern.dfm", "TfrmMain", "btnOK", 89, 9},
    {"designer_classic.dfm", "TForm1", "Button1", 49, 8},
    {"designer_notes.lfm", "TMainForm", "Memo1", 22, 8},
};

class DesignerFormTest : public SimDesktopTest,
                         public ::testing::WithParamInterface<DesignerForm> {};

// Each form reads as a form of its own class name, and written back
// unchanged it is the same bytes.
TEST_P(DesignerFormTest, ReadsAndSavesUnchangedByteForByte) {
  const DesignerForm& c = GetParam();
  const std::string path = FormPath(c.file);
  std::vector<vcl::TFormNote> notes;
  const auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, &notes);
  EXPECT_EQ(form->ReadClassName(), c.rootClass);
  EXPECT_EQ(form->ClassName(), "TForm");
  EXPECT_EQ(form->Font().Size(), c.fontSize);
  EXPECT_EQ(vcl::WriteForm(*form), FileBytes(path));
  for (const vcl::TFormNote& n : notes) {
    EXPECT_EQ(n.file, path);
    EXPECT_GT(n.line, 0);
    EXPECT_GT(n.column, 0);
    // Event bindings are kept without a note.
    EXPECT_EQ(n.text.find("property On"), std::string::npos) << n.ToString();
  }
}

// Moving one control rewrites its Left line and nothing else, in the file's
// own line ends and indentation.
TEST_P(DesignerFormTest, AMovedControlRewritesOnlyItsLine) {
  const DesignerForm& c = GetParam();
  const std::string original = FileBytes(FormPath(c.file));
  const auto form = vcl::ReadForm(original, c.file);
  vcl::TControl& moved = ControlNamed(*form, c.movedControl);
  const int left = moved.Left();
  moved.SetLeft(left + 17);
  const std::vector<std::string> before = LinesOf(original);
  const std::vector<std::string> after = LinesOf(vcl::WriteForm(*form));
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (static_cast<int>(i) + 1 == c.movedLine) {
      const std::string indent = before[i].substr(0, before[i].find_first_not_of(' '));
      const std::string end = before[i].substr(before[i].find_last_not_of("\r\n") + 1);
      EXPECT_EQ(before[i], indent + "Left = " + std::to_string(left) + end);
      EXPECT_EQ(after[i], indent + "Left = " + std::to_string(left + 17) + end);
    } else {
      EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DesignerFormTest, ::testing::ValuesIn(kDesignerForms),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

using DesignerNotesTest = SimDesktopTest;

// What the library does not have is read as the nearest kind it has, keeps
// its class name and is noted where it stands.
TEST_F(DesignerNotesTest, UnknownClassesAreStandInsAndNoted) {
  std::vector<vcl::TFormNote> notes;
  const auto form =
      vcl::ReadFormFile(FormPath("designer_modern.dfm"), vcl::TFormReadOptions{}, &notes);
  struct Expected {
    const char* name;
    const char* readClass;
    bool control;
    int line;
    int column;
  };
  for (const Expected& e : {Expected{"cboKind", "TcxComboBox", true, 43, 23},
                            Expected{"mnuMain", "TMainMenu", false, 109, 19},
                            Expected{"mniExit", "TMenuItem", false, 114, 23},
                            Expected{"actSave", "TAction", false, 124, 21}}) {
    SCOPED_TRACE(e.name);
    vcl::TComponent* c = form->FindComponent(e.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ReadClassName(), e.readClass);
    EXPECT_EQ(dynamic_cast<vcl::TStandInControl*>(c) != nullptr, e.control);
    EXPECT_EQ(dynamic_cast<vcl::TStandInComponent*>(c) != nullptr, !e.control);
    const std::string kind = e.control ? "a windowed control" : "a component";
    EXPECT_TRUE(HasNote(
        notes, e.line, e.column,
        std::string("class ") + e.readClass + " is not in the class library: read as " + kind))
        << Listing(notes);
  }
  // Where the designer shows a non-visual component's icon is no property
  // of it at run time: kept without a note.
  EXPECT_FALSE(HasNote(notes, 110, 5, "property Left of TMainMenu is kept, not understood"));
  // The classes the library has are made as themselves, without a note.
  for (const char* name : {"pgcMain", "tabGeneral", "imgLogo", "lvOrders"}) {
    vcl::TComponent* c = form->FindComponent(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->ReadClassName(), c->ClassName()) << name;
    EXPECT_EQ(dynamic_cast<vcl::TStandInControl*>(c), nullptr) << name;
  }
  EXPECT_EQ(ControlNamed(*form, "edtName").Parent(), form->FindComponent("tabGeneral"));
  EXPECT_TRUE(HasNote(notes, 96, 5, "property WordWrap of TButton is kept, not understood"))
      << Listing(notes);
  // What the library publishes or keeps is read without a note.
  EXPECT_FALSE(HasNote(notes, 14, 3, "property Position of TfrmMain is kept, not understood"));
  EXPECT_FALSE(HasNote(notes, 74, 9, "property Columns of TListView is kept, not understood"));
  EXPECT_FALSE(HasNote(notes, 24, 5, "property TabOrder of TPageControl is kept, not understood"));
  EXPECT_EQ(form->Position(), vcl::poScreenCenter);
  auto& pages = dynamic_cast<vcl::TPageControl&>(ControlNamed(*form, "pgcMain"));
  EXPECT_EQ(pages.ActivePage(), form->FindComponent("tabGeneral"));
  auto& orders = dynamic_cast<vcl::TListView&>(ControlNamed(*form, "lvOrders"));
  EXPECT_EQ(orders.ViewStyle(), vcl::vsReport);
  ASSERT_EQ(orders.Columns().Count(), 2);
  EXPECT_EQ(orders.Columns()[1].Caption(), "Total");
  EXPECT_EQ(orders.Columns()[1].Width(), 80);
}

// The values whose meaning the library has: the font's height in pixels,
// the text of an edit, the lines of a memo, a combo box's items, colours.
TEST_F(DesignerNotesTest, KnownMeaningsAreApplied) {
  const auto modern = vcl::ReadFormFile(FormPath("designer_modern.dfm"));
  EXPECT_EQ(modern->GetText(), "Customers \xE2\x80\x93 Orders");
  EXPECT_EQ(modern->Font().Name(), "Segoe UI");
  EXPECT_EQ(modern->Font().Color(), static_cast<int>(0xFF000008u));  // clWindowText
  EXPECT_EQ(ControlNamed(*modern, "edtName").GetText(), "Ada");
  EXPECT_EQ(ControlNamed(*modern, "cboKind").GetText(), "Retail\r\nWholesale\r\nInternal");
  EXPECT_EQ(modern->ClientWidth(), 624);
  EXPECT_EQ(modern->ClientHeight(), 441);

  const auto classic = vcl::ReadFormFile(FormPath("designer_classic.dfm"));
  EXPECT_EQ(classic->Width(), 435);
  EXPECT_EQ(classic->Height(), 300);
  EXPECT_EQ(classic->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(ControlNamed(*classic, "CheckBox1").GetText(), "Remember me");

  const auto lfm = vcl::ReadFormFile(FormPath("designer_notes.lfm"));
  EXPECT_EQ(ControlNamed(*lfm, "Memo1").GetText(), "first line\r\nsecond line");
  EXPECT_EQ(ControlNamed(*lfm, "Memo1").Height(), 150);
}

// Font.Height in pixels at the form's resolution: PixelsPerInch (or
// DesignTimePPI), 96 when the file has neither; Font.Size beside it rules.
TEST_F(DesignerNotesTest, FontHeightIsPixelsAtTheFormsResolution) {
  struct Case {
    const char* props;
    int size;
  };
  for (const Case& c : {Case{"  Font.Height = -11\n", 8}, Case{"  Font.Height = -16\n", 12},
                        Case{"  Font.Height = -16\n  PixelsPerInch = 120\n", 10},
                        Case{"  Font.Height = -20\n  DesignTimePPI = 144\n", 10},
                        Case{"  Font.Height = -16\n  Font.Size = 7\n", 7}}) {
    SCOPED_TRACE(c.props);
    const auto form = vcl::ReadForm(std::string("object F: TF\n") + c.props + "end\n", "f.dfm");
    EXPECT_EQ(form->Font().Size(), c.size);
  }
}

// A component added in code is written in the file's style after the others
// of its parent; one deleted loses its lines; the rest keeps its bytes.
TEST_F(DesignerNotesTest, AddedAndDeletedComponentsChangeOnlyTheirLines) {
  const std::string original = FileBytes(FormPath("designer_modern.dfm"));
  const auto form = vcl::ReadForm(original, "designer_modern.dfm");
  form->FindComponent("btnCancel")->Free();
  auto button = std::make_unique<vcl::TButton>(form.get());
  vcl::TButton* added = button.get();
  form->InsertComponent(std::move(button));
  added->SetName("btnHelp");
  added->SetParent(form.get());
  added->SetBounds(8, 404, 75, 25);
  added->SetText("Help");
  const std::string saved = vcl::WriteForm(*form);

  const std::size_t cancelAt = original.find("  object btnCancel: TButton\r\n");
  const std::size_t cancelEnd = original.find("  end\r\n", cancelAt) + 7;
  std::string expected = original;
  expected.erase(cancelAt, cancelEnd - cancelAt);
  const std::string fresh =
      "  object btnHelp: TButton\r\n    Left = 8\r\n    Top = 404\r\n    Width = 75\r\n"
      "    Height = 25\r\n    Caption = 'Help'\r\n  end\r\n";
  expected.insert(expected.rfind("end\r\n"), fresh);
  EXPECT_EQ(saved, expected);
  // And it reads back with the new button.
  const auto again = vcl::ReadForm(saved, "designer_modern.dfm");
  EXPECT_EQ(ControlNamed(*again, "btnHelp").GetText(), "Help");
  EXPECT_EQ(again->FindComponent("btnCancel"), nullptr);
}

// Unnamed objects, which designers allow: a change to the first property
// after an unnamed object's header rewrites that line alone, in the file's
// line ends, whichever of them is changed.
TEST_F(DesignerNotesTest, AnUnnamedObjectsChangedValueRewritesOnlyItsLine) {
  const auto lines = [](const std::string& end, int firstLeft, int secondLeft) {
    return "object Form1: TForm" + end + "  ClientWidth = 300" + end + "  object TLabel" + end +
           "    Left = " + std::to_string(firstLeft) + end + "    Caption = 'One'" + end + "  end" +
           end + "  object TLabel // a comment" + end + "    Left = " + std::to_string(secondLeft) +
           end + "    Caption = 'Two'" + end + "  end" + end + "end" + end;
  };
  for (const std::string end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end == "\n" ? "LF" : "CRLF");
    const struct {
      int which;  // the unnamed label moved, 0 or 1
      std::string expected;
    } cases[] = {{0, lines(end, 20, 8)}, {1, lines(end, 8, 20)}};
    for (const auto& c : cases) {
      const auto form = vcl::ReadForm(lines(end, 8, 8), "unnamed.dfm");
      ASSERT_EQ(form->ControlCount(), 2);
      EXPECT_EQ(vcl::WriteForm(*form), lines(end, 8, 8));
      form->Controls(c.which)->SetLeft(20);
      EXPECT_EQ(vcl::WriteForm(*form), c.expected);
    }
  }
}

// A binary form file (TPF0) reads the same way and saves unchanged byte for
// byte.
TEST_F(DesignerNotesTest, ABinaryFormReadsAndSavesUnchanged) {
  formats::FormDocument document =
      formats::ParseFormText(FileBytes(FormPath("designer_classic.dfm")), "designer_classic.dfm");
  document.format = formats::FormDocument::Format::Binary;
  document.prefix.clear();
  document.suffix.clear();
  // Written fresh as binary: every piece without its text source.
  std::vector<formats::FormObject*> pending{&document.root};
  while (!pending.empty()) {
    formats::FormObject* o = pending.back();
    pending.pop_back();
    o->SetName(o->Name());
    o->SetEndSource({});
    for (formats::FormProperty& p : o->properties) p.SetValue(formats::FormValue(p.Value()));
    for (formats::FormObject& child : o->children) pending.push_back(&child);
  }
  const std::string bytes = formats::WriteFormBinary(document);
  ASSERT_TRUE(formats::IsFormBinary(bytes));
  std::vector<vcl::TFormNote> notes;
  const auto form = vcl::ReadForm(bytes, "classic.dfm", vcl::TFormReadOptions{}, &notes);
  EXPECT_EQ(form->ReadClassName(), "TForm1");
  EXPECT_EQ(form->Width(), 435);
  EXPECT_EQ(form->Font().Size(), 8);
  EXPECT_EQ(ControlNamed(*form, "Edit1").GetText(), "Edit1");
  EXPECT_FALSE(notes.empty());
  EXPECT_EQ(vcl::WriteForm(*form), bytes);
}

// Read strictly, every class and property the library does not have is an
// error at its place; the root's own class is not.
struct StrictCase {
  const char* what;
  const char* text;
  int line;
  int column;
  const char* message;
};

constexpr StrictCase kStrict[] = {
    {"UnknownControl",
     "object frmMain: TfrmMain\r\n  object grd: TcxGrid\r\n    Width = 8\r\n  end\r\nend\r\n", 2,
     15, "Class TcxGrid not found"},
    {"UnknownComponent", "object F: TF\n  object tmr: TTimer\n    Interval = 5\n  end\nend\n", 2,
     15, "Class TTimer not found"},
    {"UnknownPropertyOfTheRoot", "object F: TF\n  GlassFrame.Enabled = True\nend\n", 2, 3,
     "Unknown property GlassFrame.Enabled of TF"},
    {"UnknownPropertyOfAKnownClass",
     "object F: TF\n  object B: TButton\n    WordWrap = True\n  end\nend\n", 3, 5,
     "Unknown property WordWrap of TButton"},
    {"InheritedUnknown", "inherited F: TF\n  inherited X: TFooter\n  end\nend\n", 2, 16,
     "Class TFooter not found"},
};

class StrictFormTest : public SimDesktopTest, public ::testing::WithParamInterface<StrictCase> {};

TEST_P(StrictFormTest, RefusesAtTheLineAndColumn) {
  const StrictCase& c = GetParam();
  vcl::TFormReadOptions strict;
  strict.strict = true;
  try {
    (void)vcl::ReadForm(c.text, "strict.dfm", strict, nullptr);
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Column(), c.column);
    EXPECT_EQ(e.Message(), c.message);
  }
  EXPECT_EQ(desktop.WindowCount(), 0U);
  // Leniently the same text reads, with a note at the same place.
  std::vector<vcl::TFormNote> notes;
  EXPECT_NO_THROW((void)vcl::ReadForm(c.text, "strict.dfm", vcl::TFormReadOptions{}, &notes));
  ASSERT_FALSE(notes.empty());
  bool placed = false;
  for (const vcl::TFormNote& n : notes)
    placed = placed || (n.line == c.line && n.column == c.column);
  EXPECT_TRUE(placed) << Listing(notes);
}

INSTANTIATE_TEST_SUITE_P(Table, StrictFormTest, ::testing::ValuesIn(kStrict),
                         [](const auto& info) { return std::string(info.param.what); });

// Broken designer text still gives its line and column.
TEST_F(DesignerNotesTest, BrokenDesignerTextGivesTheLineAndColumn) {
  std::string text = FileBytes(FormPath("designer_modern.dfm"));
  text.replace(text.find("'Wholesale'"), 11, "'Wholesale");
  try {
    (void)vcl::ReadForm(text, "broken.dfm");
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 52);
    EXPECT_EQ(e.Column(), 11);
  }
  EXPECT_EQ(desktop.WindowCount(), 0U);
}

}  // namespace
