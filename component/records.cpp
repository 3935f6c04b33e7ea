// Record keeping of TAmpliform: font snapshots, exclusion lists, lookups.
#include "component_internals.h"

namespace ampliform {

std::unique_ptr<vcl::TFont> TAmpliform::GetFontSetting(vcl::TComponent& Component) {
  // The test is on the published property, not on the class: a control that
  // keeps its font unpublished gets no snapshot and its font is never scaled.
  if (vcl::GetPropInfo(Component, "Font") == nullptr) return nullptr;
  auto* control = dynamic_cast<vcl::TControl*>(&Component);
  if (control == nullptr) return nullptr;
  auto snapshot = std::make_unique<vcl::TFont>();
  snapshot->Assign(control->Font());
  return snapshot;
}

void TAmpliform::SetNoResizeCtls() {
  if (FNoResizeCtls) FNoResizeCtls->Rebuild(FNoResizeCtl);
}

void TAmpliform::SetNoResizeFntCtls() {
  if (FNoResizeFntCtls) FNoResizeFntCtls->Rebuild(FNoResizeFntCtl);
}

int TAmpliform::IndexOfCtrl(const std::string& Name) const {
  return FCtrls ? FCtrls->IndexOf({}, Name) : -1;
}

int TAmpliform::IndexOfChildCtrl(const std::string& FrameName, const std::string& Name) const {
  return FChildCtrls ? FChildCtrls->IndexOf(FrameName, Name) : -1;
}

int TAmpliform::CountChildComponents() const {
  const vcl::TComponent* owner = Owner();
  if (owner == nullptr) return 0;
  return owner->OwnedByOwnedCount();
}

vcl::TCustomForm* TAmpliform::OwnerForm() const {
  return dynamic_cast<vcl::TCustomForm*>(Owner());
}

bool TAmpliform::Designing() const {
  return (ComponentState() & vcl::csDesigning) != 0;
}

}  // namespace ampliform
