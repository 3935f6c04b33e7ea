// Text measurement on the simulated desktop: the font a device context has
// selected, GetTextExtentPoint32W and GetTextMetricsW by the text model, and
// the model itself (sim_text_model.h) as a table of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include <ampliform/os/screen_dc.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_text_model.h"
#include "support/face_measures.h"
#include "support/sim_fixture.h"

namespace ampliform::os::simtest {
namespace {

using TextMeasureTest = SimDesktopTest;
using sim::TextView;

// Builds the LOGFONTW the tests ask fonts with. A negative height is the character height (em), a
// positive one the cell height and 0 the default. The face is converted from UTF-8 and must leave
// room for a terminator in lfFaceName, which holds 32 WCHARs, so at most 31 UTF-16 units.
LOGFONTW Font(const char* face, LONG height, LONG weight = FW_NORMAL) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  const WString name = Utf8ToWide(face);
  // Copies the characters without a terminator; the value-initialised lf supplies the zero after
  // them.
  std::copy(name.begin(), name.end(), lf.lfFaceName);
  return lf;
}

// The screen's device context, measuring with the font selected into it.
class MeasuringDc : public os::ScreenDC {
 public:
  // Measures the whole string in the currently selected font, counting its length in UTF-16 units,
  // not in UTF-8 bytes. A failed call is reported with the text but does not end the test.
  [[nodiscard]] SIZE Measure(const std::string& text) const {
    const WString wide = Utf8ToWide(text);
    // Starting at -1 keeps a call that wrote nothing from passing for the genuine 0 x 0 of an
    // empty text.
    SIZE size{-1, -1};
    EXPECT_TRUE(
        os::GetTextExtentPoint32W(Get(), wide.c_str(), static_cast<int>(wide.size()), &size))
        << text;
    return size;
  }
};

// Creates a font and keeps it selected into a device context for the length of a scope. The
// context must outlive this object, as the destructor still selects into it. Two of them on one
// context must end in reverse order, which nested scopes give, so that each puts back what it
// found.
class SelectedFont {
 public:
  // dc_ and font_ are initialised in the order they are declared; previous_ is set in the body,
  // once both exist.
  SelectedFont(HDC dc, const LOGFONTW& lf) : dc_(dc), font_(os::CreateFontIndirectW(&lf)) {
    previous_ = os::SelectObject(dc_, font_);
  }
  ~SelectedFont() {
    // The old object goes back first, so the font is no longer selected in this context when it is
    // deleted.
    os::SelectObject(dc_, previous_);
    os::DeleteObject(font_);
  }
  // A copy would select the old object again and delete the same font a second time.
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;
  [[nodiscard]] HFONT Get() const { return font_; }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_ = nullptr;
};

TEXTMETRICW MetricsOf(HDC dc) {
  TEXTMETRICW tm{};
  EXPECT_TRUE(os::GetTextMetricsW(dc, &tm));
  return tm;
}

// Walks one context through the selections system, first, second, second, system, default GUI
// font; each call must return the object selected by the call before it. Ending on stock objects
// leaves neither created font selected in dc.
TEST_F(TextMeasureTest, SelectObjectReturnsTheFontItReplaces) {
  MeasuringDc dc;
  const LOGFONTW a = Font("Tahoma", -11);
  const LOGFONTW b = Font("Arial", -16, FW_BOLD);
  const HFONT first = os::CreateFontIndirectW(&a);
  const HFONT second = os::CreateFontIndirectW(&b);
  const HGDIOBJ system = os::GetStockObject(SYSTEM_FONT);

  EXPECT_EQ(os::SelectObject(dc.Get(), first), system) << "a new context has the system font";
  EXPECT_EQ(os::SelectObject(dc.Get(), second), first);
  EXPECT_EQ(os::SelectObject(dc.Get(), second), second) << "selecting it again gives it back";
  EXPECT_EQ(os::SelectObject(dc.Get(), system), second);
  EXPECT_EQ(os::SelectObject(dc.Get(), os::GetStockObject(DEFAULT_GUI_FONT)), system);

  // Another context starts again with the system font.
  MeasuringDc other;
  EXPECT_EQ(os::SelectObject(other.Get(), first), system);
  // The context other still has this font selected, and the deletion succeeds all the same.
  EXPECT_TRUE(os::DeleteObject(first));
  EXPECT_TRUE(os::DeleteObject(second));
}

// As Wine, the reference, measures it: 0 x 0, the line height being the
// metrics' tmHeight.
TEST_F(TextMeasureTest, EmptyTextMeasuresNothing) {
  MeasuringDc dc;
  // Covers the three kinds of height: character heights (negative), a cell height (20) and the
  // default (0).
  for (const LONG height : {-11, -12, -16, 20, 0}) {
    const SelectedFont font(dc.Get(), Font("Segoe UI", height));
    const TEXTMETRICW tm = MetricsOf(dc.Get());
    const SIZE empty = dc.Measure("");
    EXPECT_EQ(empty.cx, 0) << height;
    EXPECT_EQ(empty.cy, 0) << height;
    EXPECT_GT(tm.tmHeight, 0) << height;
    EXPECT_EQ(dc.Measure(" ").cy, tm.tmHeight) << height << ": one character has it";
    SIZE nullText{-1, -1};
    // A null text is accepted when the length is 0; with a length of 2 the same null is an invalid
    // parameter, as InvalidHandlesAndArgumentsFail checks.
    EXPECT_TRUE(os::GetTextExtentPoint32W(dc.Get(), nullptr, 0, &nullText));
    EXPECT_EQ(nullText.cx, 0);
    EXPECT_EQ(nullText.cy, 0);
  }
}

// An outline face grows with every pixel of height; the bitmap MS Sans
// Serif from one strike to the next (11, 13 and 16
// pixels at 96 dpi) and to twice the largest; Courier New, fixed pitch, by
// whole pixels per character (7 at 11 and 12 pixels, as Wine hints it),
// and its bold is as wide as its regular.
TEST_F(TextMeasureTest, TheExtentGrowsWithTheTextTheHeightAndTheWeight) {
  MeasuringDc dc;
  struct FaceHeights {
    const char* face;
    std::vector<LONG> heights;
    bool boldIsWider;
  };
  // The lists must run from small to large, as each height is compared with the one before it and
  // has to be strictly wider and taller.
  const std::vector<LONG> outline{-11, -12, -13, -16, -18, -20, -24};
  // One height for each strike, then 32 for the largest one doubled. A height between two strikes,
  // such as 12, would not be sure to grow and could fail the strict comparison.
  const std::vector<LONG> strikes{-11, -13, -16, -32};
  // -12 is left out because Courier New is 7 pixels per character at both 11 and 12: the 15
  // characters of "Customer record" would measure 105 twice, and the strict comparison would fail.
  const std::vector<LONG> fixed{-11, -13, -16, -18, -20, -24};
  const FaceHeights faces[] = {
      {"Segoe UI", outline, true},       {"Tahoma", outline, true},
      {"MS Sans Serif", strikes, true},  {"MS Shell Dlg", outline, true},
      {"MS Shell Dlg 2", outline, true}, {"Arial", outline, true},
      {"Courier New", fixed, false},     {"Times New Roman", outline, true}};
  for (const auto& [face, heights, boldIsWider] : faces) {
    // Starts again at zero for each face, so sizes are compared only within one face.
    SIZE previousHeight{0, 0};
    for (const LONG height : heights) {
      // Declared outside the inner block because the bold measurement below still needs it after
      // the regular font is gone.
      SIZE normal{};
      {
        // The block ends this selection before the bold font is created, so the two never overlap
        // in the context.
        const SelectedFont font(dc.Get(), Font(face, height));
        LONG last = 0;
        // Each text begins with the one before it, so the width has to rise with every step; last
        // starts at 0, so even "O" must have some width.
        for (const char* text : {"O", "OK", "OK Cancel", "OK Cancel Look up..."}) {
          const SIZE s = dc.Measure(text);
          EXPECT_GT(s.cx, last) << face << " " << height << " '" << text << "'";
          last = s.cx;
        }
        normal = dc.Measure("Customer record");
        EXPECT_GT(normal.cx, previousHeight.cx) << face << " " << height;
        EXPECT_GT(normal.cy, previousHeight.cy) << face << " " << height;
        previousHeight = normal;
      }
      const SelectedFont bold(dc.Get(), Font(face, height, FW_BOLD));
      const SIZE wide = dc.Measure("Customer record");
      if (boldIsWider) {
        EXPECT_GT(wide.cx, normal.cx) << face << " " << height << ": bold is wider";
      } else {
        EXPECT_EQ(wide.cx, normal.cx) << face << " " << height << ": bold is as wide";
      }
      EXPECT_EQ(wide.cy, normal.cy) << face << " " << height << ": and as high";
    }
  }
}

// Compares the device context's answers with direct calls of the model, given the same face,
// height and weight. The cases cover a face name in lower case, a positive cell height, a semibold
// weight, an unknown face, and accented and CJK characters.
TEST_F(TextMeasureTest, TheDesktopMeasuresByTheModel) {
  MeasuringDc dc;
  struct Case {
    const char* face;
    LONG height;
    LONG weight;
    const char* text;
  };
  const Case cases[] = {
      {"Segoe UI", -12, FW_NORMAL, "Customer record"},
      {"tahoma", -11, FW_BOLD, "Look up..."},
      {"MS Shell Dlg", 16, FW_SEMIBOLD, "Timeout (s)"},
      {"No such face", -13, FW_NORMAL, "E-mail \xc3\xa9t\xc3\xa9 \xe6\xbc\xa2"},
  };
  for (const Case& c : cases) {
    const SelectedFont font(dc.Get(), Font(c.face, c.height, c.weight));
    const WString text = Utf8ToWide(c.text);
    const WString face = Utf8ToWide(c.face);
    const SIZE expected =
        sim::TextExtentModel(face, c.height, c.weight >= FW_SEMIBOLD, TextView(text));
    const SIZE got = dc.Measure(c.text);
    EXPECT_EQ(got.cx, expected.cx) << c.face << " '" << c.text << "'";
    EXPECT_EQ(got.cy, expected.cy) << c.face << " '" << c.text << "'";
    // A length shorter than the text measures its head.
    SIZE head{};
    // Every text in the table has more than two UTF-16 units, so a length of 2 stays inside the
    // string and really cuts it short.
    ASSERT_TRUE(os::GetTextExtentPoint32W(dc.Get(), text.c_str(), 2, &head));
    EXPECT_EQ(head.cx, sim::TextExtentModel(face, c.height, c.weight >= FW_SEMIBOLD,
                                            TextView(text).substr(0, 2))
                           .cx);
  }
}

// The model gives Wine's figures for every face it knows, at the screen's
// resolution (the bitmap face's strikes depend on it).
TEST_F(TextMeasureTest, TheDesktopGivesWinesFiguresForEveryFace) {
  for (const ampliform::testing::FaceMeasure& c : ampliform::testing::kFaceMeasures) {
    // The resolution is set before the context and the font are created, so both are made under
    // it. It is set anew for each row, so no row depends on the one before.
    desktop.SetDpi(static_cast<UINT>(c.dpi), static_cast<UINT>(c.dpi));
    MeasuringDc dc;
    // The table holds the em as a positive number; negating it asks for a character height, not a
    // cell height.
    LOGFONTW lf = Font(c.face, -c.em, c.weight);
    lf.lfItalic = c.italic ? 1 : 0;
    const SelectedFont font(dc.Get(), lf);
    const std::string where = std::string(c.face) + " " + std::to_string(c.em) + " px, weight " +
                              std::to_string(c.weight) + (c.italic ? " italic" : "") + " at " +
                              std::to_string(c.dpi) + " dpi";
    EXPECT_EQ(dc.Measure(ampliform::testing::kPangram).cx, c.pangram) << where;
    EXPECT_EQ(dc.Measure(ampliform::testing::kAlphabet).cx, c.alphabet) << where;
    EXPECT_EQ(MetricsOf(dc.Get()).tmHeight, c.tmHeight) << where;
    // The two bytes are the UTF-8 form of a single character, e with an acute accent, so this is
    // the width of one character outside ASCII.
    EXPECT_EQ(dc.Measure("\xc3\xa9").cx, c.eAcute) << where;
  }
}

TEST_F(TextMeasureTest, TheSystemFontIsMeasuredUntilAnotherIsSelected) {
  MeasuringDc dc;
  LOGFONTW system{};
  // Reads the face and height of the stock font rather than assuming them. The test stops here on
  // failure, since a zeroed LOGFONTW would make the expected size meaningless.
  ASSERT_GT(os::GetObjectW(os::GetStockObject(SYSTEM_FONT), sizeof system, &system), 0);
  const WString text = Utf8ToWide("Ready");
  // The model takes boldness as a flag; true matches the FW_BOLD that the metrics must report at
  // the end of the test.
  const SIZE expected = sim::TextExtentModel(system.lfFaceName, system.lfHeight, true, text);
  EXPECT_EQ(dc.Measure("Ready").cx, expected.cx);
  EXPECT_EQ(dc.Measure("Ready").cy, expected.cy);
  EXPECT_EQ(MetricsOf(dc.Get()).tmWeight, FW_BOLD) << "the system font is bold";
}

// Deleting a selected font succeeds and leaves the context measuring with it, so both sizes must
// match. The handle itself is dead from then on: selecting it returns null, even into the context
// that still uses the font.
TEST_F(TextMeasureTest, AFontDeletedWhileSelectedStillMeasures) {
  MeasuringDc dc;
  const LOGFONTW lf = Font("Arial", -20);
  const HFONT font = os::CreateFontIndirectW(&lf);
  os::SelectObject(dc.Get(), font);
  const SIZE before = dc.Measure("Order entry");
  EXPECT_TRUE(os::DeleteObject(font));
  const SIZE after = dc.Measure("Order entry");
  EXPECT_EQ(after.cx, before.cx);
  EXPECT_EQ(after.cy, before.cy);
  EXPECT_EQ(os::SelectObject(dc.Get(), font), nullptr) << "but cannot be selected again";
}

TEST_F(TextMeasureTest, InvalidHandlesAndArgumentsFail) {
  const LOGFONTW lf = Font("Tahoma", -11);
  const HFONT font = os::CreateFontIndirectW(&lf);
  // Acquired and given straight back, this is a handle that is not null but no longer valid, the
  // second kind of bad handle tried below.
  HDC released = os::GetDC(nullptr);
  ASSERT_EQ(os::ReleaseDC(nullptr, released), 1);
  // The sevens are markers: if they are still there after the failing calls, those calls wrote
  // nothing to their output.
  SIZE size{7, 7};
  TEXTMETRICW tm{};
  tm.tmHeight = 7;
  const WCHAR text[] = {'O', 'K', 0};

  for (const HDC bad : {static_cast<HDC>(nullptr), released}) {
    // The error code is cleared before each call, so a code left by the previous failure cannot
    // satisfy the check.
    os::SetLastError(0);
    EXPECT_EQ(os::SelectObject(bad, font), nullptr);
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidHandle);
    os::SetLastError(0);
    EXPECT_FALSE(os::GetTextExtentPoint32W(bad, text, 2, &size));
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidHandle);
    os::SetLastError(0);
    EXPECT_FALSE(os::GetTextMetricsW(bad, &tm));
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidHandle);
  }
  EXPECT_EQ(size.cx, 7) << "nothing written";
  EXPECT_EQ(tm.tmHeight, 7) << "nothing written";

  MeasuringDc dc;
  os::SelectObject(dc.Get(), font);
  // The width with the good font selected. If one of the refused objects below did replace it, the
  // later measurement of the same text would be expected to differ, the deleted font being Arial
  // at 30 pixels.
  const SIZE before = dc.Measure("OK");
  // An object that is no font, or a font already deleted, is refused and
  // leaves the selection alone.
  const LOGFONTW other = Font("Arial", -30);
  const HFONT gone = os::CreateFontIndirectW(&other);
  ASSERT_TRUE(os::DeleteObject(gone));
  // Three ways not to be a selectable font: null, a font handle already deleted, and a live handle
  // of another kind, the context itself. The casts give the list a single element type.
  for (const HGDIOBJ bad : {static_cast<HGDIOBJ>(nullptr), static_cast<HGDIOBJ>(gone),
                            static_cast<HGDIOBJ>(dc.Get())}) {
    os::SetLastError(0);
    EXPECT_EQ(os::SelectObject(dc.Get(), bad), nullptr);
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidHandle);
  }
  EXPECT_EQ(dc.Measure("OK").cx, before.cx);

  struct BadCall {
    LPCWSTR text;
    int length;
    LPSIZE out;
  };
  // In turn: no place for the result, a negative length, and a null text with a length above zero.
  // The context is valid here, so the error is the invalid parameter, not the invalid handle.
  const BadCall calls[] = {{text, 2, nullptr}, {text, -1, &size}, {nullptr, 2, &size}};
  for (const BadCall& c : calls) {
    os::SetLastError(0);
    EXPECT_FALSE(os::GetTextExtentPoint32W(dc.Get(), c.text, c.length, c.out)) << c.length;
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
  }
  os::SetLastError(0);
  EXPECT_FALSE(os::GetTextMetricsW(dc.Get(), nullptr));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
  // The font is still selected in dc at this point; deletion succeeds regardless.
  EXPECT_TRUE(os::DeleteObject(font));
}

