#include "core/ctrl_records.h"

namespace ampliform {

void TCtrlList::Add(std::unique_ptr<TCtrlInfo> info) {
  const int position = Count();
  firstByKey_[info->ParentName].try_emplace(info->Name, position);
  items_.push_back(std::move(info));
}

int TCtrlList::IndexOf(std::string_view parentName, std::string_view name) const {
  const auto group = firstByKey_.find(parentName);
  if (group == firstByKey_.end()) return -1;
  const auto it = group->second.find(name);
  return it == group->second.end() ? -1 : it->second;
}

std::unordered_map<std::string, std::vector<int>> TCtrlList::GroupByParent() const {
  std::unordered_map<std::string, std::vector<int>> groups;
  groups.reserve(items_.size());
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)])
      groups[items_[static_cast<std::size_t>(i)]->ParentName].push_back(i);
  }
  return groups;
}

void TCtrlList::DisposeAt(int index) {
  // The font snapshot goes with the record (unique_ptr members).
  items_[static_cast<std::size_t>(index)].reset();
}

void TCtrlList::Pack() {
  std::erase(items_, nullptr);
  Reindex();
}

void TCtrlList::Clear() {
  for (auto& item : items_) item.reset();
  items_.clear();
  firstByKey_.clear();
}

void TCtrlList::Reindex() {
  firstByKey_.clear();
  for (int i = 0; i < Count(); ++i) {
    const auto& info = items_[static_cast<std::size_t>(i)];
    firstByKey_[info->ParentName].try_emplace(info->Name, i);
  }
}

}  // namespace ampliform
