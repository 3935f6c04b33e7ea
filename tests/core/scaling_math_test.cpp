// Tables of cases for the scaling arithmetic. Every table is checked twice:
// by static_assert at compile time (the functions are constexpr) and by a
// GoogleTest loop at run time, where rounding goes through the store that
// keeps products and added halves apart.
#include <ampliform/core/scaling_math.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace ampliform::core {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// True when every row of rows gives row.expected through fn.
template <typename Rows, typename Fn>
constexpr bool AllRowsHold(const Rows& rows, Fn fn) {
  for (const auto& row : rows) {
    if (fn(row) != row.expected) {
      return false;
    }
  }
  return true;
}

// Equal doubles, NaN counting as equal to NaN.
constexpr bool SameDouble(double a, double b) {
  return (a != a && b != b) || a == b;
}

// ---------------------------------------------------------------------------
// Conversions to int

struct ToIntCase {
  double value;
  int expected;
};

constexpr std::array kRoundHalfUpCases{
    ToIntCase{12.5, 13},
    ToIntCase{12.49, 12},
    ToIntCase{8.4375, 8},
    ToIntCase{8.9375, 9},
    ToIntCase{0.0, 0},
    ToIntCase{0.49, 0},
    ToIntCase{0.5, 1},
    // Negative values: the sum is truncated toward zero.
    ToIntCase{-12.3, -11},  // -11.8 -> -11, not -12
    ToIntCase{-9.0, -8},    // -8.5 -> -8
    ToIntCase{-1.49, 0},    // (-1.5, 0.5) all give 0
    ToIntCase{-0.5, 0},
    ToIntCase{-1.5, -1},
};

constexpr std::array kRoundHalfUpSaturationCases{
    ToIntCase{2147483647.0, kIntMax},
    ToIntCase{2147483647.49, kIntMax},  // sum just below 2^31 still fits
    ToIntCase{2147483647.5, kIntMax},   // sum is 2^31: saturates
    ToIntCase{1e300, kIntMax},
    ToIntCase{kInf, kIntMax},
    ToIntCase{-2147483648.0, kIntMin + 1},  // -2^31 + 0.5 truncates toward zero
    ToIntCase{-2147483648.9, kIntMin},      // sum -2147483648.4 still fits
    ToIntCase{-2147483649.5, kIntMin},      // sum -2^31 - 1: saturates
    ToIntCase{-1e300, kIntMin},
    ToIntCase{-kInf, kIntMin},
    ToIntCase{kNaN, 0},
};

constexpr std::array kTruncCases{
    ToIntCase{8.4375, 8},
    ToIntCase{11.6, 11},
    ToIntCase{0.9, 0},
    ToIntCase{-0.9, 0},
    ToIntCase{-11.8, -11},
    ToIntCase{2147483647.9, kIntMax},
    ToIntCase{2147483648.0, kIntMax},
    ToIntCase{1e300, kIntMax},
    ToIntCase{-2147483648.9, kIntMin},
    ToIntCase{-2147483649.0, kIntMin},
    ToIntCase{-kInf, kIntMin},
    ToIntCase{kNaN, 0},
};

constexpr auto kRoundHalfUpRow = [](const ToIntCase& c) { return RoundHalfUp(c.value); };
constexpr auto kTruncRow = [](const ToIntCase& c) { return TruncToInt(c.value); };

static_assert(AllRowsHold(kRoundHalfUpCases, kRoundHalfUpRow));
static_assert(AllRowsHold(kRoundHalfUpSaturationCases, kRoundHalfUpRow));
static_assert(AllRowsHold(kTruncCases, kTruncRow));

template <std::size_t N>
void ExpectToIntRows(const std::array<ToIntCase, N>& rows, int (*fn)(double)) {
  for (const ToIntCase& row : rows) {
    EXPECT_EQ(fn(row.value), row.expected) << "value " << row.value;
  }
}

TEST(RoundHalfUpTest, AddsHalfAndTruncatesTowardZero) {
  ExpectToIntRows(kRoundHalfUpCases, RoundHalfUp);
}

TEST(RoundHalfUpTest, SaturatesOutsideIntRangeAndMapsNaNToZero) {
  ExpectToIntRows(kRoundHalfUpSaturationCases, RoundHalfUp);
}

