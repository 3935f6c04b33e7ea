// Lines and columns of the pieces of a form document. The pieces a document
// keeps (prefix, header lines, properties, end lines, suffix) cover its file
// without gaps, so walking them in file order tells where each one starts.
// Columns count code points from 1; LF, CRLF and a lone CR each end a line.
// A binary file has no lines: line 1, and the byte offset plus one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <ampliform/formats/form_document.h>

#include "source_pos.h"

namespace ampliform::vcl {

struct HeaderPlaces {
  SourcePos keyword;    // object / inherited / inline
  SourcePos name;       // the name, or the class of an unnamed object
  SourcePos className;  // the class
};

struct PropertyPlaces {
  SourcePos name;
  SourcePos value;
  // The first byte of the value's text that is not UTF-8 (the value's
  // place when there is none).
  SourcePos badUtf8;
};

class SourceMap {
 public:
  // file: the index every position made is tagged with (SourcePos::file).
  explicit SourceMap(bool binary, int file = 0) : binary_(binary), file_(file) {}

  // Moves past a piece.
  void Skip(std::string_view piece) { Advance(piece, piece.size()); }
  // The places in a header piece, then moves past it.
  HeaderPlaces Header(std::string_view piece);
  // The places in a property piece, then moves past it.
  PropertyPlaces Property(std::string_view piece);

 private:
  // The position of piece[offset], the piece starting here.
  [[nodiscard]] SourcePos At(std::string_view piece, std::size_t offset) const;
  void Advance(std::string_view piece, std::size_t count);

  bool binary_;
  int file_;
  std::size_t offset_ = 0;  // of the next piece's first byte
  int line_ = 1;
  int column_ = 1;
  bool afterCr_ = false;  // the last byte was a CR (an LF next ends no line)
};

// The places of every piece of an object, in the document's order: its
// header, one entry per property, one per child. Kept beside a document
// while it is merged with others, so that each piece keeps the file and
// place it was read at.
struct ObjectPlaces {
  HeaderPlaces header;
  std::vector<PropertyPlaces> properties;
  std::vector<ObjectPlaces> children;
  // Where the object is among its parent's children in the file its header
  // is in (header.keyword.file).
  std::size_t place = 0;
  // An inline object merged with its frame's file, or a root that is a
  // frame: read as a frame.
  bool frame = false;
};

// The places of document's root, read from the file of index file.
ObjectPlaces PlaceDocument(const formats::FormDocument& document, int file);

}  // namespace ampliform::vcl
