// The tool on frames: a form whose inline frame is merged with the frame's
// file, and a frame's own file previewed in a host form of its size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

// The sizes here feed the expected values in the tests: the root's 200x80 becomes the host's
// client area, and edtUser's left 60 and width 132 become 90 and 198 when scaled by 1.5. Change a
// number here and those expectations must follow.
constexpr const char* kFrame =
    "object fraLogin: TfraLogin\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Width = 200\n"
    "  Height = 80\n"
    "  TabOrder = 0\n"
    "  object lblUser: TLabel\n"
    "    Left = 8\n"
    "    Top = 12\n"
    "    Width = 26\n"
    "    Height = 13\n"
    "    Caption = 'User:'\n"
    "  end\n"
    "  object edtUser: TEdit\n"
    "    Left = 60\n"
    "    Top = 8\n"
    "    Width = 132\n"
    "    Height = 21\n"
    "  end\n"
    "end\n";

// The frame file's root line gives only a class name; this declaration is what states that
// TfraLogin descends from TFrame.
constexpr const char* kFrameUnit = "type\n  TfraLogin = class(TFrame)\n  end;\n";

// The inline object gives a position but no size, so the 200x80 expected for it can only come from
// the frame's file. Likewise lblUser overrides just its caption, while chkKeep exists in this form
// alone.
constexpr const char* kForm =
    "object frmMain: TfrmMain\n"
    "  ClientWidth = 220\n"
    "  ClientHeight = 120\n"
    "  inline fraLogin1: TfraLogin\n"
    "    Left = 10\n"
    "    Top = 20\n"
    "    inherited lblUser: TLabel\n"
    "      Caption = 'Name:'\n"
    "    end\n"
    "    object chkKeep: TCheckBox\n"
    "      Left = 8\n"
    "      Top = 48\n"
    "      Width = 120\n"
    "      Height = 17\n"
    "      Caption = 'Keep me'\n"
    "    end\n"
    "  end\n"
    "end\n";

// Each test starts with a fresh folder holding the frame, its unit and the form. A test may
// overwrite one of them before running the tool, since the tool reads the files only when RunTool
// is called.
class PreviewFrames : public ::testing::Test {
 protected:
  PreviewFrames() {
    WriteText(frame_, kFrame);
    WriteText(dir_.File("LoginFrame.pas"), kFrameUnit);
    WriteText(form_, kForm);
  }

  // Must stay declared ahead of the two paths, whose initialisers call File on it; members are
  // initialised in declaration order.
  ScratchDir dir_;
  std::string frame_ = dir_.File("LoginFrame.dfm");
  std::string form_ = dir_.File("Main.dfm");
};

// name, frame, text, left, top, width, height of each control.
struct Shown {
  std::string name;
  std::string frame;  // empty: none
  // Empty means the text is not compared.
  std::string text;
  int left, top, width, height;
};

// Compares by position, so the order of the expected rows matters. The size check comes first and
// returns from this helper on a mismatch, which keeps the indexing below in range; the calling
// test still carries on.
void ExpectControls(const json& controls, const std::vector<Shown>& expected) {
  ASSERT_EQ(controls.size(), expected.size()) << controls.dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const json& c = controls[i];
    const Shown& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c["name"], e.name);
    if (e.frame.empty()) {
      EXPECT_TRUE(c["frame"].is_null()) << c.dump();
    } else {
      EXPECT_EQ(c["frame"], e.frame);
    }
    if (!e.text.empty()) {
      EXPECT_EQ(c["text"], e.text);
    }
    EXPECT_EQ(c["left"], e.left);
    EXPECT_EQ(c["top"], e.top);
    EXPECT_EQ(c["width"], e.width);
    EXPECT_EQ(c["height"], e.height);
  }
}

