// Text measurement on real windows: what SelectObject, GetTextExtentPoint32W
// and GetTextMetricsW report, and how close the simulated desktop's text
// model (platform/os/sim/sim_text_model.h) comes to it.
//
// The model is held to Wine, the reference, with the faces the Wine stage
// installs (tools/wine/wine-session.sh): the figures of every face in
// tests/support/face_measures.h, which the simulated desktop's suite holds
// the model to as well; every advance and height of every face the model
// knows at the em heights 8 to 32, normal and bold, upright and italic;
// and every caption and text of the example forms at 8, 9, 10 and 12
// points at 96 dpi (11, 12, 13, 16 pixels) and at 144 dpi (16, 18, 20, 24),
// asked for by pixel height (lfHeight negative), so both resolutions are
// measured in one run; the bitmap faces' strikes follow the screen's
// resolution, which the model is told. On Windows itself, with the faces
// themselves, the comparisons with the model are skipped.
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
#include "sim/sim_face_tables.h"
#include "sim/sim_text_model.h"
#include "support/face_measures.h"

namespace ampliform::os::win32::testing {
namespace {

using TextMeasureTest = RealWindowTest;

// A text with characters beyond the tables' (U+0020 to U+00FF) is measured
// with the face's average width for those: within this much of Wine's.
constexpr double kWidthTolerance = 0.10;

// Every name the model knows, and one it does not.
constexpr const wchar_t* kModelFaces[] = {
    L"Segoe UI",      L"Tahoma",          L"MS Shell Dlg 2",
    L"MS Sans Serif", L"MS Shell Dlg",    L"Microsoft Sans Serif",
    L"Arial",         L"Times New Roman", L"Courier New",
    L"System",        L"No Such Face"};

int ScreenDpi() {
  ScreenDc dc;
  return os::GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

bool WithinTables(const std::wstring& text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) {
    return c >= sim::kFirstModelChar && c <= sim::kLastModelChar;
  });
}

LOGFONTW Font(const wchar_t* face, LONG height, LONG weight = FW_NORMAL, bool italic = false) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic ? 1 : 0;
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

std::wstring Wide(const char* text) {
  const os::WString wide = os::Utf8ToWide(text);
  return {wide.begin(), wide.end()};
}

sim::TextView View(const std::wstring& text) {
  return {reinterpret_cast<const WCHAR*>(text.data()), text.size()};
}

std::string Narrow(const std::wstring& text) {
  return os::WideToUtf8(os::WString(View(text)));
}

// The figures the simulated desktop's suite holds the model to are Wine's:
// a change of the faces fails here, naming the face.
TEST_F(TextMeasureTest, WineDrawsTheFacesAsTheSharedFiguresSay) {
  if (!RunningUnderWine()) GTEST_SKIP() << "the figures are Wine's, with the faces it is given";
  const int dpi = ScreenDpi();
  ScreenDc dc;
  int checked = 0;
  for (const ampliform::testing::FaceMeasure& c : ampliform::testing::kFaceMeasures) {
    if (c.dpi != dpi) continue;
    const std::wstring face = Wide(c.face);
    const Selected font(dc.Get(), Font(face.c_str(), -c.em, c.weight, c.italic));
    const std::string where = std::string(c.face) + " " + std::to_string(c.em) + " px, weight " +
                              std::to_string(c.weight) + (c.italic ? " italic" : "") +
                              ": is the face installed and mapped (wine-session.sh)?";
    EXPECT_EQ(Measure(dc.Get(), Wide(ampliform::testing::kPangram)).cx, c.pangram) << where;
    EXPECT_EQ(Measure(dc.Get(), Wide(ampliform::testing::kAlphabet)).cx, c.alphabet) << where;
    EXPECT_EQ(MetricsOf(dc.Get()).tmHeight, c.tmHeight) << where;
    EXPECT_EQ(Measure(dc.Get(), L"\u00e9").cx, c.eAcute) << where;
    ++checked;
  }
  if (dpi == 96 || dpi == 144) {
    EXPECT_GT(checked, 0) << "figures for " << dpi << " dpi";
  }
}

// Every advance of U+0020 to U+00FF and the height and ascent of every face
// the model knows, at every em height from 8 to 32 pixels, in all four
// styles, are Wine's.
TEST_F(TextMeasureTest, EveryAdvanceOfEveryFaceIsTheModels) {
  if (!RunningUnderWine()) GTEST_SKIP() << "the model is made of Wine's faces";
  const int dpi = ScreenDpi();
  ScreenDc dc;
  for (const wchar_t* face : kModelFaces) {
    const std::wstring name(face);
    int differing = 0;
    for (LONG em = 8; em <= 32; ++em) {
      for (const bool bold : {false, true}) {
        for (const bool italic : {false, true}) {
          const Selected font(dc.Get(), Font(face, -em, bold ? FW_BOLD : FW_NORMAL, italic));
          const sim::ModelFont model{View(name), -em, bold, italic, dpi};
          const TEXTMETRICW tm = MetricsOf(dc.Get());
          const TEXTMETRICW expected = sim::TextMetricsModel(model);
          EXPECT_EQ(tm.tmHeight, expected.tmHeight) << em << (bold ? " bold" : "");
          EXPECT_EQ(tm.tmAscent, expected.tmAscent) << em << (bold ? " bold" : "");
          std::vector<INT> widths(sim::kModelChars, 0);
          ASSERT_TRUE(::GetCharWidth32W(dc.Get(), sim::kFirstModelChar, sim::kLastModelChar,
                                        widths.data()));
          for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::wstring one(1, static_cast<wchar_t>(sim::kFirstModelChar + i));
            if (widths[i] != sim::TextExtentModel(model, View(one)).cx) ++differing;
          }
        }
      }
    }
    EXPECT_EQ(differing, 0) << Narrow(name)
                            << ": advances differ from the model's; is the face installed?";
  }
}

