// 32-bit integer arithmetic that cannot overflow.
//
// The geometry works on values that come from outside: sizes from form files
// (up to 2^31 - 1) and rectangles reported by the system. Each step is formed
// in 64 bits and narrowed back to 32 bits, saturating at INT_MIN / INT_MAX.
// For every value whose plain 32-bit result is representable the result is
// exactly that of the plain arithmetic; only results that would overflow
// (undefined behaviour in C++) are pinned to the nearest limit instead.
#pragma once

#include <cstdint>
#include <limits>

#include <ampliform/os/win32_types.h>

namespace ampliform::saturating {

// The 64-bit value pinned into the range of int.
constexpr int Narrow(std::int64_t value) noexcept {
  constexpr std::int64_t lo = (std::numeric_limits<int>::min)();
  constexpr std::int64_t hi = (std::numeric_limits<int>::max)();
  return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

constexpr int Add(std::int64_t a, std::int64_t b) noexcept {
  return Narrow(a + b);
}
constexpr int Sub(std::int64_t a, std::int64_t b) noexcept {
  return Narrow(a - b);
}

// right - left and bottom - top of a rectangle.
constexpr int Width(const RECT& r) noexcept {
  return Sub(r.right, r.left);
}
constexpr int Height(const RECT& r) noexcept {
  return Sub(r.bottom, r.top);
}

}  // namespace ampliform::saturating
