// The tool on form files as visual designers write them: the JSON names
// each control's class as read and lists the notes, --notes prints them,
// --strict refuses, and --save of an unchanged form gives its bytes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

// CRLF, the application's own form class, a class the library does not
// have, an event binding, a property the library does not have.
constexpr const char* kDesignerForm =
    "object frmMain: TfrmMain\r\n"
    "  Caption = 'Orders'\r\n"
    "  ClientHeight = 200\r\n"
    "  ClientWidth = 300\r\n"
    "  Font.Height = -12\r\n"
    "  Font.Name = 'Segoe UI'\r\n"
    "  GlassFrame.Enabled = True\r\n"
    "  TextHeight = 15\r\n"
    "  object cboKind: TcxComboBox\r\n"
    "    Left = 8\r\n"
    "    Top = 8\r\n"
    "    Width = 120\r\n"
    "    Height = 23\r\n"
    "    Items.Strings = (\r\n"
    "      'Retail'\r\n"
    "      'Internal')\r\n"
    "  end\r\n"
    "  object btnOK: TButton\r\n"
    "    Left = 8\r\n"
    "    Top = 40\r\n"
    "    Width = 75\r\n"
    "    Height = 25\r\n"
    "    Caption = 'OK'\r\n"
    "    WordWrap = True\r\n"
    "    OnClick = btnOKClick\r\n"
    "  end\r\n"
    "end\r\n";

class PreviewDesignerForms : public ::testing::Test {
 protected:
  std::string Form(const std::string& text = kDesignerForm) {
    WriteText(dir_.File("main.dfm"), text);
    return dir_.File("main.dfm");
  }

  ScratchDir dir_;
};

TEST_F(PreviewDesignerForms, JsonNamesClassesAsReadAndListsTheNotes) {
  const std::string path = Form();
  const ToolRun run = RunTool({path, "--json"});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");  // notes go to standard error only with --notes
  const json doc = json::parse(run.out);
  const json& controls = doc["states"][0]["controls"];
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0]["name"], "cboKind");
  EXPECT_EQ(controls[0]["class"], "TcxComboBox");
  EXPECT_EQ(controls[0]["text"], "Retail\r\nInternal");
  EXPECT_EQ(controls[1]["class"], "TButton");
  EXPECT_EQ(doc["notes"],
            json::array({
                path + ":7:3: property GlassFrame.Enabled of TfrmMain is kept, not understood",
                path + ":9:19: class TcxComboBox is not in the class library: read "
                       "as a windowed control",
                path + ":24:5: property WordWrap of TButton is kept, not understood",
            }));
}

TEST_F(PreviewDesignerForms, NotesPrintsOneLinePerNote) {
  const std::string path = Form();
  const ToolRun run = RunTool({path, "--notes", "--table"});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(
      run.err,
      path + ":7:3: property GlassFrame.Enabled of TfrmMain is kept, not understood\n" + path +
          ":9:19: class TcxComboBox is not in the class library: read as a windowed control\n" +
          path + ":24:5: property WordWrap of TButton is kept, not understood\n");
  EXPECT_NE(run.out, "");
}

// --strict refuses at the first thing the class library does not have.
TEST_F(PreviewDesignerForms, StrictRefusesAtTheFirstUnknown) {
  struct Case {
    const char* text;
    const char* line;
  };
  for (const Case& c :
       {Case{kDesignerForm, ":7:3: Unknown property GlassFrame.Enabled of TfrmMain"},
        Case{"object F: TF\r\n  object tmr: TTimer\r\n  end\r\nend\r\n",
             ":2:15: Class TTimer not found"}}) {
    SCOPED_TRACE(c.line);
    const std::string path = Form(c.text);
    const ToolRun run = RunTool({path, "--strict", "--json"});
    EXPECT_EQ(run.status, preview::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path + c.line + "\n");
  }
}

TEST_F(PreviewDesignerForms, SaveOfAnUnchangedFormGivesItsBytes) {
  const std::string path = Form();
  const std::string saved = dir_.File("saved.dfm");
  const ToolRun run = RunTool({path, "--save", saved});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(ReadText(saved), kDesignerForm);

  // A control added by a step is the only change.
  const ToolRun added =
      RunTool({path, "--add-control", "frmMain:TButton:btnHelp:100,40,75,25", "--save", saved});
  ASSERT_EQ(added.status, preview::kExitOk) << added.err;
  std::string expected = kDesignerForm;
  expected.insert(expected.rfind("end\r\n"),
                  "  object btnHelp: TButton\r\n    Left = 100\r\n    Top = 40\r\n"
                  "    Width = 75\r\n    Height = 25\r\n  end\r\n");
  EXPECT_EQ(ReadText(saved), expected);
}

}  // namespace
}  // namespace ampliform::testing_support
