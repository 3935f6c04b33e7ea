// Per-control records and the two ordered record lists of the component.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classlib/classes.h"

namespace ampliform {

// What the component remembers about one control. It refers to the control by
// name only; the base bounds and the font snapshot are the values at scale 1.0.
struct TCtrlInfo {
  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int OldLeft = 0;
  int OldTop = 0;
  int OldWidth = 0;
  int OldHeight = 0;
  int OldFontSize = 0;
  std::unique_ptr<vcl::TFont> Font;  // nil when the class publishes no Font
  bool ParentFont = true;
  bool OrgParentFont = true;
  std::string ParentName;  // child records only: the owning frame's name
  int ChildCtlCnt = 0;     // frame records only: components the frame owns
};
using PCtrlInfo = TCtrlInfo*;

// Hashes std::string and std::string_view alike, so that lookups by a view
// need no temporary string.
struct TransparentStringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};

// An ordered list of records that owns them, with an index from key (frame
// name, name) to the first position holding that key, so that a lookup costs
// O(1) while the first-match-in-list-order rule is kept exactly. Keys are
// case-sensitive; top-level records have an empty frame name.
class TCtrlList {
 public:
  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] PCtrlInfo operator[](int index) const {
    return items_[static_cast<std::size_t>(index)].get();
  }

  // Appends a record; the list owns it from now on.
  void Add(std::unique_ptr<TCtrlInfo> info);

  // Position of the first record with this key, or -1.
  [[nodiscard]] int IndexOf(std::string_view parentName, std::string_view name) const;

  // Positions of the records grouped by ParentName, each group in list order.
  [[nodiscard]] std::unordered_map<std::string, std::vector<int>> GroupByParent() const;

  // Disposes of the record at index and leaves a nil placeholder there.
  void DisposeAt(int index);
  [[nodiscard]] bool IsNil(int index) const {
    return items_[static_cast<std::size_t>(index)] == nullptr;
  }

  // Removes nil placeholders, keeping the order of the rest.
  void Pack();

  // Disposes of every record, in index order.
  void Clear();

 private:
  void Reindex();

  using NameIndex = std::unordered_map<std::string, int, TransparentStringHash, std::equal_to<>>;

  std::vector<std::unique_ptr<TCtrlInfo>> items_;
  std::unordered_map<std::string, NameIndex, TransparentStringHash, std::equal_to<>> firstByKey_;
};

}  // namespace ampliform