TEST_F(PreviewFrames, AnInlineFrameIsShownMergedWithItsFile) {
  const std::string saved = dir_.File("Saved.dfm");
  const ToolRun run = RunTool({form_, "--json", "--save", saved});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  const json state = json::parse(run.out)["states"][0];
  EXPECT_EQ(state["controls"][0]["class"], "TfraLogin");
  // Positions are relative to the parent: chkKeep stays at 8,48 although its frame sits at 10,20.
  // lblUser shows both sources at once, with its bounds from the frame's file and "Name:" from the
  // form.
  ExpectControls(state["controls"], {{"fraLogin1", "", "", 10, 20, 200, 80},
                                     {"lblUser", "fraLogin1", "Name:", 8, 12, 26, 13},
                                     {"edtUser", "fraLogin1", "", 60, 8, 132, 21},
                                     {"chkKeep", "fraLogin1", "Keep me", 8, 48, 120, 17}});
  // Saving must give back the form's own text exactly, with none of the values merged in from the
  // frame's file.
  EXPECT_EQ(ReadText(saved), kForm);
}

TEST_F(PreviewFrames, AnInlineFrameWithoutItsFileIsNoted) {
  // Replaces the frame's file with one of another root class, so no form file in the folder
  // matches TfraLogin any more.
  WriteText(frame_, "object fraOther: TfraOther\nend\n");
  const ToolRun run = RunTool({form_, "--json"});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  const json out = json::parse(run.out);
  bool noted = false;
  for (const json& note : out["notes"]) {
    noted = noted || note.get<std::string>() ==
                         form_ +
                             ":4:3: inline object fraLogin1: no form file has a root of class "
                             "TfraLogin, read as it stands without its frame";
  }
  EXPECT_TRUE(noted) << run.out;
}

TEST_F(PreviewFrames, AFrameFileIsPreviewedInAHostOfItsSize) {
  const ToolRun run = RunTool({frame_, "--json"});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  const json state = json::parse(run.out)["states"][0];
  EXPECT_EQ(state["form"]["clientWidth"], 200);
  EXPECT_EQ(state["form"]["clientHeight"], 80);
  ExpectControls(state["controls"], {{"fraLogin", "", "", 0, 0, 200, 80},
                                     {"lblUser", "fraLogin", "User:", 8, 12, 26, 13},
                                     {"edtUser", "fraLogin", "", 60, 8, 132, 21}});
}

TEST_F(PreviewFrames, ADroppedComponentScalesTheFrameInItsHost) {
  const std::string saved = dir_.File("Saved.dfm");
  const ToolRun run = RunTool({frame_, "--drop", "--client", "300x120", "--json", "--save", saved});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  const json last = json::parse(run.out)["states"][1];
  EXPECT_EQ(last["form"]["clientWidth"], 300);
  EXPECT_EQ(last["form"]["clientHeight"], 120);
  // The client grows from 200x80 to 300x120, and 300 / 200 = 1.5; the height has the same ratio.
  EXPECT_DOUBLE_EQ(last["scale"]["x"].get<double>(), 1.5);
  const json& controls = last["controls"];
  ASSERT_EQ(controls.size(), 3u);
  EXPECT_EQ(controls[0]["width"], 300);
  EXPECT_EQ(controls[0]["height"], 120);
  // Index 2 is edtUser: 60 * 1.5 = 90 and 132 * 1.5 = 198.
  EXPECT_EQ(controls[2]["left"], 90);
  EXPECT_EQ(controls[2]["width"], 198);
  // The frame's file is written, without the host and its component.
  const std::string text = ReadText(saved);
  // Searching backwards from position 0 can match only at the start, so this checks that the frame
  // itself is the root of the saved file.
  EXPECT_EQ(text.rfind("object fraLogin: TfraLogin\n", 0), 0u) << text;
  EXPECT_EQ(text.find("TAmpliform"), std::string::npos) << text;
  EXPECT_NE(text.find("  Width = 300\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Width = 198\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace ampliform::testing_support
