// The published properties that several control classes share.
#pragma once

#include <ampliform/classlib/controls.h>
#include <ampliform/classlib/rtti.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl::control_props {

// Caption or Text: the window text, stored when not empty.
inline TPropInfo Text(const char* name) {
  return StringProperty<TControl>(
      name, &TControl::GetText, [](TControl& c, const std::string& v) { c.SetText(v); },
      [](const TControl& c) { return !c.GetText().empty(); });
}

// Font, stored when the control does not take its parent's.
inline TPropInfo Font() {
  return ClassProperty<TControl>(
      "Font", [](TControl& c) -> TFont& { return c.Font(); },
      [](const TControl& c) { return !c.ParentFont(); });
}

// ParentFont, stored when off (on is the default).
inline TPropInfo ParentFont() {
  return BooleanProperty<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont,
                                   [](const TControl& c) { return !c.ParentFont(); });
}

}  // namespace ampliform::vcl::control_props

AMPLIFORM_PUBLIC_END
