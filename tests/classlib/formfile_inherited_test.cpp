// Reading an inherited form file with its base's: the merged form, the base
// given explicitly, a missing base, and saving into the inherited file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/stdctrls.h>
#include "support/sim_fixture.h"
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;
using ampliform::testing_support::ScratchDir;
using ampliform::testing_support::WriteText;

namespace {

// Each test puts small form texts into a scratch folder, reads the derived one with ReadFormFile,
// and checks either the resulting component tree or the text WriteForm returns for it. The fixture
// writes the derived form and its Pascal unit, and a test adds the base file itself, so the base
// has to be on disk, or listed in the options, before the read. Tests of saving change the live
// components between the read and the write. Exact strings, line numbers and control counts are
// checked, so an edit to a shared form text affects several tests.
const char* const kBase =
    "object frmBase: TfrmBase\n"
    "  Left = 10\n"
    "  Caption = 'Base'\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 200\n"
    "  object pnlTop: TPanel\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 300\n"
    "    Height = 40\n"
    "  end\n"
    "  object btnOK: TButton\n"
    "    Left = 8\n"
    "    Top = 160\n"
    "    Caption = 'OK'\n"
    "  end\n"
    "  object btnCancel: TButton\n"
    "    Left = 100\n"
    "    Top = 160\n"
    "    Caption = 'Cancel'\n"
    "  end\n"
    "end\n";

// Covers the three kinds of entry a merge meets: an override of the form's own property, inherited
// entries that change one property of a base object, and a wholly new object. It leaves btnCancel
// out on purpose, and tests rely on that to see a base object that the derived file never
// mentions.
const char* const kChild =
    "inherited frmChild: TfrmChild\n"
    "  Caption = 'Child'\n"
    "  inherited pnlTop: TPanel\n"
    "    Height = 60\n"
    "  end\n"
    "  inherited btnOK: TButton\n"
    "    Caption = 'Find'\n"
    "  end\n"
    "  object edtWhat: TEdit\n"
    "    Left = 8\n"
    "    Top = 80\n"
    "  end\n"
    "end\n";

// The derived form text does not say which class it descends from; this unit does. The name
// TfrmBase expected in the missing-base error has its source here.
const char* const kChildUnit =
    "unit ChildForm;\ninterface\ntype\n  TfrmChild = class(TfrmBase)\n  end;\nend.\n";

// The constructor leaves the base file out, so a test can run without one or put it elsewhere. dir
// must stay declared before childPath, because members are initialised in declaration order and
// childPath's initialiser calls dir.
struct InheritedFormTest : SimDesktopTest {
  ScratchDir dir;
  std::string childPath = dir.File("ChildForm.dfm");

