// Text form files: round trips, what reading builds (owners, parents,
// fields), the loading protocol and defined properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"
#include "classlib/test_components.h"

namespace vcl = ampliform::vcl;
using classlib_test::TFailingButton;
using classlib_test::TProbe;

namespace {

struct FormFileTest : SimDesktopTest {
  void SetUp() override {
    classlib_test::RegisterTestClasses();
    TProbe::LoadedLog().clear();
  }
};

// Written exactly as the writer writes it.
const char* const kCanonical = R"(object MainForm: TForm
  Left = 100
  Top = 80
  Caption = 'It''s a form'
  ClientWidth = 640
  ClientHeight = 480
  BorderStyle = bsSingle
  WindowState = wsMaximized
  Font.Name = 'Tahoma'
  Font.Size = 10
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    Caption = 'Panel'
    object Button1: TButton
      Left = 10
      Top = 12
      Width = 75
      Height = 25
      Caption = 'OK'
      Font.Name = 'Arial'
      Font.Size = 12
      Font.Style = [fsBold, fsItalic]
      ParentFont = False
    end
  end
  object Frame1: TFrame
    Left = 320
    Top = 8
    Width = 300
    Height = 150
    object Edit1: TEdit
      Left = 4
      Top = 4
      Width = 200
      Height = 21
      Text = 'line one'#13#10'l'#195'gne deux '#9' -> '#8364
    end
  end
  object Shape1: TShape
    Left = 8
    Top = 220
    Width = 40
    Height = 40
  end
  object LabeledEdit1: TLabeledEdit
    Left = 100
    Top = 240
    Width = 121
    Height = 21
    EditLabel.Left = 100
    EditLabel.Top = 224
    EditLabel.Width = 65
    EditLabel.Height = 13
    EditLabel.Caption = 'Name:'
  end
  object Probe1: TProbe
    Value = 2147483647
    Hidden = -7
    Marker = 'm'
  end
end
)";

TEST_F(FormFileTest, ACanonicalFileIsWrittenBackByteForByte) {
  auto form = vcl::ReadForm(kCanonical, "main.dfm");
  // A read form keeps its file: written back unchanged, it is the file.
  EXPECT_EQ(vcl::WriteForm(*form), kCanonical);
  // Written as a form made in code, non-ASCII characters given as codes come
  // back as UTF-8 text.
  form->SetFormFile(nullptr);
  const std::string written = vcl::WriteForm(*form);
  std::string expected = kCanonical;
  const std::string coded = "'l'#195'gne deux '#9' -> '#8364";
  const std::string utf8 = "'l\xC3\x83gne deux '#9' -> \xE2\x82\xAC'";
  expected.replace(expected.find(coded), coded.size(), utf8);
  EXPECT_EQ(written, expected);
  // And that text reads back to the same text again.
  EXPECT_EQ(vcl::WriteForm(*vcl::ReadForm(written, "main.dfm")), written);
}

