// --drop: a form file without a TAmpliform runs elastic as if the designer
// had dropped one on it, the same, state by state, as the form whose file
// holds a component with the same design metrics.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "preview_drop.h"
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

// The data entry example holds a component with the defaults and the form's
// own client size and 96 dpi as its design metrics.
const std::string kWithComponent = "data_entry.dfm";
const std::string kComponentStart = "  object Ampliform1: TAmpliform\n";

// The example's text with its component cut out.
std::string WithoutComponent(const std::string& text) {
  const std::size_t start = text.find(kComponentStart);
  const std::size_t end = text.find("\n  end\n", start);
  EXPECT_NE(start, std::string::npos);
  EXPECT_NE(end, std::string::npos);
  return text.substr(0, start) + text.substr(end + 7);
}

std::vector<std::string> Args(const std::string& form, std::vector<std::string> steps, bool drop) {
  std::vector<std::string> args = {form};
  if (drop) args.emplace_back("--drop");
  args.insert(args.end(), steps.begin(), steps.end());
  args.emplace_back("--json");
  return args;
}

class PreviewDrop : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    WriteText(dir_.File(name), text);
    return dir_.File(name);
  }
  std::string Bare() {
    return Write("bare.dfm", WithoutComponent(ReadText(Example(kWithComponent))));
  }

  ScratchDir dir_;
};

// Every state of the run, the form's and each control's bounds and fonts,
// is the one the form with the component gives: at 1.5 times the design
// size, at 144 dpi, on a second monitor of another resolution, with a
// property set by a step.
TEST_F(PreviewDrop, TheDroppedComponentLaysOutAsTheFilesComponent) {
  const std::string bare = Bare();
  ASSERT_EQ(ReadText(bare).find("TAmpliform"), std::string::npos);
  const std::vector<std::string> cases[] = {
      {"--show", "--client", "936x662"},
      {"--dpi", "144", "--show"},
      {"--dpi", "144", "--show", "--client", "1404x993", "--drag", "700x500"},
      {"--monitor", "0,0,1920,1080", "--monitor", "1920,0,2560,1440:144", "--show", "--move",
       "2000,100"},
      {"--set", "FormMaxWidth=800", "--show", "--maximize", "--restore", "--client", "1200x900"},
  };
  for (const auto& steps : cases) {
    SCOPED_TRACE(::testing::PrintToString(steps));
    const json dropped = States(RunTool(Args(bare, steps, true)));
    const json filed = States(RunTool(Args(Example(kWithComponent), steps, false)));
    ASSERT_FALSE(filed.empty());
    // Compared whole; a difference shows in a run of the tool with the same steps.
    EXPECT_TRUE(dropped == filed);
  }
}

// The comparison above can fail: without the component, the form at 1.5
// times its size and the form at 144 dpi keep their controls as designed.
TEST_F(PreviewDrop, WithoutTheComponentTheSameStepsLeaveTheControlsAsDesigned) {
  const std::string bare = Bare();
  for (const std::vector<std::string>& steps :
       {std::vector<std::string>{"--show", "--client", "936x662"},
        std::vector<std::string>{"--dpi", "144", "--show"}}) {
    SCOPED_TRACE(::testing::PrintToString(steps));
    const json plain = States(RunTool(Args(bare, steps, false)));
    const json dropped = States(RunTool(Args(bare, steps, true)));
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(dropped.empty());
    const json& last = dropped.back();
    EXPECT_NE(Bounds(ControlNamed(plain.back(), "NameEdit")),
              Bounds(ControlNamed(last, "NameEdit")));
  }
}

// A form file that gives its outer size: the client size it comes to is the
// design size, as a component with that DesignFrmW/H would have it.
TEST_F(PreviewDrop, AFormGivingItsOuterSizeIsDesignedAtTheClientSizeItComesTo) {
  const std::string controls =
      "  object Edit1: TEdit\n"
      "    Left = 16\n    Top = 16\n    Width = 200\n    Height = 23\n    Text = ''\n"
      "  end\n";
  const std::string bare = Write(
      "outer.dfm", "object OuterForm: TForm\n  Width = 416\n  Height = 339\n" + controls + "end\n");
  const json load = States(RunTool({bare, "--json"}));
  ASSERT_EQ(load.size(), 1u);
  const int clientWidth = load[0].at("form").at("clientWidth").get<int>();
  const int clientHeight = load[0].at("form").at("clientHeight").get<int>();
  ASSERT_LT(clientWidth, 416);  // the frame takes its part
  const std::string filed =
      Write("filed.dfm",
            "object OuterForm: TForm\n  Width = 416\n  Height = 339\n" + controls +
                "  object Ampliform1: TAmpliform\n    DesignFrmW = " + std::to_string(clientWidth) +
                "\n    DesignFrmH = " + std::to_string(clientHeight) +
                "\n    DesignDpiW = 96\n    DesignDpiH = 96\n  end\nend\n");
  const std::vector<std::string> steps = {"--dpi", "120", "--show", "--client", "800x600"};
  const json dropped = States(RunTool(Args(bare, steps, true)));
  ASSERT_FALSE(dropped.empty());
  EXPECT_TRUE(dropped == States(RunTool(Args(filed, steps, false))));
}