  InheritedFormTest() {
    WriteText(childPath, kChild);
    WriteText(dir.File("ChildForm.pas"), kChildUnit);
  }
};

// The base's controls with the derived file's changes, and its new control.
void ExpectMerged(const vcl::TForm& form) {
  // Name and class come from the derived file's header, although most of the values below are the
  // base's.
  EXPECT_EQ(form.Name(), "frmChild");
  EXPECT_EQ(form.ReadClassName(), "TfrmChild");
  EXPECT_EQ(form.GetText(), "Child");  // overridden
  EXPECT_EQ(form.Left(), 10);          // the base's
  EXPECT_EQ(form.ClientWidth(), 300);  // the base's
  // The ASSERT lines guard the dereferences after them, but they return only from this helper. The
  // calling test carries on afterwards.
  auto* panel = dynamic_cast<vcl::TPanel*>(form.FindComponent("pnlTop"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Height(), 60);  // overridden
  EXPECT_EQ(panel->Width(), 300);  // the base's
  auto* ok = dynamic_cast<vcl::TButton*>(form.FindComponent("btnOK"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->GetText(), "Find");
  EXPECT_EQ(ok->Top(), 160);
  auto* cancel = dynamic_cast<vcl::TButton*>(form.FindComponent("btnCancel"));
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->GetText(), "Cancel");
  auto* edit = dynamic_cast<vcl::TEdit*>(form.FindComponent("edtWhat"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Top(), 80);
  // Each object once, in order: the base's children, then the new one.
  ASSERT_EQ(form.ControlCount(), 4);
  // Three base children plus edtWhat make four. Had the inherited entries for pnlTop and btnOK
  // created objects of their own, the count would be six. The new edit has no index in the file,
  // so it comes last, at 3.
  EXPECT_EQ(form.Controls(0), panel);
  EXPECT_EQ(form.Controls(3), edit);
}

TEST_F(InheritedFormTest, TheBaseInTheFolderIsMergedUnderTheDerivedFile) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, &notes);
  ExpectMerged(*form);
  // Other notes are allowed here; only one saying that the form was read without its ancestor
  // fails the test.
  for (const vcl::TFormNote& note : notes) {
    EXPECT_EQ(note.text.find("without its ancestor"), std::string::npos) << note.ToString();
  }
}

TEST_F(InheritedFormTest, TheBaseGivenExplicitlyIsMerged) {
  // A second folder keeps the base away from the derived file, so the merge can succeed only
  // through options.ancestors.
  ScratchDir elsewhere;
  const std::string base = elsewhere.File("BaseForm.dfm");
  WriteText(base, kBase);
  vcl::TFormReadOptions options;
  options.ancestors = {base};
  auto form = vcl::ReadFormFile(childPath, options, nullptr);
  ExpectMerged(*form);
}

TEST_F(InheritedFormTest, AMissingBaseIsAnErrorNamingTheClassAndTheOption) {
  try {
    static_cast<void>(vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr));
    // Reached only when the read does not throw. An exception of another type is not caught below
    // and fails the test as well.
    ADD_FAILURE() << "read without its base";
  } catch (const vcl::EReadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("TfrmBase"), std::string::npos) << what;
    EXPECT_NE(what.find("--ancestor"), std::string::npos) << what;
  }
}

TEST_F(InheritedFormTest, ANewObjectWithAnIndexTakesThatPlace) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  // Replaces the text the fixture wrote, so this must come before the read. The index counts from
  // zero among the base's children: pnlTop stays at 0, edtWhat takes 1, and btnOK and btnCancel
  // move to 2 and 3.
  WriteText(childPath,
            "inherited frmChild: TfrmChild\n"
            "  object edtWhat: TEdit [1]\n"
            "    Left = 8\n"
            "  end\n"
            "end\n");
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
  ASSERT_EQ(form->ControlCount(), 4);
  EXPECT_EQ(form->Controls(1), form->FindComponent("edtWhat"));
  EXPECT_EQ(form->Controls(2), form->FindComponent("btnOK"));
}

TEST_F(InheritedFormTest, AnUnchangedSaveGivesTheInheritedFileBack) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
  // The comparison is of the whole text, so a base value copied into the output, or a changed
  // order of entries, would fail it.
  EXPECT_EQ(vcl::WriteForm(*form), kChild);
}

TEST_F(InheritedFormTest, ChangesAreSavedIntoTheInheritedFile) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
  // One change for each kind of object: btnOK already has an inherited entry, btnCancel has none
  // and needs a new one, and edtWhat belongs to the derived file.
  dynamic_cast<vcl::TButton&>(*form->FindComponent("btnOK")).SetText("Search");
  dynamic_cast<vcl::TButton&>(*form->FindComponent("btnCancel")).SetText("Close");
  dynamic_cast<vcl::TEdit&>(*form->FindComponent("edtWhat")).SetTop(90);
  const std::string saved = vcl::WriteForm(*form);
  // The file the form was read from changes only where the form did; the
  // base's object it did not mention gets an inherited entry.
  EXPECT_EQ(saved.find("object btnOK"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("object pnlTop"), std::string::npos) << saved;
  EXPECT_NE(saved.find("inherited btnCancel: TButton"), std::string::npos) << saved;
  // This search also matches inside "ClientWidth = 300", so it covers both the panel's width and
  // the form's client width.
  EXPECT_EQ(saved.find("Width = 300"), std::string::npos) << saved;  // the base's, not repeated
  // rfind with position 0 tests for a prefix: the header and the first property must open the text
  // unchanged.
  EXPECT_EQ(saved.rfind("inherited frmChild: TfrmChild\n  Caption = 'Child'\n", 0), 0u) << saved;

  // WriteForm returns text, so the test stores it itself before reading again. The second read
  // merges it with the same base, and a count of four shows that the new btnCancel entry changed
  // the base's button instead of adding another.
  WriteText(childPath, saved);
  auto again = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(dynamic_cast<vcl::TButton&>(*again->FindComponent("btnOK")).GetText(), "Search");
  EXPECT_EQ(dynamic_cast<vcl::TButton&>(*again->FindComponent("btnCancel")).GetText(), "Close");
  EXPECT_EQ(dynamic_cast<vcl::TEdit&>(*again->FindComponent("edtWhat")).Top(), 90);
  EXPECT_EQ(dynamic_cast<vcl::TPanel&>(*again->FindComponent("pnlTop")).Height(), 60);
  EXPECT_EQ(again->ControlCount(), 4);
}