TEST_F(FormFileTest, ReadingAssignsThePropertiesThroughTheSetters) {
  auto form = vcl::ReadForm(kCanonical, "main.dfm");
  EXPECT_EQ(form->Name(), "MainForm");
  EXPECT_EQ(form->GetText(), "It's a form");
  EXPECT_EQ(form->ClientWidth(), 640);
  EXPECT_EQ(form->ClientHeight(), 480);
  EXPECT_EQ(form->BorderStyle(), vcl::bsSingle);
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);
  EXPECT_EQ(form->Font().Size(), 10);
  EXPECT_EQ(form->Left(), 100);

  auto* button = dynamic_cast<vcl::TButton*>(form->FindComponent("Button1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Top(), 12);
  EXPECT_EQ(button->GetText(), "OK");
  EXPECT_FALSE(button->ParentFont());
  EXPECT_EQ(button->Font().Name(), "Arial");
  EXPECT_EQ(button->Font().Style(), vcl::fsBold | vcl::fsItalic);
  auto* panel = dynamic_cast<vcl::TPanel*>(form->FindComponent("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ParentFont());
  EXPECT_EQ(panel->Font().Size(), 10);  // follows the form

  auto* frame = dynamic_cast<vcl::TFrame*>(form->FindComponent("Frame1"));
  ASSERT_NE(frame, nullptr);
  auto* edit = dynamic_cast<vcl::TEdit*>(frame->FindComponent("Edit1"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetText(), "line one\r\nl\xC3\x83gne deux \t -> \xE2\x82\xAC");

  auto* probe = dynamic_cast<TProbe*>(form->FindComponent("Probe1"));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Value(), 2147483647);
  EXPECT_EQ(probe->hidden, -7);
  EXPECT_EQ(probe->marker, "m");
}

TEST_F(FormFileTest, LooseInputIsReadAndWrittenInTheCanonicalForm) {
  const char* const loose = R"(// a comment line
OBJECT Form1 : tform   // keywords and class names in any case
  caption = 'a' + 'b' +
            'c'
  font.size = 9
  object tbutton
    LEFT = -5
    width=80
  END
  object Probe: TProbe
    marker = 'x'
  end
end)";
  auto form = vcl::ReadForm(loose, "loose.dfm");
  EXPECT_EQ(form->GetText(), "abc");
  ASSERT_EQ(form->ComponentCount(), 2);
  auto* button = dynamic_cast<vcl::TButton*>(form->Components(0));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "");
  EXPECT_EQ(button->GetText(), "");  // an unnamed button read from a file has no caption
  EXPECT_EQ(button->Left(), -5);
  EXPECT_EQ(button->Width(), 80);
  // Kept as it was read; written as a form made in code, in the canonical
  // form.
  EXPECT_EQ(vcl::WriteForm(*form), loose);
  form->SetFormFile(nullptr);
  const std::string written = vcl::WriteForm(*form);
  EXPECT_NE(written.find("  object TButton\n    Left = -5\n"), std::string::npos) << written;
  EXPECT_NE(written.find("  Font.Size = 9\n"), std::string::npos) << written;
  EXPECT_NE(written.find("    Marker = 'x'\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("Hidden"), std::string::npos) << written;  // no data, not written
  EXPECT_EQ(vcl::WriteForm(*vcl::ReadForm(written, "loose.dfm")), written);
}

TEST_F(FormFileTest, FrameChildrenBelongToTheFramePanelChildrenToTheForm) {
  auto form = vcl::ReadForm(R"(object Form1: TForm
  object Panel1: TPanel
    object Button1: TButton
    end
    object Probe1: TProbe
    end
  end
  object Frame1: TFrame
    object Edit1: TEdit
    end
    object Panel2: TPanel
      object Label1: TLabel
      end
    end
  end
end)",
                            "owners.dfm");
  auto* panel = dynamic_cast<vcl::TPanel*>(form->FindComponent("Panel1"));
  auto* button = dynamic_cast<vcl::TButton*>(form->FindComponent("Button1"));
  auto* frame = dynamic_cast<vcl::TFrame*>(form->FindComponent("Frame1"));
  ASSERT_TRUE(panel && button && frame);
  EXPECT_EQ(button->Owner(), form.get());
  EXPECT_EQ(button->Parent(), panel);
  EXPECT_EQ(form->FindComponent("Probe1")->Owner(), form.get());  // not a control: no parent
  EXPECT_EQ(panel->ControlCount(), 1);

  auto* edit = dynamic_cast<vcl::TEdit*>(frame->FindComponent("Edit1"));
  auto* panel2 = dynamic_cast<vcl::TPanel*>(frame->FindComponent("Panel2"));
  auto* label = dynamic_cast<vcl::TLabel*>(frame->FindComponent("Label1"));
  ASSERT_TRUE(edit && panel2 && label);
  EXPECT_EQ(edit->Parent(), frame);
  EXPECT_EQ(label->Parent(), panel2);  // anything inside a frame belongs to the frame
  EXPECT_EQ(form->FindComponent("Edit1"), nullptr);
  EXPECT_EQ(form->ComponentCount(), 4);  // Panel1, Button1, Probe1, Frame1
  EXPECT_EQ(frame->ComponentCount(), 3);

  // Destroying the frame takes its controls with it; the form keeps the rest.
  frame->Free();
  EXPECT_EQ(form->ComponentCount(), 3);
  // Destroying the panel takes the form-owned button parented to it.
  panel->Free();
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(form->FindComponent("Button1"), nullptr);
}

TEST_F(FormFileTest, AFileFormHasAFieldPerNamedComponentItOwns) {
  auto form = vcl::ReadForm(R"(object Form1: TForm
  object Button1: TButton
  end
  object TButton
  end
  object Probe1: TProbe
  end
  object Frame1: TFrame
    object Edit1: TEdit
    end
  end
end)",
                            "fields.dfm");
  void* buttonField = form->FieldAddress("Button1");
  ASSERT_NE(buttonField, nullptr);
  EXPECT_EQ(form->ReadField(buttonField), form->FindComponent("Button1"));
  EXPECT_EQ(form->FieldAddress("button1"), buttonField);
  void* probeField = form->FieldAddress("Probe1");
  ASSERT_NE(probeField, nullptr);
  EXPECT_NE(probeField, buttonField);
  EXPECT_EQ(form->ReadField(probeField), form->FindComponent("Probe1"));
  EXPECT_EQ(form->FieldAddress("Edit1"), nullptr);  // the frame's, not the form's
  auto* frame = dynamic_cast<vcl::TFrame*>(form->FindComponent("Frame1"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->ReadField(frame->FieldAddress("Edit1")), frame->FindComponent("Edit1"));

  // The field follows the component: freed, it reads as empty.
  form->FindComponent("Button1")->Free();
  EXPECT_EQ(form->ReadField(buttonField), nullptr);
}

TEST_F(FormFileTest, ComponentsAreLoadingWhileReadAndLoadedInCreationOrder) {
  auto form = vcl::ReadForm(R"(object Form1: TForm
  object P1: TProbe
    Value = 1
  end
  object Panel1: TPanel
    object P2: TProbe
      Value = 2
    end
  end
  object P3: TProbe
  end
end)",
                            "order.dfm");
  EXPECT_EQ(TProbe::LoadedLog(), (std::vector<std::string>{"P1", "P2", "P3"}));
  auto* p1 = dynamic_cast<TProbe*>(form->FindComponent("P1"));
  ASSERT_NE(p1, nullptr);
  EXPECT_TRUE(p1->loadingWhenSet);
  EXPECT_TRUE(p1->loadingInLoaded);        // its own Loaded clears it
  EXPECT_FALSE(p1->ownerLoadingInLoaded);  // the form was Loaded first
  for (int i = 0; i < form->ComponentCount(); ++i) {
    EXPECT_EQ(form->Components(i)->ComponentState() & vcl::csLoading, 0U);
  }
  EXPECT_EQ(form->ComponentState() & vcl::csLoading, 0U);
}

TEST_F(FormFileTest, ASetterThatThrowsGivesThePositionOfTheValueAndNoForm) {
  const char* const text = R"(object Form1: TForm
  object Panel1: TPanel
    object Probe1: TProbe
    end
    object Big: TFailingButton
      Left = 1
      Width = 5000
    end
  end
end)";
  try {
    (void)vcl::ReadForm(text, "C:\\forms\\main.dfm");
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_STREQ(e.what(), "C:\\forms\\main.dfm:7:15: Width too large");
  }
  EXPECT_EQ(desktop.WindowCount(), 0U);
  EXPECT_EQ(desktop.LiveFontCount(), 0U);
  EXPECT_EQ(TProbe::Alive(), 0);
  EXPECT_TRUE(TProbe::LoadedLog().empty());  // nothing was Loaded
}

