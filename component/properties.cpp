// The published properties of TAmpliform: setters and size validation.
#include <cctype>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "component_internals.h"
#include "property_messages.h"
#include <ampliform/geometry/placement.h>

namespace ampliform {
namespace {

// One check of a size setter against another property; a setter's checks
// run in order and the first that fails names the message.
struct SizeRule {
  enum class Kind { Below, Above } kind;
  int other;  // the other property's value; the check runs only when it is set
  SizeCheck message;
};

// The largest value of a property and the message of one above it.
struct SizeRange {
  int maximum;
  SizeCheck above;
};
constexpr SizeRange kAnySize{std::numeric_limits<int>::max(), SizeCheck::BelowZero};
// Font sizes the class library draws at their own height (vcl::kMaxFontSize).
constexpr SizeRange kFontSizes{vcl::kMaxFontSize, SizeCheck::AboveLargestFontSize};

std::optional<SizeCheck> FirstFailedCheck(int value, SizeRange range,
                                          std::initializer_list<SizeRule> rules) {
  if (value < 0) return SizeCheck::BelowZero;
  if (value > range.maximum) return range.above;
  for (const SizeRule& rule : rules) {
    if (rule.other == 0) continue;
    const bool fails = rule.kind == SizeRule::Kind::Below ? value < rule.other : value > rule.other;
    if (fails) return rule.message;
  }
  return std::nullopt;
}

using K = SizeRule::Kind;

}  // namespace

bool TAmpliform::CheckJapan() const {
  char name[4] = {0, 0, 0, 0};
  os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, name,
                     static_cast<int>(sizeof name));
  name[sizeof name - 1] = '\0';
  // A failed query leaves the buffer empty: English messages.
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return os::lstrcmpA(name, "JPN") == 0;
}

namespace {

// Validates a size and stores it; 0 (not set) is always accepted. A
// refusal names the component and the property and leaves the field as it
// was. The checks run at once, also while a form file is read: values that
// agree with each other pass in whichever order the file lists them, since
// each is checked against those set so far.
void StoreSize(const vcl::TComponent& component, const char* property, int& field, int value,
               bool japanese, std::initializer_list<SizeRule> rules, SizeRange range = kAnySize) {
  if (value == 0) {
    field = 0;
    return;
  }
  if (const auto failed = FirstFailedCheck(value, range, rules)) {
    const std::string& name = component.Name();
    throw vcl::EPropertyError(name.empty() ? component.ClassName() : name, property,
                              std::to_string(value),
                              std::string(SizeCheckMessage(*failed, japanese)));
  }
  field = value;
}

}  // namespace

void TAmpliform::SetFormWidth(int Value) {
  StoreSize(*this, "FormWidth", FFormWidth, Value, CheckJapan(),
            {{K::Below, FFormMinWidth, SizeCheck::BelowFormMinWidth},
             {K::Above, FFormMaxWidth, SizeCheck::AboveFormMaxWidth}});
}

void TAmpliform::SetFormHeight(int Value) {
  StoreSize(*this, "FormHeight", FFormHeight, Value, CheckJapan(),
            {{K::Below, FFormMinHeight, SizeCheck::BelowFormMinHeight},
             {K::Above, FFormMaxHeight, SizeCheck::AboveFormMaxHeight}});
}

void TAmpliform::SetFormMaxWidth(int Value) {
  StoreSize(*this, "FormMaxWidth", FFormMaxWidth, Value, CheckJapan(),
            {{K::Below, FFormMinWidth, SizeCheck::BelowFormMinWidth},
             {K::Below, FFormWidth, SizeCheck::BelowFormWidth}});
}

void TAmpliform::SetFormMaxHeight(int Value) {
  StoreSize(*this, "FormMaxHeight", FFormMaxHeight, Value, CheckJapan(),
            {{K::Below, FFormMinHeight, SizeCheck::BelowFormMinHeight},
             {K::Below, FFormHeight, SizeCheck::BelowFormHeight}});
}

void TAmpliform::SetFormMinWidth(int Value) {
  StoreSize(*this, "FormMinWidth", FFormMinWidth, Value, CheckJapan(),
            {{K::Above, FFormMaxWidth, SizeCheck::AboveFormMaxWidth},
             {K::Above, FFormWidth, SizeCheck::AboveFormWidth}});
}

void TAmpliform::SetFormMinHeight(int Value) {
  StoreSize(*this, "FormMinHeight", FFormMinHeight, Value, CheckJapan(),
            {{K::Above, FFormMaxHeight, SizeCheck::AboveFormMaxHeight},
             {K::Above, FFormHeight, SizeCheck::AboveFormHeight}});
}

void TAmpliform::SetMinFontSize(int Value) {
  StoreSize(*this, "MinFontSize", FMinFontSize, Value, CheckJapan(),
            {{K::Above, FMaxFontSize, SizeCheck::AboveMaxFontSize}}, kFontSizes);
}

void TAmpliform::SetMaxFontSize(int Value) {
  StoreSize(*this, "MaxFontSize", FMaxFontSize, Value, CheckJapan(),
            {{K::Below, FMinFontSize, SizeCheck::BelowMinFontSize}}, kFontSizes);
}

void TAmpliform::SetFormPos(TResizeFormPos Value) {
  if (Value == FFormPos) return;
  FFormPos = Value;
  if (Designing()) return;
  vcl::TCustomForm* form = OwnerForm();
  if (form == nullptr) return;
  PlaceAtCurrentSize(form->Handle(), FFormPos, FValidTaskbar);
}

void TAmpliform::SetResizeFont(bool Value) {
  FResizeFont = Value;
}

void TAmpliform::SetValidTaskbar(bool Value) {
  FValidTaskbar = Value;
}

void TAmpliform::SetDesignSizeIsMinimum(bool Value) {
  FDesignSizeIsMinimum = Value;
}

void TAmpliform::SetNoResizeFntCtl(const std::string& Value) {
  if (Value != FNoResizeFntCtl) FNoResizeFntCtl = Value;
  if (!Designing()) SetNoResizeFntCtls();
}

void TAmpliform::SetNoResizeCtl(const std::string& Value) {
  if (Value != FNoResizeCtl) FNoResizeCtl = Value;
  if (!Designing()) SetNoResizeCtls();
}

}  // namespace ampliform
