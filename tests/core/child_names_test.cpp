// Names for raw child windows, and a font's points from its pixel height.
#include <ampliform/core/child_names.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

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

// Names given to identifiers take the place of "#ID", and only of it.
TEST(NameChildrenTest, GivenNamesReplaceTheIdentifierWhereItWouldBeUsed) {
  const std::map<int, std::string> given = {
      {1001, "IDC_NAME"}, {-1, "IDC_STATIC"}, {5, "IDC_SHARED"}, {7, ""}, {8, "A;B"}};
  const struct {
    const char* what;
    std::vector<ChildIdentity> siblings;
    std::vector<std::string> expected;
  } cases[] = {
      {"a name for a unique identifier", {{1001, "Edit"}, {2, "Button"}}, {"IDC_NAME", "#2"}},
      {"a shared identifier keeps the class and place",
       {{5, "Button"}, {5, "Edit"}, {-1, "Static"}},
       {"Button#1", "Edit#1", "IDC_STATIC"}},
      {"a name no list could hold is not taken", {{7, "Edit"}, {8, "Edit"}}, {"#7", "#8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameChildren(c.siblings, given), c.expected);
  }
}

TEST(ExpandIdExclusionsTest, IdentifiersBecomeTheNamesOfTheirChildren) {
  const std::vector<NamedChild> children = {
      {1001, "IDC_NAME"}, {-1, "Static#1"}, {1002, "#1002"}, {-1, "Static#2"}, {3, "Button#1"}};
  const struct {
    const char* list;
    const char* expected;
  } cases[] = {
      {"IDC_NAME", "IDC_NAME"},
      {"#1001", "IDC_NAME"},
      {"1001", "IDC_NAME"},
      {"1002;#1001", "#1002;IDC_NAME"},
      {"-1", "Static#1;Static#2"},
      {"#-1;3", "Static#1;Static#2;Button#1"},
      {"4711;#4711;Other", "4711;#4711;Other"},  // no child of that identifier: as written
      {"#", "#"},
      {"1001x;0x3E9", "1001x;0x3E9"},
      {"a;;1001;", "a;;IDC_NAME"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandIdExclusions(c.list, children), c.expected) << c.list;
  }
}

}  // namespace
}  // namespace ampliform::core