TEST(TruncToIntTest, DropsFractionTowardZeroAndSaturates) {
  ExpectToIntRows(kTruncCases, TruncToInt);
}

// ---------------------------------------------------------------------------
// Scale factors

struct FontScaleCase {
  double x;
  double y;
  double expected;
};

constexpr std::array kFontScaleCases{
    FontScaleCase{1.25, 0.9375, 0.9375},
    FontScaleCase{0.9375, 1.25, 0.9375},
    FontScaleCase{1.5, 1.5, 1.5},
    FontScaleCase{0.0, 2.0, 0.0},
    // No order: x is taken, never the number on the other side.
    FontScaleCase{kNaN, 1.0, kNaN},
    FontScaleCase{1.0, kNaN, 1.0},
};

static_assert([] {
  for (const FontScaleCase& c : kFontScaleCases) {
    if (!SameDouble(FontScale(c.x, c.y), c.expected)) {
      return false;
    }
  }
  return true;
}());

TEST(FontScaleTest, IsYOnlyWhenXIsGreater) {
  for (const FontScaleCase& c : kFontScaleCases) {
    EXPECT_TRUE(SameDouble(FontScale(c.x, c.y), c.expected))
        << "x " << c.x << ", y " << c.y << ": got " << FontScale(c.x, c.y);
  }
}

struct ScalesCase {
  const char* what;
  unsigned clientW, clientH;
  int designW, designH;
  int designDpiW, designDpiH;
  int runDpiW, runDpiH;
  Scales expected;
};

constexpr std::array kScalesCases{
    ScalesCase{"worked example, 640x480 -> 800x450",
               800,
               450,
               640,
               480,
               96,
               96,
               96,
               96,
               {1.25, 0.9375, 0.9375}},
    ScalesCase{
        "design size at design resolution", 640, 480, 640, 480, 96, 96, 96, 96, {1.0, 1.0, 1.0}},
    ScalesCase{"96 -> 120 dpi offsets 800 -> 1000 width",
               1000,
               750,
               800,
               600,
               96,
               96,
               120,
               120,
               {1.0, 1.0, 1.0}},
    // Each axis takes its own resolutions: swapping them would give x 1.875.
    ScalesCase{"per-axis resolutions", 1000, 450, 800, 600, 96, 144, 120, 96, {1.0, 1.125, 1.0}},
    ScalesCase{"x = y", 1280, 960, 640, 480, 96, 96, 96, 96, {2.0, 2.0, 2.0}},
    ScalesCase{"x < y: font follows x", 640, 960, 640, 480, 96, 96, 96, 96, {1.0, 2.0, 1.0}},
    ScalesCase{"run dpi W 0: x is 1.0 whatever the width",
               1234,
               240,
               640,
               480,
               96,
               96,
               0,
               96,
               {1.0, 0.5, 0.5}},
    ScalesCase{"run dpi H 0 at client height 0", 320, 0, 640, 480, 96, 96, 96, 0, {0.5, 1.0, 0.5}},
    ScalesCase{"client height 0", 800, 0, 640, 480, 96, 96, 96, 96, {1.25, 0.0, 0.0}},
    ScalesCase{
        "design width 0 keeps x at 1.0", 800, 450, 0, 480, 96, 96, 96, 96, {1.0, 0.9375, 0.9375}},
    ScalesCase{
        "design height 0 keeps y at 1.0", 800, 450, 640, 0, 96, 96, 96, 96, {1.25, 1.0, 1.0}},
    ScalesCase{"design dpi 0 (no hidden values) is taken as the run dpi",
               800,
               450,
               640,
               480,
               0,
               96,
               120,
               96,
               {1.25, 0.9375, 0.9375}},
    ScalesCase{
        "largest client size", 65535, 65535, 1, 1, 96, 96, 96, 96, {65535.0, 65535.0, 65535.0}},
    // 441 corrected for 120 is 551 (551.25): that client is scale 1, where the
    // product 551 / 441 x 0.8 = 0.99955 would cost every font a point.
    ScalesCase{
        "the corrected client is scale 1", 780, 551, 624, 441, 96, 96, 120, 120, {1.0, 1.0, 1.0}},
    ScalesCase{"a pixel past it is not",
               780,
               552,
               624,
               441,
               96,
               96,
               120,
               120,
               {1.0, 552.0 / 441.0 * 0.8, 1.0}},
    ScalesCase{"corrected for 144 on one axis only",
               936,
               441,
               624,
               441,
               96,
               96,
               144,
               144,
               {1.0, 441.0 / 441.0 * (96.0 / 144.0), 441.0 / 441.0 * (96.0 / 144.0)}},
};