// A designer's file names the resolution it was designed at
// (DesignTimePPI, else PixelsPerInch): the dropped component is designed
// there, as a component with those DesignDpiW/H is.
TEST_F(PreviewDrop, TheFilesResolutionIsTheDesignResolution) {
  const std::string controls =
      "  object Edit1: TEdit\r\n"
      "    Left = 20\r\n    Top = 20\r\n    Width = 250\r\n    Height = 29\r\n"
      "  end\r\n";
  for (const std::string resolution :
       {"  PixelsPerInch = 120\r\n", "  DesignTimePPI = 120\r\n  PixelsPerInch = 96\r\n"}) {
    SCOPED_TRACE(resolution);
    const std::string head =
        "object frmMain: TfrmMain\r\n  ClientWidth = 500\r\n"
        "  ClientHeight = 375\r\n";
    const std::string bare = Write("designer.dfm", head + resolution + controls + "end\r\n");
    const std::string filed =
        Write("filed.dfm", head + resolution + controls +
                               "  object Ampliform1: TAmpliform\r\n    DesignFrmW = 500\r\n"
                               "    DesignFrmH = 375\r\n    DesignDpiW = 120\r\n"
                               "    DesignDpiH = 120\r\n  end\r\nend\r\n");
    const std::vector<std::string> steps = {"--show", "--client", "600x450"};
    const json dropped = States(RunTool(Args(bare, steps, true)));
    ASSERT_FALSE(dropped.empty());
    EXPECT_TRUE(dropped == States(RunTool(Args(filed, steps, false))));
  }
}

// The component is named as the designer names a new one, whatever case the
// names already on the form are written in; --save writes it with the design
// metrics, and the saved file runs as the dropped component did.
TEST_F(PreviewDrop, TheComponentTakesTheFirstFreeNameAndIsSavedWithIt) {
  const auto label = [](const std::string& name) {
    return "  object " + name + ": TLabel\n    Caption = 'x'\n  end\n";
  };
  const struct {
    std::string formName;
    std::string components;
    std::string expected;
  } cases[] = {
      {"NameForm", "", "Ampliform1"},
      {"NameForm", label("Ampliform1"), "Ampliform2"},
      {"NameForm", label("AMPLIFORM1"), "Ampliform2"},
      {"NameForm", label("Ampliform1") + label("Ampliform2"), "Ampliform3"},
      {"NameForm", label("Ampliform2"), "Ampliform1"},
      {"NameForm", label("Ampliform") + label("Ampliform01"), "Ampliform1"},
      {"Ampliform1", "", "Ampliform2"},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected + " on " + c.formName + " holding " + c.components);
    const std::string form =
        Write("name" + std::to_string(i) + ".dfm",
              "object " + c.formName + ": TForm\n  ClientWidth = 320\n  ClientHeight = 200\n" +
                  c.components + "end\n");
    const std::string saved = dir_.File("saved" + std::to_string(i++) + ".dfm");
    const ToolRun run = RunTool({form, "--drop", "--save", saved});
    ASSERT_EQ(run.status, preview::kExitOk) << run.err;
    const std::string text = ReadText(saved);
    EXPECT_NE(text.find("  object " + c.expected + ": TAmpliform\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    DesignFrmW = 320\n    DesignFrmH = 200\n    DesignDpiW = 96\n    "
                        "DesignDpiH = 96\n"),
              std::string::npos)
        << text;
    // The saved file holds the component: --drop on it is refused by its name.
    const ToolRun again = RunTool({saved, "--drop"});
    EXPECT_EQ(again.status, preview::kExitError);
    EXPECT_EQ(again.err, "ampliform-preview: --drop: the form " + c.formName +
                             " already has a TAmpliform: " + c.expected + "\n");
  }
}

