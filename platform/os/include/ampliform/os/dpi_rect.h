// The window rectangle that Windows suggests with WM_DPICHANGED.
#pragma once

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os {

// size * newDpi / oldDpi to the nearest integer, halves up. Sizes are never
// negative here (a negative one is taken as 0), and 64 bits hold every
// product of a size and a resolution.
constexpr long long ScaleSizeForDpi(long long size, long long newDpi, long long oldDpi) noexcept {
  if (size <= 0 || newDpi <= 0 || oldDpi <= 0) return size > 0 ? size : 0;
  return (2 * size * newDpi + oldDpi) / (2 * oldDpi);
}

// The rectangle for a window whose resolution changes from oldDpi to
// newDpi: the same top-left corner, each size scaled by ScaleSizeForDpi.
// Results beyond the coordinate range saturate.
constexpr RECT SuggestedDpiRect(const RECT& r, SIZE oldDpi, SIZE newDpi) noexcept {
  constexpr long long kMax = 0x7FFFFFFF;
  const long long width =
      ScaleSizeForDpi(static_cast<long long>(r.right) - r.left, newDpi.cx, oldDpi.cx);
  const long long height =
      ScaleSizeForDpi(static_cast<long long>(r.bottom) - r.top, newDpi.cy, oldDpi.cy);
  const long long right = r.left + width;
  const long long bottom = r.top + height;
  return RECT{r.left, r.top, static_cast<LONG>(right > kMax ? kMax : right),
              static_cast<LONG>(bottom > kMax ? kMax : bottom)};
}

}  // namespace ampliform::os

AMPLIFORM_PUBLIC_END
