// Per-control records and the two ordered record lists of the component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/core/dpi_math.h>
#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/flat_index.h>

namespace ampliform {

// What the component remembers about one control. It refers to the control by
// name only; the base bounds and the font snapshot are the values at scale 1.0.
struct TCtrlInfo {
  // The two parts of the key come first, where a lookup reads them.
  std::string Name;
  std::string ParentName;  // child records only: the owning frame's name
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
  int ChildCtlCnt = 0;  // frame records only: components the frame owns
  // The captures that a change of the form's resolution converts the base
  // values from (dpi 0: not captured yet, taken at the first change).
  core::DpiAnchor LeftAnchor;
  core::DpiAnchor TopAnchor;
  core::DpiAnchor WidthAnchor;
  core::DpiAnchor HeightAnchor;
  core::DpiAnchor FontAnchor;
  int FontDpi = 0;  // the control's own font is bound from this resolution (0: not bound)
};
using PCtrlInfo = TCtrlInfo*;

// The positions of a record list's records grouped by their frame name, each
// group in list order. Disposing of a record leaves its position in its
// group (walkers skip nil placeholders); the groups change only when a
// record is added or the list is packed.
class TParentGroups {
 public:
  // Position of the first record of parentName's group, or -1.
  [[nodiscard]] int First(std::string_view parentName) const;
  // Position of the record after position in its group, or -1.
  [[nodiscard]] int Next(int position) const { return next_[static_cast<std::size_t>(position)]; }

 private:
  friend class TCtrlList;
  struct Group {
    std::string parentName;  // a copy: records may be disposed meanwhile
    int first = -1;
    int last = -1;
  };
  // Enters the record at position (the next one) in parentName's group.
  void Append(const std::string& parentName, int position);
  void Clear();

  vcl::TFlatIndex<Group> heads_;
  std::vector<int> next_;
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
  // The same, trying position hint first: when no key is held twice, a
  // record there with this key is the first one, and walks that meet the
  // records in list order find each where the last one ended without a
  // jump through the index.
  [[nodiscard]] int IndexOf(std::string_view parentName, std::string_view name, int hint) const;

  // The records' positions grouped by ParentName. Made on the first call and
  // then kept up to date by Add, so that repeated walks over the groups cost
  // nothing to set up; a Pack that removes records drops them until the next
  // call. Positions disposed of since the last Pack are still in their
  // groups. The reference stays valid until the next Add, Pack or Clear.
  // (Made anew on every call, they would slow every DynamicDelete down.)
  [[nodiscard]] const TParentGroups& GroupByParent() const;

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
  void RenumberAfterRemoval(const std::vector<int>& removed);
  void IndexAt(int position);
  [[nodiscard]] int IndexOf(std::uint64_t hash, std::string_view parentName,
                            std::string_view name) const;

  std::vector<std::unique_ptr<TCtrlInfo>> items_;
  // Positions by key; only the first position of a key is entered. Pack
  // renumbers it (or rebuilds it when a key is held twice); it refers to the
  // records for the keys, so that it stores no copy of a name.
  vcl::TFlatIndex<int> firstByKey_;
  bool duplicateKeys_ = false;  // some key is held by more than one record
  // Built on demand by GroupByParent (a cache, hence mutable).
  mutable TParentGroups groups_;
  mutable bool groupsBuilt_ = false;
};

// Looks up the records of controls met in list order: each lookup tries the
// position after the record found last, and the index only when that is not
// the one. The result is always that of TCtrlList::IndexOf; the walks of
// SyncCtrls and DynamicAdd are the ones the hint speeds up.
class TRecordCursor {
 public:
  explicit TRecordCursor(const TCtrlList& list) : list_(list) {}
  [[nodiscard]] int IndexOf(std::string_view parentName, std::string_view name) {
    const int found = list_.IndexOf(parentName, name, next_);
    if (found >= 0) next_ = found + 1;
    return found;
  }

 private:
  const TCtrlList& list_;
  int next_ = 0;
};

}  // namespace ampliform
