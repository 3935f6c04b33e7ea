// Every control of the project's examples is drawn as its kind: the
// pictures of each example form, the order form the code example builds
// (through its form file), the dialog of the dialog demo and a form of one
// control of every class of the class library hold one group per control,
// and none of them falls back to the drawing of a control whose kind the
// preview does not know ("other"). Run on the simulated desktop
// and, where the build has them, on real windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/os/os.h>
#include "mini_xml.h"
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;
using testing_xml::Element;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What one example is run with: the file and, for a script, its dialog.
struct ExampleRun {
  std::string what;
  std::vector<std::string> args;
};

// The example form files (each .dfm beside the examples, and the code
// example's), and the dialog demo's dialog.
std::vector<ExampleRun> Examples() {
  std::vector<ExampleRun> runs;
  std::vector<std::string> forms;
  for (const auto& entry : std::filesystem::directory_iterator(Example(""))) {
    if (entry.is_regular_file() && entry.path().extension() == ".dfm") {
      forms.push_back(entry.path().filename().string());
    }
  }
  std::sort(forms.begin(), forms.end());
  forms.push_back("code_form/code_form.dfm");
  for (const std::string& form : forms) runs.push_back({form, {Example(form)}});
  runs.push_back({"dialog_demo.rc IDD_CUSTOMER",
                  {Example("dialog_demo/dialog_demo.rc"), "--dialog", "IDD_CUSTOMER"}});
  // And a form of one control of each class the class library has.
  const std::string everyClass = std::string(AMPLIFORM_TOOLS_TEST_DATA) + "/every_class.dfm";
  runs.push_back({"every_class.dfm", {everyClass}});
  return runs;
}

std::vector<std::vector<std::string>> Backends() {
  std::vector<std::vector<std::string>> backends = {{"--backend", "sim"}};
  if (os::HasRealBackend()) backends.push_back({"--backend", "real"});
  return backends;
}

// The groups that draw one control each: class "control <kind>".
std::vector<const Element*> ControlGroups(const Element& root) {
  std::vector<const Element*> groups;
  root.Collect("g", groups);
  std::vector<const Element*> controls;
  for (const Element* g : groups) {
    const auto it = g->attributes.find("class");
    if (it != g->attributes.end() && it->second.rfind("control ", 0) == 0) controls.push_back(g);
  }
  return controls;
}

TEST(PreviewExampleKinds, EveryControlOfTheExamplesIsDrawnAsItsKind) {
  const std::vector<ExampleRun> examples = Examples();
  ASSERT_GE(examples.size(), 6u) << "the examples folder holds the example forms";
  for (const std::vector<std::string>& backend : Backends()) {
    for (const ExampleRun& example : examples) {
      SCOPED_TRACE(example.what + " on " + backend.back());
      const ScratchDir dir;
      const std::string svg = dir.File("kinds.svg");
      std::vector<std::string> args = example.args;
      args.insert(args.begin() + 1, backend.begin(), backend.end());
      args.insert(args.end(), {"--show", "--svg", svg, "--json"});
      const json states = States(RunTool(args));
      ASSERT_FALSE(states.empty());
      const json& shown = states.back().at("controls");

      const testing_xml::Document doc = testing_xml::Parse(ReadWhole(svg));
      ASSERT_TRUE(doc.error.empty()) << doc.error;
      const std::vector<const Element*> groups = ControlGroups(*doc.root);
      // One group per visible control: the picture is not vacuous.
      const auto visible = static_cast<std::size_t>(std::count_if(
          shown.begin(), shown.end(), [](const json& c) { return c.value("visible", true); }));
      EXPECT_EQ(groups.size(), visible);
      EXPECT_GT(groups.size(), 0u);
      std::vector<std::string> others;
      for (const Element* g : groups) {
        if (g->attributes.at("class") != "control other") continue;
        const Element* title = g->Child("title");
        others.push_back(title != nullptr ? title->text : "(untitled)");
      }
      std::ostringstream listed;
      for (const std::string& o : others) listed << "\n  " << o;
      EXPECT_TRUE(others.empty()) << "drawn as of no known kind:" << listed.str();
    }
  }
}

}  // namespace
}  // namespace ampliform::testing_support
