// A form file's document merged with the other form files it stands on: the
// bases of an inherited root (visual form inheritance) and the frames of its
// inline objects. An inline object holds only what differs from its frame's
// file, as an inherited root does from its base's: its properties override
// the frame root's, an "inherited" child merges into the frame's child of
// that name, an "object" child is new. Frames are merged wherever they
// stand, in the bases and inside other frames too. The places of every
// piece are kept, each with the index of the file it was read from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/classlib/formfile.h>
#include <ampliform/formats/form_document.h>
#include "form_source_map.h"

namespace ampliform::vcl {

struct MergedDocument {
  formats::FormDocument document;
  ObjectPlaces places;
  std::vector<std::string> fileNames;  // what SourcePos::file indexes
  bool merged = false;                 // something came from another file
  bool frameRoot = false;              // the root is a frame
  // When merged: the document as read from its own file, which a save
  // writes.
  std::optional<formats::FormDocument> own;
};

// The document read from path, merged with the form files found as
// unit_ancestry.h finds them (first among options.ancestors). An inline
// object whose class has no form file stays inline, as it was read.
MergedDocument MergeFromFiles(formats::FormDocument own, const std::string& path,
                              const TFormReadOptions& options);

// The document read from text named fileName, merged with
// options.ancestorTexts and then the files of options.ancestors, taken as
// formfile.h says; none given: nothing is merged.
MergedDocument MergeFromTexts(formats::FormDocument own, const std::string& fileName,
                              const TFormReadOptions& options);

// The document of a form file's bytes, text or binary (form_reader.cpp).
formats::FormDocument ParseDocument(std::string_view bytes, const std::string& fileName);

}  // namespace ampliform::vcl
