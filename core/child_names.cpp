#include <ampliform/core/child_names.h>

#include <map>
#include <string_view>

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
      names.push_back("#" + std::to_string(child.id));
    } else {
      names.push_back(child.className + "#" + std::to_string(place));
    }
  }
  return names;
}

}  // namespace ampliform::core