TEST_F(InheritedFormTest, DeletingTheBasesComponentIsRefusedAndTheOwnOneIsRemoved) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
  // This deletion has to be saved before btnCancel is freed, since from then on WriteForm throws
  // for this form. Dropping edtWhat's entry is enough to remove it, as no base object stands
  // behind it.
  form->FindComponent("edtWhat")->Free();
  const std::string saved = vcl::WriteForm(*form);
  EXPECT_EQ(saved.find("edtWhat"), std::string::npos) << saved;
  EXPECT_NE(saved.find("inherited btnOK"), std::string::npos) << saved;

  // The base file still holds btnCancel, and a base object without a derived entry appears in the
  // merged form, so leaving it out of the text would bring it back at the next read.
  form->FindComponent("btnCancel")->Free();
  try {
    static_cast<void>(vcl::WriteForm(*form));
    ADD_FAILURE() << "saved";
  } catch (const vcl::EWriteError& e) {
    EXPECT_NE(std::string(e.what()).find("btnCancel"), std::string::npos) << e.what();
  }
}

// A note or an error on a base's line names the base's file, at that line.
TEST_F(InheritedFormTest, ANoteInTheBaseNamesTheBasesFile) {
  const std::string base = dir.File("BaseForm.dfm");
  std::string text = kBase;
  text.insert(text.find("  Caption = 'Base'"), "  Shading = True\n");
  WriteText(base, text);
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, &notes);
  std::vector<std::string> printed;
  for (const vcl::TFormNote& note : notes) printed.push_back(note.ToString());
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      base + ":3:3: property Shading of TfrmChild is kept, not understood"),
            printed.end())
      << ::testing::PrintToString(printed);
}

TEST_F(InheritedFormTest, AnErrorInTheBaseNamesTheBasesFile) {
  const std::string base = dir.File("BaseForm.dfm");
  std::string text = kBase;
  text.replace(text.find("Left = 100"), 10, "Left = 'x'");
  WriteText(base, text);
  try {
    static_cast<void>(vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr));
    ADD_FAILURE() << "read";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), base) << e.what();
    EXPECT_EQ(e.Line(), 18);
  }
}

// Unnamed objects in the base and in the inherited file. The inherited
// file's own are kept in their places, between its other entries; they are
// told apart by where they are, not by a name.
const char* const kBaseWithUnnamed =
    "object frmBase: TfrmBase\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 200\n"
    "  object TLabel\n"
    "    Left = 8\n"
    "    Caption = 'Base note'\n"
    "  end\n"
    "  object btnOK: TButton\n"
    "    Left = 8\n"
    "    Top = 160\n"
    "    Caption = 'OK'\n"
    "  end\n"
    "end\n";

// The two unnamed labels stand on either side of the btnOK entry, so a save that regrouped the
// entries would show up as a different text.
const char* const kChildWithUnnamed =
    "inherited frmChild: TfrmChild\n"
    "  Caption = 'Child'\n"
    "  object TLabel\n"
    "    Left = 8\n"
    "    Top = 40\n"
    "    Caption = 'First'\n"
    "  end\n"
    "  inherited btnOK: TButton\n"
    "    Caption = 'Find'\n"
    "  end\n"
    "  object TLabel\n"
    "    Left = 8\n"
    "    Top = 70\n"
    "    Caption = 'Second'\n"
    "  end\n"
    "end\n";

