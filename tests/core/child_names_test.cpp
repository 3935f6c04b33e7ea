// Names for raw child windows, and a font's points from its pixel height.
#include <ampliform/core/child_names.h>

#include <gtest/gtest.h>

#include <set>

namespace ampliform::core {
namespace {

TEST(NameChildrenTest, TheIdentifierWhenUniqueElseTheClassAndPlace) {
  const struct {
    const char* what;
    std::vector<ChildIdentity> siblings;
    std::vector<std::string> expected;
  } cases[] = {
      {"unique identifiers", {{1001, "Edit"}, {1002, "Button"}}, {"#1001", "#1002"}},
      {"static texts share IDC_STATIC",
       {{-1, "Static"}, {1001, "Edit"}, {-1, "Static"}, {-1, "Static"}},
       {"Static#1", "#1001", "Static#2", "Static#3"}},
      {"one IDC_STATIC alone keeps its identifier", {{-1, "Static"}, {1, "Button"}}, {"#-1", "#1"}},
      {"a duplicate across classes: each by its own class",
       {{5, "Button"}, {5, "Edit"}, {6, "Button"}},
       {"Button#1", "Edit#1", "#6"}},
      {"places count every sibling of the class",
       {{1, "Button"}, {2, "BUTTON"}, {2, "button"}},
       {"#1", "BUTTON#2", "button#3"}},
      {"no identifiers at all", {{0, "ListBox"}, {0, "ListBox"}}, {"ListBox#1", "ListBox#2"}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> names = NameChildren(c.siblings);
    EXPECT_EQ(names, c.expected);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "unique among the siblings";
  }
}

}  // namespace
}  // namespace ampliform::core