// Checks relations within one TEXTMETRICW, then its height against the request. There are three
// rules: the bitmap face gives the cell of a fixed strike, a negative height gives exactly that
// em, and a positive height gives a cell that fits within it.
TEST_F(TextMeasureTest, TheMetricsAgreeWithEachOtherAndWithTheFont) {
  MeasuringDc dc;
  struct Case {
    LONG height;
    LONG weight;
    BYTE italic;
  };
  // bitmapHeight: the cell of the bitmap MS Sans Serif's strike Wine draws
  // for the request at 96 dpi (13, 16 and 20 pixels).
  struct Expected {
    LONG bitmapHeight;
  };
  const Case cases[] = {{-11, FW_NORMAL, 0}, {-12, FW_BOLD, 1}, {-24, FW_NORMAL, 0},
                        {11, FW_NORMAL, 0},  {16, FW_BOLD, 0},  {24, FW_NORMAL, 1},
                        {-1, FW_NORMAL, 0}};
  // Runs parallel to cases and is read with the same index. The strike can be smaller or larger
  // than the request: -24 gets the 20 pixel cell and 11 gets the 13 pixel one, so the bitmap face
  // cannot follow the rules for the outline faces.
  const Expected bitmap[] = {{13}, {13}, {20}, {13}, {16}, {20}, {13}};
  // Adding a case without its strike would otherwise read past the end of bitmap.
  static_assert(std::size(bitmap) == std::size(cases));
  for (const char* face : {"Segoe UI", "MS Sans Serif", "Arial", "Times New Roman"}) {
    const bool isBitmap = std::string(face) == "MS Sans Serif";
    // Returns to the first strike for each face; it also advances for the outline faces, which do
    // not read it.
    std::size_t index = 0;
    for (const Case& c : cases) {
      LOGFONTW lf = Font(face, c.height, c.weight);
      lf.lfItalic = c.italic;
      const SelectedFont font(dc.Get(), lf);
      const TEXTMETRICW tm = MetricsOf(dc.Get());
      const std::string where = std::string(face) + " " + std::to_string(c.height);
      EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << where;
      EXPECT_GE(tm.tmInternalLeading, 0) << where;
      EXPECT_GE(tm.tmExternalLeading, 0) << where;
      if (isBitmap) {
        EXPECT_EQ(tm.tmHeight, bitmap[index].bitmapHeight) << where << ": the strike";
      } else if (c.height < 0) {
        // The internal leading is the part of the cell beyond the em, so taking it away must leave
        // the requested size: 11 for a height of -11.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.height) << where << ": the em";
      } else {
        // The largest em whose cell is no taller than asked.
        EXPECT_LE(tm.tmHeight, c.height) << where << ": the cell";
        // A request of 24, for example, may give a cell of 22, 23 or 24 pixels.
        EXPECT_GE(tm.tmHeight, c.height - 2) << where << ": the cell";
      }
      ++index;
      EXPECT_GT(tm.tmAveCharWidth, 0) << where;
      EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth) << where;
      EXPECT_EQ(tm.tmWeight, c.weight) << where;
      EXPECT_EQ(tm.tmItalic, c.italic) << where;
      EXPECT_EQ(tm.tmDigitizedAspectY, 96) << where;
      EXPECT_EQ(dc.Measure("x").cy, tm.tmHeight) << where;
    }
  }
}

