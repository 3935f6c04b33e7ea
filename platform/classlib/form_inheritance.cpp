// Merging an inherited form file with its base's (form_inheritance.h).
#include "form_inheritance.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include <ampliform/classlib/errors.h>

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

namespace {

std::string Describe(const FormObject& object) {
  return object.Name().empty() ? object.ClassName() : object.Name() + ": " + object.ClassName();
}

[[noreturn]] void Refuse(const FormObject& object, const std::string& what) {
  throw EWriteError("The inherited form file cannot say that " + what + " of " + Describe(object) +
                    ", which its base form gives, so it is not written");
}

const FormObject* FindNamed(const std::vector<FormObject>& objects, const std::string& name) {
  if (name.empty()) return nullptr;
  for (const FormObject& o : objects) {
    if (formats::SameName(o.Name(), name)) return &o;
  }
  return nullptr;
}

bool IsOwn(const FormObject* derived) {
  return derived != nullptr && derived->ObjectKind() != FormObject::Kind::Inherited;
}

}  // namespace

void CarryIntoDerived(const FormObject& before, const FormObject& after, FormObject& derived) {
  const bool own = IsOwn(&derived);
  if (!formats::SameName(before.Name(), after.Name())) {
    if (!own) Refuse(before, "it was renamed " + after.Name());
    derived.SetName(after.Name());
  }
  for (const FormProperty& p : after.properties) {
    const FormProperty* was = before.FindProperty(p.Name());
    if (was != nullptr && was->Value() == p.Value()) continue;
    if (FormProperty* inDerived = derived.FindProperty(p.Name())) {
      *inDerived = p;
    } else {
      derived.properties.push_back(p);
    }
  }
  for (const FormProperty& p : before.properties) {
    if (after.FindProperty(p.Name()) != nullptr) continue;
    // An inherited entry that leaves a value out takes the base's.
    if (!own) Refuse(before, "property " + p.Name() + " was removed");
    static_cast<void>(derived.RemoveProperty(p.Name()));
  }
  for (const FormObject& child : after.children) {
    const FormObject* was = FindNamed(before.children, child.Name());
    if (was == nullptr) {
      derived.children.push_back(child);
      continue;
    }
    if (FormObject* inDerived = derived.FindChild(child.Name())) {
      CarryIntoDerived(*was, child, *inDerived);
      continue;
    }
    FormObject entry(FormObject::Kind::Inherited, was->Name(), was->ClassName());
    CarryIntoDerived(*was, child, entry);
    if (!entry.properties.empty() || !entry.children.empty()) {
      derived.children.push_back(std::move(entry));
    }
  }
  for (const FormObject& child : before.children) {
    if (FindNamed(after.children, child.Name()) != nullptr) continue;
    FormObject* inDerived = derived.FindChild(child.Name());
    if (!IsOwn(inDerived)) Refuse(child, "it was deleted");
    const auto at = std::find_if(derived.children.begin(), derived.children.end(),
                                 [&](const FormObject& o) { return &o == inDerived; });
    derived.children.erase(at);
  }
}

}  // namespace ampliform::vcl
