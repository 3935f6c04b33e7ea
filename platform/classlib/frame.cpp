// TFrame: a container that owns its controls, with published fields.
#include "platform/classlib/control_props.h"
#include "platform/classlib/frames.h"

namespace ampliform::vcl {

const TClassInfo& TFrame::StaticClassInfo() {
  static const TClassInfo info{"TFrame",
                               &TWinControl::StaticClassInfo(),
                               {control_props::Font(), control_props::ParentFont()},
                               ComponentFactory<TFrame>()};
  return info;
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 320, 240);
}

TFrame::~TFrame() {
  fields_.Clear();
  DestroyComponents();
}

void TFrame::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.className = os::Utf8ToWide("AmpliformFrame");
}

void TFrame::DeclareComponentField(const std::string& name) {
  if (!fields_.Has(name)) fields_.DeclareSlot(name);
  if (TComponent* c = FindComponent(name)) fields_.Assign(name, c);
}

void* TFrame::FieldAddress(const std::string& name) {
  return fields_.Address(name);
}

TComponent* TFrame::ReadField(const void* address) const {
  return fields_.Read(address);
}

void TFrame::SetFieldReference(const std::string& fieldName, TComponent* value) {
  fields_.Assign(fieldName, value);
}

}  // namespace ampliform::vcl