TEST_F(FormFileTest, DefinedPropertiesAreWrittenAfterThePublishedOnesInDefinitionOrder) {
  vcl::TForm form(nullptr);
  auto& probe = vcl::Make<TProbe>(form);
  probe.SetName("Probe1");
  probe.SetValue(3);
  probe.marker = "it's";
  probe.hidden = 9;
  const std::string written = vcl::WriteForm(form);
  EXPECT_NE(written.find("  object Probe1: TProbe\n"
                         "    Value = 3\n"
                         "    Hidden = 9\n"
                         "    Marker = 'it''s'\n"
                         "  end\n"),
            std::string::npos)
      << written;
}

TEST_F(FormFileTest, ACodeBuiltFormRoundTripsThroughTheText) {
  vcl::TForm form(nullptr);
  form.SetName("Built");
  auto& panel = vcl::Make<vcl::TPanel>(form);
  panel.SetName("Panel1");
  panel.SetParent(&form);
  auto& button = vcl::Make<vcl::TButton>(form);  // made before it is parented
  button.SetName("Button1");
  button.SetParent(&panel);
  button.SetBounds(3, 4, 50, 20);
  auto& shape = vcl::Make<vcl::TShape>(form);
  shape.SetParent(&form);
  form.SetClientWidth(300);

  const std::string first = vcl::WriteForm(form);
  auto read = vcl::ReadForm(first, "built.dfm");
  EXPECT_EQ(vcl::WriteForm(*read), first);
  auto* readButton = dynamic_cast<vcl::TButton*>(read->FindComponent("Button1"));
  ASSERT_NE(readButton, nullptr);
  EXPECT_EQ(readButton->Parent(), read->FindComponent("Panel1"));
  EXPECT_EQ(readButton->GetText(), "");  // named in code: no caption
  EXPECT_EQ(readButton->Width(), 50);
  EXPECT_EQ(read->ClientWidth(), 300);
}

