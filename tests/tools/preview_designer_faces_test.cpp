// The fit check against what a designer stored: form files as a designer
// writes them, in Tahoma 8, MS Sans Serif 8 and Segoe UI 9 at 96, 120, 144
// and 192 dpi, each with 24 self-sizing labels (a label sizes itself unless
// the file says AutoSize = False, so the designer stores the width the face
// gave the caption). The stored widths are Wine's, measured with the faces
// the Wine stage installs (GetTextExtentPoint32W, ampliform-face-probe), so
// the simulated desktop's text model must come to the same: its width
// within 5 % (or 2 px) of the stored one, and the caption fitting its
// stored box (with 1 px to spare), for at least 85 % of the labels. A form
// file that names no font has the class library's, Tahoma 8
// (TFont::kDefaultName).
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;

constexpr double kRatio = 0.85;
constexpr double kWidthTolerance = 0.05;
constexpr int kPixelTolerance = 2;
constexpr std::size_t kLabelsPerForm = 24;

std::string FormPath(const std::string& name) {
  return std::string(AMPLIFORM_TOOLS_TEST_DATA) + "/designer_faces/" + name + ".dfm";
}

// The Width each label has in the file, by name, as the designer stored it.
std::map<std::string, int> StoredWidths(const std::string& text) {
  std::map<std::string, int> widths;
  std::istringstream in(text);
  std::string line;
  std::string current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto object = line.find("object ");
    if (object != std::string::npos && line.find(": TLabel") != std::string::npos) {
      current = line.substr(object + 7, line.find(':') - object - 7);
    } else if (!current.empty() && line.find("Width = ") != std::string::npos) {
      widths[current] = std::stoi(line.substr(line.find('=') + 1));
      current.clear();
    }
  }
  return widths;
}

struct Agreement {
  std::size_t labels = 0;
  std::size_t close = 0;    // within 5 % or 2 px of the stored width
  std::size_t inBox = 0;    // at most the stored width + 1 px
  std::size_t fitting = 0;  // the tool's own verdict
  std::vector<int> textWidths;
};

// On the simulated desktop at the form's resolution; on real windows
// (onReal) at the screen's, which the caller has made sure is the form's.
Agreement Check(const std::string& name, int dpi, bool onReal = false) {
  const std::string path = FormPath(name);
  const std::map<std::string, int> stored = StoredWidths(ReadText(path));
  std::vector<std::string> args{path, "--json"};
  if (onReal) {
    args.insert(args.end(), {"--backend", "real"});
  } else {
    args.insert(args.end(), {"--dpi", std::to_string(dpi)});
  }
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.status, preview::kExitOk) << name << ": " << run.err;
  Agreement a;
  if (run.status != preview::kExitOk) return a;
  const json doc = json::parse(run.out);
  for (const json& control : doc["states"].back()["controls"]) {
    const auto it = stored.find(control["name"].get<std::string>());
    if (it == stored.end()) continue;
    const int model = control["textWidth"].get<int>();
    const int width = it->second;
    ++a.labels;
    a.textWidths.push_back(model);
    const double allowed = std::max<double>(kPixelTolerance, kWidthTolerance * width);
    if (std::abs(model - width) <= allowed) ++a.close;
    if (model <= width + 1) ++a.inBox;
    if (control["fits"] == true) ++a.fitting;
  }
  return a;
}

struct FormCase {
  const char* name;
  int dpi;
};

constexpr FormCase kForms[] = {
    {"tahoma8_96", 96},          {"tahoma8_120", 120},        {"tahoma8_144", 144},
    {"tahoma8_192", 192},        {"ms_sans_serif8_96", 96},   {"ms_sans_serif8_120", 120},
    {"ms_sans_serif8_144", 144}, {"ms_sans_serif8_192", 192}, {"segoe_ui9_96", 96},
    {"segoe_ui9_120", 120},      {"segoe_ui9_144", 144},      {"segoe_ui9_192", 192},
    {"no_font_96", 96},
};

void ExpectAgreement(const FormCase& c, const Agreement& a, const char* backend) {
  const std::string where = std::string(c.name) + " on " + backend;
  ASSERT_EQ(a.labels, kLabelsPerForm) << where;
  const auto needed = static_cast<std::size_t>(std::ceil(kRatio * static_cast<double>(a.labels)));
  EXPECT_GE(a.close, needed) << where << ": labels whose measured width is the stored one's";
  EXPECT_GE(a.inBox, needed) << where << ": labels whose caption fits its stored box";
  EXPECT_GE(a.fitting, needed) << where << ": labels the fit check passes";
}

TEST(PreviewDesignerFaces, TheModelMeasuresTheLabelsAsTheDesignerStoredThem) {
  for (const FormCase& c : kForms)
    ExpectAgreement(c, Check(c.name, c.dpi), "the simulated desktop");
}

// No font in the file: the class library's default, Tahoma 8, measures the
// labels exactly as a Tahoma 8 form does.
TEST(PreviewDesignerFaces, AFormWithoutAFontHasTahomaEight) {
  const Agreement none = Check("no_font_96", 96);
  const Agreement tahoma = Check("tahoma8_96", 96);
  EXPECT_EQ(none.textWidths, tahoma.textWidths);
  const ToolRun run = RunTool({FormPath("no_font_96"), "--dpi", "96", "--json"});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  const json doc = json::parse(run.out);
  const json& first = doc["states"].back()["controls"][0];
  EXPECT_EQ(first["fontSize"], 8);
  EXPECT_EQ(first["fontHeight"], 11);
}

#if defined(_WIN32)
bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// On real windows the system measures: under Wine, with the faces the
// stored widths were measured with, the same agreement.
TEST(PreviewDesignerFaces, RealWindowsMeasureTheLabelsAsTheDesignerStoredThem) {
  if (!UnderWine()) GTEST_SKIP() << "the stored widths are Wine's faces', not Windows' own";
  // The screen's resolution, as the system reports it.
  const HDC screen = ::GetDC(nullptr);
  const int screenDpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  int checked = 0;
  for (const FormCase& c : kForms) {
    // The bitmap face's strikes follow the screen's resolution.
    if (c.dpi != screenDpi) continue;
    ExpectAgreement(c, Check(c.name, c.dpi, true), "real windows");
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no form designed at the screen's " << screenDpi << " dpi";
}
#endif

}  // namespace
}  // namespace ampliform::testing_support
