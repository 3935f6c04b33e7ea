// The preview tool on resource scripts as projects write them: one dialog in
// several languages (picked by the user's locale or --language, listed by
// --list-dialogs), a property page made in a host window, controls named by
// the names the script's header gives their IDs, and exclusions by name or
// identifier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ampliform/os/os.h>
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

constexpr const char* kHeader =
    "#define IDD_CUSTOMER 101\n"
    "#define IDD_ADDRESS_PAGE 102\n"
    "#define IDC_NAME 1001\n"
    "#define IDC_CITY 1002\n"
    "#define IDC_TOWN 1002\n"
    "#define IDC_STREET 1003\n"
    "#define _APS_NEXT_CONTROL_VALUE 1004\n";

// The customer dialog in English (its language at the top level) and in
// German (in its header), and a property page (a child dialog) of no
// language of its own but the top level's French.
constexpr const char* kScript =
    "#include \"ids.h\"\n"
    "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n"
    "IDD_CUSTOMER DIALOGEX 0, 0, 200, 80\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME\n"
    "CAPTION \"Customer\"\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "  LTEXT \"&Name:\", IDC_STATIC, 7, 9, 40, 8\n"
    "  EDITTEXT IDC_NAME, 50, 7, 140, 14\n"
    "  EDITTEXT 1002, 50, 27, 140, 14\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 140, 58, 50, 14\n"
    "END\n"
    "\n"
    "IDD_CUSTOMER DIALOGEX 0, 0, 240, 80\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME\n"
    "CAPTION \"Kunde\"\n"
    "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "  LTEXT \"&Kundenname:\", IDC_STATIC, 7, 9, 60, 8\n"
    "  EDITTEXT IDC_NAME, 70, 7, 160, 14\n"
    "  EDITTEXT IDC_TOWN, 70, 27, 160, 14\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 180, 58, 50, 14\n"
    "END\n"
    "\n"
    "LANGUAGE LANG_FRENCH, SUBLANG_FRENCH\n"
    "IDD_ADDRESS_PAGE DIALOGEX 0, 0, 180, 100\n"
    "STYLE DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION\n"
    "CAPTION \"Adresse\"\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "  GROUPBOX \"Adresse\", IDC_STATIC, 7, 7, 166, 56\n"
    "  EDITTEXT IDC_STREET, 14, 20, 152, 14\n"
    "  EDITTEXT IDC_CITY, 14, 40, 152, 14\n"
    "  PUSHBUTTON \"Aide\", 9, 123, 79, 50, 14\n"
    "END\n";

class PreviewDialogScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(dir_.File("ids.h"), kHeader);
    WriteText(script_, kScript);
  }

  // The states of a --json run of the script with these arguments.
  [[nodiscard]] json Run(std::vector<std::string> args) const {
    args.insert(args.begin(), script_);
    args.emplace_back("--json");
    return States(RunTool(args));
  }

  ScratchDir dir_;
  const std::string script_ = dir_.File("customer.rc");
};

// The backends a test runs on: the simulated desktop, and real windows
// where the build has them (under Wine, or on Windows).
std::vector<std::vector<std::string>> Backends() {
  std::vector<std::vector<std::string>> backends = {{"--backend", "sim"}};
  if (os::HasRealBackend()) backends.push_back({"--backend", "real"});
  return backends;
}

TEST_F(PreviewDialogScripts, ListsEveryDialogInEveryLanguage) {
  const ToolRun run = RunTool({script_, "--list-dialogs"});
  EXPECT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "IDD_CUSTOMER\t0x0409\t200x80\n"
            "IDD_CUSTOMER\t0x0407\t240x80\n"
            "IDD_ADDRESS_PAGE\t0x040C\t180x100\n");
}

struct LanguagePick {
  std::vector<std::string> args;
  const char* label;  // the text of the dialog's first control
};

