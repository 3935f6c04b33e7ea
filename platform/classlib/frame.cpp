// TFrame: a container that owns its controls, with published fields.
#include <ampliform/classlib/control_props.h>
#include <ampliform/classlib/frames.h>

namespace ampliform::vcl {

const TClassInfo& TFrame::StaticClassInfo() {
  static const TClassInfo info{"TFrame",
                               &TWinControl::StaticClassInfo(),
                               {control_props::Font(), control_props::ParentFont()},
                               ComponentFactory<TFrame>()};
  return info;
}

TFrame::TFrame(TComponent* owner)
    : TWinControl(owner), TPublishedFields(static_cast<const TComponent&>(*this)) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 320, 240);
}

TFrame::~TFrame() {
  ClearFields();
  DestroyComponents();
}

void TFrame::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.className = os::Utf8ToWide("AmpliformFrame");
}

}  // namespace ampliform::vcl
