/*
 * Walks the pieces of a form document in file order and records where each header, property and
 * child starts. PlaceDocument skips the prefix and PlaceObject recurses through the tree, handing
 * every piece to one shared SourceMap that carries the running position. Header and Property first
 * look up places inside a piece, then move past it, so a piece left out or taken out of order
 * would shift all later positions.
 */
#include "form_source_map.h"

#include <ampliform/classlib/utf8.h>

namespace ampliform::vcl {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The first byte at or after from that is neither blank nor in a comment.
std::size_t SkipBlanks(std::string_view s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size()) {
    if (IsBlank(s[i])) {
      ++i;
    } else if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n' && s[i] != '\r') ++i;
    } else {
      break;
    }
  }
  return i;
}

// Bytes from 0x80 up count as word characters, so a UTF-8 name is not cut in the middle of a code
// point.
bool IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

std::size_t SkipWord(std::string_view s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size() && IsWordChar(s[i])) ++i;
  return i;
}

}  // namespace

SourcePos SourceMap::At(std::string_view piece, std::size_t offset) const {
  if (binary_) return {1, static_cast<int>(offset_ + offset + 1), file_};
  // Advances a copy, so several places in one piece can be asked for, in any order, while the map
  // stays at the piece's start.
  SourceMap walk = *this;
  walk.Advance(piece, offset);
  return {walk.line_, walk.column_, file_};
}

void SourceMap::Advance(std::string_view piece, std::size_t count) {
  for (std::size_t i = 0; i < count && i < piece.size(); ++i) {
    const char c = piece[i];
    if (c == '\n') {
      // The CR already ended the line, so the LF of a CRLF adds none. The flag is a member because
      // the pair may be split between two pieces.
      if (!afterCr_) {
        ++line_;
        column_ = 1;
      }
      afterCr_ = false;
    } else if (c == '\r') {
      ++line_;
      column_ = 1;
      afterCr_ = true;
    } else {
      // UTF-8 continuation bytes (10xxxxxx) add no column: a two-byte letter moves it by one.
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column_;
      afterCr_ = false;
    }
  }
  offset_ += count;
}

HeaderPlaces SourceMap::Header(std::string_view piece) {
  HeaderPlaces places;
  if (binary_) {
    places.keyword = places.name = places.className = At(piece, 0);
  } else {
    const std::size_t keyword = SkipBlanks(piece, 0);
    const std::size_t first = SkipBlanks(piece, SkipWord(piece, keyword));
    const std::size_t afterFirst = SkipBlanks(piece, SkipWord(piece, first));
    std::size_t cls = first;
    // In "object Button1: TButton" the name is at offset 7, the colon at 14 and the class at 16.
    // Without a colon the first word serves as both name and class.
    if (afterFirst < piece.size() && piece[afterFirst] == ':')
      cls = SkipBlanks(piece, afterFirst + 1);
    places.keyword = At(piece, keyword);
    places.name = At(piece, first);
    places.className = At(piece, cls);
  }
  // Must follow the At calls, which measure from the start of this piece.
  Skip(piece);
  return places;
}

PropertyPlaces SourceMap::Property(std::string_view piece) {
  PropertyPlaces places;
  if (binary_) {
    places.name = places.value = places.badUtf8 = At(piece, 0);
  } else {
    const std::size_t name = SkipBlanks(piece, 0);
    // The first '=' ends the name; a later one belongs to the value. With none, the value's place
    // falls back to the name's.
    const std::size_t equals = piece.find('=', name);
    const std::size_t value =
        equals == std::string_view::npos ? name : SkipBlanks(piece, equals + 1);
    places.name = At(piece, name);
    places.value = At(piece, value);
    places.badUtf8 = places.value;
    const std::string text(piece);
    for (std::size_t i = value; i < text.size();) {
      char32_t cp = 0;
      std::size_t next = i;
      if (!utf8::Decode(text, next, cp)) {
        places.badUtf8 = At(piece, i);
        break;
      }
      i = next;
    }
  }
  Skip(piece);
  return places;
}

namespace {

ObjectPlaces PlaceObject(const formats::FormObject& object, SourceMap& map) {
  ObjectPlaces places;
  places.header = map.Header(object.HeaderSource());
  places.properties.reserve(object.properties.size());
  for (const formats::FormProperty& p : object.properties) {
    places.properties.push_back(map.Property(p.Source()));
  }
  places.children.reserve(object.children.size());
  for (const formats::FormObject& child : object.children) {
    places.children.push_back(PlaceObject(child, map));
    places.children.back().place = places.children.size() - 1;
  }
  // The end line comes after the children in the file; passing it puts the map at the next
  // sibling.
  map.Skip(object.EndSource());
  return places;
}

}  // namespace

ObjectPlaces PlaceDocument(const formats::FormDocument& document, int file) {
  SourceMap map(document.format == formats::FormDocument::Format::Binary, file);
  map.Skip(document.prefix);
  return PlaceObject(document.root, map);
}

}  // namespace ampliform::vcl
