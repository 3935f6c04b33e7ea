// TFont: points to LOGFONT height, change notification, the OS font object.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace os = ampliform::os;

namespace {

struct HeightCase {
  int points;
  int dpi;
  int height;
};

TEST(FontHeightTest, IsMinusPointsTimesDpiOver72RoundedHalfAwayFromZero) {
  constexpr HeightCase kCases[] = {
      {8, 96, -11},                  // 10.67
      {9, 96, -12},                  // exactly 12
      {10, 96, -13},                 // 13.33
      {12, 96, -16}, {8, 120, -13},  // 13.33
      {9, 144, -18}, {3, 60, -3},    // 2.5 rounds away from zero
      {0, 96, 0},    {-8, 96, 11},   // a negative size gives a cell height
  };
  for (const HeightCase& c : kCases) {
    EXPECT_EQ(vcl::FontHeightFromPoints(c.points, c.dpi), c.height)
        << c.points << "pt at " << c.dpi << " dpi";
  }
}

// No size wraps: the height is held to the 16,384 pixels Windows makes a
// font of (2^31-1 points at 96 dpi once gave +1,431,655,766, a cell height).
TEST(FontHeightTest, IsHeldToTheLargestHeightWindowsMakes) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr HeightCase kCases[] = {
      {vcl::kMaxFontSize, vcl::kMaxFontDpi, -16373},      // the largest size, drawn at its height
      {vcl::kMaxFontSize + 1, vcl::kMaxFontDpi, -16384},  // 16,387 held
      {12288, 96, -16384},                                // exactly the limit
      {12289, 96, -16384},
      {kMax, 96, -16384},
      {kMax, kMax, -16384},
      {kMin, 96, 16384},
      {-vcl::kMaxFontSize, vcl::kMaxFontDpi, 16373},
  };
  for (const HeightCase& c : kCases) {
    EXPECT_EQ(vcl::FontHeightFromPoints(c.points, c.dpi), c.height)
        << c.points << "pt at " << c.dpi << " dpi";
  }
  static_assert(vcl::kMaxFontSize == 1228);
}

// Converting sizes between resolutions, and pixels to points, saturates at
// int's range instead of wrapping.
TEST(FontSizeArithmeticTest, SaturatesAtTheRangeOfInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(vcl::RebindFontSize(kMax, 960, 96), kMax);
  EXPECT_EQ(vcl::RebindFontSize(kMin, 960, 96), kMin);
  EXPECT_EQ(vcl::RebindFontSize(kMax / 10, 960, 96), kMax / 10 * 10);
  EXPECT_EQ(vcl::RebindFontSize(kMax, 96, 960), 214748365);
  EXPECT_EQ(vcl::PointsFromPixelHeight(kMax, 1), kMax);
  EXPECT_EQ(vcl::PointsFromPixelHeight(kMin, 1), kMax);
  EXPECT_EQ(vcl::PointsFromPixelHeight(kMax, 96), 1610612735);  // 2^31-1 x 0.75, rounded
}

