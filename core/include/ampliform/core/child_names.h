// Names for the child windows of a window that no class library made: the
// records and the exclusion lists refer to controls by name, and a raw child
// window has none. A pure function.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ampliform::core {

// What tells a child window apart from its siblings: its control identifier
// (GetDlgCtrlID) and its window class as the system spells it.
struct ChildIdentity {
  int id = 0;
  std::string className;
};

// One name per sibling, in the order given (creation order):
//  * "#ID" (the identifier in decimal, "#-1" for IDC_STATIC) when no other
//    sibling has that identifier;
//  * otherwise "CLASS#K", K the sibling's 1-based place among the siblings
//    of its class (classes compared without regard to ASCII case), e.g.
//    "Static#3".
// The names are unique among the siblings: an identifier that is shared
// never gives a "#ID" name, and "CLASS#K" always holds a letter before '#'
// (a window class name is never empty) while "#ID" does not.
std::vector<std::string> NameChildren(const std::vector<ChildIdentity>& siblings);

// The same, but a sibling that would be "#ID" takes idNames' name for its
// identifier where it has one that a list can hold (not empty, no ';').
std::vector<std::string> NameChildren(const std::vector<ChildIdentity>& siblings,
                                      const std::map<int, std::string>& idNames);

// A child as the exclusion lists know it: its identifier and its name.
struct NamedChild {
  int id = 0;
  std::string name;
};

// An exclusion list (";"-separated) with each item that is an identifier,
// "#ID" or the bare number ("1001", "-1"), replaced by the names of the
// children of that identifier (all of them, in the order given, ";"
// between); an item no child's identifier matches, and every other item,
// stays as written.
std::string ExpandIdExclusions(std::string_view list, const std::vector<NamedChild>& children);

}  // namespace ampliform::core
