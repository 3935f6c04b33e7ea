// Controls of classes nobody has here: a dialog's controls of window classes
// its program registers itself, stood in for by labelled boxes on both
// backends (or refused with --strict), and a form file's classes the library
// lacks, drawn the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "mini_xml.h"
#include "preview_stand_in_classes.h"
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

// Two dialogs of three classes no program here registers: an order dialog
// (a grid with a caption, named twice, and a gauge beside a system button)
// and a notes page, a child dialog made in a host window.
constexpr const char* kScript =
    "#define IDD_ORDERS 201\n"
    "#define IDD_NOTES_PAGE 202\n"
    "#define IDC_LINES 1001\n"
    "#define IDC_TOTAL 1002\n"
    "#define IDC_HISTORY 1003\n"
    "#define IDC_NOTES 1004\n"
    "IDD_ORDERS DIALOGEX 0, 0, 200, 110\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME\n"
    "CAPTION \"Orders\"\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "  CONTROL \"Order lines\", IDC_LINES, \"AppGridView\", WS_CHILD | WS_VISIBLE | WS_BORDER, "
    "7, 7, 186, 50\n"
    "  CONTROL \"\", IDC_TOTAL, \"AppGauge\", WS_CHILD | WS_VISIBLE, 7, 62, 120, 12\n"
    "  CONTROL \"\", IDC_HISTORY, \"appgridview\", WS_CHILD | WS_VISIBLE, 7, 78, 120, 12\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 143, 89, 50, 14\n"
    "END\n"
    "IDD_NOTES_PAGE DIALOGEX 0, 0, 180, 90\n"
    "STYLE DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION\n"
    "CAPTION \"Notes\"\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "  LTEXT \"Notes:\", IDC_STATIC, 7, 7, 60, 8\n"
    "  CONTROL \"\", IDC_NOTES, \"AppRichNotes\", WS_CHILD | WS_VISIBLE, 7, 18, 166, 64\n"
    "END\n";

