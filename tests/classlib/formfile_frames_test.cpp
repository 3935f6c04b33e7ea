// Inline frames read merged with their frame's file, a frame file read into
// a host form, frames merged from texts, and notes naming the file they are
// in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/stand_ins.h>
#include <ampliform/formats/form_binary.h>
#include <ampliform/formats/form_text.h>
#include "file_text.h"
#include "support/sim_fixture.h"
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;
using ampliform::testing_support::ScratchDir;
using ampliform::testing_support::WriteText;

namespace {

// The folder comes from a macro that the build has to define. Tests that write files work on
// copies in a scratch folder, so these stay as they are.
std::string FramesForm(const std::string& name) {
  return std::string(AMPLIFORM_CLASSLIB_TEST_FORMS) + "/frames/" + name;
}

// Gives the text that saves are compared with, and that expected results are built from by small
// edits.
std::string Contents(const std::string& path) {
  return vcl::ReadFileText(path, 1 << 20);
}

// The four files of the frames folder copied into a scratch folder, so that
// a save can be read back beside the frame's file.
struct FramesFolder {
  // A member is constructed before the constructor's body runs, so the folder is there when the
  // files are copied into it.
  ScratchDir dir;
  // The units are copied along with the form files because a unit is what tells which class a root
  // descends from. The file names are kept, so each unit stays beside its form under the same
  // name.
  FramesFolder() {
    for (const char* name :
         {"AddressFrame.dfm", "AddressFrame.pas", "CustomerForm.dfm", "CustomerForm.pas"}) {
      WriteText(dir.File(name), Contents(FramesForm(name)));
    }
  }
};

// Finds frames the form itself owns; a frame inside another frame has to be looked up in the outer
// one with In. A missing name, or one of another type, throws and so ends the test with a message
// instead of a null reference. The frame still belongs to the form and must not be used after it.
vcl::TFrame& FrameNamed(const vcl::TForm& form, const std::string& name) {
  auto* frame = dynamic_cast<vcl::TFrame*>(form.FindComponent(name));
  if (frame == nullptr) throw std::runtime_error("no frame " + name);
  return *frame;
}

// The first note whose text holds part, as it is printed; empty when none.
std::string NoteWith(const std::vector<vcl::TFormNote>& notes, const std::string& part) {
  for (const vcl::TFormNote& note : notes) {
    // The search looks at the note's text alone, while the result also carries the file and
    // position, so a test can look for a few words and then compare the whole line.
    if (note.text.find(part) != std::string::npos) return note.ToString();
  }
  return {};
}

// Looks up a component by name among those of one owner, so it also checks who owns it: a label
// found in a frame this way is not one of the form's. A missing name and a wrong type both throw.
template <typename T>
T& In(vcl::TComponent& owner, const std::string& name) {
  auto* found = dynamic_cast<T*>(owner.FindComponent(name));
  if (found == nullptr) throw std::runtime_error("no " + name + " in " + owner.Name());
  return *found;
}

using InlineFrameTest = SimDesktopTest;

// CustomerForm.dfm holds two inline objects of one frame class. Each gets its own set of the
// frame's controls, over which its own lines are then laid, so a value comes from the form where
// it gives one and from the frame's file otherwise.
TEST_F(InlineFrameTest, AnInlineFrameIsMergedWithItsFramesFile) {
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadFormFile(FramesForm("CustomerForm.dfm"), vcl::TFormReadOptions{}, &notes);
  vcl::TFrame& home = FrameNamed(*form, "fraHome");
  vcl::TFrame& work = FrameNamed(*form, "fraWork");
  EXPECT_EQ(home.ReadClassName(), "TfrmAddress");
  EXPECT_EQ(home.Parent(), form.get());
  EXPECT_EQ(home.Top(), 40);  // the inline object's own
  EXPECT_EQ(work.Top(), 170);
  // The frame's controls belong to each frame: the two hold the same names.
  EXPECT_EQ(In<vcl::TLabel>(home, "lblStreet").GetText(), "Home street:");  // overridden
  EXPECT_EQ(In<vcl::TLabel>(work, "lblStreet").GetText(), "Street:");       // the frame's
  EXPECT_EQ(In<vcl::TEdit>(home, "edtCity").Top(), 40);                     // the frame's
  auto& zip = In<vcl::TEdit>(home, "edtZip");                               // added
  EXPECT_EQ(zip.Parent(), &home);
  // The control added in fraHome must not turn up in the other frame of the same class.
  EXPECT_EQ(work.FindComponent("edtZip"), nullptr);
  // Four controls come from the frame's file and one from the form; the added one comes last, at
  // index 4.
  ASSERT_EQ(home.ControlCount(), 5);
  EXPECT_EQ(home.Controls(4), &zip);
  // Since the frames own their controls, the form finds no lblStreet of its own, and the two
  // labels of that name do not clash.
  EXPECT_EQ(form->FindComponent("lblStreet"), nullptr);
  // A frame file that was not found would leave a note about the inline object, so the absence of
  // such a note shows that both frames were merged.
  for (const vcl::TFormNote& note : notes) {
    EXPECT_EQ(note.text.find("inline"), std::string::npos) << note.ToString();
  }
}

// After the merge the form holds many controls its own file never mentions. The save must leave
// those out and give the same text again, character for character.
TEST_F(InlineFrameTest, AnUnchangedSaveGivesTheFormsOwnFileBack) {
  const std::string path = FramesForm("CustomerForm.dfm");
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(vcl::WriteForm(*form), Contents(path));
}

TEST_F(InlineFrameTest, AChangeInAFrameIsSavedAsOnlyThatChange) {
  // This test writes the saved form back, so it works on copies.
  FramesFolder folder;
  const std::string path = folder.dir.File("CustomerForm.dfm");
  const std::string original = Contents(path);
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  In<vcl::TLabel>(FrameNamed(*form, "fraWork"), "lblCity").SetText("Town:");
  In<vcl::TLabel>(FrameNamed(*form, "fraHome"), "lblStreet").SetText("Street at home:");
  const std::string saved = vcl::WriteForm(*form);
  // The inline object that did not mention the label gets an inherited
  // entry holding the one change; the one that did has its line changed.
  // Each auto-sized label's width follows its new caption.
  const std::string workEntry =
      "    inherited lblCity: TLabel\n"
      "      Width = 31\n"
      "      Caption = 'Town:'\n"
      "    end\n";
  // The expected text is the original with two edits, so any other difference in the save, such as
  // a reordered or reformatted line, fails the comparison.
  std::string expected = original;
  const std::string homeCaption = "Caption = 'Home street:'";
  // The entry for this label exists already, so its Caption line is changed in place and the new
  // Width line comes after it.
  expected.replace(expected.find(homeCaption), homeCaption.size(),
                   "Caption = 'Street at home:'\n      Width = 81");
  // This line belongs to fraWork, whose Top is 170. The new entry goes right after it, inside that
  // inline object.
  const std::string workEnd = "    ExplicitTop = 170\n";
  expected.insert(expected.find(workEnd) + workEnd.size(), workEntry);
  EXPECT_EQ(saved, expected);
  // The frame's file is not written.
  EXPECT_EQ(Contents(folder.dir.File("AddressFrame.dfm")),
            Contents(FramesForm("AddressFrame.dfm")));

  // The saved text replaces the copy and is read again beside the frame's file, which shows that
  // the reduced entries are enough to bring the changes back.
  WriteText(path, saved);
  auto again = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*again, "fraWork"), "lblCity").GetText(), "Town:");
  // The city label was changed in fraWork alone, so the one in fraHome must still have the frame's
  // caption.
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*again, "fraHome"), "lblCity").GetText(), "City:");
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*again, "fraHome"), "lblStreet").GetText(),
            "Street at home:");
}

