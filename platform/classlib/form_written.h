// What the form writer writes of a component, shared by the writer of a form
// made in code and the save of a form read from a file (form_file_save.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/frames.h>

namespace ampliform::vcl {

using WrittenValues = std::vector<std::pair<std::string, TFormValue>>;

// The values written for c, in the order written: its published properties
// (sub-objects' as "Font.Size"), then those it defines. Fonts are given at
// fontDpi (0: at their own resolution).
WrittenValues WrittenProperties(TComponent& c, int fontDpi);

// The text (LF, indented from column 1) of c and everything written inside
// it; ownerRoot is the form or frame whose components are written at c's
// level. As a designer writes a component added to its form: a value at
// the default its class declares (TPropInfo::Default) is left out.
std::string WriteAddedObjectText(TComponent& c, TComponent& ownerRoot, int fontDpi);

// The file form was read from with what changed since set in it.
std::string WriteThroughFile(TCustomForm& form, const TFormFile& file, std::uint64_t maxBytes);

[[nodiscard]] inline bool SameValue(const TFormValue& a, const TFormValue& b) {
  return a.kind == b.kind && a.integer == b.integer && a.text == b.text && a.items == b.items;
}

// Calls visit(child, childOwnerRoot) for each component written directly
// inside c, in the order they are written; ownerRoot is the form or frame
// whose components are written at c's level. The nesting mirrors what the
// reader makes of it: a form or frame lists the components it owns that are
// not parented elsewhere; any other container lists the controls parented to
// it that the enclosing form or frame owns.
template <class Visit>
void ForEachWrittenChild(TComponent& c, TComponent& ownerRoot, Visit&& visit) {
  const bool ownsLevel = &c == &ownerRoot || dynamic_cast<TFrame*>(&c) != nullptr;
  if (ownsLevel) {
    for (int i = 0; i < c.ComponentCount(); ++i) {
      TComponent* child = c.Components(i);
      if (child == nullptr) continue;
      const auto* control = dynamic_cast<TControl*>(child);
      if (control == nullptr || control->Parent() == nullptr || control->Parent() == &c) {
        visit(*child, c);
      }
    }
    return;
  }
  if (auto* container = dynamic_cast<TWinControl*>(&c)) {
    for (int i = 0; i < container->ControlCount(); ++i) {
      TControl* child = container->Controls(i);
      if (child->Owner() == &ownerRoot) visit(*child, ownerRoot);
    }
  }
}

}  // namespace ampliform::vcl
