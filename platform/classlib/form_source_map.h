// Lines and columns of the pieces of a form document. The pieces a document
// keeps (prefix, header lines, properties, end lines, suffix) cover its file
// without gaps, so walking them in file order tells where each one starts.
// Columns count code points from 1; LF, CRLF and a lone CR each end a line.
// A binary file has no lines: line 1, and the byte offset plus one.
#pragma once

#include <cstddef>
#include <string_view>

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
  explicit SourceMap(bool binary) : binary_(binary) {}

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
  std::size_t offset_ = 0;  // of the next piece's first byte
  int line_ = 1;
  int column_ = 1;
  bool afterCr_ = false;  // the last byte was a CR (an LF next ends no line)
};

}  // namespace ampliform::vcl