// The two controls differ in where they come from. The form's own file adds edtZip, so leaving out
// its entry is enough to delete it; edtCity comes from the frame's file, and a save that left it
// out would bring it back at the next read.
TEST_F(InlineFrameTest, DeletingAFramesControlIsRefusedAndAnAddedOneIsRemoved) {
  auto form = vcl::ReadFormFile(FramesForm("CustomerForm.dfm"), vcl::TFormReadOptions{}, nullptr);
  vcl::TFrame& home = FrameNamed(*form, "fraHome");
  home.FindComponent("edtZip")->Free();
  const std::string saved = vcl::WriteForm(*form);
  EXPECT_EQ(saved.find("edtZip"), std::string::npos) << saved;
  // Deleting the added control must not take along the other entries of the same inline object.
  EXPECT_NE(saved.find("inherited lblStreet"), std::string::npos) << saved;

  home.FindComponent("edtCity")->Free();
  try {
    static_cast<void>(vcl::WriteForm(*form));
    ADD_FAILURE() << "saved";
  } catch (const vcl::EWriteError& e) {
    // The message has to name the control, so that the user can tell which deletion cannot be
    // saved.
    EXPECT_NE(std::string(e.what()).find("edtCity"), std::string::npos) << e.what();
  }
}

TEST_F(InlineFrameTest, DeletingAnInlineFrameRemovesOnlyItsLines) {
  const std::string path = FramesForm("CustomerForm.dfm");
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  FrameNamed(*form, "fraWork").Free();
  std::string expected = Contents(path);
  const std::size_t from = expected.find("  inline fraWork");
  // The erased part runs from the inline object's line up to the last "end", which is the form's
  // own and stays. This works as long as fraWork is the last object in the form's file.
  expected.erase(from, expected.rfind("end\n") - from);
  EXPECT_EQ(vcl::WriteForm(*form), expected);
}

