// Merging an inherited form file with its base's. A file whose root is
// "inherited" holds only what differs from its base: its properties override
// the base's of the same name on the same object, an "inherited Name: TClass"
// child stands for the base's child of that name (merged in the same way),
// and an "object" (or "inline") child is new: added after the base's
// children, or at its [n] position when it has one.
#pragma once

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

// Carries a save of a merged form into the inherited file's own objects:
// before is the merge as read, after the same saved with what changed, and
// derived the inherited file's object that before was merged from. A value
// that changed is set on derived (an "inherited Name: TClass" entry is added
// for a base's object the file did not mention); an object added is added
// to derived; one of the file's own objects deleted is removed. Throws
// EWriteError for what an inherited file cannot say: a base's object
// deleted or renamed, a base's value removed.
void CarryIntoDerived(const formats::FormObject& before, const formats::FormObject& after,
                      formats::FormObject& derived);

}  // namespace ampliform::vcl
