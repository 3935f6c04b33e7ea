// Case folding, case-blind comparison, Trim and TStringList.
#include <ampliform/classlib/strings.h>

#include <algorithm>

#include <stdexcept>
#include <string>

#include <ampliform/classlib/flat_index.h>
#include <ampliform/classlib/utf8.h>

namespace ampliform::vcl {

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  // Latin-1: A-grave .. THORN, except the multiplication sign. Micro sign
  // folds to Greek small mu, as in Unicode's simple folding.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0xB5) return 0x3BC;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A alternates capital/small, with a few letters that have
    // no simple folding (dotted capital I, dotless i, kra, n preceded by
    // apostrophe) and a parity shift between 0x139 and 0x148 and after 0x178.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149) return c;
    if (c == 0x178) return 0xFF;  // Y with diaeresis
    if (c == 0x17F) return 's';   // long s
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
      return (c % 2 == 1) ? c + 1 : c;
    }
    return (c % 2 == 0) ? c + 1 : c;
  }
  // Greek capitals (no capital final sigma at 0x3A2), final sigma to sigma.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c == 0x3C2) return 0x3C3;
  // Cyrillic: Ie-grave .. Dzhe, then A .. Ya.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  return c;
}

namespace {

// The next unit of comparison: a folded code point, or an invalid byte
// (offset above the code point range so it never equals a character).
char32_t NextUnit(std::string_view s, std::size_t& pos) {
  char32_t cp = 0;
  if (utf8::Decode(s, pos, cp)) return FoldCase(cp);
  return 0x110000 + static_cast<unsigned char>(s[pos++]);
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (NextUnit(a, i) != NextUnit(b, j)) return false;
  }
  return i == a.size() && j == b.size();
}

std::string FoldedText(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t cp = 0;
    if (utf8::Decode(text, pos, cp)) {
      utf8::Append(key, FoldCase(cp));
    } else {
      key.push_back('\xFF');  // never part of valid UTF-8
      key.push_back(text[pos++]);
    }
  }
  return key;
}

std::uint64_t FoldedHash(std::string_view text) {
  THashFeed feed;
  std::size_t pos = 0;
  while (pos < text.size()) feed.Add(NextUnit(text, pos));
  return feed.Value();
}

std::string Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

bool IsValidIdent(std::string_view name) {
  if (name.empty()) return false;
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!letter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

int TStringList::Add(std::string item) {
  items_.push_back(std::move(item));
  return Count() - 1;
}

const std::string& TStringList::operator[](int index) const {
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  return items_[static_cast<std::size_t>(index)];
}

int TStringList::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (SameText(items_[i], text)) return static_cast<int>(i);
  }
  return -1;
}

void TStringList::Delete(int index) {
  (void)operator[](index);  // range check
  items_.erase(items_.begin() + index);
}

}  // namespace ampliform::vcl