constexpr Scales ScalesOf(const ScalesCase& c) {
  return ComputeScales(c.clientW, c.clientH, c.designW, c.designH, c.designDpiW, c.designDpiH,
                       c.runDpiW, c.runDpiH);
}

static_assert([] {
  for (const ScalesCase& c : kScalesCases) {
    const Scales s = ScalesOf(c);
    if (s.x != c.expected.x || s.y != c.expected.y || s.f != c.expected.f) {
      return false;
    }
  }
  return true;
}());

TEST(ComputeScalesTest, TableOfClientSizesAndResolutions) {
  for (const ScalesCase& c : kScalesCases) {
    SCOPED_TRACE(c.what);
    const Scales s = ScalesOf(c);
    EXPECT_EQ(s.x, c.expected.x);
    EXPECT_EQ(s.y, c.expected.y);
    EXPECT_EQ(s.f, c.expected.f);
  }
}

// The two quotients are rounded before they are multiplied. 140/100 is
// stored just below 1.4 and 72/96 is exactly 0.75, so x stays just below
// 1.05 and a base width of 10 gives 10.4999..., hence 10; forming
// (140 × 72) / (100 × 96) = 1.05 in one quotient would give 11. With 180/100,
// stored just above 1.8, the same width gives 14 where multiplying 1.8 by 72
// before dividing by 96 lands just below 13.5 and gives 13.
TEST(ComputeScalesTest, FormsBothQuotientsBeforeMultiplying) {
  struct Case {
    unsigned clientW;
    int expectedWidth;
  };
  for (const Case c : {Case{140, 10}, Case{180, 14}}) {
    const Scales s = ComputeScales(c.clientW, 100, 100, 100, 72, 96, 96, 96);
    EXPECT_EQ(ScaleBound(10, s.x), c.expectedWidth) << "client width " << c.clientW;
  }
}

// ---------------------------------------------------------------------------
// Scaling base values to shown values

struct ScaleCase {
  int base;
  double scale;
  int expected;
};

constexpr std::array kScaleBoundCases{
    ScaleCase{20, 0.9375, 19}, ScaleCase{10, 1.25, 13},  // 12.5 rounds up
    ScaleCase{100, 1.25, 125}, ScaleCase{30, 0.9375, 28},
    ScaleCase{0, 1.25, 0},  // raising 0 to 1 is the caller's rule
    ScaleCase{1, 0.4, 0}, ScaleCase{-10, 1.23, -11}, ScaleCase{-1, 1.4, 0},
    ScaleCase{-10, 0.15, -1},
    // -9 × (1/6) is stored as -1.5 exactly although the true product is a
    // little nearer zero; adding the half to the stored product gives -1.
    // A fused multiply-add would give -0.99999... and hence 0.
    ScaleCase{-9, 1.0 / 6.0, -1}, ScaleCase{-15, 1.0 / 6.0, -2}, ScaleCase{kIntMax, 1.5, kIntMax},
    ScaleCase{kIntMax, 1.0, kIntMax}, ScaleCase{kIntMin, 1.5, kIntMin},
    ScaleCase{kIntMin, 1.0, kIntMin + 1},  // toward zero, like -9 -> -8
};

// Rows whose product is not finite. A compiler refuses 0 × inf in a
// constant expression, so these are checked at run time only.
constexpr std::array kScaleBoundNonFiniteCases{
    ScaleCase{1, kInf, kIntMax},
    ScaleCase{-1, kInf, kIntMin},
    ScaleCase{0, kInf, 0},  // 0 × inf is NaN
    ScaleCase{7, kNaN, 0},
};