// A form at a resolution of its own writes each bound font at that
// resolution, so that its text reads back at the same pixel height; unbound
// fonts, and any font of a form without one, are written as they are.
TEST_F(FormFileTest, BoundFontsAreWrittenAtTheFormsResolution) {
  vcl::TForm form(nullptr);
  form.SetName("Bound");
  form.Font().SetSize(14);
  form.Font().SetPixelsPerInch(96);
  auto& label = vcl::Make<vcl::TLabel>(form);
  label.SetName("Label1");
  label.SetParent(&form);  // inherits the form's font and its binding
  auto& edit = vcl::Make<vcl::TEdit>(form);
  edit.SetName("Edit1");
  edit.SetParent(&form);
  edit.Font().SetSize(18);  // its own font: the binding came with the parent's
  edit.Font().SetPixelsPerInch(0);

  EXPECT_NE(vcl::WriteForm(form).find("\n  Font.Size = 14\n"), std::string::npos)
      << "a form without a resolution writes sizes as they are";
  form.SetPixelsPerInch(144);
  const std::string text = vcl::WriteForm(form);
  EXPECT_NE(text.find("\n  Font.Size = 9\n"), std::string::npos) << text;  // 14 x 96 / 144
  EXPECT_NE(text.find("\n    Font.Size = 18\n"), std::string::npos) << text;
  EXPECT_EQ(form.Font().Size(), 14) << "writing changes nothing";
  EXPECT_EQ(form.Font().PixelsPerInch(), 96);
}

// A form with panels nested in one another down to the given level (the
// form is level 1), each owned by the form; returns the innermost container.
vcl::TWinControl& NestPanels(vcl::TForm& form, int levels) {
  vcl::TWinControl* container = &form;
  for (int level = 2; level <= levels; ++level) {
    auto& panel = vcl::Make<vcl::TPanel>(form);
    panel.SetName("Panel" + std::to_string(level));
    panel.SetParent(container);
    container = &panel;
  }
  return *container;
}

// The deepest nesting of the objects in text written by WriteForm, where
// every "object" and "end" has a line of its own.
int TextDepth(const std::string& text) {
  int level = 0;
  int deepest = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    const std::string trimmed = line.substr(line.find_first_not_of(' '));
    if (trimmed.rfind("object ", 0) == 0) deepest = std::max(deepest, ++level);
    if (trimmed == "end") --level;
  }
  return deepest;
}

