// The messages of invalid size and font-size properties, in English and
// Japanese.
#pragma once

#include <string_view>

namespace ampliform {

enum class SizeCheck {
  BelowZero,
  BelowFormMinWidth,
  BelowFormMinHeight,
  AboveFormMaxWidth,
  AboveFormMaxHeight,
  BelowFormWidth,
  BelowFormHeight,
  AboveFormWidth,
  AboveFormHeight,
  BelowMinFontSize,
  AboveMaxFontSize,
  AboveLargestFontSize,  // a font size above vcl::kMaxFontSize
};

// The message text of a failed check in the chosen language (UTF-8).
std::string_view SizeCheckMessage(SizeCheck check, bool japanese);

}  // namespace ampliform
