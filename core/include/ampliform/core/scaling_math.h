// The scaling arithmetic: scale factors, rounding, and the conversions
// between a control's base values (scale 1.0) and the values it shows.
//
// Pure functions, values in and values out. Every function is noexcept and
// constexpr, and every one is defined for its whole input range:
//  * a conversion to int whose result does not fit saturates to INT_MIN or
//    INT_MAX, and NaN converts to 0, instead of being undefined behaviour;
//  * a division that would divide by zero is replaced by the documented rule
//    of the function concerned.
//
// All arithmetic is IEEE double precision, one rounding per operation: a
// product and the half added to it are two roundings, never one fused
// multiply-add, so the results do not depend on the target's instruction set.
#pragma once

#include <climits>
#include <limits>
#include <type_traits>

namespace ampliform::core {

static_assert(std::numeric_limits<int>::digits == 31, "the rounding rules assume a 32-bit int");
static_assert(std::numeric_limits<double>::is_iec559, "the rounding rules assume IEEE doubles");

// The scales of one resize pass: horizontal, vertical and font.
// 1.0 means the design size at the design resolution.
struct Scales {
  double x;
  double y;
  double f;
};

namespace detail {

// Returns v after a round trip through memory. It is defined out of line and
// goes through a volatile, so the compiler cannot fuse the multiplication that
// produced v with the addition that follows.
double StoreAsDouble(double v) noexcept;

// v as a double of its own, ready to be added to. Constant evaluation rounds
// every operation by itself, so only the run-time path needs the barrier.
constexpr double Unfused(double v) noexcept {
  if (std::is_constant_evaluated()) {
    return v;
  }
  return StoreAsDouble(v);
}

}  // namespace detail

// v with its fraction dropped (toward zero) as an int. Values beyond the int
// range saturate to INT_MIN or INT_MAX; NaN gives 0.
constexpr int TruncToInt(double v) noexcept {
  constexpr double kOnePastMax = -static_cast<double>((std::numeric_limits<int>::min)());
  constexpr double kOneBeforeMin = static_cast<double>((std::numeric_limits<int>::min)()) - 1.0;
  if (v != v) {  // NaN
    return 0;
  }
  if (v >= kOnePastMax) {
    return (std::numeric_limits<int>::max)();
  }
  if (v <= kOneBeforeMin) {
    return (std::numeric_limits<int>::min)();
  }
  return static_cast<int>(v);  // truncates toward zero, in range here
}

// The whole part of v + 0.5, truncated toward zero: 12.5 gives 13, -11.8
// gives -11 and -8.5 gives -8 (a negative value moves toward zero). The sum
// is its own rounded operation. Saturates like TruncToInt.
constexpr int RoundHalfUp(double v) noexcept {
  if (v != v) {  // NaN, kept out of the sum so constant evaluation accepts it
    return 0;
  }
  const double sum = detail::Unfused(v) + 0.5;
  return TruncToInt(sum);
}

// The font scale: the smaller of x and y. It is y only when x > y, so equal
// scales, and a NaN on either side, give x.
constexpr double FontScale(double x, double y) noexcept {
  return x > y ? y : x;
}

namespace detail {

// size ratio × resolution ratio for one axis; see ComputeScales.
constexpr double AxisScale(unsigned client, int design, int designDpi, int runDpi) noexcept {
  if (runDpi == 0 || design == 0) {
    return 1.0;
  }
  const double sizeRatio = static_cast<double>(client) / static_cast<double>(design);
  // A form file without the hidden values has a design resolution of 0: it
  // is taken as the running one, rather than collapsing every control.
  if (designDpi == 0) {
    return sizeRatio;
  }
  const double dpiRatio = static_cast<double>(designDpi) / static_cast<double>(runDpi);
  // The client that the load's correction gives the design client is scale
  // 1 exactly: 441 at 96 corrected for 120 is 551, and 551 / 441 × 0.8 =
  // 0.99955 would truncate every font a point below what the load made.
  if (designDpi != runDpi && client <= static_cast<unsigned>(INT_MAX) &&
      static_cast<int>(client) == RoundHalfUp(static_cast<double>(design) / dpiRatio)) {
    return 1.0;
  }
  return sizeRatio * dpiRatio;
}

}  // namespace detail

// The scales for a client size.
//   x = (clientW / designW) × (designDpiW / runDpiW), the two quotients formed
//       first and then multiplied; y likewise with the heights.
// A running resolution of 0 switches scaling off on that axis (scale 1.0).
// A design client size of 0 does too: the controls keep their base size on
// that axis rather than the pass dividing by zero. A design resolution of 0
// leaves the size ratio alone. A client equal to the design client as the
// load corrects it for the resolution is scale 1.0.
// f is FontScale(x, y).
constexpr Scales ComputeScales(unsigned clientW, unsigned clientH, int designW, int designH,
                               int designDpiW, int designDpiH, int runDpiW, int runDpiH) noexcept {
  const double x = detail::AxisScale(clientW, designW, designDpiW, runDpiW);
  const double y = detail::AxisScale(clientH, designH, designDpiH, runDpiH);
  return Scales{x, y, FontScale(x, y)};
}

// A bound from its base value: RoundHalfUp(base × scale). Top and Height
// take the vertical scale, Left and Width the horizontal one. A result of 0
// is returned as 0; raising it to 1 is the caller's rule.
constexpr int ScaleBound(int base, double scale) noexcept {
  return RoundHalfUp(static_cast<double>(base) * scale);
}

// A control's font size from its base size: the product truncated, without
// the half. The caller turns a size that reads 0 into 1.
constexpr int ScaleControlFont(int baseSize, double f) noexcept {
  return TruncToInt(static_cast<double>(baseSize) * f);
}

// The form's font size from its base size: RoundHalfUp(baseSize × f), with
// no lower limit (a font scale of 0 gives 0).
constexpr int ScaleFormFont(int baseSize, double f) noexcept {
  return RoundHalfUp(static_cast<double>(baseSize) * f);
}

// RoundHalfUp(value / factor): the load-time resolution correction and the
// base value of a control recorded after a pass. A factor of 0 saturates
// (0 / 0 gives 0); callers that can see a 0 factor use RuntimeBase or
// ResolutionFactor, which never hand out one.
constexpr int DivideRounded(int value, double factor) noexcept {
  return RoundHalfUp(static_cast<double>(value) / factor);
}

// A base font size re-derived from the size a control shows now, when its
// font came from elsewhere since the last pass: RoundHalfUp(current / prevF).
// The caller skips the re-basing when prevF is 0.
constexpr int RebaseFontSize(int currentSize, double prevF) noexcept {
  return DivideRounded(currentSize, prevF);
}

// The load-time resolution factor designDpi / runDpi, by which fonts and
// bounds are divided once. When either resolution is 0 (a form file without
// the design resolution, or a screen that reports none) the factor is 1.0:
// no correction, rather than a division by zero.
constexpr double ResolutionFactor(int designDpi, int runDpi) noexcept {
  if (designDpi == 0 || runDpi == 0) {
    return 1.0;
  }
  return static_cast<double>(designDpi) / static_cast<double>(runDpi);
}

// The base value of a control recorded at run time from its present value
// and the scale that the last pass applied on that axis (or to fonts):
// DivideRounded(present, prevScale). When prevScale is 0 (the last pass ran
// at a client size of 0) there is nothing to divide by, and the base is the
// present value unchanged: the record then holds the control's current
// geometry and the next pass scales it from there.
constexpr int RuntimeBase(int present, double prevScale) noexcept {
  if (prevScale == 0.0) {
    return present;
  }
  return DivideRounded(present, prevScale);
}

}  // namespace ampliform::core
