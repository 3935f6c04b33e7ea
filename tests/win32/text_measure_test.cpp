// Text measurement on real windows: what SelectObject, GetTextExtentPoint32W
// and GetTextMetricsW report, and how close the simulated desktop's text
// model (platform/os/sim/sim_text_model.h) comes to it.
//
// The model is held to Wine, the reference: every caption and text of the
// example forms, in every face the model knows, normal and bold, at the
// pixel heights of 8, 9, 10 and 12 points at 96 dpi (11, 12, 13, 16) and at
// 144 dpi (16, 18, 20, 24). A font of a pixel height is asked for by that
// height (lfHeight negative), so both resolutions are measured in one run,
// whatever the screen's resolution; the 144-dpi Wine stage runs the same
// check in a 144-dpi prefix. Width: the model's cx within 10 % of Wine's;
// height: the model's cy within 1 pixel of Wine's cy, which is the font's
// tmHeight = tmAscent + tmDescent (external leading not included). The
// model is fitted to the face Wine draws for all of these faces here
// (DejaVu Sans), so on Windows itself, with the faces themselves, the
// comparison is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/formats/form_text.h>

#include "real_window_fixture.h"
#include "sim/sim_text_model.h"

namespace ampliform::os::win32::testing {
namespace {

using TextMeasureTest = RealWindowTest;

constexpr double kWidthTolerance = 0.10;
constexpr LONG kHeightTolerance = 1;
// The face Wine draws, as the project runs it, for each of the model's faces.
constexpr const wchar_t* kWineFace = L"DejaVu Sans";

LOGFONTW Font(const wchar_t* face, LONG height, LONG weight = FW_NORMAL) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  for (int i = 0; face[i] != 0 && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

// A font made and selected into the screen's context for a scope.
class Selected {
 public:
  Selected(HDC dc, const LOGFONTW& lf) : dc_(dc), font_(os::CreateFontIndirectW(&lf)) {
    previous_ = os::SelectObject(dc_, font_.get());
  }
  ~Selected() { os::SelectObject(dc_, previous_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  [[nodiscard]] HGDIOBJ Previous() const { return previous_; }

 private:
  HDC dc_;
  UniqueFont font_;
  HGDIOBJ previous_ = nullptr;
};

SIZE Measure(HDC dc, const std::wstring& text) {
  SIZE size{-1, -1};
  EXPECT_TRUE(os::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size));
  return size;
}

TEXTMETRICW MetricsOf(HDC dc) {
  TEXTMETRICW tm{};
  EXPECT_TRUE(os::GetTextMetricsW(dc, &tm));
  return tm;
}

TEST_F(TextMeasureTest, SelectObjectReturnsTheFontItReplaces) {
  ScreenDc dc;
  ASSERT_NE(dc.Get(), nullptr);
  const LOGFONTW a = Font(L"Tahoma", -11);
  const LOGFONTW b = Font(L"Arial", -16, FW_BOLD);
  UniqueFont first(os::CreateFontIndirectW(&a));
  UniqueFont second(os::CreateFontIndirectW(&b));
  const HGDIOBJ system = os::GetStockObject(SYSTEM_FONT);
  EXPECT_EQ(os::SelectObject(dc.Get(), first.get()), system) << "a new context has the system font";
  EXPECT_EQ(os::SelectObject(dc.Get(), second.get()), first.get());
  EXPECT_EQ(os::SelectObject(dc.Get(), system), second.get());
}

TEST_F(TextMeasureTest, TheExtentFollowsTheTextTheHeightAndTheWeight) {
  ScreenDc dc;
  SIZE previous{0, 0};
  for (const LONG height : {-11, -13, -16, -24}) {
    SIZE normal{};
    {
      const Selected font(dc.Get(), Font(L"Segoe UI", height));
      const TEXTMETRICW tm = MetricsOf(dc.Get());
      EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << height;
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height) << height << ": the em";
      EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth) << height;
      EXPECT_EQ(tm.tmWeight, FW_NORMAL) << height;

      // An empty text has no width; Wine gives it no height either, which
      // the simulated desktop follows.
      const SIZE empty = Measure(dc.Get(), L"");
      EXPECT_EQ(empty.cx, 0) << height;
      if (RunningUnderWine()) {
        EXPECT_EQ(empty.cy, 0) << height;
      } else {
        EXPECT_TRUE(empty.cy == 0 || empty.cy == tm.tmHeight) << height << ": " << empty.cy;
      }
      EXPECT_LT(Measure(dc.Get(), L"OK").cx, Measure(dc.Get(), L"OK Cancel").cx) << height;
      normal = Measure(dc.Get(), L"Customer record");
      EXPECT_EQ(normal.cy, tm.tmHeight) << height;
      EXPECT_GT(normal.cx, previous.cx) << height;
      EXPECT_GT(normal.cy, previous.cy) << height;
      previous = normal;
    }
    const Selected bold(dc.Get(), Font(L"Segoe UI", height, FW_BOLD));
    EXPECT_GT(Measure(dc.Get(), L"Customer record").cx, normal.cx) << height << ": bold is wider";
    EXPECT_EQ(MetricsOf(dc.Get()).tmWeight, FW_BOLD) << height;
  }
}

TEST_F(TextMeasureTest, InvalidHandlesFail) {
  SIZE size{7, 7};
  TEXTMETRICW tm{};
  const LOGFONTW lf = Font(L"Tahoma", -11);
  UniqueFont font(os::CreateFontIndirectW(&lf));
  EXPECT_EQ(os::SelectObject(nullptr, font.get()), nullptr);
  EXPECT_FALSE(os::GetTextExtentPoint32W(nullptr, L"OK", 2, &size));
  EXPECT_FALSE(os::GetTextMetricsW(nullptr, &tm));

  ScreenDc dc;
  EXPECT_EQ(os::SelectObject(dc.Get(), nullptr), nullptr);
  // The backend refuses null results and a null text up front.
  os::SetLastError(0);
  EXPECT_FALSE(os::GetTextExtentPoint32W(dc.Get(), L"OK", 2, nullptr));
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  os::SetLastError(0);
  EXPECT_FALSE(os::GetTextExtentPoint32W(dc.Get(), nullptr, 2, &size));
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  os::SetLastError(0);
  EXPECT_FALSE(os::GetTextMetricsW(dc.Get(), nullptr));
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// The non-empty Caption and Text strings among properties, wherever they
// stand: in the objects and in their collections' items.
void CollectCaptions(const std::vector<formats::FormProperty>& properties,
                     std::vector<std::wstring>& captions) {
  for (const formats::FormProperty& p : properties) {
    const formats::FormValue& value = p.Value();
    if ((p.Name() == "Caption" || p.Name() == "Text") &&
        value.kind == formats::FormValue::Kind::String && !value.text.empty()) {
      const os::WString wide = os::Utf8ToWide(value.text);
      captions.emplace_back(wide.begin(), wide.end());
    }
    if (value.kind == formats::FormValue::Kind::Collection) {
      for (const formats::CollectionItem& item : value.collection) {
        CollectCaptions(item.properties, captions);
      }
    }
  }
}

void CollectCaptions(const formats::FormObject& object, std::vector<std::wstring>& captions) {
  CollectCaptions(object.properties, captions);
  for (const formats::FormObject& child : object.children) CollectCaptions(child, captions);
}

// Every Caption and Text string of the example forms, as the form files
// spell them (empty ones left out: they measure 0 on either side).
std::vector<std::wstring> ExampleCaptions() {
  const char* const files[] = {"data_entry.dfm", "fixed_dialog.dfm", "frame_exclusions.dfm",
                               "code_form/code_form.dfm"};
  std::vector<std::wstring> captions;
  for (const char* file : files) {
    const std::string path = std::string(AMPLIFORM_EXAMPLES_DIR) + "/" + file;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    CollectCaptions(formats::ParseFormText(text.str(), path).root, captions);
  }
  std::sort(captions.begin(), captions.end());
  captions.erase(std::unique(captions.begin(), captions.end()), captions.end());
  return captions;
}

int PixelHeight(int points, int dpi) {
  return (points * dpi + 36) / 72;  // MulDiv rounding
}

TEST_F(TextMeasureTest, TheModelMeasuresTheExampleCaptionsAsWineDoes) {
  if (!RunningUnderWine()) {
    GTEST_SKIP() << "the text model is fitted to the faces Wine draws, not to Windows' own";
  }
  const std::vector<std::wstring> captions = ExampleCaptions();
  ASSERT_GE(captions.size(), 30u) << "the example forms' captions";
  const wchar_t* const faces[] = {L"Segoe UI",       L"Tahoma", L"MS Sans Serif", L"MS Shell Dlg",
                                  L"MS Shell Dlg 2", L"Arial",  L"No Such Face"};
  ScreenDc dc;
  std::string table = "face, dpi: worst and mean width deviation, worst height difference\n";
  for (const wchar_t* face : faces) {
    for (const int dpi : {96, 144}) {
      double worst = 0;
      double sum = 0;
      int count = 0;
      LONG worstHeight = 0;
      for (const int points : {8, 9, 10, 12}) {
        const LONG height = -PixelHeight(points, dpi);
        for (const LONG weight : {FW_NORMAL, FW_BOLD}) {
          const Selected font(dc.Get(), Font(face, height, weight));
          wchar_t drawn[LF_FACESIZE] = {};
          ::GetTextFaceW(dc.Get(), LF_FACESIZE, drawn);
          ASSERT_EQ(std::wstring(drawn), kWineFace)
              << "Wine draws another face than the model is fitted to";
          for (const std::wstring& caption : captions) {
            const SIZE real = Measure(dc.Get(), caption);
            const os::WString text(caption.begin(), caption.end());
            const SIZE model = sim::TextExtentModel(face, height, weight == FW_BOLD, text);
            ASSERT_GT(real.cx, 0);
            const double deviation =
                static_cast<double>(model.cx - real.cx) / static_cast<double>(real.cx);
            EXPECT_LE(std::abs(deviation), kWidthTolerance)
                << os::WideToUtf8(text) << " at " << height << ", weight " << weight << ": model "
                << model.cx << ", Wine " << real.cx;
            EXPECT_LE(std::abs(model.cy - real.cy), kHeightTolerance)
                << os::WideToUtf8(text) << " at " << height << ": model " << model.cy << ", Wine "
                << real.cy;
            worst = std::max(worst, std::abs(deviation));
            worstHeight = std::max(worstHeight, std::abs(model.cy - real.cy));
            sum += std::abs(deviation);
            ++count;
          }
        }
      }
      char line[160];
      std::snprintf(line, sizeof line, "%s, %d: %.2f %% %.2f %% %ld px\n",
                    os::WideToUtf8(reinterpret_cast<const WCHAR*>(face)).c_str(), dpi, 100 * worst,
                    100 * sum / count, static_cast<long>(worstHeight));
      table += line;
    }
  }
  Trace(table);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