constexpr std::array kControlFontCases{
    ScaleCase{9, 0.9375, 8},  // 8.4375
    ScaleCase{8, 1.45, 11},   // 11.6, no half added
    ScaleCase{9, 1.0, 9},
    ScaleCase{1, 0.5, 0},  // the caller turns 0 into 1
    ScaleCase{9, 0.0, 0},
    ScaleCase{-9, 0.9375, -8},
    ScaleCase{kIntMax, 1.5, kIntMax},
    ScaleCase{kIntMin, 1.5, kIntMin},
};

constexpr std::array kFormFontCases{
    ScaleCase{9, 0.9375, 8},                        // 8.9375
    ScaleCase{8, 1.45, 12},                         // 12.1
    ScaleCase{9, 1.0, 9},    ScaleCase{1, 0.4, 0},  // no lower limit
    ScaleCase{9, 0.0, 0},    ScaleCase{kIntMax, 1.5, kIntMax},
};

constexpr auto kScaleBoundRow = [](const ScaleCase& c) { return ScaleBound(c.base, c.scale); };
constexpr auto kControlFontRow = [](const ScaleCase& c) {
  return ScaleControlFont(c.base, c.scale);
};
constexpr auto kFormFontRow = [](const ScaleCase& c) { return ScaleFormFont(c.base, c.scale); };

static_assert(AllRowsHold(kScaleBoundCases, kScaleBoundRow));
static_assert(AllRowsHold(kControlFontCases, kControlFontRow));
static_assert(AllRowsHold(kFormFontCases, kFormFontRow));

template <std::size_t N>
void ExpectScaleRows(const std::array<ScaleCase, N>& rows, int (*fn)(int, double)) {
  for (const ScaleCase& row : rows) {
    EXPECT_EQ(fn(row.base, row.scale), row.expected)
        << "base " << row.base << ", scale " << row.scale;
  }
}

TEST(ScaleBoundTest, RoundsProductHalfUpTowardZero) {
  ExpectScaleRows(kScaleBoundCases, ScaleBound);
}

TEST(ScaleBoundTest, SaturatesOnNonFiniteScale) {
  ExpectScaleRows(kScaleBoundNonFiniteCases, ScaleBound);
}

TEST(ScaleControlFontTest, TruncatesProductWithoutHalf) {
  ExpectScaleRows(kControlFontCases, ScaleControlFont);
}

TEST(ScaleFormFontTest, RoundsProductHalfUpWithoutLowerLimit) {
  ExpectScaleRows(kFormFontCases, ScaleFormFont);
}

// One control through a whole pass: 640x480 designed, 800x450 now. Top and
// Height must follow y, Left and Width x, the font f.
TEST(ResizeArithmeticTest, WorkedExampleControlAndFormFont) {
  const Scales s = ComputeScales(800, 450, 640, 480, 96, 96, 96, 96);
  EXPECT_EQ(ScaleBound(20, s.y), 19);    // top
  EXPECT_EQ(ScaleBound(10, s.x), 13);    // left
  EXPECT_EQ(ScaleBound(100, s.x), 125);  // width
  EXPECT_EQ(ScaleBound(30, s.y), 28);    // height
  EXPECT_EQ(ScaleControlFont(9, s.f), 8);
  EXPECT_EQ(ScaleFormFont(9, s.f), 8);
}

// ---------------------------------------------------------------------------
// Dividing shown values back to base values

constexpr double kLoadFactor96To120 = ResolutionFactor(96, 120);

constexpr std::array kDivideRoundedCases{
    // Designed at 96 dpi, run at 120: fonts and bounds grow by 1.25.
    ScaleCase{9, kLoadFactor96To120, 11},
    ScaleCase{12, kLoadFactor96To120, 15},
    ScaleCase{100, kLoadFactor96To120, 125},
    ScaleCase{40, kLoadFactor96To120, 50},
    ScaleCase{80, kLoadFactor96To120, 100},
    ScaleCase{20, kLoadFactor96To120, 25},
    // Same resolution: positive values stay, negative ones move toward zero.
    ScaleCase{100, 1.0, 100},
    ScaleCase{-9, 1.0, -8},
    ScaleCase{kIntMax, 0.5, kIntMax},
    ScaleCase{kIntMin, 0.5, kIntMin},
};