TEST_F(InlineFrameTest, AnInlineObjectWithoutAFrameFileIsReadAsItStandsWithANote) {
  // The scratch folder holds no file besides this form, so no frame can be found for TfrmNowhere.
  ScratchDir dir;
  const std::string path = dir.File("Lonely.dfm");
  const std::string text =
      "object frmLonely: TfrmLonely\n"
      "  ClientWidth = 200\n"
      "  ClientHeight = 100\n"
      "  inline fraNowhere: TfrmNowhere\n"
      "    Left = 4\n"
      "    Top = 4\n"
      "    Width = 150\n"
      "    Height = 60\n"
      "    inherited lblWhat: TLabel\n"
      "      Caption = 'What'\n"
      "    end\n"
      "  end\n"
      "end\n";
  WriteText(path, text);
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, &notes);
  // Without its frame the inline object becomes a TStandInControl instead of a TFrame, and it
  // still takes the size given in the form.
  auto* stand = dynamic_cast<vcl::TStandInControl*>(form->FindComponent("fraNowhere"));
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->Width(), 150);
  // The label is found in the form itself, unlike the controls of a merged frame, which are found
  // in the frame.
  EXPECT_EQ(In<vcl::TLabel>(*form, "lblWhat").GetText(), "What");
  EXPECT_EQ(NoteWith(notes, "inline object"),
            path + ":4:3: inline object fraNowhere: no form file has a root of class " +
                "TfrmNowhere, read as it stands without its frame");
  // The words 'inline' and 'inherited' must survive the save although nothing was merged.
  EXPECT_EQ(vcl::WriteForm(*form), text);
}

// Reading A needs the frame TfraB, whose file B in turn needs TfraA. The read has to notice this
// and stop with an error rather than go on merging. The frames are found by the class of a file's
// root, since the files are not named after the classes.
TEST_F(InlineFrameTest, FramesHoldingEachOtherAreAnError) {
  ScratchDir dir;
  WriteText(dir.File("A.dfm"), "object fraA: TfraA\n  inline fraB1: TfraB\n  end\nend\n");
  WriteText(dir.File("B.dfm"), "object fraB: TfraB\n  inline fraA1: TfraA\n  end\nend\n");
  try {
    static_cast<void>(vcl::ReadFormFile(dir.File("A.dfm"), vcl::TFormReadOptions{}, nullptr));
    ADD_FAILURE() << "read";
  } catch (const vcl::EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("loop"), std::string::npos) << e.what();
  }
}

