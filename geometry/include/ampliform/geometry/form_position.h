// Where the form goes when it is placed: keep its position, or one of the
// nine cells of a 3 x 3 grid over the usable screen.
#pragma once

#include <cstdint>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform {

// The component's published position type. The ordinals are stored in form
// files, so they must not change. An ordinal outside 1..9 (a value cast in
// from a damaged form file) is treated like rpDefault.
enum TResizeFormPos : std::uint8_t {
  rpDefault,
  rpTopLeft,
  rpTopCenter,
  rpTopRight,
  rpMiddleLeft,
  rpMiddleCenter,
  rpMiddleRight,
  rpBottomLeft,
  rpBottomCenter,
  rpBottomRight,
};

}  // namespace ampliform

AMPLIFORM_PUBLIC_END
