// The example forms run through the tool: the states after loading and after
// resizing, with the values the scaling rules give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

// The data-entry form's controls in component order: the panel's controls
// are owned by the form and follow the panel.
const std::vector<std::string> kDataEntryControls = {
    "TitleLabel",    "NameLabel",    "NameEdit",     "EmailLabel",  "EmailEdit",  "PhoneLabel",
    "PhoneEdit",     "AddressPanel", "StreetLabel",  "StreetEdit",  "CityLabel",  "CityEdit",
    "PostcodeLabel", "PostcodeEdit", "CountryLabel", "CountryEdit", "NotesLabel", "NotesEdit",
    "ClearButton",   "OkButton",     "CancelButton"};

std::vector<std::string> Names(const json& state) {
  std::vector<std::string> names;
  for (const auto& c : state.at("controls")) names.push_back(c.at("name"));
  return names;
}

TEST(PreviewScaling, DataEntryLoadsAsDesigned) {
  const json states = States(RunTool({Example("data_entry.dfm"), "--json"}));
  ASSERT_EQ(states.size(), 1u);
  const json& load = states[0];
  EXPECT_EQ(load.at("step"), "load");
  EXPECT_TRUE(load.at("scale").is_null());
  // A sizeable frame is 8 pixels wide with a 23-pixel caption above the client area.
  EXPECT_EQ(load.at("form"), json::parse(R"({"left": 240, "top": 160, "width": 640, "height": 480,
      "clientWidth": 624, "clientHeight": 441, "fontSize": 9, "maximized": false, "minimized": false,
      "dpi": 96, "monitor": 0})"));
  // A 9-point font at 96 dpi is 12 pixels high, a 12-point one 16.
  EXPECT_EQ(ControlNamed(load, "NameEdit").at("fontHeight"), 12);
  EXPECT_EQ(ControlNamed(load, "TitleLabel").at("fontHeight"), 16);
  EXPECT_EQ(Names(load), kDataEntryControls);
  EXPECT_EQ(Bounds(ControlNamed(load, "NameEdit")), (std::vector<int>{120, 52, 280, 23}));
  EXPECT_EQ(Bounds(ControlNamed(load, "NotesEdit")),
            (std::vector<int>{104, 140, 472, 68}));  // in the panel
  for (const auto& c : load.at("controls")) {
    SCOPED_TRACE(c.dump());
    EXPECT_TRUE(c.at("frame").is_null());
    // Every control follows the form's font but the title, which has its own.
    EXPECT_EQ(c.at("fontSize"), c.at("name") == "TitleLabel" ? 12 : 9);
  }
}

TEST(PreviewScaling, FirstShowAtTheLoadedSizeMovesNothing) {
  const json states = States(RunTool({Example("data_entry.dfm"), "--show", "--json"}));
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].at("step"), "--show");
  // The form fits the usable screen, so rpDefault leaves it where it is. The
  // first show sends WM_SIZE at the client size, as Windows does, and the
  // pass it runs is at scale 1: nothing moves.
  EXPECT_EQ(states[1].at("scale"), json::parse(R"({"x": 1.0, "y": 1.0})"));
  EXPECT_EQ(states[1].at("form"), states[0].at("form"));
  EXPECT_EQ(states[1].at("controls"), states[0].at("controls"));
}

// Every state names the resolution of the form's window.
TEST(PreviewScaling, EveryStateNamesTheFormsResolution) {
  for (const int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const json states = States(
        RunTool({Example("data_entry.dfm"), "--dpi", std::to_string(dpi), "--show", "--json"}));
    ASSERT_EQ(states.size(), 2u);
    for (const json& state : states) EXPECT_EQ(state.at("form").at("dpi"), dpi);
    for (const json& control : states[1].at("controls")) {
      EXPECT_GT(control.at("fontHeight").get<int>(), 0) << control.at("name");
    }
  }
}

// The resolution of the form's monitor changes: every state after it names
// the new one, and coming back gives the first layout at the first client.
TEST(PreviewScaling, ADpiChangeFollowsTheMonitorAndComesBackExactly) {
  const json states =
      States(RunTool({Example("data_entry.dfm"), "--show", "--dpi-change", "144", "--dpi-change",
                      "120", "--dpi-change", "96", "--client", "624x441", "--json"}));
  ASSERT_EQ(states.size(), 6u);
  EXPECT_EQ(states[2].at("step"), "--dpi-change 144");
  EXPECT_EQ(states[2].at("form").at("dpi"), 144);
  EXPECT_EQ(states[3].at("form").at("dpi"), 120);
  // The window took the rectangle Windows suggests: 640 x 480 scaled by 1.5.
  EXPECT_EQ(states[2].at("form").at("width"), 960);
  EXPECT_EQ(states[2].at("form").at("height"), 720);
  // Text and boxes grow together: a 9-point font is 12 px at 96, 18 at 144.
  const json& nameEdit = ControlNamed(states[2], "NameEdit");
  EXPECT_EQ(nameEdit.at("fontHeight"), 19);  // 14 points bound at 96 (18.7)
  EXPECT_NEAR(nameEdit.at("width").get<int>(), 280 * 1.5, 6);
  EXPECT_EQ(states[5].at("controls"), states[1].at("controls"));
  EXPECT_EQ(states[5].at("form"), states[1].at("form"));
}

