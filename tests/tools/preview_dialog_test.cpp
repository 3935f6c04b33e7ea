// The preview tool on a dialog of a resource script: the dialog demo's
// script, its dialog made by the dialog manager, attached, and run through
// the same steps and outputs as a form file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/os/os.h>
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

const std::string kScript = "dialog_demo/dialog_demo.rc";

TEST(PreviewDialog, ADialogRunsAttachedThroughTheSteps) {
  const json states = States(RunTool(
      {Example(kScript), "--dialog", "IDD_CUSTOMER", "--show", "--client", "910x586", "--json"}));
  ASSERT_EQ(states.size(), 3u);
  // Named by the names the script's header gives their IDs (IDC_STATIC, which
  // several share, by the attachment's rule), known by their window class.
  const json name = ControlNamed(states[0], "IDC_NAME");
  ASSERT_FALSE(name.is_null());
  EXPECT_EQ(name.at("class"), "Edit");
  EXPECT_EQ(ControlNamed(states[0], "IDOK").at("class"), "Button");
  EXPECT_FALSE(ControlNamed(states[0], "Static#1").is_null());
  // The client doubled from the design's: the boxes and fonts follow.
  const json designed = ControlNamed(states[1], "IDC_NAME");
  const json doubled = ControlNamed(states[2], "IDC_NAME");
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

// --max-form-size bounds the script and the headers it includes together.
TEST(PreviewDialog, TheFormSizeLimitBoundsTheScriptWithItsHeaders) {
  const std::string script = Example(kScript);
  const std::string scriptBytes = std::to_string(std::filesystem::file_size(script));
  const std::uintmax_t both = std::filesystem::file_size(script) +
                              std::filesystem::file_size(Example("dialog_demo/resource.h"));
  const ToolRun small = RunTool({script, "--dialog", "IDD_CUSTOMER", "--max-form-size", "1K"});
  EXPECT_EQ(small.status, preview::kExitError);
  EXPECT_EQ(small.err,
            script + ": larger than the limit of 1024 bytes (" + scriptBytes + " bytes)\n");

  const std::string justShort = std::to_string(both - 1);
  const ToolRun header =
      RunTool({script, "--dialog", "IDD_CUSTOMER", "--max-form-size", justShort});
  EXPECT_EQ(header.status, preview::kExitError);
  EXPECT_EQ(header.err.rfind(script + ":5:1: Including \"resource.h\"", 0), 0u) << header.err;
  EXPECT_NE(header.err.find("goes past the limit of " + justShort + " bytes"), std::string::npos)
      << header.err;

  const ToolRun enough =
      RunTool({script, "--dialog", "IDD_CUSTOMER", "--max-form-size", std::to_string(both)});
  EXPECT_EQ(enough.status, preview::kExitOk) << enough.err;
}

// A control of a window class no program registered is stood in for; with
// --strict the dialog is refused, an error that names the class.
TEST(PreviewDialog, ADialogOfAnUnregisteredClassIsStoodInForOrRefusedWithStrict) {
  const ScratchDir dir;
  const std::string script = dir.File("unknown_class.rc");
  WriteText(script,
            "1 DIALOGEX 0, 0, 100, 60\n"
            "FONT 8, \"MS Shell Dlg\"\n"
            "BEGIN\n"
            "  CONTROL \"\", 10, \"NoSuchWindowClass\", WS_CHILD, 5, 5, 50, 14\n"
            "END\n");
  const ToolRun run = RunTool({script, "--dialog", "1", "--strict", "--json"});
  EXPECT_EQ(run.status, preview::kExitError);
  EXPECT_EQ(run.err, script +
                         ": --dialog 1 --strict: the control class NoSuchWindowClass is "
                         "registered by no program (without --strict it is previewed as a "
                         "labelled box)\n");
  EXPECT_TRUE(run.out.empty());
  const json states = States(RunTool({script, "--dialog", "1", "--json"}));
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(ControlNamed(states[0], "#10").at("class"), "NoSuchWindowClass");
}

// The same dialog on real windows (under Wine, or on Windows) and on the
// simulated desktop, through the same steps. The two convert dialog units
// with different base units (the substitute font is wider), so the design
// layouts differ by the ratio of the horizontal base units; once both are
// given the same client area, every control's box is the same within the
// rounding of the two conversions (2 px at most), and so is every font.
TEST(PreviewDialog, RealWindowsGiveTheSimulatedLayoutOnceBothHaveTheSameClient) {
  if (!os::HasRealBackend()) GTEST_SKIP() << "this build has no real windows";
  const std::vector<std::string> args = {Example(kScript), "--dialog", "IDD_CUSTOMER", "--show",
                                         "--client",       "910x586",  "--json"};
  std::vector<std::string> realArgs = args;
  realArgs.insert(realArgs.begin() + 1, {"--backend", "real"});
  const json sim = States(RunTool(args));
  const json real = States(RunTool(realArgs));
  ASSERT_EQ(sim.size(), 3u);
  ASSERT_EQ(real.size(), sim.size());

  const double simDesign = sim[1].at("form").at("clientWidth").get<double>();
  const double realDesign = real[1].at("form").at("clientWidth").get<double>();
  EXPECT_EQ(real[1].at("form").at("clientHeight"), sim[1].at("form").at("clientHeight"));
  EXPECT_EQ(real[2].at("form").at("clientWidth"), 910);
  ASSERT_EQ(real[2].at("controls").size(), sim[2].at("controls").size());
  for (const json& s : sim[2].at("controls")) {
    const std::string name = s.at("name");
    SCOPED_TRACE(name);
    const json r = ControlNamed(real[2], name);
    ASSERT_FALSE(r.is_null());
    EXPECT_EQ(r.at("class"), s.at("class"));
    // At the design size the horizontal boxes differ by the base units.
    const json simAtDesign = ControlNamed(sim[1], name);
    const json realAtDesign = ControlNamed(real[1], name);
    EXPECT_NEAR(realAtDesign.at("left").get<double>(),
                simAtDesign.at("left").get<double>() * realDesign / simDesign, 2.0);
    EXPECT_EQ(realAtDesign.at("top"), simAtDesign.at("top"));
    // At the same client, the same layout.
    EXPECT_NEAR(r.at("left").get<double>(), s.at("left").get<double>(), 2.0);
    EXPECT_NEAR(r.at("top").get<double>(), s.at("top").get<double>(), 2.0);
    EXPECT_NEAR(r.at("width").get<double>(), s.at("width").get<double>(), 2.0);
    EXPECT_EQ(r.at("height"), s.at("height"));
    EXPECT_EQ(r.at("fontSize"), s.at("fontSize"));
  }
}

// The backends a dialog test runs on: the simulated desktop, and real
// windows where the build has them (under Wine, or on Windows).
std::vector<std::vector<std::string>> BackendArgs() {
  std::vector<std::vector<std::string>> backends = {{"--backend", "sim"}};
  if (os::HasRealBackend()) backends.push_back({"--backend", "real"});
  return backends;
}

// Deleting a control of a dialog destroys its child window: the control
// stays gone through the resizes that follow (the attachment looks for new
// child windows at each), and every other control keeps the layout it has
// in the same run without the deletion.
TEST(PreviewDialog, ADeletedControlStaysGoneThroughTheResizesThatFollow) {
  const std::vector<std::string> before = {"--dialog", "IDD_CUSTOMER", "--show"};
  const std::vector<std::string> after = {"--client", "910x586",      "--outer",
                                          "700x500",  "--dpi-change", "144",
                                          "--client", "400x300",      "--json"};
  for (const std::vector<std::string>& backend : BackendArgs()) {
    SCOPED_TRACE(backend.back());
    const auto run = [&](const std::vector<std::string>& deleted) {
      std::vector<std::string> args = {Example(kScript)};
      args.insert(args.end(), backend.begin(), backend.end());
      args.insert(args.end(), before.begin(), before.end());
      for (const std::string& name : deleted) args.insert(args.end(), {"--delete-control", name});
      args.insert(args.end(), after.begin(), after.end());
      return States(RunTool(args));
    };
    const json kept = run({});
    // An edit box, and a group box whose check boxes are its siblings.
    const std::vector<std::string> names = {"IDC_NAME", "Button#1"};
    const json deleted = run(names);
    ASSERT_EQ(kept.size(), 6u);
    ASSERT_EQ(deleted.size(), kept.size() + names.size());
    for (const std::string& name : names) ASSERT_FALSE(ControlNamed(kept[0], name).is_null());
    for (std::size_t step = 0; step < deleted.size(); ++step) {
      SCOPED_TRACE(deleted[step].at("step").get<std::string>());
      // Load and show come first, the deletions next, the resizes after.
      const std::size_t gone = step < 2 ? 0 : std::min(step - 1, names.size());
      EXPECT_EQ(deleted[step].at("controls").size(), kept[0].at("controls").size() - gone);
      for (std::size_t i = 0; i < gone; ++i) {
        EXPECT_TRUE(ControlNamed(deleted[step], names[i]).is_null()) << names[i] << " is back";
      }
      if (step < 2 + names.size() && step >= 2) continue;
      const json& same = kept[step < 2 ? step : step - names.size()];
      EXPECT_EQ(deleted[step].at("form").at("clientWidth"), same.at("form").at("clientWidth"));
      for (const json& c : deleted[step].at("controls")) {
        SCOPED_TRACE(c.at("name").get<std::string>());
        const json other = ControlNamed(same, c.at("name"));
        ASSERT_FALSE(other.is_null());
        EXPECT_EQ(Bounds(c), Bounds(other));
        EXPECT_EQ(c.at("fontSize"), other.at("fontSize"));
      }
    }
  }
}

// The form file a developer would write for the dialog as the simulated
// desktop made it: a sizeable form of the same client, the same font, and a
// control of the class library per child window at the same box, each with
// the dialog font of its own (as every child of a dialog has), designed
// at 96 dpi as the dialog was.
std::string EquivalentFormFile(const json& loaded) {
  std::ostringstream text;
  const json& form = loaded.at("form");
  text << "object Equivalent: TForm\n  BorderStyle = bsSizeable\n  ClientWidth = "
       << form.at("clientWidth") << "\n  ClientHeight = " << form.at("clientHeight")
       << "\n  Font.Name = 'MS Shell Dlg'\n  Font.Size = 8\n"
       << "  object Ampliform1: TAmpliform\n    DesignFrmW = " << form.at("clientWidth")
       << "\n    DesignFrmH = " << form.at("clientHeight")
       << "\n    DesignDpiW = 96\n    DesignDpiH = 96\n  end\n";
  int index = 0;
  for (const json& c : loaded.at("controls")) {
    const std::string windowClass = c.at("class");
    const char* kind = windowClass == "Static"   ? "TLabel"
                       : windowClass == "Edit"   ? "TEdit"
                       : windowClass == "Button" ? "TButton"
                                                 : "TPanel";
    text << "  object C" << ++index << ": " << kind << "\n    Left = " << c.at("left")
         << "\n    Top = " << c.at("top") << "\n    Width = " << c.at("width")
         << "\n    Height = " << c.at("height")
         << "\n    ParentFont = False\n    Font.Name = 'MS Shell Dlg'\n    Font.Size = "
         << c.at("fontSize") << "\n  end\n";
  }
  text << "end\n";
  return text.str();
}

// A dialog and the equivalent form file go through the same steps (the
// first show, two client sizes, the user's drag, a change of resolution)
// and come out with the same boxes and fonts after every step: the
// attachment adds nothing of its own to the component's arithmetic.
TEST(PreviewDialog, ADialogAndTheEquivalentFormFileKeepTheSameLayout) {
  const std::vector<std::string> steps = {"--show",  "--client", "910x586", "--client",
                                          "300x200", "--drag",   "700x500", "--dpi-change",
                                          "144",     "--json"};
  std::vector<std::string> dialogArgs = {Example(kScript), "--dialog", "IDD_CUSTOMER"};
  dialogArgs.insert(dialogArgs.end(), steps.begin(), steps.end());
  const json dialog = States(RunTool(dialogArgs));
  ASSERT_EQ(dialog.size(), 6u);

  const ScratchDir dir;
  const std::string formPath = dir.File("equivalent.dfm");
  WriteText(formPath, EquivalentFormFile(dialog[0]));
  std::vector<std::string> formArgs = {formPath};
  formArgs.insert(formArgs.end(), steps.begin(), steps.end());
  const json form = States(RunTool(formArgs));
  ASSERT_EQ(form.size(), dialog.size());

  // The dialog's drop-down combo box is as tall as its font makes it (its
  // closed field), where the form's panel takes the scaled height: the two
  // agree on everything else, and the combo box's height changes with its
  // font only.
  std::map<int, json> comboHeightForFont;
  for (std::size_t step = 0; step < dialog.size(); ++step) {
    SCOPED_TRACE(dialog[step].at("step").get<std::string>());
    EXPECT_EQ(form[step].at("form").at("clientWidth"), dialog[step].at("form").at("clientWidth"));
    EXPECT_EQ(form[step].at("form").at("clientHeight"), dialog[step].at("form").at("clientHeight"));
    const json& controls = dialog[step].at("controls");
    for (std::size_t i = 0; i < controls.size(); ++i) {
      SCOPED_TRACE(controls[i].at("name").get<std::string>());
      const json other = ControlNamed(form[step], "C" + std::to_string(i + 1));
      ASSERT_FALSE(other.is_null());
      if (controls[i].at("class") == "ComboBox") {
        for (const char* key : {"left", "top", "width"}) {
          EXPECT_EQ(other.at(key), controls[i].at(key)) << key;
        }
        const auto seen =
            comboHeightForFont
                .emplace(controls[i].at("fontSize").get<int>(), controls[i].at("height"))
                .first;
        EXPECT_EQ(controls[i].at("height"), seen->second) << "the same font, the same height";
      } else {
        EXPECT_EQ(Bounds(other), Bounds(controls[i]));
      }
      EXPECT_EQ(other.at("fontSize"), controls[i].at("fontSize"));
    }
  }
}

}  // namespace
}  // namespace ampliform::testing_support
