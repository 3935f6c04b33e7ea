// The grammar the library's form reader read before it read documents: a
// subset of the designers' grammar (objects, 32-bit integers, identifiers,
// strings, sets). Its messages ("Expected '=' but found integer 5") are
// kept for text the document parser refuses at a place on the same line.
#pragma once

#include <string>
#include <string_view>

namespace ampliform::vcl {

// Throws EReadError at the first place the text leaves the grammar; returns
// when it has none.
void CheckLegacySyntax(std::string_view text, const std::string& fileName, int maxNesting);

}  // namespace ampliform::vcl