TEST_F(InlineFrameTest, ABinaryFormWithAnInlineFrameIsMergedAndSavedAsItsBytes) {
  FramesFolder folder;
  const std::string path = folder.dir.File("CustomerForm.dfm");
  // The text form is parsed and written out as binary over the copy. The path stays the same, so
  // the content alone tells the reader which format it has.
  const std::string binary =
      ampliform::formats::WriteFormBinary(ampliform::formats::ParseFormText(Contents(path), path));
  WriteText(path, binary);
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*form, "fraHome"), "lblStreet").GetText(), "Home street:");
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*form, "fraWork"), "lblStreet").GetText(), "Street:");
  // A form read from binary is saved as binary, with nothing of the merged frames added.
  EXPECT_EQ(vcl::WriteForm(*form), binary);
  // A changed save is checked by reading it again and looking at both frames, not by comparing
  // bytes.
  In<vcl::TLabel>(FrameNamed(*form, "fraWork"), "lblCity").SetText("Town:");
  WriteText(path, vcl::WriteForm(*form));
  auto again = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*again, "fraWork"), "lblCity").GetText(), "Town:");
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*again, "fraHome"), "lblCity").GetText(), "City:");
}

// A frame inside a frame: the form changes the inner frame's label through
// the outer one.
TEST_F(InlineFrameTest, AFrameInAFrameIsMergedAtBothLevels) {
  // The inner label's caption is given at three levels: 'Inner' in its own file, 'Outer' in the
  // outer frame and 'Main' in the form. The one nearest the form wins.
  ScratchDir dir;
  WriteText(dir.File("InnerFrame.dfm"),
            "object fraInner: TfraInner\n"
            "  Width = 100\n"
            "  Height = 40\n"
            "  object lblInner: TLabel\n"
            "    Caption = 'Inner'\n"
            "  end\n"
            "  object lblOther: TLabel\n"
            "    Top = 20\n"
            "    Caption = 'Other'\n"
            "  end\n"
            "end\n");
  WriteText(dir.File("OuterFrame.dfm"),
            "object fraOuter: TfraOuter\n"
            "  Width = 200\n"
            "  Height = 100\n"
            "  inline fraInner: TfraInner\n"
            "    Left = 10\n"
            "    inherited lblInner: TLabel\n"
            "      Caption = 'Outer'\n"
            "    end\n"
            "  end\n"
            "end\n");
  const std::string path = dir.File("Main.dfm");
  const std::string text =
      "object frmMain: TfrmMain\n"
      "  inline fraOuter1: TfraOuter\n"
      "    inherited fraInner: TfraInner\n"
      "      inherited lblInner: TLabel\n"
      "        Caption = 'Main'\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "end\n";
  WriteText(path, text);
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  vcl::TFrame& outer = FrameNamed(*form, "fraOuter1");
  // The inner frame belongs to the outer one, so it is looked up there and not in the form.
  auto& inner = In<vcl::TFrame>(outer, "fraInner");
  // Left comes from the inline entry in OuterFrame.dfm, while Width, which that entry does not
  // mention, comes from InnerFrame.dfm.
  EXPECT_EQ(inner.Left(), 10);
  EXPECT_EQ(inner.Width(), 100);
  EXPECT_EQ(In<vcl::TLabel>(inner, "lblInner").GetText(), "Main");
  EXPECT_EQ(In<vcl::TLabel>(inner, "lblOther").GetText(), "Other");
  EXPECT_EQ(vcl::WriteForm(*form), text);

  // Neither the form nor the outer frame mentions this label, so the save has to add an entry for
  // it inside the form's existing entry for the inner frame.
  In<vcl::TLabel>(inner, "lblOther").SetText("Changed");
  std::string expected = text;
  const std::string after = "        Caption = 'Main'\n      end\n";
  // Width comes after Caption here, where the lblCity entries in the other tests have it first.
  // The inner frame's own entry for this label lists Top and Caption but no Width.
  expected.insert(expected.find(after) + after.size(),
                  "      inherited lblOther: TLabel\n"
                  "        Caption = 'Changed'\n"
                  "        Width = 49\n"  // the auto-sized label's new width
                  "      end\n");
  EXPECT_EQ(vcl::WriteForm(*form), expected);
}