TEST_F(TextMeasureTest, TheModelMeasuresTheExampleCaptionsAsWineDoes) {
  if (!RunningUnderWine()) {
    GTEST_SKIP() << "the text model is made of the faces Wine draws, not of Windows' own";
  }
  const std::vector<std::wstring> captions = ExampleCaptions();
  ASSERT_GE(captions.size(), 30u) << "the example forms' captions";
  const int screenDpi = ScreenDpi();
  ScreenDc dc;
  std::string table = "face, dpi: worst and mean width deviation, worst height difference\n";
  for (const wchar_t* face : kModelFaces) {
    const std::wstring name(face);
    for (const int dpi : {96, 144}) {
      double worst = 0;
      double sum = 0;
      int count = 0;
      LONG worstHeight = 0;
      for (const int points : {8, 9, 10, 12}) {
        const LONG height = -PixelHeight(points, dpi);
        for (const LONG weight : {FW_NORMAL, FW_BOLD}) {
          for (const bool italic : {false, true}) {
            const Selected font(dc.Get(), Font(face, height, weight, italic));
            const sim::ModelFont model{View(name), height, weight == FW_BOLD, italic, screenDpi};
            for (const std::wstring& caption : captions) {
              const SIZE real = Measure(dc.Get(), caption);
              const SIZE modelled = sim::TextExtentModel(model, View(caption));
              ASSERT_GT(real.cx, 0);
              const double deviation =
                  static_cast<double>(modelled.cx - real.cx) / static_cast<double>(real.cx);
              const std::string what = Narrow(caption) + " in " + Narrow(name) + " at " +
                                       std::to_string(height) + ", weight " +
                                       std::to_string(weight) + (italic ? " italic" : "");
              if (WithinTables(caption)) {
                EXPECT_EQ(modelled.cx, real.cx) << what;
              } else {
                EXPECT_LE(std::abs(deviation), kWidthTolerance)
                    << what << ": model " << modelled.cx << ", Wine " << real.cx;
              }
              EXPECT_EQ(modelled.cy, real.cy) << what;
              worst = std::max(worst, std::abs(deviation));
              worstHeight = std::max(worstHeight, std::abs(modelled.cy - real.cy));
              sum += std::abs(deviation);
              ++count;
            }
          }
        }
      }
      char line[160];
      std::snprintf(line, sizeof line, "%s, %d: %.2f %% %.2f %% %ld px\n", Narrow(name).c_str(),
                    dpi, 100 * worst, 100 * sum / count, static_cast<long>(worstHeight));
      table += line;
    }
  }
  Trace(table);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
