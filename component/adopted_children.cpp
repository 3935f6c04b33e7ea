// Wrapping the child windows of an attached window, and naming them.
#include "adopted_children.h"

#include <unordered_map>
#include <vector>

#include <ampliform/core/child_names.h>

namespace ampliform {

namespace {

bool IsDialogClass(const std::string& className) {
  const std::string dialog = vcl::TAdoptedFrame::kDialogClass;
  return className == dialog;
}

// The window a control wraps or made, or nullptr: a control the
// application made on the form (DynamicAdd after creating it) is as much
// the form's as an adopted child, and must not be wrapped a second time.
HWND WindowOf(vcl::TComponent& c) {
  auto* control = dynamic_cast<vcl::TWinControl*>(&c);
  return control != nullptr && control->HandleAllocated() ? control->Handle() : nullptr;
}

// name, or (when owner holds a component of that name) the child's class
// with the first place that is free.
std::string FreeName(const vcl::TComponent& owner, const std::string& name,
                     const std::string& className) {
  if (owner.FindComponent(name) == nullptr) return name;
  for (int place = 1;; ++place) {
    std::string candidate = className;
    candidate += '#';
    candidate += std::to_string(place);
    if (owner.FindComponent(candidate) == nullptr) return candidate;
  }
}

bool StillWraps(vcl::TComponent& c) {
  if (auto* control = dynamic_cast<vcl::TAdoptedControl*>(&c)) return control->StillWraps();
  if (auto* frame = dynamic_cast<vcl::TAdoptedFrame*>(&c)) return frame->StillWraps();
  return true;  // not a wrapper: not ours to drop
}

}  // namespace

int AdoptNewChildren(vcl::TWinControl& parent, vcl::TComponent& owner, bool frames, int dpi,
                     const std::map<int, std::string>& idNames) {
  const std::vector<vcl::TChildWindow> children = vcl::DirectChildWindows(parent.Handle());
  std::unordered_map<HWND, vcl::TComponent*> wrapped;
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (const HWND hwnd = WindowOf(*owner.Components(i))) wrapped[hwnd] = owner.Components(i);
  }
  // Controls on parent that another component owns (or none) are its too.
  for (int i = 0; i < parent.ControlCount(); ++i) {
    if (const HWND hwnd = WindowOf(*parent.Controls(i))) wrapped.emplace(hwnd, parent.Controls(i));
  }
  std::vector<core::ChildIdentity> identities;
  identities.reserve(children.size());
  for (const vcl::TChildWindow& child : children) identities.push_back({child.id, child.className});
  const std::vector<std::string> names = core::NameChildren(identities, idNames);

  int adopted = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const vcl::TChildWindow& child = children[i];
    if (const auto it = wrapped.find(child.hwnd); it != wrapped.end()) {
      // A frame wrapped before may have new children of its own.
      if (auto* frame = dynamic_cast<vcl::TAdoptedFrame*>(it->second)) {
        adopted += AdoptNewChildren(*frame, *frame, false, dpi, idNames);
      }
      continue;
    }
    const std::string name = FreeName(owner, names[i], child.className);
    const bool frame =
        frames && IsDialogClass(child.className) && !vcl::DirectChildWindows(child.hwnd).empty();
    if (frame) {
      auto made = std::make_unique<vcl::TAdoptedFrame>(&owner, parent, child, name, dpi);
      vcl::TAdoptedFrame& wrappedFrame = *made;
      owner.InsertComponent(std::move(made));
      adopted += 1 + AdoptNewChildren(wrappedFrame, wrappedFrame, false, dpi, idNames);
    } else {
      owner.InsertComponent(
          std::make_unique<vcl::TAdoptedControl>(&owner, parent, child, name, dpi));
      ++adopted;
    }
  }
  return adopted;
}

std::vector<core::NamedChild> AdoptedChildren(const vcl::TComponent& owner) {
  std::vector<core::NamedChild> children;
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    const vcl::TComponent* c = owner.Components(i);
    if (const auto* control = dynamic_cast<const vcl::TAdoptedControl*>(c)) {
      children.push_back({control->ControlId(), control->Name()});
    } else if (const auto* frame = dynamic_cast<const vcl::TAdoptedFrame*>(c)) {
      children.push_back({frame->ControlId(), frame->Name()});
      const std::vector<core::NamedChild> own = AdoptedChildren(*frame);
      children.insert(children.end(), own.begin(), own.end());
    }
  }
  return children;
}

int DropGoneChildren(vcl::TComponent& owner) {
  int dropped = 0;
  // Last first: a component leaving never moves one still to be looked at.
  for (int i = owner.ComponentCount() - 1; i >= 0; --i) {
    if (i >= owner.ComponentCount()) continue;
    vcl::TComponent* c = owner.Components(i);
    if (!StillWraps(*c)) {
      owner.RemoveComponent(c).reset();
      ++dropped;
    } else if (dynamic_cast<vcl::TAdoptedFrame*>(c) != nullptr) {
      dropped += DropGoneChildren(*c);
    }
  }
  return dropped;
}

}  // namespace ampliform