// A base form holding an inline frame: the inherited form changes the
// frame's control through an inherited entry, and saves its own file.
TEST_F(InlineFrameTest, AnInheritedFormReachesIntoItsBasesFrame) {
  FramesFolder folder;
  const std::string path = folder.dir.File("CustomerChild.dfm");
  const std::string text =
      "inherited frmCustomerChild: TfrmCustomerChild\n"
      "  Caption = 'Supplier'\n"
      "  inherited fraHome: TfrmAddress\n"
      "    inherited edtZip: TEdit\n"
      "      Width = 100\n"
      "    end\n"
      "  end\n"
      "end\n";
  WriteText(path, text);
  // An 'inherited' root does not say what it inherits from. The unit gives the base class,
  // TfrmCustomer, and through it the form file to merge with.
  WriteText(folder.dir.File("CustomerChild.pas"),
            "type TfrmCustomerChild = class(TfrmCustomer) end;\n");
  auto form = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  vcl::TFrame& home = FrameNamed(*form, "fraHome");
  // This edit control is not in the frame's file: the base form adds it to its inline frame. The
  // child can still change it, as it can the frame's own controls.
  EXPECT_EQ(In<vcl::TEdit>(home, "edtZip").Width(), 100);
  // The child says nothing about this label, so it has the caption the base form gave it, not the
  // frame's 'Street:'.
  EXPECT_EQ(In<vcl::TLabel>(home, "lblStreet").GetText(), "Home street:");
  EXPECT_EQ(vcl::WriteForm(*form), text);
  In<vcl::TLabel>(FrameNamed(*form, "fraWork"), "lblCity").SetText("Town:");
  std::string expected = text;
  // The child's file does not mention fraWork at all, so the save adds an entry for the frame with
  // the label's entry inside it, both 'inherited', before the form's last 'end'.
  expected.insert(expected.rfind("end\n"),
                  "  inherited fraWork: TfrmAddress\n"
                  "    inherited lblCity: TLabel\n"
                  "      Width = 31\n"  // the auto-sized label's new width
                  "      Caption = 'Town:'\n"
                  "    end\n"
                  "  end\n");
  EXPECT_EQ(vcl::WriteForm(*form), expected);
}

// A frame file: the unit says the root is a frame, or the class library
// knows its class as one.
TEST_F(InlineFrameTest, AFrameFileIsReadIntoAHostFormOfItsSize) {
  // ReadFormFile returns a form even for a frame's file, so the frame becomes the single control
  // of a host form. The host's client area takes the frame's size, 320 by 120, and the frame sits
  // at its left edge.
  auto host = vcl::ReadFormFile(FramesForm("AddressFrame.dfm"), vcl::TFormReadOptions{}, nullptr);
  ASSERT_EQ(host->ControlCount(), 1);
  auto* frame = dynamic_cast<vcl::TFrame*>(host->Controls(0));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Name(), "frmAddress");
  EXPECT_EQ(frame->ReadClassName(), "TfrmAddress");
  EXPECT_EQ(host->ClientWidth(), 320);
  EXPECT_EQ(host->ClientHeight(), 120);
  EXPECT_EQ(frame->Left(), 0);
  EXPECT_EQ(frame->Width(), 320);
  EXPECT_EQ(frame->ControlCount(), 4);
  EXPECT_EQ(In<vcl::TEdit>(*frame, "edtCity").Top(), 40);
  // The frame owns its controls here too, just as an inline one does.
  EXPECT_EQ(host->FindComponent("edtCity"), nullptr);
}