TEST_F(TextMeasureTest, MeasuringIsRecorded) {
  MeasuringDc dc;
  const LOGFONTW lf = Font("Tahoma", -11);
  const SelectedFont font(dc.Get(), lf);
  // Recording starts after the context and font are set up, so only what follows is logged.
  desktop.StartRecording();
  EXPECT_GT(dc.Measure("OK").cx, 0);
  EXPECT_GT(MetricsOf(dc.Get()).tmHeight, 0);
  const auto calls = desktop.CallsNamed({"GetTextExtentPoint32W", "GetTextMetricsW"});
  // The test stops here on a wrong count, because the entries are indexed below.
  ASSERT_EQ(calls.size(), 2u);
  // The recorded arguments are the context and the length, 2 for "OK"; the text and the output
  // pointer are not among them.
  EXPECT_EQ(calls[0].args, (std::vector<long long>{reinterpret_cast<std::intptr_t>(dc.Get()), 2}));
  EXPECT_EQ(calls[1].name, "GetTextMetricsW");
}

// ---- The model itself.

// Each name stands for the face Wine draws for it in the test prefixes;
// any other name, the empty one too, is drawn with Liberation Sans, Arial's
// twin (Wine measures "", "Arial Black" and "Segoe" as Arial: 218 pixels for
// the pangram at 11 pixels).
TEST(TextModelTest, FaceNamesMapToTheKnownFacesOrTheFallback) {
  // asked is the requested name, measured the name the model settles on, and family the face that
  // draws it. The last two can differ: "Segoe UI" keeps its own name but has the family Tahoma,
  // while an unknown name becomes "Arial" in both lookups' terms, with the family Liberation Sans.
  struct Case {
    const char* asked;
    const char* measured;
    const char* family;
  };
  const Case cases[] = {
      {"Segoe UI", "Segoe UI", "Tahoma"},
      {"TAHOMA", "Tahoma", "Tahoma"},
      {"MS Shell Dlg 2", "MS Shell Dlg 2", "Tahoma"},
      {"ms sans serif", "MS Sans Serif", "MS Sans Serif"},
      {"MS Shell Dlg", "MS Shell Dlg", "Tahoma"},
      {"Microsoft Sans Serif", "Microsoft Sans Serif", "MS Sans Serif"},
      {"Arial", "Arial", "Liberation Sans"},
      {"Times New Roman", "Times New Roman", "Liberation Serif"},
      {"courier new", "Courier New", "Liberation Mono"},
      {"Liberation Sans", "Liberation Sans", "Liberation Sans"},
      {"System", "System", "System"},
      {"", "Arial", "Liberation Sans"},
      {"Arial Black", "Arial", "Liberation Sans"},
      {"Segoe", "Arial", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sim::ModelFaceName(Utf8ToWide(c.asked)), c.measured) << c.asked;
    EXPECT_EQ(sim::ModelFamilyName(Utf8ToWide(c.asked)), c.family) << c.asked;
  }
  const WString pangram = Utf8ToWide("The quick brown fox jumps over the lazy dog");
  for (const char* fallback : {"", "Arial Black", "Segoe"}) {
    EXPECT_EQ(sim::TextExtentModel(Utf8ToWide(fallback), -11, false, pangram).cx, 218) << fallback;
  }
}

