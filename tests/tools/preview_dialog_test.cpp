// The preview tool on a dialog of a resource script: the dialog demo's
// script, its dialog made by the dialog manager, attached, and run through
// the same steps and outputs as a form file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

const std::string kScript = "dialog_demo/dialog_demo.rc";

TEST(PreviewDialog, ADialogRunsAttachedThroughTheSteps) {
  const json states = States(RunTool(
      {Example(kScript), "--dialog", "IDD_CUSTOMER", "--show", "--client", "910x586", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  // Named by the attachment's rule, known by their window class.
  const json name = ControlNamed(states[0], "#1001");
  ASSERT_FALSE(name.is_null());
  EXPECT_EQ(name.at("class"), "Edit");
  EXPECT_EQ(ControlNamed(states[0], "#1").at("class"), "Button");
  EXPECT_FALSE(ControlNamed(states[0], "Static#1").is_null());
  // The client doubled from the design's: the boxes and fonts follow.
  const json designed = ControlNamed(states[1], "#1001");
  const json doubled = ControlNamed(states[2], "#1001");
  EXPECT_EQ(states[2].at("form").at("clientWidth"), 910);
  EXPECT_NEAR(doubled.at("width").get<double>(),
              910.0 / states[1].at("form").at("clientWidth").get<double>() *
                  designed.at("width").get<double>(),
              2.0);
  EXPECT_GT(doubled.at("fontSize").get<int>(), designed.at("fontSize").get<int>());
}

TEST(PreviewDialog, TheDialogIsNamedByItsIdOrNumberAndSaveIsRefused) {
  const ToolRun byNumber = RunTool({Example(kScript), "--dialog", "101", "--json"});
  EXPECT_EQ(byNumber.status, preview::kExitOk) << byNumber.err;
  const ToolRun unknown = RunTool({Example(kScript), "--dialog", "IDD_NOWHERE", "--json"});
  EXPECT_EQ(unknown.status, preview::kExitError);
  EXPECT_EQ(unknown.err.rfind(Example(kScript) + ":", 0), 0u) << unknown.err;
  const ToolRun saved = RunTool({Example(kScript), "--dialog", "IDD_CUSTOMER", "--save", "x.dfm"});
  EXPECT_EQ(saved.status, preview::kExitError);
  EXPECT_EQ(saved.err,
            "ampliform-preview: --save: a dialog of a resource script has no form file to write "
            "(--dialog)\n");
}

}  // namespace
}  // namespace ampliform::testing_support