TEST_F(InlineFrameTest, AFrameFileSavesTheFrameNotItsHost) {
  const std::string path = FramesForm("AddressFrame.dfm");
  auto host = vcl::ReadFormFile(path, vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(vcl::WriteForm(*host), Contents(path));
  // The host's size must not reach the saved text, so this change has no counterpart in the
  // expected one.
  host->SetClientWidth(500);  // the host is not in the file
  auto& frame = FrameNamed(*host, "frmAddress");
  // The height is set to the value it had, so Width is the one line that may differ.
  frame.SetBounds(0, 0, 400, 120);
  std::string expected = Contents(path);
  // The length 11 is that of "Width = 320". The first match is replaced, which has to be the
  // root's own line.
  expected.replace(expected.find("Width = 320"), 11, "Width = 400");
  EXPECT_EQ(vcl::WriteForm(*host), expected);
}

TEST_F(InlineFrameTest, ARootOfTheLibrarysFrameClassIsHostedToo) {
  const std::string text =
      "object Frame1: TFrame\n"
      "  Width = 150\n"
      "  Height = 50\n"
      "  object Button1: TButton\n"
      "    Left = 4\n"
      "  end\n"
      "end\n";
  // There is no unit here: the root's class is TFrame itself, which the library knows, and that is
  // enough for the root to be hosted.
  auto host = vcl::ReadForm(text, "Frame1.dfm");
  EXPECT_EQ(host->ClientWidth(), 150);
  EXPECT_EQ(host->ClientHeight(), 50);
  vcl::TFrame& frame = FrameNamed(*host, "Frame1");
  EXPECT_EQ(In<vcl::TButton>(frame, "Button1").Left(), 4);
  EXPECT_EQ(vcl::WriteForm(*host), text);
}

// The form file is the same as the frame's, so the unit beside it decides. It declares the class
// as a TForm, and the four controls then lie directly on the form, with no frame between.
TEST_F(InlineFrameTest, ARootTheUnitDeclaresAFormIsNoFrame) {
  ScratchDir dir;
  WriteText(dir.File("Plain.dfm"), Contents(FramesForm("AddressFrame.dfm")));
  WriteText(dir.File("Plain.pas"), "type TfrmAddress = class(TForm) end;\n");
  auto form = vcl::ReadFormFile(dir.File("Plain.dfm"), vcl::TFormReadOptions{}, nullptr);
  EXPECT_EQ(form->Name(), "frmAddress");
  EXPECT_EQ(form->ControlCount(), 4);
}

// Two steps lead to the frame class: this unit names TfrmAddress as the base, and the unit of
// AddressFrame says what that one is. The root is therefore hosted like a plain frame, with the
// base's four controls and its own height of 64.
TEST_F(InlineFrameTest, AnInheritedFrameLeadsToTheFrameClass) {
  FramesFolder folder;
  WriteText(folder.dir.File("ShortAddress.dfm"),
            "inherited frmShortAddress: TfrmShortAddress\n"
            "  Height = 64\n"
            "end\n");
  WriteText(folder.dir.File("ShortAddress.pas"),
            "type TfrmShortAddress = class(TfrmAddress) end;\n");
  auto host =
      vcl::ReadFormFile(folder.dir.File("ShortAddress.dfm"), vcl::TFormReadOptions{}, nullptr);
  auto& frame = FrameNamed(*host, "frmShortAddress");
  EXPECT_EQ(host->ClientHeight(), 64);
  EXPECT_EQ(frame.ControlCount(), 4);
}

// The frame's file with a property no class has on its line 25, in edtStreet.
std::string AddressFrameWithAShadedEdit() {
  std::string text = Contents(FramesForm("AddressFrame.dfm"));
  const std::string line25 = "    TabOrder = 0\n";
  const std::size_t at = text.find("  object edtStreet: TEdit\n");
  text.replace(text.find(line25, at), line25.size(), "    Shading = 0\n");
  return text;
}

// Texts given in code, with no files: the inherited root's bases and the
// inline objects' frames.
TEST_F(InlineFrameTest, ReadFormMergesTheTextsItIsGiven) {
  // The child builds on Base.dfm, which in turn holds an inline frame whose text is also given.
  // ClientWidth 300 and the frame's Top 40 come from the base, 'Street:' from the frame's text and
  // 'Town:' from the child.
  vcl::TFormReadOptions options;
  options.ancestorTexts = {
      {"Base.dfm",
       "object frmBase: TfrmBase\n"
       "  ClientWidth = 300\n"
       "  ClientHeight = 200\n"
       "  inline fraHome: TfrmAddress\n"
       "    Top = 40\n"
       "  end\n"
       "end\n"},
      {"AddressFrame.dfm", AddressFrameWithAShadedEdit()},
  };
  const std::string text =
      "inherited frmChild: TfrmChild\n"
      "  inherited fraHome: TfrmAddress\n"
      "    inherited lblCity: TLabel\n"
      "      Caption = 'Town:'\n"
      "      Shading = True\n"
      "    end\n"
      "  end\n"
      "end\n";
  std::vector<vcl::TFormNote> notes;
  auto form = vcl::ReadForm(text, "Child.dfm", options, &notes);
  EXPECT_EQ(form->ClientWidth(), 300);
  vcl::TFrame& home = FrameNamed(*form, "fraHome");
  EXPECT_EQ(home.Top(), 40);
  EXPECT_EQ(In<vcl::TLabel>(home, "lblCity").GetText(), "Town:");
  EXPECT_EQ(In<vcl::TLabel>(home, "lblStreet").GetText(), "Street:");
  // Shading is a property the library does not understand, and the save must still write it back
  // in its place.
  EXPECT_EQ(vcl::WriteForm(*form), text);
  // Each note names the text its piece is in, at its own line.
  EXPECT_EQ(NoteWith(notes, "Shading of TLabel"),
            "Child.dfm:5:7: property Shading of TLabel is kept, not understood");
  EXPECT_EQ(NoteWith(notes, "Shading of TEdit"),
            "AddressFrame.dfm:25:5: property Shading of TEdit is kept, not understood");
}

TEST_F(InlineFrameTest, ReadFormTakesAncestorFilesAfterTheTexts) {
  vcl::TFormReadOptions options;
  // The form is given as text, with a name that has no folder, so the frame's file is named here
  // for the read.
  options.ancestors = {FramesForm("AddressFrame.dfm")};
  auto form =
      vcl::ReadForm(Contents(FramesForm("CustomerForm.dfm")), "Customer.dfm", options, nullptr);
  EXPECT_EQ(In<vcl::TLabel>(FrameNamed(*form, "fraHome"), "lblStreet").GetText(), "Home street:");
  EXPECT_EQ(FrameNamed(*form, "fraWork").ControlCount(), 4);
}

// The text given as the base is itself 'inherited' and nothing follows it, so the chain never
// reaches a root that begins with 'object', and there is nothing to build on.
TEST_F(InlineFrameTest, AnInheritedTextWithoutItsBaseIsAnError) {
  vcl::TFormReadOptions options;
  options.ancestorTexts = {{"Middle.dfm", "inherited frmMiddle: TfrmMiddle\nend\n"}};
  EXPECT_THROW(static_cast<void>(vcl::ReadForm("inherited frmChild: TfrmChild\nend\n", "Child.dfm",
                                               options, nullptr)),
               vcl::EReadError);
}

// Unnamed objects in a frame's text and in an inline object: the inline
// object's own keep their places between its inherited entries, told apart
// by where they are, not by a name.
const char* const kFrameWithUnnamed =
    "object frmNote: TfrmNote\n"
    "  Width = 200\n"
    "  Height = 80\n"
    "  object TLabel\n"
    "    Caption = 'Frame note'\n"
    "  end\n"
    "  object lblTitle: TLabel\n"
    "    Caption = 'Title'\n"
    "  end\n"
    "end\n";

// Read with the frame above, fraNote holds four labels: the frame's unnamed 'Frame note', its
// lblTitle with the new caption 'Heading', and the two unnamed ones added here. The order of the
// three entries matters, since a save must put 'First' before the inherited entry and 'Second'
// after it.
const char* const kFormWithUnnamedInFrame =
    "object frmMain: TfrmMain\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 200\n"
    "  inline fraNote: TfrmNote\n"
    "    Top = 10\n"
    "    object TLabel\n"
    "      Top = 30\n"
    "      Caption = 'First'\n"
    "    end\n"
    "    inherited lblTitle: TLabel\n"
    "      Caption = 'Heading'\n"
    "    end\n"
    "    object TLabel\n"
    "      Top = 50\n"
    "      Caption = 'Second'\n"
    "    end\n"
    "  end\n"
    "end\n";

// FindComponent needs a name, so unnamed labels are told apart by their captions, which differ in
// these texts. Named labels are passed over even when the caption matches, and no match throws.
vcl::TLabel& UnnamedLabelIn(vcl::TComponent& owner, const std::string& caption) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    auto* label = dynamic_cast<vcl::TLabel*>(owner.Components(i));
    if (label != nullptr && label->Name().empty() && label->GetText() == caption) return *label;
  }
  throw std::runtime_error("no unnamed label " + caption);
}