// A factor of 0 saturates by the sign of the value. A division by zero is no
// constant expression, so these rows are checked at run time only.
constexpr std::array kDivideByZeroCases{
    ScaleCase{5, 0.0, kIntMax}, ScaleCase{-5, 0.0, kIntMin}, ScaleCase{0, 0.0, 0},  // 0 / 0 is NaN
};

constexpr std::array kRebaseFontCases{
    ScaleCase{12, 1.5, 8},
    ScaleCase{11, 1.5, 7},  // 7.33
    ScaleCase{9, 0.9375, 10},
    ScaleCase{8, 1.0, 8},
};

constexpr std::array kRuntimeBaseCases{
    // After a pass at 1.5 on every axis.
    ScaleCase{30, 1.5, 20},
    ScaleCase{15, 1.5, 10},
    ScaleCase{150, 1.5, 100},
    ScaleCase{45, 1.5, 30},
    ScaleCase{-9, 1.0, -8},
    // After a pass at a client size of 0: the present value is the base.
    ScaleCase{37, 0.0, 37},
    ScaleCase{-5, 0.0, -5},
    ScaleCase{kIntMax, 0.0, kIntMax},
};

constexpr auto kDivideRow = [](const ScaleCase& c) { return DivideRounded(c.base, c.scale); };
constexpr auto kRebaseRow = [](const ScaleCase& c) { return RebaseFontSize(c.base, c.scale); };
constexpr auto kRuntimeBaseRow = [](const ScaleCase& c) { return RuntimeBase(c.base, c.scale); };

static_assert(AllRowsHold(kDivideRoundedCases, kDivideRow));
static_assert(AllRowsHold(kRebaseFontCases, kRebaseRow));
static_assert(AllRowsHold(kRuntimeBaseCases, kRuntimeBaseRow));

TEST(DivideRoundedTest, LoadTimeCorrectionAndEdges) {
  ExpectScaleRows(kDivideRoundedCases, DivideRounded);
}

TEST(DivideRoundedTest, SaturatesOnZeroFactor) {
  ExpectScaleRows(kDivideByZeroCases, DivideRounded);
}

TEST(RebaseFontSizeTest, DividesCurrentSizeByPreviousFontScale) {
  ExpectScaleRows(kRebaseFontCases, RebaseFontSize);
}

TEST(RuntimeBaseTest, DividesByPreviousScaleOrKeepsPresentValueAtZero) {
  ExpectScaleRows(kRuntimeBaseCases, RuntimeBase);
}

// A control recorded after a pass at 1.5 goes back where it was on the next
// pass at the same scale.
TEST(RuntimeBaseTest, NextPassAtSameScaleRestoresPresentBounds) {
  for (const int present : {30, 15, 150, 45}) {
    EXPECT_EQ(ScaleBound(RuntimeBase(present, 1.5), 1.5), present) << "present " << present;
  }
}

struct FactorCase {
  int designDpi;
  int runDpi;
  double expected;
};

constexpr std::array kResolutionFactorCases{
    FactorCase{96, 120, 0.8},
    FactorCase{120, 96, 1.25},
    FactorCase{96, 96, 1.0},
    // A missing resolution means no correction.
    FactorCase{0, 120, 1.0},
    FactorCase{96, 0, 1.0},
    FactorCase{0, 0, 1.0},
};

static_assert(AllRowsHold(kResolutionFactorCases, [](const FactorCase& c) {
  return ResolutionFactor(c.designDpi, c.runDpi);
}));

TEST(ResolutionFactorTest, DesignOverRunAndOneWhenEitherIsZero) {
  for (const FactorCase& c : kResolutionFactorCases) {
    EXPECT_EQ(ResolutionFactor(c.designDpi, c.runDpi), c.expected)
        << "design " << c.designDpi << ", run " << c.runDpi;
  }
}

static_assert(noexcept(ComputeScales(0, 0, 0, 0, 0, 0, 0, 0)) && noexcept(
    RoundHalfUp(0.0)) && noexcept(DivideRounded(0, 0.0)) && noexcept(RuntimeBase(0, 0.0)));

}  // namespace
}  // namespace ampliform::core
