// The optional bounds on the font sizes a resize pass arrives at
// (TAmpliform's MinFontSize and MaxFontSize).
//
// A pure function, values in and values out, beside the scaling arithmetic
// of scaling_math.h: the pass computes a size by its own rules first (the
// truncation of a control's font, the rounding of the form's, the rule that
// turns a control's 0 into 1), and the bounds are applied to that result.
#pragma once

namespace ampliform::core {

// size held between minSize and maxSize, in points. A bound of 0 (or below)
// is no bound. The validation of the properties keeps a set minimum at or
// below a set maximum; should both be set the other way round, the maximum
// wins, so the result never exceeds a set maximum.
constexpr int BoundFontSize(int size, int minSize, int maxSize) noexcept {
  if (minSize > 0 && size < minSize) {
    size = minSize;
  }
  if (maxSize > 0 && size > maxSize) {
    size = maxSize;
  }
  return size;
}

}  // namespace ampliform::core
