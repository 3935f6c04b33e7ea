#include "core/exclusion_list.h"

namespace ampliform {

std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> items;
  std::string_view rest = text;
  for (std::size_t sep = rest.find(';'); sep != std::string_view::npos; sep = rest.find(';')) {
    items.emplace_back(rest.substr(0, sep));
    rest.remove_prefix(sep + 1);
  }
  if (!rest.empty()) items.emplace_back(rest);
  return items;
}

void TExclusionList::Rebuild(std::string_view text) {
  items_.Clear();
  folded_.clear();
  for (auto& item : SplitNames(text)) {
    folded_.insert(vcl::FoldCase(item));
    items_.Add(std::move(item));
  }
}

bool TExclusionList::Contains(std::string_view name) const {
  return folded_.contains(vcl::FoldCase(name));
}

}  // namespace ampliform