// --save writes the dropped component as a designer writes one it adds to
// the form: its design metrics and the properties a step set away from
// their defaults, nothing at its default; the rest of the file keeps its
// bytes, and the component's lines take the file's line ends.
TEST_F(PreviewDrop, TheSavedComponentHoldsOnlyWhatDiffersFromItsDefaults) {
  const auto formText = [](const std::string& end, const std::string& component) {
    return "object DropForm: TForm" + end + "  ClientWidth = 320" + end + "  ClientHeight = 200" +
           end + "  object Edit1: TEdit" + end + "    Left = 8" + end + "    Top = 8" + end +
           "  end" + end + component + "end" + end;
  };
  const auto block = [](const std::string& end, const std::string& set) {
    return "  object Ampliform1: TAmpliform" + end + set + "    DesignFrmW = 320" + end +
           "    DesignFrmH = 200" + end + "    DesignDpiW = 96" + end + "    DesignDpiH = 96" +
           end + "  end" + end;
  };
  const struct {
    std::string end;
    std::vector<std::string> steps;
    std::string set;  // the lines the steps give the component
  } cases[] = {
      {"\n", {}, ""},
      {"\r\n", {}, ""},
      {"\n", {"--set", "FormMaxWidth=800"}, "    FormMaxWidth = 800\n"},
      {"\r\n",
       {"--set", "ValidTaskbar=False", "--set", "ResizeFont=False", "--set", "FormMinHeight=150"},
       "    FormMinHeight = 150\r\n    ResizeFont = False\r\n    ValidTaskbar = False\r\n"},
      // Set to its default, a value is left out as well.
      {"\n", {"--set", "Enabled=True", "--set", "FormWidth=0"}, ""},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.steps) + (c.end == "\n" ? " LF" : " CRLF"));
    const std::string form = Write("defaults" + std::to_string(i) + ".dfm", formText(c.end, ""));
    const std::string saved = dir_.File("defaults_saved" + std::to_string(i++) + ".dfm");
    std::vector<std::string> args = {form, "--drop"};
    args.insert(args.end(), c.steps.begin(), c.steps.end());
    args.insert(args.end(), {"--save", saved});
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, preview::kExitOk) << run.err;
    EXPECT_EQ(ReadText(saved), formText(c.end, block(c.end, c.set)));
  }
}

// Saved right after loading, the form holds the component with the file's
// design metrics: it runs as the dropped one does.
TEST_F(PreviewDrop, TheSavedFormRunsAsTheDroppedOne) {
  const std::string bare = Bare();
  const std::string saved = dir_.File("saved.dfm");
  const ToolRun run = RunTool({bare, "--drop", "--save", saved});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> steps = {"--dpi", "144", "--show", "--client", "1404x993"};
  const json fromSaved = States(RunTool(Args(saved, steps, false)));
  ASSERT_FALSE(fromSaved.empty());
  EXPECT_TRUE(fromSaved == States(RunTool(Args(bare, steps, true))));
  EXPECT_TRUE(fromSaved == States(RunTool(Args(Example(kWithComponent), steps, false))));
}

// Refusals: one line, exit status 2, and no output file.
TEST_F(PreviewDrop, AFormWithAComponentAndADialogAreRefused) {
  const std::string saved = dir_.File("refused.dfm");
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{Example(kWithComponent), "--drop", "--show", "--save", saved},
       "ampliform-preview: --drop: the form DataEntryForm already has a TAmpliform: Ampliform1"},
      {{Example("dialog_demo/dialog_demo.rc"), "--dialog", "IDD_CUSTOMER", "--drop", "--show"},
       "ampliform-preview: --drop: a dialog of a resource script is attached, with its "
       "TAmpliform (--dialog)"},
      {{Example("dialog_demo/dialog_demo.rc"), "--drop", "--dialog=IDD_CUSTOMER"},
       "ampliform-preview: --drop: a dialog of a resource script is attached, with its "
       "TAmpliform (--dialog)"},
      {{Example(kWithComponent), "--drop=yes"},
       "ampliform-preview: --drop: takes no value, got '--drop=yes'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, preview::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.line + "\n");
    EXPECT_FALSE(std::filesystem::exists(saved));
  }
}

// The name rule on its own: the first free name, and a bound for a rule
// that never frees one.
TEST(PreviewDropName, TheFirstFreeNameCountsFromOne) {
  const struct {
    std::vector<std::string> taken;
    std::string expected;
  } cases[] = {
      {{}, "Ampliform1"},
      {{"Ampliform1"}, "Ampliform2"},
      {{"Ampliform1", "Ampliform2", "Ampliform3"}, "Ampliform4"},
      {{"Ampliform2", "Ampliform3"}, "Ampliform1"},
      {{"Ampliform1", "Ampliform3"}, "Ampliform2"},
  };
  for (const auto& c : cases) {
    const std::string name = preview::FirstFreeName("Ampliform", [&](const std::string& n) {
      return std::find(c.taken.begin(), c.taken.end(), n) != c.taken.end();
    });
    EXPECT_EQ(name, c.expected);
  }
  EXPECT_THROW((void)preview::FirstFreeName("Ampliform", [](const std::string&) { return true; }),
               preview::UsageError);
}

}  // namespace
}  // namespace ampliform::testing_support
