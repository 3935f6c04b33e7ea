// The tool's outputs besides JSON: the saved form file, the SVG picture, the
// text table and the usage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mini_xml.h"
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

class PreviewOutputs : public ::testing::Test {
 protected:
  // Runs the data-entry form with the extra arguments and --save; returns the
  // saved text.
  std::string Saved(std::vector<std::string> more) {
    const std::string path = dir_.File("saved.dfm");
    std::vector<std::string> args = {Example("data_entry.dfm")};
    args.insert(args.end(), more.begin(), more.end());
    args.insert(args.end(), {"--save", path});
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, preview::kExitOk) << run.err;
    return ReadText(path);
  }

  static bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
  }

  ScratchDir dir_;
};

TEST_F(PreviewOutputs, SaveWritesTheLiveDesignValues) {
  const struct {
    std::vector<std::string> args;
    int frmW, frmH, dpiW, dpiH;
  } cases[] = {
      {{}, 624, 441, 96, 96},
      {{"--client", "700x500"}, 700, 500, 96, 96},  // the client size now, whatever the file held
      // Opened at 120 and saved again: the load corrected the client too.
      {{"--dpi", "120"}, 780, 551, 120, 120},
      {{"--dpi", "144x120"}, 936, 551, 144, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const std::string text = Saved(c.args);
    EXPECT_TRUE(Has(text, "    DesignFrmW = " + std::to_string(c.frmW))) << text;
    EXPECT_TRUE(Has(text, "    DesignFrmH = " + std::to_string(c.frmH))) << text;
    EXPECT_TRUE(Has(text, "    DesignDpiW = " + std::to_string(c.dpiW))) << text;
    EXPECT_TRUE(Has(text, "    DesignDpiH = " + std::to_string(c.dpiH))) << text;
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"saved.dfm"});
  }
}

TEST_F(PreviewOutputs, ASavedFormLoadsBackTheSame) {
  const std::string first = Saved({});
  const json original = States(RunTool({Example("data_entry.dfm"), "--json"}));
  const json reloaded = States(RunTool({dir_.File("saved.dfm"), "--json"}));
  ASSERT_EQ(reloaded.size(), 1u);
  ASSERT_EQ(original.size(), 1u);
  EXPECT_EQ(reloaded[0], original[0]);
  // Saving the reloaded form gives the same text again.
  const std::string again = dir_.File("again.dfm");
  ASSERT_EQ(RunTool({dir_.File("saved.dfm"), "--save", again}).status, preview::kExitOk);
  EXPECT_EQ(ReadText(again), first);
}

// The table is the report when nothing else is asked for; with files it
// comes only on request.
TEST_F(PreviewOutputs, TheTableComesAloneOrWhenAskedFor) {
  const std::string svg = dir_.File("final.svg");
  const struct {
    std::vector<std::string> args;
    bool table;
  } cases[] = {
      {{}, true},
      {{"--svg", svg}, false},
      {{"--svg", svg, "--table"}, true},
      {{"--save", dir_.File("saved.dfm")}, false},
      {{"--table"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args{Example("data_entry.dfm"), "--show"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, preview::kExitOk) << run.err;
    EXPECT_EQ(run.out.find("form DataEntryForm after --show") != std::string::npos, c.table)
        << run.out;
    if (!c.table) {
      EXPECT_EQ(run.out, "");
    }
  }
}

TEST_F(PreviewOutputs, SvgDrawsTheFinalStateAsWellFormedXml) {
  const std::string path = dir_.File("final.svg");
  const ToolRun run = RunTool(
      {Example("frame_exclusions.dfm"), "--show", "--client", "1120x800", "--svg", path, "--json"});
  const json states = States(run);
  ASSERT_EQ(states.size(), 3u);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(path));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  EXPECT_EQ(doc.root->name, "svg");
  // The picture is as wide as the final window plus its margins.
  EXPECT_EQ(doc.root->attributes.at("width"),
            std::to_string(states[2].at("form").at("width").get<int>() + 32));
  std::vector<const testing_xml::Element*> groups;
  doc.root->Collect("g", groups);
  std::vector<std::string> labels;
  for (const auto* g : groups) {
    if (g->Child("title") != nullptr) labels.push_back(g->Child("text")->text);
  }
  EXPECT_EQ(labels.size(), states[2].at("controls").size());
  for (const char* label :
       {"HeadingLabel 11pt", "CustomerEdit 18pt", "LogoShape", "StatusLabel 9pt"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"final.svg"});
}

TEST_F(PreviewOutputs, WithoutJsonATableOfTheFinalState) {
  const ToolRun run = RunTool({Example("data_entry.dfm"), "--show", "--client", "1248x882"});
  EXPECT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(run.out.rfind("form DataEntryForm after --client 1248x882\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("scale x 2.0, y 2.0"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("NotesEdit"), std::string::npos) << run.out;
}

TEST_F(PreviewOutputs, HelpPrintsTheUsage) {
  const ToolRun run = RunTool({"--help"});
  EXPECT_EQ(run.status, preview::kExitOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Usage: ampliform-preview FORM", 0), 0u);
}

}  // namespace
}  // namespace ampliform::testing_support