// The backends a test runs on: the simulated desktop, and real windows
// where the build has them (under Wine, or on Windows).
std::vector<std::vector<std::string>> Backends() {
  std::vector<std::vector<std::string>> backends = {{"--backend", "sim"}};
  if (os::HasRealBackend()) backends.push_back({"--backend", "real"});
  return backends;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PreviewStandIns : public ::testing::Test {
 protected:
  void SetUp() override { WriteText(script_, kScript); }

  [[nodiscard]] ToolRun Tool(std::vector<std::string> args) const {
    args.insert(args.begin(), script_);
    return RunTool(args);
  }

  ScratchDir dir_;
  const std::string script_ = dir_.File("orders.rc");
};

// Each stand-in is known by the class the script names, keeps its caption
// and font, is scaled like any other child and is not judged by the fit
// check; the system's button beside them is what it always is. Real windows
// place them as the simulated desktop does once both have the same client.
TEST_F(PreviewStandIns, UnknownClassesAreStoodInForAndScaledOnBothBackends) {
  std::vector<json> runs;
  for (const std::vector<std::string>& backend : Backends()) {
    SCOPED_TRACE(backend.back());
    std::vector<std::string> args = backend;
    args.insert(args.end(), {"--dialog", "IDD_ORDERS", "--show", "--client", "640x330", "--json"});
    const ToolRun run = Tool(args);
    ASSERT_EQ(run.status, preview::kExitOk) << run.err;
    const json report = json::parse(run.out);
    const json& states = report.at("states");
    ASSERT_EQ(states.size(), 3u);
    const json& designed = states[1];
    const json& scaled = states[2];
    const struct {
      const char* name;
      const char* className;
      const char* text;
    } standIns[] = {{"IDC_LINES", "AppGridView", "Order lines"},
                    {"IDC_TOTAL", "AppGauge", ""},
                    // Known by the class as registered, as the system names it.
                    {"IDC_HISTORY", "AppGridView", ""}};
    const double factor = 640.0 / designed.at("form").at("clientWidth").get<double>();
    for (const auto& expected : standIns) {
      SCOPED_TRACE(expected.name);
      const json before = ControlNamed(designed, expected.name);
      const json after = ControlNamed(scaled, expected.name);
      ASSERT_FALSE(before.is_null());
      EXPECT_EQ(before.at("class"), std::string(expected.className));
      EXPECT_EQ(before.at("standIn"), true);
      EXPECT_EQ(before.at("text"), std::string(expected.text));
      EXPECT_TRUE(before.at("fits").is_null());
      EXPECT_TRUE(after.at("fits").is_null());
      EXPECT_GT(before.at("width").get<int>(), 0);
      EXPECT_NEAR(after.at("width").get<double>(), before.at("width").get<double>() * factor, 2.0);
      // The font the dialog gave it is kept, and the attachment grows it.
      ASSERT_TRUE(before.at("fontSize").is_number());
      EXPECT_GT(after.at("fontSize").get<int>(), before.at("fontSize").get<int>());
    }
    const json ok = ControlNamed(designed, "IDOK");
    EXPECT_EQ(ok.at("class"), "Button");
    EXPECT_FALSE(ok.contains("standIn"));
    EXPECT_EQ(ok.at("fits"), true);
    EXPECT_EQ(report.at("notes"),
              json::array({script_ +
                           ": dialog IDD_ORDERS: window classes AppGridView, AppGauge registered "
                           "by no program, previewed as labelled boxes"}));
    runs.push_back(scaled);
  }
  if (runs.size() < 2) return;
  const json& sim = runs[0];
  const json& real = runs[1];
  ASSERT_EQ(real.at("controls").size(), sim.at("controls").size());
  for (const json& s : sim.at("controls")) {
    SCOPED_TRACE(s.at("name").get<std::string>());
    const json r = ControlNamed(real, s.at("name"));
    ASSERT_FALSE(r.is_null());
    EXPECT_EQ(r.at("class"), s.at("class"));
    EXPECT_EQ(r.value("standIn", false), s.value("standIn", false));
    EXPECT_NEAR(r.at("left").get<double>(), s.at("left").get<double>(), 2.0);
    EXPECT_NEAR(r.at("top").get<double>(), s.at("top").get<double>(), 2.0);
    EXPECT_NEAR(r.at("width").get<double>(), s.at("width").get<double>(), 2.0);
    EXPECT_NEAR(r.at("height").get<double>(), s.at("height").get<double>(), 2.0);
  }
}

// A child dialog of an unknown class's control is made in its host too: the
// stand-in lies in the page and grows with the host's client.
TEST_F(PreviewStandIns, APageWithAStandInIsMadeInItsHost) {
  for (const std::vector<std::string>& backend : Backends()) {
    SCOPED_TRACE(backend.back());
    std::vector<std::string> args = backend;
    args.insert(args.end(),
                {"--dialog", "IDD_NOTES_PAGE", "--show", "--client", "540x300", "--json"});
    const json states = States(Tool(args));
    ASSERT_EQ(states.size(), 3u);
    const json before = ControlNamed(states[1], "IDC_NOTES", "IDD_NOTES_PAGE");
    const json after = ControlNamed(states[2], "IDC_NOTES", "IDD_NOTES_PAGE");
    ASSERT_FALSE(before.is_null());
    EXPECT_EQ(before.at("class"), "AppRichNotes");
    EXPECT_EQ(before.at("standIn"), true);
    EXPECT_GT(after.at("width").get<int>(), before.at("width").get<int>());
    EXPECT_GT(after.at("height").get<int>(), before.at("height").get<int>());
    EXPECT_EQ(ControlNamed(states[1], "IDD_NOTES_PAGE").at("class"), "#32770");
  }
}

// --strict refuses the dialog at its first unknown class, on both backends,
// and writes nothing else.
TEST_F(PreviewStandIns, StrictRefusesTheFirstUnknownClass) {
  const struct {
    const char* dialog;
    const char* unknown;
  } cases[] = {{"IDD_ORDERS", "AppGridView"}, {"IDD_NOTES_PAGE", "AppRichNotes"}};
  for (const std::vector<std::string>& backend : Backends()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(backend.back() + " " + c.dialog);
      std::vector<std::string> args = backend;
      args.insert(args.end(), {"--dialog", c.dialog, "--strict", "--json"});
      const ToolRun run = Tool(args);
      EXPECT_EQ(run.status, preview::kExitError);
      EXPECT_EQ(run.err, script_ + ": --dialog " + c.dialog + " --strict: the control class " +
                             c.unknown +
                             " is registered by no program (without --strict it is previewed "
                             "as a labelled box)\n");
      EXPECT_TRUE(run.out.empty());
    }
  }
}