// A negative height is the em itself, while a positive one is searched for: a cell of 20 gives em
// 16, whose cell is 19, as the next em would be too tall. A request of 1 still gives an em of 1,
// and both ends of the LONG range, including the minimum, which has no positive counterpart, are
// held to kMaxEmPixels.
TEST(TextModelTest, TheSignOfTheHeightChoosesCharacterOrCellHeight) {
  struct Case {
    LONG lfHeight;
    int em;
  };
  // Wine's Tahoma: a cell height asks for the largest em whose cell is no
  // taller (tmHeight 11, 13, 16, 19 and 24 for the cells 11, 13, 16, 20, 24).
  const Case cases[] = {
      {-11, 11},
      {-24, 24},
      {-1, 1},
      {1, 1},
      {0, 13},
      {11, 9},
      {13, 11},
      {16, 13},
      {20, 16},
      {24, 20},
      {std::numeric_limits<LONG>::min(), sim::kMaxEmPixels},
      {std::numeric_limits<LONG>::max(), sim::kMaxEmPixels},
  };
  const WString face = Utf8ToWide("Tahoma");
  for (const Case& c : cases) {
    EXPECT_EQ(sim::ModelEmHeight(face, c.lfHeight), c.em) << c.lfHeight;
    const TEXTMETRICW tm = sim::TextMetricsModel(face, c.lfHeight, false);
    // The metrics must rest on the same em that ModelEmHeight reports, and the extent below on the
    // same cell height.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.em) << c.lfHeight;
    const WString x = Utf8ToWide("x");
    EXPECT_EQ(sim::TextExtentModel(face, c.lfHeight, false, x).cy, tm.tmHeight) << c.lfHeight;
  }
  // lfHeight 0 is the default cell height.
  EXPECT_EQ(sim::ModelEmHeight(face, 0), sim::ModelEmHeight(face, sim::kDefaultCellHeight));
}

