#include "property_messages.h"

#include <ampliform/classlib/font.h>

namespace ampliform {

// The range the font-size message names.
static_assert(vcl::kMaxFontSize == 1228, "the font-size message names the largest size");

std::string_view SizeCheckMessage(SizeCheck check, bool japanese) {
  switch (check) {
    case SizeCheck::BelowZero:
      return japanese ? "0 以上の値を入れてください" : "Set this value equal to or greater than 0";
    case SizeCheck::BelowFormMinWidth:
      return japanese ? "FormMinWidth 以上の値を入れてください"
                      : "Set this value equal to or greater than the FormMinWidth";
    case SizeCheck::BelowFormMinHeight:
      return japanese ? "FormMinHeight 以上の値を入れてください"
                      : "Set this value equal to or greater than the FormMinHeight";
    case SizeCheck::AboveFormMaxWidth:
      return japanese ? "FormMaxWidth 以下の値を入れてください"
                      : "Set this value equal to or less than the FormMaxWidth";
    case SizeCheck::AboveFormMaxHeight:
      return japanese ? "FormMaxHeight 以下の値を入れてください"
                      : "Set this value equal to or less than the FormMaxHeight";
    case SizeCheck::BelowFormWidth:
      return japanese ? "FormWidth 以上の値を入れてください"
                      : "Set this value equal to or greater than the FormWidth";
    case SizeCheck::BelowFormHeight:
      return japanese ? "FormHeight 以上の値を入れてください"
                      : "Set this value equal to or greater than the FormHeight";
    case SizeCheck::AboveFormWidth:
      return japanese ? "FormWidth 以下の値を入れてください"
                      : "Set this value equal to or less than the FormWidth";
    case SizeCheck::AboveFormHeight:
      return japanese ? "FormHeight 以下の値を入れてください"
                      : "Set this value equal to or less than the FormHeight";
    case SizeCheck::BelowMinFontSize:
      return japanese ? "MinFontSize 以上の値を入れてください"
                      : "Set this value equal to or greater than the MinFontSize";
    case SizeCheck::AboveMaxFontSize:
      return japanese ? "MaxFontSize 以下の値を入れてください"
                      : "Set this value equal to or less than the MaxFontSize";
    case SizeCheck::AboveLargestFontSize:
      return japanese ? "0 から 1228 までの値を入れてください" : "Set this value from 0 to 1228";
  }
  return {};
}

}  // namespace ampliform
