// The ";"-separated name lists that keep controls out of the scaling.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <ampliform/classlib/classes.h>

namespace ampliform {

// Splits an exclusion text at every ";": no trimming, no case change, empty
// items and duplicates kept, a trailing separator adds nothing.
std::vector<std::string> SplitNames(std::string_view text);

// A case-blind name list (the class library's string list) with a folded
// index beside it, so that membership costs O(1) whatever the list's length.
class TExclusionList {
 public:
  // Clears the list and fills it from text by the splitting rules.
  void Rebuild(std::string_view text);

  // True when IndexOf(name) of the string list would not be -1.
  [[nodiscard]] bool Contains(std::string_view name) const;

  [[nodiscard]] const vcl::TStringList& Items() const { return items_; }
  [[nodiscard]] bool Empty() const { return folded_.empty(); }

 private:
  vcl::TStringList items_;
  std::unordered_set<std::string> folded_;
};

}  // namespace ampliform
