#include <ampliform/core/ctrl_records.h>

#include <algorithm>

namespace ampliform {
namespace {

std::uint64_t KeyHash(std::string_view parentName, std::string_view name) {
  vcl::THashFeed feed;
  feed.Add(parentName);
  feed.Add(name);
  return feed.Value();
}

// True when info is a live record (not disposed of) with this key.
bool HoldsKey(const TCtrlInfo* info, std::string_view parentName, std::string_view name) {
  return info != nullptr && info->Name == name && info->ParentName == parentName;
}

std::uint64_t ParentHash(std::string_view parentName) {
  vcl::THashFeed feed;
  feed.Add(parentName);
  return feed.Value();
}

}  // namespace

int TParentGroups::First(std::string_view parentName) const {
  const Group* group = heads_.Find(ParentHash(parentName),
                                   [&](const Group& g) { return g.parentName == parentName; });
  return group == nullptr ? -1 : group->first;
}

void TParentGroups::Append(const std::string& parentName, int position) {
  next_.push_back(-1);
  const std::uint64_t hash = ParentHash(parentName);
  Group* group = heads_.Find(hash, [&](const Group& g) { return g.parentName == parentName; });
  if (group == nullptr) {
    heads_.Insert(hash, Group{parentName, position, position});
  } else {
    next_[static_cast<std::size_t>(group->last)] = position;
    group->last = position;
  }
}

void TParentGroups::Clear() {
  heads_.Clear();
  next_.clear();
}

void TCtrlList::Add(std::unique_ptr<TCtrlInfo> info) {
  items_.push_back(std::move(info));
  IndexAt(Count() - 1);
  if (groupsBuilt_) groups_.Append(items_.back()->ParentName, Count() - 1);
}

const TParentGroups& TCtrlList::GroupByParent() const {
  if (!groupsBuilt_) {
    groups_.Clear();
    groups_.heads_.Reserve(items_.size() / 4 + 1);  // frames usually hold a few controls each
    for (int i = 0; i < Count(); ++i) {
      const TCtrlInfo* info = items_[static_cast<std::size_t>(i)].get();
      if (info != nullptr) {
        groups_.Append(info->ParentName, i);
      } else {
        groups_.next_.push_back(-1);
      }
    }
    groupsBuilt_ = true;
  }
  return groups_;
}

int TCtrlList::IndexOf(std::string_view parentName, std::string_view name) const {
  return IndexOf(KeyHash(parentName, name), parentName, name);
}

int TCtrlList::IndexOf(std::uint64_t hash, std::string_view parentName,
                       std::string_view name) const {
  const int* position = firstByKey_.Find(hash, [&](int p) {
    return HoldsKey(items_[static_cast<std::size_t>(p)].get(), parentName, name);
  });
  return position == nullptr ? -1 : *position;
}

int TCtrlList::IndexOf(std::string_view parentName, std::string_view name, int hint) const {
  if (!duplicateKeys_ && hint >= 0 && hint < Count() &&
      HoldsKey(items_[static_cast<std::size_t>(hint)].get(), parentName, name)) {
    return hint;
  }
  return IndexOf(parentName, name);
}

void TCtrlList::DisposeAt(int index) {
  auto& item = items_[static_cast<std::size_t>(index)];
  if (item == nullptr) return;
  // While no key is held twice, the index forgets the record now and Pack
  // need not look at the records again; otherwise a later record of the
  // same key becomes the first, and Pack builds the index anew.
  if (!duplicateKeys_) {
    firstByKey_.Erase(KeyHash(item->ParentName, item->Name), [&](int p) { return p == index; });
  }
  // The font snapshot goes with the record (unique_ptr members).
  item.reset();
}

void TCtrlList::Pack() {
  std::vector<int> removed;
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)] == nullptr) removed.push_back(i);
  }
  if (removed.empty()) return;
  if (!duplicateKeys_) RenumberAfterRemoval(removed);
  std::erase(items_, nullptr);
  if (duplicateKeys_) Reindex();
  groups_.Clear();
  groupsBuilt_ = false;
}

void TCtrlList::RenumberAfterRemoval(const std::vector<int>& removed) {
  // The records after each removed one move up by the number of removed
  // ones before them: one walk over the index slots renumbers every entry
  // without reading the records. (Looking up only the entries after the
  // first removed one when they are few gained nothing consistent: not worth
  // a second path.)
  firstByKey_.ForEachValue([&](int& p) {
    p -= static_cast<int>(std::upper_bound(removed.begin(), removed.end(), p) - removed.begin());
  });
}

void TCtrlList::Clear() {
  for (auto& item : items_) item.reset();
  items_.clear();
  firstByKey_.Clear();
  duplicateKeys_ = false;
  groups_.Clear();
  groupsBuilt_ = false;
}

void TCtrlList::IndexAt(int position) {
  const TCtrlInfo& info = *items_[static_cast<std::size_t>(position)];
  const std::uint64_t hash = KeyHash(info.ParentName, info.Name);
  if (IndexOf(hash, info.ParentName, info.Name) >= 0) {
    duplicateKeys_ = true;  // an earlier record keeps the key
    return;
  }
  firstByKey_.Insert(hash, position);
}

void TCtrlList::Reindex() {
  firstByKey_.Clear();
  duplicateKeys_ = false;
  firstByKey_.Reserve(items_.size());
  for (int i = 0; i < Count(); ++i) IndexAt(i);
}

}  // namespace ampliform
