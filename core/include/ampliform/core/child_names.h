// Names for the child windows of a window that no class library made: the
// records and the exclusion lists refer to controls by name, and a raw child
// window has none. A pure function.
#pragma once

#include <string>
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

}  // namespace ampliform::core