// Joins every pair of pieces, in both orders and with themselves, and expects the exact sum of
// their widths. That holds only if characters are measured in whole pixels one by one, with no
// kerning where the pieces meet.
TEST(TextModelTest, WidthsAddUpCharacterByCharacter) {
  const WString face = Utf8ToWide("Segoe UI");
  const char* const pieces[] = {"Customer", " ", "record", "Look up...", "5432", "(s)"};
  for (const LONG height : {-11, -16, -24}) {
    for (const bool bold : {false, true}) {
      for (const char* a : pieces) {
        for (const char* b : pieces) {
          const WString left = Utf8ToWide(a);
          const WString right = Utf8ToWide(b);
          const WString both = left + right;
          EXPECT_EQ(sim::TextExtentModel(face, height, bold, both).cx,
                    sim::TextExtentModel(face, height, bold, left).cx +
                        sim::TextExtentModel(face, height, bold, right).cx)
              << a << b;
        }
      }
    }
  }
}

TEST(TextModelTest, CharactersOutsideTheTableHaveTheAverageOrTheEmWidth) {
  const WString face = Utf8ToWide("Arial");
  for (const LONG height : {-11, -13, -20}) {
    for (const bool bold : {false, true}) {
      const TEXTMETRICW tm = sim::TextMetricsModel(face, height, bold);
      // The heights are all negative, so the em is simply the height with its sign changed.
      const LONG em = -height;
      // Declared inside the loops because the expected widths depend on the height and weight in
      // hand.
      struct Case {
        std::u16string text;  // one character
        LONG width;
      };
      const Case cases[] = {
          {u"\u20ac", tm.tmAveCharWidth},      // euro sign
          {u"\u0007", tm.tmAveCharWidth},      // a control character
          {u"\u6f22", em},                     // CJK ideograph
          {u"\uac00", em},                     // Hangul syllable
          {u"\uff21", em},                     // fullwidth A
          {u"\U00020000", em},                 // CJK extension B: one surrogate pair
          {u"\U0001F600", tm.tmAveCharWidth},  // an emoji: one surrogate pair
          {u"\xd800", tm.tmAveCharWidth},      // a lone surrogate
      };
      for (const Case& c : cases) {
        // Copies code unit by code unit, so a surrogate pair stays two units in the text while its
        // expected width is that of one character, not two.
        const WString text(c.text.begin(), c.text.end());
        EXPECT_EQ(sim::TextExtentModel(face, height, bold, text).cx, c.width)
            << height << " U+" << std::hex << static_cast<int>(c.text[0]);
      }
    }
  }
}

TEST(TextModelTest, HugeTextsDoNotOverflow) {
  // 1,048,576 characters: at 2048 pixels or more for each W, the sum no longer fits a 32-bit LONG.
  const WString text(1u << 20, WCHAR{'W'});
  const SIZE s =
      sim::TextExtentModel(Utf8ToWide("Arial"), std::numeric_limits<LONG>::min(), true, text);
  EXPECT_EQ(s.cx, std::numeric_limits<LONG>::max()) << "the width is clamped";
  // The height is that of the cell, which is taller than the em, so it lies above the limit set
  // for the em.
  EXPECT_GT(s.cy, sim::kMaxEmPixels);
}

}  // namespace
}  // namespace ampliform::os::simtest
