// Keeping the wrapped child windows of an attached window in step with the
// windows themselves: the children are wrapped (and named) at attaching,
// and again when the application creates or destroys some.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/core/child_names.h>

namespace ampliform {

// Wraps each direct child window of parent's window that no component of
// owner wraps yet, owned by owner and parented to parent. When frames is
// true, a child dialog with children of its own becomes a TAdoptedFrame
// whose children are wrapped in turn (one level). Fonts are described at
// dpi. A child that would be named "#ID" is named by idNames' name for its
// identifier where it has one. Returns how many were wrapped.
int AdoptNewChildren(vcl::TWinControl& parent, vcl::TComponent& owner, bool frames, int dpi,
                     const std::map<int, std::string>& idNames = {});

// The identifier and name of each wrapped child of owner, and of its
// frames' children, in component order.
std::vector<core::NamedChild> AdoptedChildren(const vcl::TComponent& owner);

// Destroys each of owner's wrapping controls whose window is gone (or is
// another child now), and the gone controls of owner's frames. Returns how
// many went.
int DropGoneChildren(vcl::TComponent& owner);

}  // namespace ampliform
