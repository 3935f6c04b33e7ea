// Merging an inherited form file with its base's. A file whose root is
// "inherited" holds only what differs from its base: its properties override
// the base's of the same name on the same object, an "inherited Name: TClass"
// child stands for the base's child of that name (merged in the same way),
// and an "object" (or "inline") child is new: added after the base's
// children, or at its [n] position when it has one.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <ampliform/classlib/formfile.h>
#include <ampliform/formats/form_document.h>
#include "form_source_map.h"

namespace ampliform::vcl {

// Applies derived onto base: base becomes the merged object. Objects that
// were inherited read as plain objects afterwards, with the derived file's
// name and class; an inherited child the base lacks is added as new.
// basePlaces and derivedPlaces are the places of base's and derived's pieces
// (form_source_map.h); basePlaces is changed alongside base, so that every
// piece of the merge keeps the file and place it was read at.
void MergeInherited(formats::FormObject& base, ObjectPlaces& basePlaces,
                    const formats::FormObject& derived, const ObjectPlaces& derivedPlaces);

// For each object of a merge whose places are places, the place among its
// parent's children in the file of index 0 (the one a save writes) of the
// object it was merged from: none for one only a base or a frame gives.
TFormFile::Place OwnPlaces(const ObjectPlaces& places);

// For each object of a saved merged form, the place among the merged form's
// children (as read) of the object it was saved from; none for one added
// since. Children parallel to the saved object's.
struct SavedPlaces {
  std::optional<std::size_t> from;
  std::vector<SavedPlaces> children;
};

// Carries a save of a merged form into the inherited file's own objects:
// before is the merge as read (places: where its objects are in derived),
// after the same saved with what changed (saved: which of before's objects
// each of its objects is), and derived the inherited file's object that
// before was merged from. Objects are matched by those places, never by
// name, so unnamed ones keep theirs. A value that changed is set on derived
// (an "inherited Name: TClass" entry is added for a base's object the file
// did not mention); an object added is added to derived; one of the file's
// own objects deleted is removed. Throws EWriteError for what the file
// cannot say: a base's or a frame's object deleted or renamed, a value it
// gives removed (an inherited entry or an inline frame takes it from there),
// its unnamed object changed (an entry names its object).
// Takes time linear in the number of objects.
void CarryIntoDerived(const formats::FormObject& before, const formats::FormObject& after,
                      formats::FormObject& derived, const TFormFile::Place& places,
                      const SavedPlaces& saved);

}  // namespace ampliform::vcl
