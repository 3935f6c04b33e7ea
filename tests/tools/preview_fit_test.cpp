// The preview tool's fit check: each control's text measured with its font
// on the simulated desktop, in the JSON and as the --check-fit listing with
// its exit status.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A listing line: "STEP: NAME: 'TEXT' WxH in WxH", its sizes read back.
struct Listed {
  std::string step;
  std::string name;
  int needsWidth = 0;
  int needsHeight = 0;
  int roomWidth = 0;
  int roomHeight = 0;
};

Listed ReadListed(const std::string& line) {
  static const std::regex pattern(R"(^([^:]+): ([^:]+): '.*' (\d+)x(\d+) in (\d+)x(\d+)$)");
  std::smatch m;
  Listed listed;
  EXPECT_TRUE(std::regex_match(line, m, pattern)) << line;
  if (m.size() != 7) return listed;
  listed.step = m[1];
  listed.name = m[2];
  listed.needsWidth = std::stoi(m[3]);
  listed.needsHeight = std::stoi(m[4]);
  listed.roomWidth = std::stoi(m[5]);
  listed.roomHeight = std::stoi(m[6]);
  return listed;
}

TEST(PreviewFit, TheExampleFormFitsAtEveryResolutionAndAtItsLimits) {
  const std::vector<std::vector<std::string>> runs = {
      {"--dpi", "96", "--show"},
      {"--dpi", "120", "--show"},
      {"--dpi", "144", "--show"},
      {"--dpi", "192", "--show"},
      {"--show", "--set", "FormMinWidth=480", "--set", "FormMinHeight=340", "--drag", "1x1"},
      {"--show", "--maximize"},
  };
  for (std::vector<std::string> args : runs) {
    args.insert(args.begin(), Example("data_entry.dfm"));
    args.emplace_back("--check-fit");
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, preview::kExitOk) << args[2] << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }
}

// Kept legible by MinFontSize at a client where the fonts would have
// shrunk, the labels and edits no longer have the room their text needs.
TEST(PreviewFit, WhatDoesNotFitIsListedAndTheExitStatusSaysSo) {
  const std::vector<std::string> shrunk = {Example("data_entry.dfm"), "--show", "--client",
                                           "420x300", "--check-fit"};
  EXPECT_EQ(RunTool(shrunk).status, preview::kExitOk) << "the fonts shrink with the form";

  std::vector<std::string> bounded = shrunk;
  bounded.insert(bounded.begin() + 1, {"--set", "MinFontSize=8"});
  const ToolRun run = RunTool(bounded);
  EXPECT_EQ(run.status, preview::kExitNotFit);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    const Listed listed = ReadListed(line);
    EXPECT_EQ(listed.step, "--client 420x300") << "the load and the show fit";
    EXPECT_TRUE(listed.needsWidth > listed.roomWidth || listed.needsHeight > listed.roomHeight)
        << line;
    names.push_back(listed.name);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "NameLabel"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "NameEdit"), names.end()) << "an empty edit too";
  EXPECT_EQ(std::find(names.begin(), names.end(), "AddressPanel"), names.end()) << "no caption";

  // The JSON says the same of every control.
  bounded.back() = "--json";
  const json states = States(RunTool(bounded));
  ASSERT_EQ(states.size(), 4u);
  const json label = ControlNamed(states[3], "NameLabel");
  EXPECT_EQ(label.at("text"), "Name");
  EXPECT_EQ(label.at("fits"), false);
  EXPECT_GT(label.at("textHeight").get<int>(), label.at("height").get<int>());
  EXPECT_EQ(ControlNamed(states[2], "NameLabel").at("fits"), true);
  const json panel = ControlNamed(states[3], "AddressPanel");
  EXPECT_TRUE(panel.at("fits").is_null());
  EXPECT_TRUE(panel.at("textWidth").is_null());
  const json edit = ControlNamed(states[2], "NameEdit");
  EXPECT_EQ(edit.at("textWidth"), 0) << "an empty edit measures its line";
  EXPECT_GT(edit.at("textHeight").get<int>(), 0);
}

// A form whose caption just fits at 96 dpi: at 144 the font grows by more
// than the box (9 points become 14, the box one and a half times), and the
// caption no longer fits; a labelled edit's label is checked as its part.
TEST(PreviewFit, ACaptionThatJustFitsAt96NoLongerFitsAt144) {
  const ScratchDir dir;
  const std::string path = dir.File("tight.dfm");
  const auto write = [&](int width) {
    WriteText(path,
              "object Tight: TForm\n  BorderStyle = bsSizeable\n  ClientWidth = 300\n"
              "  ClientHeight = 120\n  Font.Name = 'Segoe UI'\n  Font.Size = 9\n"
              "  object Save: TButton\n    Left = 8\n    Top = 8\n    Width = " +
                  std::to_string(width) +
                  "\n    Height = 25\n    Caption = '&Save the customer'\n  end\n"
                  "  object Who: TLabeledEdit\n    Left = 8\n    Top = 70\n    Width = 120\n"
                  "    Height = 23\n    EditLabel.Width = 20\n    EditLabel.Caption = 'Customer "
                  "name'\n  end\n"
                  "  object Ampliform1: TAmpliform\n    DesignFrmW = 300\n    DesignFrmH = 120\n"
                  "    DesignDpiW = 96\n    DesignDpiH = 96\n  end\nend\n");
  };
  write(300);
  const json wide = States(RunTool({path, "--json"}));
  ASSERT_EQ(wide.size(), 1u);
  const json save = ControlNamed(wide[0], "Save");
  ASSERT_TRUE(save.at("fits").get<bool>());
  // The button's text plus its margins (4 pixels each side at 96 dpi).
  write(save.at("textWidth").get<int>() + 8);

  const ToolRun at96 = RunTool({path, "--show", "--check-fit"});
  EXPECT_EQ(at96.status, preview::kExitNotFit);
  ASSERT_EQ(Lines(at96.out).size(), 2u) << at96.out;  // the load and the show
  for (const std::string& line : Lines(at96.out)) {
    EXPECT_EQ(ReadListed(line).name, "Who.EditLabel") << "only the short label";
  }

  const ToolRun at144 = RunTool({path, "--dpi", "144", "--show", "--check-fit"});
  EXPECT_EQ(at144.status, preview::kExitNotFit);
  const std::vector<std::string> lines = Lines(at144.out);
  ASSERT_EQ(lines.size(), 4u) << at144.out;  // the load and the show, the button and the label
  const Listed button = ReadListed(lines[0]);
  EXPECT_EQ(button.step, "load");
  EXPECT_EQ(button.name, "Save");
  EXPECT_GT(button.needsWidth, button.roomWidth);
  EXPECT_NE(lines[0].find("'&Save the customer'"), std::string::npos) << "as the control holds it";
}

}  // namespace
}  // namespace ampliform::testing_support
