// Run-time changes through the tool: properties, controls added and deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

TEST(PreviewControls, AnAddedControlIsRecordedAtTheLastScale) {
  // After a pass at X = Y = 2 a button made at 30,16 150x46 gets the base
  // 15,8 75x23, where the pass at the design size puts it.
  const json states = States(
      RunTool({Example("data_entry.dfm"), "--show", "--client", "1248x882", "--add-control",
               "DataEntryForm:TButton:HelpButton:30,16,150,46", "--client", "624x441", "--json"}));
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[3].at("step"), "--add-control DataEntryForm:TButton:HelpButton:30,16,150,46");
  EXPECT_TRUE(states[3].at("scale").is_null());
  // Adding moves nothing; the new control comes last.
  EXPECT_EQ(Bounds(ControlNamed(states[3], "HelpButton")), (std::vector<int>{30, 16, 150, 46}));
  EXPECT_EQ(states[3].at("controls").back().at("name"), "HelpButton");
  EXPECT_EQ(Bounds(ControlNamed(states[4], "HelpButton")), (std::vector<int>{15, 8, 75, 23}));
  EXPECT_EQ(ControlNamed(states[4], "HelpButton").at("fontSize"), 9);
}

TEST(PreviewControls, AnUnnamedControlGetsAGeneratedName) {
  const json states = States(RunTool(
      {Example("data_entry.dfm"), "--add-control", "DataEntryForm:TLabel::8,8,40,15", "--json"}));
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].at("controls").back().at("name"), "AmplAdd0001");
}

TEST(PreviewControls, ControlsAddedToAFrameAndToAPanel) {
  const json states = States(RunTool({Example("frame_exclusions.dfm"), "--add-control",
                                      "CustomerFrame:TEdit:NoteEdit:8,90,100,23", "--add-control",
                                      "ItemsPanel:TButton:PickButton:400,8,80,25", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  const json& last = states[2];
  EXPECT_EQ(Bounds(ControlNamed(last, "NoteEdit", "CustomerFrame")),
            (std::vector<int>{8, 90, 100, 23}));
  EXPECT_EQ(Bounds(ControlNamed(last, "PickButton")), (std::vector<int>{400, 8, 80, 25}));
}

// n --add-control steps, each a panel inside the one before, the first on
// the form, all at the given position.
std::vector<std::string> NestedPanels(int n, const std::string& at) {
  std::vector<std::string> args{Example("data_entry.dfm")};
  std::string parent = "DataEntryForm";
  for (int i = 1; i <= n; ++i) {
    const std::string name = "Nest" + std::to_string(i);
    args.insert(args.end(), {"--add-control", parent + ":TPanel:" + name + ":" + at});
    parent = name;
  }
  return args;
}

// The form is the first of the 64 levels a form file holds: 63 panels deep
// can be saved and read back, the 64th is refused and leaves nothing behind.
TEST(PreviewControls, NestingStopsWhereFormFilesStop) {
  const ScratchDir dir;
  std::vector<std::string> args = NestedPanels(63, "2,2,100,80");
  args.insert(args.end(), {"--save", dir.File("deep.dfm")});
  ASSERT_EQ(RunTool(args).status, preview::kExitOk);
  const json states = States(RunTool({dir.File("deep.dfm"), "--json"}));
  ASSERT_EQ(states.size(), 1u);
  EXPECT_FALSE(ControlNamed(states[0], "Nest63").is_null());

  args = NestedPanels(64, "2,2,100,80");
  args.insert(args.end(), {"--save", dir.File("deeper.dfm")});
  const ToolRun refused = RunTool(args);
  EXPECT_EQ(refused.status, preview::kExitError);
  EXPECT_EQ(refused.err,
            "ampliform-preview: --add-control: Nest63 nests the control 65 levels deep, and form "
            "files hold at most "
            "64 (the form is the first)\n");
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"deep.dfm"});
}

// Positions at the end of int, nested: screen positions saturate (the
// sanitizer build stops on an overflow).
TEST(PreviewControls, FarOutNestedControlsSaturate) {
  std::vector<std::string> args = NestedPanels(60, "2147483647,2147483647,2147483647,2147483647");
  args.insert(args.end(), {"--show", "--json"});
  const json states = States(RunTool(args));
  ASSERT_FALSE(states.empty());
  const json deepest = ControlNamed(states.back(), "Nest60");
  ASSERT_FALSE(deepest.is_null());
  EXPECT_LE(deepest.at("left").get<long long>(), 2147483647LL);
  EXPECT_GE(deepest.at("width").get<long long>(), 0);
}

TEST(PreviewControls, DeletedControlsLeaveTheList) {
  const json states = States(
      RunTool({Example("frame_exclusions.dfm"), "--delete-control", "CustomerFrame.AccountEdit",
               "--delete-control", "ItemsPanel", "--client", "1120x800", "--json"}));
  ASSERT_EQ(states.size(), 4u);
  EXPECT_TRUE(ControlNamed(states[1], "AccountEdit", "CustomerFrame").is_null());
  EXPECT_FALSE(ControlNamed(states[1], "AccountLabel", "CustomerFrame").is_null());
  // A panel takes the controls on it along.
  for (const char* gone :
       {"ItemsPanel", "ItemLabel", "ItemEdit", "QuantityLabel", "QuantityEdit"}) {
    EXPECT_TRUE(ControlNamed(states[2], gone).is_null()) << gone;
  }
  // The rest still scales.
  EXPECT_EQ(Bounds(ControlNamed(states[3], "SaveButton")), (std::vector<int>{720, 728, 176, 58}));
}

TEST(PreviewControls, PropertiesSetAtRunTime) {
  // Enabled=False: the form's messages pass untouched, so no pass runs.
  const json off = States(RunTool(
      {Example("data_entry.dfm"), "--set", "Enabled=False", "--client", "1248x882", "--json"}));
  ASSERT_EQ(off.size(), 3u);
  EXPECT_TRUE(off[2].at("scale").is_null());
  EXPECT_EQ(off[2].at("controls"), off[0].at("controls"));
  // ResizeFont=false (any letter case): bounds scale, fonts stay.
  const json fixedFont = States(RunTool(
      {Example("data_entry.dfm"), "--set", "ResizeFont=false", "--client", "1248x882", "--json"}));
  ASSERT_EQ(fixedFont.size(), 3u);
  EXPECT_EQ(fixedFont[2].at("form").at("fontSize"), 9);
  EXPECT_EQ(ControlNamed(fixedFont[2], "TitleLabel").at("fontSize"), 12);
  EXPECT_EQ(Bounds(ControlNamed(fixedFont[2], "OkButton")), (std::vector<int>{848, 792, 176, 58}));
  // NoResizeCtl set at run time keeps the named control out of later passes.
  const json kept =
      States(RunTool({Example("data_entry.dfm"), "--set", "NoResizeCtl=OkButton;CancelButton",
                      "--client", "1248x882", "--json"}));
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(Bounds(ControlNamed(kept[2], "OkButton")), Bounds(ControlNamed(kept[0], "OkButton")));
  // Its font still follows the form's, which the pass did scale.
  EXPECT_EQ(ControlNamed(kept[2], "OkButton").at("fontSize"), 18);
  EXPECT_EQ(Bounds(ControlNamed(kept[2], "ClearButton")), (std::vector<int>{32, 792, 192, 58}));
}

}  // namespace
}  // namespace ampliform::testing_support
