// Keeping the wrapped child windows of an attached window in step with the
// windows themselves: the children are wrapped (and named) at attaching,
// and again when the application creates or destroys some.
#pragma once

#include <ampliform/classlib/classes.h>

namespace ampliform {

// Wraps each direct child window of parent's window that no component of
// owner wraps yet, owned by owner and parented to parent. When frames is
// true, a child dialog with children of its own becomes a TAdoptedFrame
// whose children are wrapped in turn (one level). Fonts are described at
// dpi. Returns how many were wrapped.
int AdoptNewChildren(vcl::TWinControl& parent, vcl::TComponent& owner, bool frames, int dpi);

// Destroys each of owner's wrapping controls whose window is gone (or is
// another child now), and the gone controls of owner's frames. Returns how
// many went.
int DropGoneChildren(vcl::TComponent& owner);

}  // namespace ampliform
