// Merging an inherited form file with its base's (form_inheritance.h).
#include "form_inheritance.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <ampliform/classlib/errors.h>

namespace ampliform::vcl {

namespace {

using formats::FormObject;
using formats::FormProperty;

// An object that is read as a plain one: the header written for a merged
// form is never the derived file's "inherited" line.
void MakePlain(FormObject& object) {
  // Only an inherited object changes; an inline one keeps its kind. The walk goes on through the
  // children because entries below may be inherited as well.
  if (object.ObjectKind() == FormObject::Kind::Inherited) object.SetKind(FormObject::Kind::Object);
  for (FormObject& child : object.children) MakePlain(child);
}

void AddNewChild(FormObject& base, ObjectPlaces& basePlaces, FormObject child,
                 ObjectPlaces childPlaces) {
  MakePlain(child);
  const auto& index = child.Index();
  // The index counts base's children as they stand now, earlier additions included: with three
  // children, [1] goes before the second, while [3], a negative or an absent index appends. The
  // insertion is repeated in basePlaces at the same position, since the two lists are matched by
  // index.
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
  basePlaces.place = derivedPlaces.place;
  // Once set the mark stays, so a later merge over a frame's object does not lose it.
  basePlaces.frame = basePlaces.frame || derivedPlaces.frame;
  for (std::size_t i = 0; i < derived.properties.size(); ++i) {
    const FormProperty& p = derived.properties[i];
    FormProperty* existing = base.FindProperty(p.Name());
    // Overriding in place keeps base's property order and lets the pointer difference give the
    // matching entry in basePlaces; new properties go to the end of both lists.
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
    // Only a named inherited child is looked up. An object or inline child whose name base already
    // has is still added as a new one.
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

TFormFile::Place OwnPlaces(const ObjectPlaces& places) {
  TFormFile::Place out;
  // File 0 is the one a save writes. An object from another file gets no place of its own, yet its
  // children are still walked, so the result stays parallel to the merged tree.
  if (places.header.keyword.file == 0) out.own = places.place;
  out.children.reserve(places.children.size());
  for (const ObjectPlaces& child : places.children) out.children.push_back(OwnPlaces(child));
  return out;
}

namespace {

std::string Describe(const FormObject& object) {
  return object.Name().empty() ? object.ClassName() : object.Name() + ": " + object.ClassName();
}

[[noreturn]] void Refuse(const FormObject& object, const std::string& what) {
  throw EWriteError("The form file cannot say that " + what + " of " + Describe(object) +
                    ", which its base form or frame gives, so it is not written");
}

bool IsOwn(const FormObject* derived) {
  return derived != nullptr && derived->ObjectKind() != FormObject::Kind::Inherited;
}

const TFormFile::Place& PlaceAt(const TFormFile::Place& places, std::size_t i) {
  static const TFormFile::Place kNone;
  return i < places.children.size() ? places.children[i] : kNone;
}

const SavedPlaces& SavedAt(const SavedPlaces& saved, std::size_t i) {
  // A child without an entry counts as added, because the empty value has no from. It is static so
  // that the returned reference stays valid.
  static const SavedPlaces kAdded;
  return i < saved.children.size() ? saved.children[i] : kAdded;
}

}  // namespace

void CarryIntoDerived(const FormObject& before, const FormObject& after, FormObject& derived,
                      const TFormFile::Place& places, const SavedPlaces& saved) {
  const bool own = IsOwn(&derived);
  if (!formats::SameName(before.Name(), after.Name())) {
    if (!own) Refuse(before, "it was renamed " + after.Name());
    derived.SetName(after.Name());
  }
  for (const FormProperty& p : after.properties) {
    const FormProperty* was = before.FindProperty(p.Name());
    // An unchanged value is not written, so that a base's values are not copied into the derived
    // file.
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
  // Derived's children are changed in place first and removed last, so that
  // the places stay true throughout; what is added goes after them.
  std::vector<bool> kept(before.children.size(), false);
  std::vector<FormObject> added;
  for (std::size_t k = 0; k < after.children.size(); ++k) {
    const FormObject& child = after.children[k];
    const SavedPlaces& childSaved = SavedAt(saved, k);
    // An object of before can be claimed once: if two children name from 2, the first continues it
    // and the second is added as new. An index out of range is treated as new too.
    if (!childSaved.from || *childSaved.from >= before.children.size() || kept[*childSaved.from]) {
      added.push_back(child);
      continue;
    }
    const std::size_t from = *childSaved.from;
    kept[from] = true;
    const FormObject& was = before.children[from];
    const TFormFile::Place& wasPlaces = PlaceAt(places, from);
    if (wasPlaces.own && *wasPlaces.own < derived.children.size()) {
      CarryIntoDerived(was, child, derived.children[*wasPlaces.own], wasPlaces, childSaved);
      continue;
    }
    // The file has no entry for this object, so its changes are gathered in an empty inherited
    // one. That kind does not count as the file's own, so the call below refuses a rename or a
    // removed property.
    FormObject entry(FormObject::Kind::Inherited, was.Name(), was.ClassName());
    CarryIntoDerived(was, child, entry, wasPlaces, childSaved);
    // An entry still empty means nothing changed and is dropped. This comes before the name test,
    // so an unnamed object left as it was does not stop the save.
    if (entry.properties.empty() && entry.children.empty()) continue;
    if (was.Name().empty()) {
      throw EWriteError("The form file cannot change the unnamed " + was.ClassName() +
                        " its base form or frame gives (an inherited entry names the object it "
                        "changes), so it is not written");
    }
    added.push_back(std::move(entry));
  }
  std::vector<bool> removed(derived.children.size(), false);
  bool anyRemoved = false;
  for (std::size_t j = 0; j < before.children.size(); ++j) {
    if (kept[j]) continue;
    const TFormFile::Place& gone = PlaceAt(places, j);
    // Only an object the file itself introduces can go. Dropping an inherited entry would just
    // bring back the base's object, so that is refused.
    if (!gone.own || *gone.own >= derived.children.size() || !IsOwn(&derived.children[*gone.own])) {
      Refuse(before.children[j], "it was deleted");
    }
    removed[*gone.own] = true;
    anyRemoved = true;
  }
  // Removal waits until the places are no longer needed: with B marked, A, B, C becomes A, C in
  // one pass. Erasing one at a time would shift the later indices.
  if (anyRemoved) {
    std::vector<FormObject> children;
    children.reserve(derived.children.size());
    for (std::size_t i = 0; i < derived.children.size(); ++i) {
      if (!removed[i]) children.push_back(std::move(derived.children[i]));
    }
    derived.children = std::move(children);
  }
  for (FormObject& object : added) derived.children.push_back(std::move(object));
}

}  // namespace ampliform::vcl