// --notes writes the note as one line on standard error, besides the table.
TEST_F(PreviewStandIns, NotesNameTheClassesStoodIn) {
  const ToolRun run = Tool({"--dialog", "IDD_NOTES_PAGE", "--notes"});
  EXPECT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(run.err, script_ +
                         ": dialog IDD_NOTES_PAGE: window class AppRichNotes registered by no "
                         "program, previewed as labelled boxes\n");
  EXPECT_NE(run.out.find("AppRichNotes"), std::string::npos) << run.out;
}

std::string GoldenPath() {
  return std::string(AMPLIFORM_TOOLS_TEST_DATA) + "/stand_ins/orders.svg";
}

// The labelled boxes in the picture: each stand-in a group of its own that
// names its class (and its caption where it has one). With
// AMPLIFORM_UPDATE_GOLDEN=1 the golden file is written anew.
TEST_F(PreviewStandIns, ThePictureDrawsLabelledBoxes) {
  const std::string svgPath = dir_.File("orders.svg");
  const ToolRun run = Tool({"--dialog", "IDD_ORDERS", "--svg", svgPath});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  const std::string svg = ReadFile(svgPath);
  if (std::getenv("AMPLIFORM_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(std::filesystem::path(GoldenPath()).parent_path());
    std::ofstream(GoldenPath(), std::ios::binary) << svg;
  }
  EXPECT_EQ(svg, ReadFile(GoldenPath())) << "differs from " << GoldenPath();

  const testing_xml::Document doc = testing_xml::Parse(svg);
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  std::vector<const testing_xml::Element*> groups;
  doc.root->Collect("g", groups);
  std::vector<std::string> classes;
  std::vector<std::string> captions;
  for (const testing_xml::Element* g : groups) {
    const auto role = g->attributes.find("class");
    if (role == g->attributes.end() || role->second != "control stand-in") continue;
    std::vector<const testing_xml::Element*> texts;
    g->Collect("text", texts);
    for (const testing_xml::Element* t : texts) {
      const std::string cssClass = t->attributes.at("class");
      if (cssClass == "class") classes.push_back(t->text);
      if (cssClass == "caption") captions.push_back(t->text);
    }
  }
  EXPECT_EQ(classes, (std::vector<std::string>{"AppGridView", "AppGauge", "AppGridView"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"Order lines"}));
}

// A form file's class the library does not have, read as a windowed
// control, is a stand-in too: reported so and drawn as a labelled box.
TEST_F(PreviewStandIns, AFormFilesUnknownControlIsDrawnAsALabelledBox) {
  const std::string form = dir_.File("main.dfm");
  WriteText(form,
            "object frmMain: TfrmMain\r\n"
            "  ClientHeight = 120\r\n"
            "  ClientWidth = 240\r\n"
            "  object grdLines: TAppGrid\r\n"
            "    Left = 8\r\n"
            "    Top = 8\r\n"
            "    Width = 200\r\n"
            "    Height = 60\r\n"
            "    Caption = 'Lines'\r\n"
            "  end\r\n"
            "  object btnOK: TButton\r\n"
            "    Left = 8\r\n"
            "    Top = 80\r\n"
            "    Width = 75\r\n"
            "    Height = 25\r\n"
            "    Caption = 'OK'\r\n"
            "  end\r\n"
            "end\r\n");
  const json states = States(RunTool({form, "--json"}));
  ASSERT_EQ(states.size(), 1u);
  const json grid = ControlNamed(states[0], "grdLines");
  EXPECT_EQ(grid.at("class"), "TAppGrid");
  EXPECT_EQ(grid.at("standIn"), true);
  EXPECT_TRUE(grid.at("fits").is_null());
  EXPECT_FALSE(ControlNamed(states[0], "btnOK").contains("standIn"));

  const std::string svgPath = dir_.File("main.svg");
  ASSERT_EQ(RunTool({form, "--svg", svgPath}).status, preview::kExitOk);
  const std::string svg = ReadFile(svgPath);
  EXPECT_NE(svg.find("class=\"control stand-in\""), std::string::npos);
  EXPECT_NE(svg.find(">TAppGrid</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Lines</text>"), std::string::npos);
}

// --- The stand-in classes themselves ----------------------------------------

struct UnknownCase {
  std::vector<std::string> classes;  // as the controls name them
  std::vector<std::string> unknown;
};

TEST(StandInClasses, UnknownClassesAreListedOnceInTheOrderNamed) {
  const auto known = [](const std::string& name) { return name == "Button" || name == "Edit"; };
  const UnknownCase cases[] = {
      {{}, {}},
      {{"Button", "Edit"}, {}},
      {{"AppGrid", "Button", "appgrid", "APPGRID"}, {"AppGrid"}},
      {{"Edit", "Gauge", "AppGrid", "Gauge"}, {"Gauge", "AppGrid"}},
      {{"", "AppGrid"}, {"AppGrid"}},
  };
  for (const UnknownCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.classes));
    vcl::TDialogTemplate dialog;
    for (const std::string& name : c.classes) {
      vcl::TDialogItem item;
      item.windowClass = name;
      dialog.items.push_back(item);
    }
    EXPECT_EQ(preview::UnknownClasses(dialog, known), c.unknown);
  }
}

