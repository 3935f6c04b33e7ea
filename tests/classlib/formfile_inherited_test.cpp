// Reading an inherited form file with its base's: the merged form, the base
// given explicitly, a missing base, and saving into the inherited file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/errors.h>
#include "support/sim_fixture.h"
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;
using ampliform::testing_support::ScratchDir;
using ampliform::testing_support::WriteText;

namespace {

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

const char* const kChildUnit =
    "unit ChildForm;\ninterface\ntype\n  TfrmChild = class(TfrmBase)\n  end;\nend.\n";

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
  EXPECT_EQ(form.Name(), "frmChild");
  EXPECT_EQ(form.ReadClassName(), "TfrmChild");
  EXPECT_EQ(form.GetText(), "Child");  // overridden
  EXPECT_EQ(form.Left(), 10);          // the base's
  EXPECT_EQ(form.ClientWidth(), 300);  // the base's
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
  EXPECT_EQ(form.Controls(0), panel);
  EXPECT_EQ(form.Controls(3), edit);
}

TEST_F(InheritedFormTest, TheBaseInTheFolderIsMergedUnderTheDerivedFile) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, &notes);
  ExpectMerged(*form);
  for (const vcl::TFormNote& note : notes) {
    EXPECT_EQ(note.text.find("without its ancestor"), std::string::npos) << note.ToString();
  }
}

TEST_F(InheritedFormTest, TheBaseGivenExplicitlyIsMerged) {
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
    ADD_FAILURE() << "read without its base";
  } catch (const vcl::EReadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("TfrmBase"), std::string::npos) << what;
    EXPECT_NE(what.find("--ancestor"), std::string::npos) << what;
  }
}

TEST_F(InheritedFormTest, ANewObjectWithAnIndexTakesThatPlace) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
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
  EXPECT_EQ(vcl::WriteForm(*form), kChild);
}

TEST_F(InheritedFormTest, ChangesAreSavedIntoTheInheritedFile) {
  WriteText(dir.File("BaseForm.dfm"), kBase);
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, nullptr);
  dynamic_cast<vcl::TButton&>(*form->FindComponent("btnOK")).SetText("Search");
  dynamic_cast<vcl::TButton&>(*form->FindComponent("btnCancel")).SetText("Close");
  dynamic_cast<vcl::TEdit&>(*form->FindComponent("edtWhat")).SetTop(90);
  const std::string saved = vcl::WriteForm(*form);
  // The file the form was read from changes only where the form did; the
  // base's object it did not mention gets an inherited entry.
  EXPECT_EQ(saved.find("object btnOK"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("object pnlTop"), std::string::npos) << saved;
  EXPECT_NE(saved.find("inherited btnCancel: TButton"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Width = 300"), std::string::npos) << saved;  // the base's, not repeated
  EXPECT_EQ(saved.rfind("inherited frmChild: TfrmChild\n  Caption = 'Child'\n", 0), 0u) << saved;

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
  form->FindComponent("edtWhat")->Free();
  const std::string saved = vcl::WriteForm(*form);
  EXPECT_EQ(saved.find("edtWhat"), std::string::npos) << saved;
  EXPECT_NE(saved.find("inherited btnOK"), std::string::npos) << saved;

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
  text.insert(text.find("  Caption = 'Base'"), "  Color = clBtnFace\n");
  WriteText(base, text);
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadFormFile(childPath, vcl::TFormReadOptions{}, &notes);
  std::vector<std::string> printed;
  for (const vcl::TFormNote& note : notes) printed.push_back(note.ToString());
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      base + ":3:3: property Color of TfrmChild is kept, not understood"),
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

}  // namespace
