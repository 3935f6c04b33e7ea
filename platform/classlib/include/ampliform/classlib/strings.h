// Text helpers of the class library: the case-blind comparison used for
// component names and name lists, Trim, and TStringList.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// The simple case folding of one code point (upper case to lower case) for
// ASCII, Latin-1, Latin Extended-A, Greek and basic Cyrillic; every other code
// point is returned unchanged.
char32_t FoldCase(char32_t codePoint);

// Case-blind equality of two UTF-8 strings, code point by code point after
// FoldCase. Bytes that are not valid UTF-8 compare as themselves.
bool SameText(std::string_view a, std::string_view b);

// A key for case-blind lookups: the text's code points after FoldCase, with
// invalid bytes kept (marked). Two texts have equal keys exactly when
// SameText holds for them.
std::string FoldedText(std::string_view text);

// A hash of the same key, made without building it: texts for which SameText
// holds have equal hashes.
std::uint64_t FoldedHash(std::string_view text);

// Removes blanks and control characters (bytes <= ' ') at both ends.
std::string Trim(std::string_view text);

// The bytes of a u8"..." text as the std::string the library keeps UTF-8
// in, so that char8_t literals are taken wherever text is.
inline std::string FromU8(std::u8string_view text) {
  return {text.begin(), text.end()};
}

// True for a valid component name: an ASCII letter or '_' followed by ASCII
// letters, digits or '_'.
bool IsValidIdent(std::string_view name);

// An ordered list of strings: unsorted, duplicates and empty items allowed.
class TStringList {
 public:
  void Clear() { items_.clear(); }
  // Appends and returns the new item's index.
  int Add(std::string item);
  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range for an index outside [0, Count()).
  [[nodiscard]] const std::string& operator[](int index) const;
  // Index of the first item equal to text under SameText, or -1.
  [[nodiscard]] int IndexOf(std::string_view text) const;
  // Removes the item at index (std::out_of_range outside [0, Count())).
  void Delete(int index);

  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }

 private:
  std::vector<std::string> items_;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
