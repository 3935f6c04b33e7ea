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

namespace ampliform::vcl {

// Applies derived onto base: base becomes the merged object. Objects that
// were inherited read as plain objects afterwards, with the derived file's
// name and class; an inherited child the base lacks is added as new. places
// (may be null) gets, for each merged object, the place of derived's object
// it was merged from.
void MergeInherited(formats::FormObject& base, const formats::FormObject& derived,
                    TFormFile::Place* places = nullptr);

// The places of an object taken whole from a derived file, where it is at
// place among its parent's children: each of its objects is its own.
TFormFile::Place WholePlaces(const formats::FormObject& object, std::size_t place);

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
// own objects deleted is removed. Throws EWriteError for what an inherited
// file cannot say: a base's object deleted or renamed, a base's value
// removed, a base's unnamed object changed (an entry names its object).
// Takes time linear in the number of objects.
void CarryIntoDerived(const formats::FormObject& before, const formats::FormObject& after,
                      formats::FormObject& derived, const TFormFile::Place& places,
                      const SavedPlaces& saved);

}  // namespace ampliform::vcl