// --language picks one; otherwise the user's locale decides, then the
// neutral one (there is none), then the first.
TEST_F(PreviewDialogScripts, TheDialogIsTheUsersLanguageOrTheOneAskedFor) {
  const LanguagePick picks[] = {
      {{}, "&Name:"},
      {{"--locale", "DEU"}, "&Kundenname:"},
      {{"--locale", "DES"}, "&Kundenname:"},  // German (Switzerland): of its primary language
      {{"--locale", "ENG"}, "&Name:"},
      {{"--locale", "JPN"}, "&Name:"},  // none of it, no neutral one: the first
      {{"--language", "LANG_GERMAN,SUBLANG_GERMAN"}, "&Kundenname:"},
      {{"--language", "LANG_GERMAN", "--locale", "ENU"}, "&Kundenname:"},
      {{"--language", "0x0409", "--locale", "DEU"}, "&Name:"},
      {{"--language", "9,1"}, "&Name:"},
  };
  for (const LanguagePick& pick : picks) {
    std::vector<std::string> args = {"--dialog", "IDD_CUSTOMER"};
    args.insert(args.end(), pick.args.begin(), pick.args.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    const json states = Run(args);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(ControlNamed(states[0], "IDC_STATIC").at("text"), pick.label);
  }
}

TEST_F(PreviewDialogScripts, ALanguageNotWrittenOrNotKnownIsRefused) {
  const ToolRun missing =
      RunTool({script_, "--dialog", "IDD_CUSTOMER", "--language", "LANG_FRENCH,SUBLANG_FRENCH"});
  EXPECT_EQ(missing.status, preview::kExitError);
  EXPECT_EQ(missing.err, script_ +
                             ":1:1: Dialog IDD_CUSTOMER has no LANGUAGE 0x040C; its languages "
                             "are 0x0409, 0x0407\n");
  EXPECT_TRUE(missing.out.empty());

  const ToolRun unknown = RunTool({script_, "--dialog", "IDD_CUSTOMER", "--language", "KLINGON"});
  EXPECT_EQ(unknown.status, preview::kExitError);
  EXPECT_NE(unknown.err.find("--language: expected a language such as LANG_GERMAN,SUBLANG_GERMAN"),
            std::string::npos)
      << unknown.err;

  const ToolRun alone = RunTool({script_, "--language", "LANG_GERMAN"});
  EXPECT_EQ(alone.status, preview::kExitError);
  EXPECT_EQ(alone.err,
            "ampliform-preview: --language: picks the language of the dialog run (--dialog ID)\n");
  const ToolRun both = RunTool({script_, "--list-dialogs", "--dialog", "IDD_CUSTOMER"});
  EXPECT_EQ(both.status, preview::kExitError);
}

// The controls are named by the names the statements write (IDC_STATIC once
// is a name too, IDOK the standard one), a number by the header's first
// name of its value; a shared ID keeps the class and place.
TEST_F(PreviewDialogScripts, ControlsAreNamedByTheNamesTheScriptGivesTheirIds) {
  const json english = Run({"--dialog", "IDD_CUSTOMER"});
  const json german = Run({"--dialog", "IDD_CUSTOMER", "--language", "LANG_GERMAN"});
  ASSERT_EQ(english.size(), 1u);
  ASSERT_EQ(german.size(), 1u);
  const auto names = [](const json& state) {
    std::vector<std::string> found;
    for (const json& c : state.at("controls")) found.push_back(c.at("name"));
    return found;
  };
  EXPECT_EQ(names(english[0]),
            (std::vector<std::string>{"IDC_STATIC", "IDC_NAME", "IDC_CITY", "IDOK"}));
  EXPECT_EQ(names(german[0]),
            (std::vector<std::string>{"IDC_STATIC", "IDC_NAME", "IDC_TOWN", "IDOK"}))
      << "the name the statement writes, of two of one value";
  const json page = Run({"--dialog", "IDD_ADDRESS_PAGE"});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(names(page[0]), (std::vector<std::string>{"IDD_ADDRESS_PAGE", "IDC_STATIC",
                                                      "IDC_STREET", "IDC_CITY", "#9"}))
      << "a number no header names keeps #ID";
}

// A property page is made in a host window whose client is the page's size,
// on both backends; the page is a frame of the page's controls, and the
// host's client scales it. Real windows and the simulated desktop place the
// controls alike once both have the same client, as for a dialog of its own.
TEST_F(PreviewDialogScripts, APropertyPageIsMadeInAHostOfItsSizeAndScaled) {
  std::vector<json> runs;
  for (const std::vector<std::string>& backend : Backends()) {
    SCOPED_TRACE(backend.back());
    std::vector<std::string> args = backend;
    args.insert(args.end(), {"--dialog", "IDD_ADDRESS_PAGE", "--show", "--client", "540x300"});
    const json states = Run(args);
    ASSERT_EQ(states.size(), 3u);
    const json& designed = states[1];
    const json page = ControlNamed(designed, "IDD_ADDRESS_PAGE");
    ASSERT_FALSE(page.is_null());
    EXPECT_EQ(page.at("class"), "#32770");
    // The page fills the host's client (a pass puts a control at 0 at 1, as
    // it does on every form).
    EXPECT_EQ(Bounds(ControlNamed(states[0], "IDD_ADDRESS_PAGE")),
              (std::vector<int>{0, 0, states[0].at("form").at("clientWidth"),
                                states[0].at("form").at("clientHeight")}));
    EXPECT_EQ(page.at("width"), designed.at("form").at("clientWidth"));
    EXPECT_EQ(page.at("height"), designed.at("form").at("clientHeight"));
    const json street = ControlNamed(designed, "IDC_STREET", "IDD_ADDRESS_PAGE");
    ASSERT_FALSE(street.is_null());
    EXPECT_EQ(street.at("class"), "Edit");
    const json& scaled = states[2];
    EXPECT_EQ(scaled.at("form").at("clientWidth"), 540);
    const double factor = 540.0 / designed.at("form").at("clientWidth").get<double>();
    const json scaledStreet = ControlNamed(scaled, "IDC_STREET", "IDD_ADDRESS_PAGE");
    EXPECT_NEAR(scaledStreet.at("width").get<double>(), street.at("width").get<double>() * factor,
                2.0);
    EXPECT_NEAR(ControlNamed(scaled, "IDD_ADDRESS_PAGE").at("width").get<double>(), 540.0, 2.0);
    EXPECT_GT(scaledStreet.at("fontSize").get<int>(), street.at("fontSize").get<int>());
    runs.push_back(scaled);
  }
  if (runs.size() < 2) return;
  const json& sim = runs[0];
  const json& real = runs[1];
  ASSERT_EQ(real.at("controls").size(), sim.at("controls").size());
  for (const json& s : sim.at("controls")) {
    SCOPED_TRACE(s.at("name").get<std::string>());
    const json r = ControlNamed(real, s.at("name"), s.at("frame"));
    ASSERT_FALSE(r.is_null());
    EXPECT_EQ(r.at("class"), s.at("class"));
    EXPECT_NEAR(r.at("left").get<double>(), s.at("left").get<double>(), 2.0);
    EXPECT_NEAR(r.at("top").get<double>(), s.at("top").get<double>(), 2.0);
    EXPECT_NEAR(r.at("width").get<double>(), s.at("width").get<double>(), 2.0);
    // The fonts follow each backend's own vertical scale, from its design
    // height: the same only where both convert dialog units to the same
    // height (each grows, as checked above).
    if (real.at("scale") == sim.at("scale")) {
      EXPECT_EQ(r.at("fontSize"), s.at("fontSize"));
    }
  }
}

// An exclusion names a control by its name, "#ID" or the bare number alike:
// the three runs are the same, and the control excluded keeps its size
// while the others grow.
TEST_F(PreviewDialogScripts, ExclusionsTakeTheNameTheIdOrTheNumber) {
  for (const std::vector<std::string>& backend : Backends()) {
    SCOPED_TRACE(backend.back());
    std::vector<json> runs;
    for (const char* given : {"IDC_NAME", "#1001", "1001"}) {
      SCOPED_TRACE(given);
      std::vector<std::string> args = backend;
      args.insert(args.end(), {"--dialog", "IDD_CUSTOMER", "--show", "--set",
                               std::string("NoResizeCtl=") + given, "--client", "600x260"});
      const json states = Run(args);
      ASSERT_EQ(states.size(), 4u);
      const json& designed = states[1];
      const json& scaled = states[3];
      EXPECT_EQ(Bounds(ControlNamed(scaled, "IDC_NAME")),
                Bounds(ControlNamed(designed, "IDC_NAME")))
          << "kept";
      EXPECT_GT(ControlNamed(scaled, "IDC_CITY").at("width").get<int>(),
                ControlNamed(designed, "IDC_CITY").at("width").get<int>());
      runs.push_back(scaled);
    }
    if (runs.size() != 3) continue;
    EXPECT_EQ(runs[1].at("controls"), runs[0].at("controls"));
    EXPECT_EQ(runs[2].at("controls"), runs[0].at("controls"));
  }
}

}  // namespace
}  // namespace ampliform::testing_support
