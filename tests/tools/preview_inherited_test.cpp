// The tool on an inherited form file: its base found beside it or given
// with --ancestor, and a missing base refused with a message naming both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

constexpr const char* kBase =
    "object frmBase: TfrmBase\n"
    "  ClientHeight = 200\n"
    "  ClientWidth = 300\n"
    "  object btnOK: TButton\n"
    "    Left = 8\n"
    "    Top = 40\n"
    "    Width = 75\n"
    "    Height = 25\n"
    "    Caption = 'OK'\n"
    "  end\n"
    "end\n";

// btnOK carries only its new caption, so its bounds have to come from the base. The file itself
// never names that base.
constexpr const char* kChild =
    "inherited frmChild: TfrmChild\n"
    "  inherited btnOK: TButton\n"
    "    Caption = 'Find'\n"
    "  end\n"
    "  object btnMore: TButton\n"
    "    Left = 100\n"
    "    Top = 40\n"
    "    Width = 75\n"
    "    Height = 25\n"
    "  end\n"
    "end\n";

class PreviewInherited : public ::testing::Test {
 protected:
  PreviewInherited() {
    WriteText(child_, kChild);
    // This unit is the link between the two forms: it alone says that TfrmChild descends from
    // TfrmBase.
    WriteText(dir_.File("Child.pas"), "type TfrmChild = class(TfrmBase) end;\n");
  }

  // Two controls, not three, show that the inherited btnOK was merged into the base's button
  // instead of added beside it. "Find" shows that the child's caption wins over the base's "OK",
  // and the base's control comes first.
  static void ExpectMerged(const ToolRun& run) {
    ASSERT_EQ(run.status, preview::kExitOk) << run.err;
    const json controls = json::parse(run.out)["states"][0]["controls"];
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0]["name"], "btnOK");
    EXPECT_EQ(controls[0]["text"], "Find");
    EXPECT_EQ(controls[1]["name"], "btnMore");
  }

  ScratchDir dir_;
  std::string child_ = dir_.File("Child.dfm");
};

TEST_F(PreviewInherited, TheBaseBesideTheFileIsMerged) {
  WriteText(dir_.File("Base.dfm"), kBase);
  ExpectMerged(RunTool({child_, "--json"}));
}

TEST_F(PreviewInherited, TheBaseGivenWithAncestorIsMerged) {
  // A second folder keeps the base from lying beside the child, so only the option can lead to it.
  // It must live until the run is over.
  ScratchDir elsewhere;
  const std::string base = elsewhere.File("Base.dfm");
  WriteText(base, kBase);
  ExpectMerged(RunTool({child_, "--ancestor", base, "--json"}));
}

// The fixture writes the child and its unit but no base, so this test only has to run the tool.
// The message must name the class taken from the unit and the option that supplies its file.
TEST_F(PreviewInherited, AMissingBaseIsRefused) {
  const ToolRun run = RunTool({child_, "--json"});
  EXPECT_EQ(run.status, preview::kExitError);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("TfrmBase"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--ancestor"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace ampliform::testing_support