// Replaces the first occurrence only, so from needs enough context to be unique. "Left = 8" occurs
// twice in the derived text, while "8\n    Top = 70" picks out the second label. A text that is
// not found is reported as a failure and returned unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The unnamed label whose caption is caption.
vcl::TLabel& UnnamedLabel(vcl::TForm& form, const std::string& caption) {
  // A label can be found only by the caption it has at the moment, so after SetText the old
  // caption no longer finds it.
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* label = dynamic_cast<vcl::TLabel*>(form.Components(i));
    if (label != nullptr && label->Name().empty() && label->GetText() == caption) return *label;
  }
  // Throws because gtest's ASSERT macros need a function returning void, and this one returns a
  // reference.
  throw std::runtime_error("no unnamed label " + caption);
}

TEST_F(InheritedFormTest, UnnamedObjectsAreSavedInTheirPlaces) {
  WriteText(dir.File("BaseForm.dfm"), kBaseWithUnnamed);
  WriteText(childPath, kChildWithUnnamed);
  const std::string child = kChildWithUnnamed;
  const struct {
    const char* what;
    std::function<void(vcl::TForm&)> change;
    std::string expected;
  } cases[] = {
      {"unchanged", [](vcl::TForm&) {}, child},
      {"the second's caption",
       [](vcl::TForm& form) { UnnamedLabel(form, "Second").SetText("Changed"); },
       // An auto-sized label takes its new caption's width, written after
       // its last line as a designer writes it.
       Replaced(child, "'Second'\n", "'Changed'\n    Width = 49\n")},
      {"the first's top", [](vcl::TForm& form) { UnnamedLabel(form, "First").SetTop(44); },
       Replaced(child, "Top = 40", "Top = 44")},
      {"both, and a named one",
       [](vcl::TForm& form) {
         UnnamedLabel(form, "First").SetText("One");
         UnnamedLabel(form, "Second").SetLeft(12);
         dynamic_cast<vcl::TButton&>(*form.FindComponent("btnOK")).SetText("Go");
       },
       Replaced(Replaced(Replaced(child, "'First'\n", "'One'\n    Width = 22\n"), "8\n    Top = 70",
                         "12\n    Top = 70"),
                "'Find'", "'Go'")},
      {"the first deleted", [](vcl::TForm& form) { UnnamedLabel(form, "First").Free(); },
       Replaced(child,
                "  object TLabel\n    Left = 8\n    Top = 40\n    Caption = 'First'\n  end\n", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh read. The file on disk is never rewritten in the loop, so the
    // cases do not depend on their order.
    auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
    // The base's label and button plus the two derived labels: an unnamed derived label is added,
    // not matched with the base's unnamed one.
    ASSERT_EQ(form->ControlCount(), 4);
    c.change(*form);
    const std::string saved = vcl::WriteForm(*form);
    EXPECT_EQ(saved, c.expected);
  }
}

// The base's unnamed object has no name an inherited entry could give: a
// change to it, or its deletion, is refused, and names its class.
TEST_F(InheritedFormTest, ChangingTheBasesUnnamedObjectIsRefused) {
  WriteText(dir.File("BaseForm.dfm"), kBaseWithUnnamed);
  WriteText(childPath, kChildWithUnnamed);
  const std::function<void(vcl::TForm&)> changes[] = {
      [](vcl::TForm& form) { UnnamedLabel(form, "Base note").SetTop(20); },
      [](vcl::TForm& form) { UnnamedLabel(form, "Base note").Free(); },
  };
  for (const auto& change : changes) {
    auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
    // The change runs outside the try block, so it has to succeed on the live form; the refusal is
    // expected from WriteForm alone.
    change(*form);
    try {
      static_cast<void>(vcl::WriteForm(*form));
      ADD_FAILURE() << "saved";
    } catch (const vcl::EWriteError& e) {
      EXPECT_NE(std::string(e.what()).find("TLabel"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
