// The form's window through the tool: placement at the first showing on
// differently set-up desktops, size limits while the user drags, maximising.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(PreviewWindow, MiddleCentreDependsOnTheDesktop) {
  // fixed_dialog: FormWidth 406, FormHeight 289, rpMiddleCenter.
  const struct {
    std::vector<std::string> desktop;
    int left;
    int top;
  } cases[] = {
      // Usable 1920 x 1040 below a 40-pixel bottom taskbar.
      {{}, (1920 - 406) / 2, (1040 - 289) / 2},
      {{"--taskbar", "none"}, 757, (1080 - 289) / 2},
      {{"--taskbar", "left:100"}, (1820 - 406) / 2, (1080 - 289) / 2},
      {{"--screen", "1024x768"}, (1024 - 406) / 2, (728 - 289) / 2},
      // Invisible borders 7, 0, 7, 7: the visible frame is centred.
      {{"--composition", "7,0,14,7"}, (1920 - (406 - 14)) / 2 - 7, (1040 - (289 - 7)) / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.desktop));
    const json states =
        States(RunTool(With({Example("fixed_dialog.dfm"), "--show", "--json"}, c.desktop)));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(Bounds(states[1].at("form")), (std::vector<int>{c.left, c.top, 406, 289}));
    EXPECT_EQ(states[1].at("form").at("clientWidth"), 400);
    // The design size is kept: the first show's WM_SIZE runs a pass at scale
    // 1, which moves no control.
    EXPECT_EQ(states[1].at("scale"), json::parse(R"({"x": 1.0, "y": 1.0})"));
    EXPECT_EQ(states[1].at("controls"), states[0].at("controls"));
  }
}

TEST(PreviewWindow, CompositionIsReadAfreshForEveryRun) {
  // The component's unit reads composition once when it starts; each run of
  // the tool starts it on its own desktop.
  const auto left = [](const std::vector<std::string>& more) {
    const json states =
        States(RunTool(With({Example("fixed_dialog.dfm"), "--show", "--json"}, more)));
    return states.size() == 2 ? states[1].at("form").at("top").get<int>() : -1;
  };
  EXPECT_EQ(left({"--composition", "7,0,14,7"}), 379);
  EXPECT_EQ(left({}), 375);
  EXPECT_EQ(left({"--composition", "7,0,14,7"}), 379);
}

TEST(PreviewWindow, DragIsHeldBetweenTheLimits) {
  const std::string form = Example("data_entry.dfm");
  const struct {
    std::vector<std::string> steps;
    std::vector<int> bounds;
  } cases[] = {
      {{"--drag", "900x700"}, {240, 160, 900, 700}},
      {{"--set", "FormMaxWidth=800", "--set", "FormMaxHeight=600", "--drag", "1000x900"},
       {240, 160, 800, 600}},
      // Equal to the limit: left alone.
      {{"--set", "FormMaxWidth=800", "--set", "FormMaxHeight=600", "--drag", "800x600"},
       {240, 160, 800, 600}},
      {{"--set", "FormMinWidth=500", "--set", "FormMinHeight=400", "--drag", "200x100"},
       {240, 160, 500, 400}},
      // Half a pair limits nothing.
      {{"--set", "FormMaxWidth=800", "--drag", "1000x700"}, {240, 160, 1000, 700}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.steps));
    const json states = States(RunTool(With(With({form, "--show"}, c.steps), {"--json"})));
    ASSERT_FALSE(states.empty());
    const json& last = states.back();
    EXPECT_EQ(Bounds(last.at("form")), c.bounds);
    // The pass ran for the client area the frame leaves.
    const double x = (c.bounds[2] - 16) / 624.0;
    const double y = (c.bounds[3] - 39) / 441.0;
    EXPECT_EQ(last.at("scale").at("x").get<double>(), x);
    EXPECT_EQ(last.at("scale").at("y").get<double>(), y);
  }
}

TEST(PreviewWindow, ADialogFrameCannotBeDragged) {
  const json states =
      States(RunTool({Example("fixed_dialog.dfm"), "--show", "--drag", "800x600", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[2].at("form"), states[1].at("form"));
  EXPECT_TRUE(states[2].at("scale").is_null());
}

TEST(PreviewWindow, MaximiseRestoreMinimise) {
  const json states = States(RunTool({Example("data_entry.dfm"), "--show", "--maximize",
                                      "--restore", "--minimize", "--restore", "--json"}));
  ASSERT_EQ(states.size(), 6u);
  // Without a maximum the maximised size is the usable screen; the position
  // stays the system's, one frame width off the corner.
  const json& max = states[2].at("form");
  EXPECT_EQ(Bounds(max), (std::vector<int>{-8, -8, 1920, 1040}));
  EXPECT_TRUE(max.at("maximized"));
  EXPECT_EQ(states[2].at("scale").at("x").get<double>(), 1904.0 / 624.0);
  EXPECT_EQ(states[2].at("scale").at("y").get<double>(), 1001.0 / 441.0);
  // Restored: back where it was, and the controls with it.
  EXPECT_EQ(states[3].at("form"), states[1].at("form"));
  EXPECT_EQ(states[3].at("controls"), states[1].at("controls"));
  // Minimised: no pass runs and the controls keep their bounds.
  EXPECT_TRUE(states[4].at("form").at("minimized"));
  EXPECT_TRUE(states[4].at("scale").is_null());
  EXPECT_EQ(states[4].at("controls"), states[1].at("controls"));
  EXPECT_EQ(states[5].at("form"), states[1].at("form"));
}

TEST(PreviewWindow, AMaximumKeepsTheMaximisedFormWhereItStood) {
  const json states =
      States(RunTool({Example("data_entry.dfm"), "--set", "FormMaxWidth=800", "--set",
                      "FormMaxHeight=600", "--show", "--maximize", "--json"}));
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(Bounds(states[4].at("form")), (std::vector<int>{240, 160, 800, 600}));
  EXPECT_TRUE(states[4].at("form").at("maximized"));
}

TEST(PreviewWindow, FormPosAtRunTimeMovesTheFormAtItsSize) {
  const json states = States(
      RunTool({Example("data_entry.dfm"), "--show", "--set", "FormPos=rpBottomRight", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(Bounds(states[2].at("form")), (std::vector<int>{1920 - 640, 1040 - 480, 640, 480}));
  EXPECT_TRUE(states[2].at("scale").is_null());  // a move, no resize
}

}  // namespace
}  // namespace ampliform::testing_support
