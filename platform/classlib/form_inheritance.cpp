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

void AddNewChild(FormObject& base, ObjectPlaces& basePlaces, FormObject child,
                 ObjectPlaces childPlaces) {
  MakePlain(child);
  const auto& index = child.Index();
  if (index && *index >= 0 && static_cast<std::size_t>(*index) < base.children.size()) {
    const auto at = static_cast<std::ptrdiff_t>(*index);
    base.children.insert(std::next(base.children.begin(), at), std::move(child));
    basePlaces.children.insert(std::next(basePlaces.children.begin(), at), std::move(childPlaces));
    return;
  }
  base.children.push_back(std::move(child));
  basePlaces.children.push_back(std::move(childPlaces));
}

}  // namespace

void MergeInherited(FormObject& base, ObjectPlaces& basePlaces, const FormObject& derived,
                    const ObjectPlaces& derivedPlaces) {
  if (!derived.Name().empty()) base.SetName(derived.Name());
  base.SetClassName(derived.ClassName());
  if (base.ObjectKind() == FormObject::Kind::Inherited) base.SetKind(FormObject::Kind::Object);
  // The merged object is where the nearer file says it is.
  basePlaces.header = derivedPlaces.header;
  basePlaces.frame = basePlaces.frame || derivedPlaces.frame;
  for (std::size_t i = 0; i < derived.properties.size(); ++i) {
    const FormProperty& p = derived.properties[i];
    FormProperty* existing = base.FindProperty(p.Name());
    if (existing != nullptr) {
      *existing = p;
      const auto at = static_cast<std::size_t>(existing - base.properties.data());
      basePlaces.properties[at] = derivedPlaces.properties[i];
    } else {
      base.properties.push_back(p);
      basePlaces.properties.push_back(derivedPlaces.properties[i]);
    }
  }
  for (std::size_t i = 0; i < derived.children.size(); ++i) {
    const FormObject& child = derived.children[i];
    FormObject* inherited =
        child.ObjectKind() == FormObject::Kind::Inherited && !child.Name().empty()
            ? base.FindChild(child.Name())
            : nullptr;
    if (inherited != nullptr) {
      const auto at = static_cast<std::size_t>(inherited - base.children.data());
      MergeInherited(*inherited, basePlaces.children[at], child, derivedPlaces.children[i]);
    } else {
      AddNewChild(base, basePlaces, child, derivedPlaces.children[i]);
    }
  }
}

namespace {

std::string Describe(const FormObject& object) {
  return object.Name().empty() ? object.ClassName() : object.Name() + ": " + object.ClassName();
}

[[noreturn]] void Refuse(const FormObject& object, const std::string& what) {
  throw EWriteError("The form file cannot say that " + what + " of " + Describe(object) +
                    ", which its base form or frame gives, so it is not written");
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
    // An inherited entry that leaves a value out takes the base's; so does
    // an inline frame, from its frame's file.
    if (!own || derived.ObjectKind() == FormObject::Kind::Inline) {
      Refuse(before, "property " + p.Name() + " was removed");
    }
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
