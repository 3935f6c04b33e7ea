// Packing of WM_SIZE and WM_MOVE parameters: two 16-bit halves, so that a
// negative coordinate arrives as its low 16 bits, as on Windows. Internal.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

inline LPARAM PackPair(LONG low, LONG high) {
  return MAKELPARAM(static_cast<WORD>(low & 0xFFFF), static_cast<WORD>(high & 0xFFFF));
}

}  // namespace ampliform::os::sim

namespace ampliform::os::sim {

// A coordinate sum held to the 32-bit range, so that absurd positions or
// sizes saturate instead of overflowing.
inline LONG SaturatingAdd(long long a, long long b) {
  constexpr long long kMin = -2147483647LL - 1;
  constexpr long long kMax = 2147483647LL;
  const long long sum = a + b;
  return static_cast<LONG>(sum < kMin ? kMin : (sum > kMax ? kMax : sum));
}

// A 64-bit coordinate held to the 32-bit range.
inline LONG SaturateToLong(long long value) {
  return SaturatingAdd(value, 0);
}

// The rectangle at (x, y) of the given size.
inline RECT RectAt(long long x, long long y, long long width, long long height) {
  return RECT{static_cast<LONG>(x), static_cast<LONG>(y), SaturatingAdd(x, width),
              SaturatingAdd(y, height)};
}

}  // namespace ampliform::os::sim