// Dragged onto a 144-dpi monitor beside the primary one and back: every
// state names the monitor that holds the form and its resolution, and back
// home the form is as it was.
TEST(PreviewScaling, AMoveToAMonitorOfAnotherResolutionFollowsIt) {
  const json states =
      States(RunTool({Example("data_entry.dfm"), "--monitor", "0,0,1920,1080", "--monitor",
                      "1920,0,1600,900:144:work=1920,0,3520,860", "--show", "--move", "2000,100",
                      "--move", "240,160", "--json"}));
  ASSERT_EQ(states.size(), 4u);
  for (const int i : {0, 1, 3}) {
    EXPECT_EQ(states[i].at("form").at("monitor"), 0);
    EXPECT_EQ(states[i].at("form").at("dpi"), 96);
  }
  const json& there = states[2].at("form");
  EXPECT_EQ(there.at("monitor"), 1);
  EXPECT_EQ(there.at("dpi"), 144);
  EXPECT_EQ(there.at("left"), 2000);
  EXPECT_EQ(there.at("width"), 960) << "the rectangle Windows suggests: 640 x 1.5";
  EXPECT_EQ(ControlNamed(states[2], "NameEdit").at("fontHeight"), 19);
  EXPECT_EQ(states[3].at("form"), states[1].at("form"));
  EXPECT_EQ(states[3].at("controls"), states[1].at("controls"));
}

