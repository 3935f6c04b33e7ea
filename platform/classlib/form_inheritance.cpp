// Merging an inherited form file with its base's (form_inheritance.h).
#include "form_inheritance.h"

#include <cstddef>
#include <iterator>

namespace ampliform::vcl {

namespace {

using formats::FormObject;
using formats::FormProperty;

// An object that is read as a plain one: the header written for a merged
// form is never the derived file's "inherited" line.
void MakePlain(FormObject& object) {
  if (object.ObjectKind() == FormObject::Kind::Inherited) object.SetKind(FormObject::Kind::Object);
  for (FormObject& child : object.children) MakePlain(child);
}

void AddNewChild(FormObject& base, FormObject child) {
  MakePlain(child);
  const auto& index = child.Index();
  if (index && *index >= 0 && static_cast<std::size_t>(*index) < base.children.size()) {
    base.children.insert(std::next(base.children.begin(), static_cast<std::ptrdiff_t>(*index)),
                         std::move(child));
    return;
  }
  base.children.push_back(std::move(child));
}

}  // namespace

void MergeInherited(FormObject& base, const FormObject& derived) {
  if (!derived.Name().empty()) base.SetName(derived.Name());
  base.SetClassName(derived.ClassName());
  if (base.ObjectKind() == FormObject::Kind::Inherited) base.SetKind(FormObject::Kind::Object);
  for (const FormProperty& p : derived.properties) {
    if (FormProperty* existing = base.FindProperty(p.Name())) {
      *existing = p;
    } else {
      base.properties.push_back(p);
    }
  }
  for (const FormObject& child : derived.children) {
    FormObject* inherited =
        child.ObjectKind() == FormObject::Kind::Inherited && !child.Name().empty()
            ? base.FindChild(child.Name())
            : nullptr;
    if (inherited != nullptr) {
      MergeInherited(*inherited, child);
    } else {
      AddNewChild(base, child);
    }
  }
}

}  // namespace ampliform::vcl