// The backends in-process: the simulated desktop, and real windows where
// the build has them.
std::vector<std::unique_ptr<os::Backend>> BackendObjects() {
  std::vector<std::unique_ptr<os::Backend>> backends;
  backends.push_back(std::make_unique<os::sim::Desktop>());
  if (os::HasRealBackend()) backends.push_back(os::MakeRealBackend());
  return backends;
}

// A stand-in window keeps the size and the font it is given, is known for
// one, and its class is gone with the object that registered it.
TEST(StandInClasses, WindowsKeepTheirSizeAndFontAndTheClassesGoWithTheirOwner) {
  for (const std::unique_ptr<os::Backend>& backend : BackendObjects()) {
    SCOPED_TRACE(backend->Name());
    const os::ScopedBackend installed(*backend);
    const std::string name = "AmpliformTestStandIn";
    ASSERT_FALSE(preview::ClassIsRegistered(name));
    EXPECT_TRUE(preview::ClassIsRegistered("Button"));
    {
      const preview::StandInClasses classes({name});
      ASSERT_TRUE(preview::ClassIsRegistered(name));
      const os::WString wide = os::Utf8ToWide(name);
      const os::WString caption = os::Utf8ToWide("Label");
      const HWND window =
          os::CreateWindowExW(0, wide.c_str(), caption.c_str(), WS_POPUP, 10, 10, 5, 3, nullptr,
                              nullptr, os::GetModuleHandleW(nullptr), nullptr);
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(preview::IsStandInWindow(window));
      RECT box{};
      os::GetWindowRect(window, &box);
      EXPECT_EQ(box.right - box.left, 5);
      EXPECT_EQ(box.bottom - box.top, 3);
      LOGFONTW logFont{};
      logFont.lfHeight = -17;
      const HFONT font = os::CreateFontIndirectW(&logFont);
      ASSERT_NE(font, nullptr);
      os::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      EXPECT_EQ(reinterpret_cast<HFONT>(os::SendMessageW(window, WM_GETFONT, 0, 0)), font);
      os::DestroyWindow(window);
      os::DeleteObject(font);
    }
    EXPECT_FALSE(preview::ClassIsRegistered(name));
  }
}

TEST(StandInClasses, AClassTheSystemRefusesIsAnErrorAndUndoesTheOthers) {
  for (const std::unique_ptr<os::Backend>& backend : BackendObjects()) {
    SCOPED_TRACE(backend->Name());
    const os::ScopedBackend installed(*backend);
    // The second name is taken already (by the first).
    EXPECT_THROW(preview::StandInClasses({"AmpliformTestFirst", "AmpliformTestFirst"}),
                 std::runtime_error);
    EXPECT_FALSE(preview::ClassIsRegistered("AmpliformTestFirst"));
  }
}

}  // namespace
}  // namespace ampliform::testing_support