// The depth counts what the text nests: a control inside its parent
// whoever owns it, a frame's components inside the frame, any other
// component at the level of the form or frame that owns it.
TEST_F(FormFileTest, TheNestingDepthIsTheLevelsOfTheWrittenText) {
  struct Case {
    const char* what;
    void (*build)(vcl::TForm&);
    int depth;
  };
  const Case cases[] = {
      {"FormAlone", [](vcl::TForm&) {}, 1},
      {"NonVisualComponent", [](vcl::TForm& f) { vcl::Make<TProbe>(f); }, 2},
      {"PanelsInPanels", [](vcl::TForm& f) { NestPanels(f, 5); }, 5},
      {"FormOwnedButtonInTheInnermostPanel",
       [](vcl::TForm& f) { vcl::Make<vcl::TButton>(f).SetParent(&NestPanels(f, 5)); }, 6},
      {"ProbeOwnedByTheFormBesideDeepPanels",
       [](vcl::TForm& f) {
         NestPanels(f, 4);
         vcl::Make<TProbe>(f);
       },
       4},
      {"FrameChildren",
       [](vcl::TForm& f) {
         auto& frame = vcl::Make<vcl::TFrame>(f);
         frame.SetParent(&NestPanels(f, 3));
         auto& panel = vcl::Make<vcl::TPanel>(frame);
         panel.SetParent(&frame);
         vcl::Make<vcl::TEdit>(frame).SetParent(&panel);
         vcl::Make<TProbe>(frame);
       },
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vcl::TForm form(nullptr);
    c.build(form);
    EXPECT_EQ(vcl::FormNestingDepth(form), c.depth);
    // The text has as many levels, and so has the form read from it.
    const std::string text = vcl::WriteForm(form);
    EXPECT_EQ(TextDepth(text), c.depth) << text;
    EXPECT_EQ(vcl::FormNestingDepth(*vcl::ReadForm(text, "depth.dfm")), c.depth) << text;
  }
}

TEST_F(FormFileTest, ATreeAtTheNestingLimitIsWrittenAndReadsBack) {
  vcl::TForm form(nullptr);
  form.SetName("Deep");
  vcl::Make<vcl::TButton>(form).SetParent(&NestPanels(form, vcl::kMaxNesting - 1));
  ASSERT_EQ(vcl::FormNestingDepth(form), vcl::kMaxNesting);
  const std::string text = vcl::WriteForm(form);
  EXPECT_EQ(TextDepth(text), vcl::kMaxNesting);
  auto read = vcl::ReadForm(text, "deep.dfm");
  EXPECT_EQ(vcl::FormNestingDepth(*read), vcl::kMaxNesting);
  EXPECT_EQ(vcl::WriteForm(*read), text);
}

// One level too many, or thousands: the tree works, but no text is made for
// it, since the reader would refuse the text.
TEST_F(FormFileTest, ATreeDeeperThanTheLimitIsRefusedBeforeAnyTextIsMade) {
  for (const int levels : {vcl::kMaxNesting + 1, 5000}) {
    SCOPED_TRACE(levels);
    vcl::TForm form(nullptr);
    vcl::Make<vcl::TButton>(form).SetParent(&NestPanels(form, levels - 1));
    EXPECT_EQ(vcl::FormNestingDepth(form), levels);
    try {
      (void)vcl::WriteForm(form);
      ADD_FAILURE() << "a tree of " << levels << " levels was written";
    } catch (const vcl::EWriteError& e) {
      EXPECT_EQ(std::string(e.what()), "Objects nested " + std::to_string(levels) +
                                           " levels deep (TButton) cannot be written: a form "
                                           "file holds at most 64 levels");
    }
    // The tree built in code stays as it was.
    EXPECT_EQ(form.ComponentCount(), levels - 1);
  }
}

TEST_F(FormFileTest, ReadFormFileNamesTheFileAsGivenInErrors) {
  const std::string path = ::testing::TempDir() + "classlib_bad.dfm";
  {
    std::ofstream out(path, std::ios::binary);
    out << "object Form1: TForm\n  Left = x\nend\n";
  }
  try {
    (void)vcl::ReadFormFile(path);
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), path);
    EXPECT_EQ(e.Line(), 2);
    EXPECT_EQ(e.Column(), 10);
  }
  {
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBFobject Form1: TForm\n  Caption = 'ok'\nend\n";  // with a BOM
  }
  EXPECT_EQ(vcl::ReadFormFile(path)->GetText(), "ok");
  std::remove(path.c_str());
}

}  // namespace
