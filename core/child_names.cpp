#include <ampliform/core/child_names.h>

#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include <ampliform/core/exclusion_list.h>

namespace ampliform::core {
namespace {

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The identifier an exclusion item stands for: "#ID" or the number alone,
// in decimal.
std::optional<int> ItemId(std::string_view item) {
  if (!item.empty() && item.front() == '#') item.remove_prefix(1);
  if (item.empty()) return std::nullopt;
  int id = 0;
  const char* end = item.data() + item.size();
  const auto [at, error] = std::from_chars(item.data(), end, id);
  if (error != std::errc() || at != end) return std::nullopt;
  return id;
}

}  // namespace

std::vector<std::string> NameChildren(const std::vector<ChildIdentity>& siblings,
                                      const std::map<int, std::string>& idNames) {
  std::vector<std::string> names = NameChildren(siblings);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (names[i].empty() || names[i].front() != '#') continue;
    const auto it = idNames.find(siblings[i].id);
    if (it != idNames.end() && !it->second.empty() && it->second.find(';') == std::string::npos) {
      names[i] = it->second;
    }
  }
  return names;
}

std::string ExpandIdExclusions(std::string_view list, const std::vector<NamedChild>& children) {
  std::string expanded;
  bool first = true;
  const auto add = [&](std::string_view item) {
    if (!first) expanded += ';';
    first = false;
    expanded += item;
  };
  for (const std::string& item : SplitNames(list)) {
    const std::optional<int> id = ItemId(item);
    bool matched = false;
    if (id) {
      for (const NamedChild& child : children) {
        if (child.id != *id) continue;
        add(child.name);
        matched = true;
      }
    }
    if (!matched) add(item);
  }
  return expanded;
}

std::vector<std::string> NameChildren(const std::vector<ChildIdentity>& siblings) {
  std::map<int, int> idCount;
  for (const ChildIdentity& child : siblings) ++idCount[child.id];
  std::map<std::string, int> classPlace;
  std::vector<std::string> names;
  names.reserve(siblings.size());
  for (const ChildIdentity& child : siblings) {
    // Every sibling counts for its class's places, named by "#ID" or not, so
    // that a place does not change when another sibling's identifier does.
    const int place = ++classPlace[AsciiUpper(child.className)];
    if (idCount[child.id] == 1) {
      // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
      // about "#" + std::to_string(...).
      std::string name(1, '#');
      name += std::to_string(child.id);
      names.push_back(std::move(name));
    } else {
      std::string name = child.className;
      name += '#';
      name += std::to_string(place);
      names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace ampliform::core