TEST(PointsFromPixelHeightTest, HeightTimes72OverDpiRounded) {
  const struct {
    int height, dpi, points;
  } cases[] = {{12, 96, 9},  {-12, 96, 9},  {13, 96, 10},  // 9.75
               {11, 96, 8},                                // 8.25
               {18, 144, 9}, {20, 144, 10}, {15, 120, 9}, {0, 96, 0}, {12, 0, 0}, {12, -96, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(vcl::PointsFromPixelHeight(c.height, c.dpi), c.points)
        << c.height << " px at " << c.dpi;
  }
}

TEST(FontTest, ChangesFireOnChangeOnlyWhenSomethingChanged) {
  vcl::TFont font;
  int changes = 0;
  font.OnChange = [&changes] { ++changes; };
  font.SetSize(vcl::TFont::kDefaultSize);
  font.SetName(vcl::TFont::kDefaultName);
  font.SetBold(false);
  EXPECT_EQ(changes, 0);
  font.SetSize(12);
  font.SetBold(true);
  font.SetName("Arial");
  font.SetColor(0x0000FF);
  EXPECT_EQ(changes, 4);
}

TEST(FontTest, AssignCopiesEverythingAndFiresOnce) {
  vcl::TFont source;
  source.SetName("Courier New");
  source.SetSize(14);
  source.SetStyle(vcl::fsItalic | vcl::fsUnderline);
  source.SetColor(0x123456);
  source.SetPixelsPerInch(96);

  vcl::TFont copy;
  int changes = 0;
  copy.OnChange = [&changes] { ++changes; };
  copy.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(copy.SameAs(source));
  EXPECT_EQ(copy.Name(), "Courier New");
  EXPECT_EQ(copy.Size(), 14);
  EXPECT_EQ(copy.Style(), vcl::fsItalic | vcl::fsUnderline);
  EXPECT_EQ(copy.Color(), 0x123456);
  EXPECT_EQ(copy.PixelsPerInch(), 96);
  copy.Assign(source);  // nothing new
  copy.Assign(copy);
  EXPECT_EQ(changes, 1);
}

TEST(RebindFontSizeTest, KeepsThePixelHeightAtAnotherResolution) {
  struct Case {
    int points, from, to, expected;
  };
  constexpr Case kCases[] = {
      {14, 96, 144, 9},                      // 9.33
      {18, 96, 144, 12},                     // exactly
      {9, 144, 96, 14},                      // 13.5, half away from zero
      {-9, 144, 96, -14}, {11, 96, 96, 11},  // the same resolution
      {11, 0, 144, 11},                      // an unbound font stays as it is
      {11, 96, 0, 11},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(vcl::RebindFontSize(c.points, c.from, c.to), c.expected)
        << c.points << "pt from " << c.from << " to " << c.to;
  }
}

using FontHandleTest = SimDesktopTest;

// A bound font makes its pixels at its own resolution, whatever the
// screen's; an unbound one follows the screen.
TEST_F(FontHandleTest, ABoundFontIgnoresTheScreensResolution) {
  desktop.SetDpi(144, 144);
  vcl::TFont font;
  font.SetSize(9);
  EXPECT_EQ(font.Height(), -18);
  int changes = 0;
  font.OnChange = [&changes] { ++changes; };
  font.SetPixelsPerInch(96);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(font.Height(), -12);
  LOGFONTW logFont{};
  ASSERT_NE(os::GetObjectW(font.Handle(), sizeof logFont, &logFont), 0);
  EXPECT_EQ(logFont.lfHeight, -12) << "the font object is made at the bound resolution";
  font.SetPixelsPerInch(-5);
  EXPECT_EQ(font.PixelsPerInch(), 0) << "a negative resolution unbinds";
  EXPECT_EQ(font.Height(), -18);
}

// A size of 2^31-1 points is kept as given, and its font object is the
// largest Windows makes, at every resolution.
TEST_F(FontHandleTest, AHugeSizeMakesTheLargestFontAndNeverWraps) {
  for (const int dpi : {96, 144, vcl::kMaxFontDpi}) {
    desktop.SetDpi(dpi, dpi);
    vcl::TFont font;
    font.SetSize(std::numeric_limits<int>::max());
    EXPECT_EQ(font.Size(), std::numeric_limits<int>::max());
    EXPECT_EQ(font.Height(), -vcl::kMaxFontPixelHeight) << dpi;
    LOGFONTW logFont{};
    ASSERT_NE(os::GetObjectW(font.Handle(), sizeof logFont, &logFont), 0);
    EXPECT_EQ(logFont.lfHeight, -vcl::kMaxFontPixelHeight) << dpi;
  }
}

// A LOGFONT becomes a size at the resolution given. An lfHeight of 0 (the
// font mapper's default, as a dialog template's FONT 0 makes it) is the
// character height of the font the system makes: MS Shell Dlg is Tahoma,
// whose default cell of 16 pixels has 13 of character (10 points at 96 dpi,
// 7 at 144), as Wine draws it; it once gave 0 points, which a resize pass
// turned into 1.
TEST_F(FontHandleTest, ALogFontBecomesASizeAndADefaultHeightIsMeasured) {
  struct Case {
    LONG lfHeight;
    int dpi;
    int points;
  };
  constexpr Case kCases[] = {
      {-12, 96, 9}, {-16, 144, 8}, {16, 96, 12}, {0, 96, 10}, {0, 144, 7},
  };
  for (const Case& c : kCases) {
    desktop.SetDpi(c.dpi, c.dpi);
    LOGFONTW lf{};
    lf.lfHeight = c.lfHeight;
    lf.lfWeight = FW_BOLD;
    const std::u16string face = u"MS Shell Dlg";
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    vcl::TFont font;
    font.SetColor(0x00FF00);
    vcl::AssignLogFont(font, lf, c.dpi);
    EXPECT_EQ(font.Size(), c.points) << c.lfHeight << " at " << c.dpi << " dpi";
    EXPECT_EQ(font.PixelsPerInch(), c.dpi);
    EXPECT_EQ(font.Name(), "MS Shell Dlg");
    EXPECT_TRUE(font.Bold());
    EXPECT_EQ(font.Color(), 0x00FF00) << "the colour is the font's own";
  }
}

TEST_F(FontHandleTest, TheHandleIsMadeLazilyRemadeAfterAChangeAndFreed) {
  {
    vcl::TFont font;
    EXPECT_EQ(desktop.LiveFontCount(), 0U);
    desktop.SetDpi(120, 120);
    font.SetName("Segoe UI");
    font.SetSize(9);
    font.SetBold(true);
    HFONT first = font.Handle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(font.Handle(), first);  // unchanged: the same object
    EXPECT_EQ(desktop.LiveFontCount(), 1U);

    LOGFONTW lf{};
    ASSERT_EQ(os::GetObjectW(first, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -15);  // 9pt at 120 dpi
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(os::WideToUtf8(lf.lfFaceName), "Segoe UI");

    font.SetSize(12);
    HFONT second = font.Handle();
    EXPECT_NE(second, first);
    EXPECT_EQ(desktop.LiveFontCount(), 1U);  // the old one was deleted
    ASSERT_EQ(os::GetObjectW(second, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -20);
  }
  EXPECT_EQ(desktop.LiveFontCount(), 0U);
}

TEST_F(FontHandleTest, ALongFaceNameIsCutToTheLogfontLimit) {
  vcl::TFont font;
  font.SetName(std::string(40, 'x'));
  LOGFONTW lf{};
  os::GetObjectW(font.Handle(), sizeof lf, &lf);
  EXPECT_EQ(os::WideToUtf8(lf.lfFaceName), std::string(LF_FACESIZE - 1, 'x'));
  EXPECT_EQ(font.Name().size(), 40U);  // the description keeps it whole
}

}  // namespace
