#include <ampliform/core/child_names.h>

#include <map>
#include <string_view>
#include <utility>

namespace ampliform::core {
namespace {

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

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