// Replaces the first match in a copy of the text. When there is none, a failure is recorded and
// the text comes back unchanged, so a misspelt pattern cannot pass for an expected result.
std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(InlineFrameTest, AnInlineObjectsUnnamedObjectsAreSavedInTheirPlaces) {
  vcl::TFormReadOptions options;
  options.ancestorTexts = {{"NoteFrame.dfm", kFrameWithUnnamed}};
  const std::string text = kFormWithUnnamedInFrame;
  // Every row pairs a change to the merged frame with the text a save must then give. Deleting
  // 'First' is the hardest case for the order: 'Second' must stay after the inherited entry and
  // not move up into the gap.
  const struct {
    const char* what;
    std::function<void(vcl::TFrame&)> change;
    std::string expected;
  } cases[] = {
      {"unchanged", [](vcl::TFrame&) {}, text},
      {"the second's caption",
       [](vcl::TFrame& frame) { UnnamedLabelIn(frame, "Second").SetText("Changed"); },
       // The auto-sized label takes its new caption's width.
       ReplacedOnce(text, "'Second'\n", "'Changed'\n      Width = 49\n")},
      {"the first's top", [](vcl::TFrame& frame) { UnnamedLabelIn(frame, "First").SetTop(33); },
       ReplacedOnce(text, "Top = 30", "Top = 33")},
      {"the first deleted", [](vcl::TFrame& frame) { UnnamedLabelIn(frame, "First").Free(); },
       ReplacedOnce(text,
                    "    object TLabel\n"
                    "      Top = 30\n"
                    "      Caption = 'First'\n"
                    "    end\n",
                    "")},
  };
  // The form is read anew for each row, so a change does not carry over into the next one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = vcl::ReadForm(text, "Main.dfm", options, nullptr);
    vcl::TFrame& frame = FrameNamed(*form, "fraNote");
    EXPECT_EQ(In<vcl::TLabel>(frame, "lblTitle").GetText(), "Heading");
    c.change(frame);
    const std::string saved = vcl::WriteForm(*form);
    EXPECT_EQ(saved, c.expected);
    // Reading the saved text and saving it again must change nothing, which shows that the places
    // of the unnamed objects can be recovered from the text alone.
    auto again = vcl::ReadForm(saved, "Main.dfm", options, nullptr);
    EXPECT_EQ(vcl::WriteForm(*again), saved);
  }
}

// An inherited entry refers to its object by name, and the frame's unnamed label has none. Neither
// a change to it nor its deletion can be written in the form's file, so the save has to fail
// rather than lose the change.
TEST_F(InlineFrameTest, ChangingTheFramesUnnamedObjectIsRefused) {
  vcl::TFormReadOptions options;
  options.ancestorTexts = {{"NoteFrame.dfm", kFrameWithUnnamed}};
  const std::function<void(vcl::TFrame&)> changes[] = {
      [](vcl::TFrame& frame) { UnnamedLabelIn(frame, "Frame note").SetText("Other"); },
      [](vcl::TFrame& frame) { UnnamedLabelIn(frame, "Frame note").Free(); },
  };
  for (const auto& change : changes) {
    auto form = vcl::ReadForm(kFormWithUnnamedInFrame, "Main.dfm", options, nullptr);
    change(FrameNamed(*form, "fraNote"));
    try {
      static_cast<void>(vcl::WriteForm(*form));
      ADD_FAILURE() << "saved";
    } catch (const vcl::EWriteError& e) {
      // With no name to give, the message is expected to mention the object's class.
      EXPECT_NE(std::string(e.what()).find("TLabel"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