// FormPos places the form on the monitor that holds it, in its work area.
TEST(PreviewScaling, FormPosPlacesTheFormOnItsOwnMonitor) {
  const json states =
      States(RunTool({Example("data_entry.dfm"), "--monitor", "0,0,1920,1080", "--monitor",
                      "-1600,-200,1600,900:work=-1600,-200,0,660", "--move", "-1500,0", "--set",
                      "FormPos=rpBottomRight", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  const json& placed = states[2].at("form");
  EXPECT_EQ(placed.at("monitor"), 1);
  // The work area's right and bottom edges less the window's size.
  EXPECT_EQ(placed.at("left"), 0 - 640);
  EXPECT_EQ(placed.at("top"), 660 - 480);
}

TEST(PreviewScaling, TwiceTheDesignClientSizeDoublesEveryControl) {
  const json states =
      States(RunTool({Example("data_entry.dfm"), "--show", "--client", "1248x882", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  const json& load = states[0];
  const json& big = states[2];
  EXPECT_EQ(big.at("step"), "--client 1248x882");
  EXPECT_EQ(big.at("scale"), json::parse(R"({"x": 2.0, "y": 2.0})"));
  EXPECT_EQ(Bounds(big.at("form")), (std::vector<int>{240, 160, 1264, 921}));
  EXPECT_EQ(big.at("form").at("clientWidth"), 1248);
  EXPECT_EQ(big.at("form").at("clientHeight"), 882);
  // The form's font is round(9 x 2); the controls that follow it show it too.
  EXPECT_EQ(big.at("form").at("fontSize"), 18);
  ASSERT_EQ(big.at("controls").size(), load.at("controls").size());
  for (std::size_t i = 0; i < load.at("controls").size(); ++i) {
    const json& before = load.at("controls")[i];
    const json& after = big.at("controls")[i];
    SCOPED_TRACE(before.at("name").get<std::string>());
    EXPECT_EQ(after.at("name"), before.at("name"));
    std::vector<int> doubled = Bounds(before);
    for (int& v : doubled) v *= 2;
    EXPECT_EQ(Bounds(after), doubled);
    EXPECT_EQ(after.at("fontSize"), before.at("fontSize").get<int>() * 2);
  }
}

TEST(PreviewScaling, AnUnevenClientSizeRoundsEachBoundOnItsOwnAxis) {
  const json states = States(RunTool({Example("data_entry.dfm"), "--client", "800x600", "--json"}));
  ASSERT_EQ(states.size(), 2u);
  const json& s = states[1];
  // X = 800 / 624, Y = 600 / 441, each times 96 / 96; fonts follow X, the smaller.
  EXPECT_EQ(s.at("scale").at("x").get<double>(), (800.0 / 624.0) * (96.0 / 96.0));
  EXPECT_EQ(s.at("scale").at("y").get<double>(), (600.0 / 441.0) * (96.0 / 96.0));
  // 120 x 1.282 = 153.8 -> 154; 52 x 1.361 = 70.7 -> 71; 280 x 1.282 = 359.0 -> 359; 23 x 1.361
  // = 31.3 -> 31.
  EXPECT_EQ(Bounds(ControlNamed(s, "NameEdit")), (std::vector<int>{154, 71, 359, 31}));
  // 16 -> 20.5 -> 21; 12 -> 16.3 -> 16; 260 -> 333.3 -> 333; 28 -> 38.1 -> 38.
  EXPECT_EQ(Bounds(ControlNamed(s, "TitleLabel")), (std::vector<int>{21, 16, 333, 38}));
  // A control's own font is truncated (12 x 1.282 = 15.4 -> 15); the form's
  // is rounded (9 x 1.282 = 11.5 -> 12) and the controls that follow it show 12.
  EXPECT_EQ(ControlNamed(s, "TitleLabel").at("fontSize"), 15);
  EXPECT_EQ(s.at("form").at("fontSize"), 12);
  EXPECT_EQ(ControlNamed(s, "NameLabel").at("fontSize"), 12);
  EXPECT_EQ(ControlNamed(s, "StreetLabel").at("fontSize"), 12);
}

TEST(PreviewScaling, HigherRunningResolutionCorrectsFontsAndBoundsAtLoad) {
  const json states = States(RunTool({Example("data_entry.dfm"), "--dpi", "120", "--json"}));
  ASSERT_EQ(states.size(), 1u);
  const json& load = states[0];
  // Designed at 96, running at 120: every value is divided by 0.8 and rounded.
  EXPECT_EQ(load.at("form").at("fontSize"), 11);                   // 9 / 0.8 = 11.25
  EXPECT_EQ(ControlNamed(load, "TitleLabel").at("fontSize"), 15);  // 12 / 0.8
  EXPECT_EQ(ControlNamed(load, "NameLabel").at("fontSize"), 11);   // follows the form
  EXPECT_EQ(Bounds(ControlNamed(load, "TitleLabel")), (std::vector<int>{20, 15, 325, 35}));
  EXPECT_EQ(Bounds(ControlNamed(load, "NameEdit")),
            (std::vector<int>{150, 65, 350, 29}));  // 28.75 -> 29
  // The form's client is corrected with its controls: 624 / 0.8, 441 / 0.8.
  EXPECT_EQ(load.at("form").at("clientWidth"), 780);
  EXPECT_EQ(load.at("form").at("clientHeight"), 551);
}

TEST(PreviewScaling, ADialogWithAFormSizeHasItsBoundsCorrectedAtLoad) {
  // A dialog's bounds are corrected only when it has FormWidth or FormHeight,
  // as fixed_dialog does.
  const json corrected = States(RunTool({Example("fixed_dialog.dfm"), "--dpi", "120", "--json"}));
  ASSERT_EQ(corrected.size(), 1u);
  EXPECT_EQ(Bounds(ControlNamed(corrected[0], "HostEdit")), (std::vector<int>{150, 20, 330, 29}));
  EXPECT_EQ(ControlNamed(corrected[0], "HostEdit").at("fontSize"), 11);
}

TEST(PreviewScaling, FrameControlsAndExclusions) {
  const json states = States(
      RunTool({Example("frame_exclusions.dfm"), "--show", "--client", "1120x800", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  const json& load = states[0];
  const json& big = states[2];
  EXPECT_EQ(big.at("scale"), json::parse(R"({"x": 2.0, "y": 2.0})"));
  EXPECT_EQ(Names(load), (std::vector<std::string>{
                             "LogoShape", "HeadingLabel", "CustomerFrame", "CustomerLabel",
                             "CustomerEdit", "AccountLabel", "AccountEdit", "LookupButton",
                             "HintLabel", "ItemsPanel", "ItemLabel", "ItemEdit", "QuantityLabel",
                             "QuantityEdit", "StatusLabel", "SaveButton", "CloseButton"}));
  EXPECT_EQ(ControlNamed(load, "CustomerEdit", "CustomerFrame").at("frame"), "CustomerFrame");

  // NoResizeCtl: the shape and the frame's hint keep their bounds. A shape
  // publishes no font.
  EXPECT_EQ(ControlNamed(big, "LogoShape"), ControlNamed(load, "LogoShape"));
  EXPECT_TRUE(ControlNamed(big, "LogoShape").at("fontSize").is_null());
  EXPECT_EQ(Bounds(ControlNamed(big, "HintLabel", "CustomerFrame")),
            (std::vector<int>{8, 120, 360, 15}));
  // NoResizeFntCtl: moved and sized, own fonts kept.
  EXPECT_EQ(Bounds(ControlNamed(big, "HeadingLabel")), (std::vector<int>{160, 48, 600, 40}));
  EXPECT_EQ(ControlNamed(big, "HeadingLabel").at("fontSize"), 11);
  EXPECT_EQ(Bounds(ControlNamed(big, "StatusLabel")), (std::vector<int>{32, 744, 480, 30}));
  EXPECT_EQ(ControlNamed(big, "StatusLabel").at("fontSize"), 9);
  // The frame and its controls scale, relative to the frame.
  EXPECT_EQ(Bounds(ControlNamed(big, "CustomerFrame")), (std::vector<int>{32, 144, 1056, 296}));
  EXPECT_EQ(Bounds(ControlNamed(big, "CustomerEdit", "CustomerFrame")),
            (std::vector<int>{192, 16, 600, 46}));
  EXPECT_EQ(ControlNamed(big, "CustomerEdit", "CustomerFrame").at("fontSize"), 18);
  EXPECT_EQ(Bounds(ControlNamed(big, "QuantityEdit")), (std::vector<int>{192, 80, 128, 46}));
}

}  // namespace
}  // namespace ampliform::testing_support
