#include <ampliform/core/exclusion_list.h>

#include <ampliform/classlib/utf8.h>

namespace ampliform {
namespace {

// The key under which two names are equal exactly when SameText says so:
// each code point folded, bytes that are not valid UTF-8 kept as they are.
std::string FoldedKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    char32_t cp = 0;
    if (vcl::utf8::Decode(name, pos, cp)) {
      vcl::utf8::Append(key, vcl::FoldCase(cp));
    } else {
      // Escape raw bytes so they can never collide with an encoded code point.
      key.push_back('\xFF');
      key.push_back(name[pos++]);
    }
  }
  return key;
}

}  // namespace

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
    folded_.insert(FoldedKey(item));
    items_.Add(std::move(item));
  }
}

bool TExclusionList::Contains(std::string_view name) const {
  if (folded_.empty()) return false;  // the usual case: nothing excluded
  return folded_.contains(FoldedKey(name));
}

}  // namespace ampliform
