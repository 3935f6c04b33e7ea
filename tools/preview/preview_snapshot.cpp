// The state of the form and its controls, as the OS and the controls report it.
#include "preview_snapshot.h"

namespace ampliform::preview {
namespace {

ControlKind KindOf(const vcl::TControl& control) {
  if (dynamic_cast<const vcl::TButton*>(&control) != nullptr) return ControlKind::Button;
  if (dynamic_cast<const vcl::TEdit*>(&control) != nullptr ||
      dynamic_cast<const vcl::TLabeledEdit*>(&control) != nullptr) {
    return ControlKind::Edit;
  }
  if (dynamic_cast<const vcl::TLabel*>(&control) != nullptr) return ControlKind::Label;
  if (dynamic_cast<const vcl::TFrame*>(&control) != nullptr) return ControlKind::Frame;
  if (dynamic_cast<const vcl::TPanel*>(&control) != nullptr) return ControlKind::Panel;
  return ControlKind::Other;
}

// The screen position of a window's client origin.
POINT ClientOrigin(HWND hwnd) {
  POINT origin{0, 0};
  os::MapWindowPoints(hwnd, nullptr, &origin, 1);
  return origin;
}

ScreenRect ScreenRectOf(vcl::TControl& control, vcl::TCustomForm& form) {
  auto* windowed = dynamic_cast<vcl::TWinControl*>(&control);
  if (windowed != nullptr && windowed->HandleAllocated()) {
    RECT r{};
    os::GetWindowRect(windowed->Handle(), &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  // A control without a window of its own lies in its parent's client area
  // (the form's, when it has no parent).
  vcl::TWinControl* parent = control.Parent() != nullptr ? control.Parent() : &form;
  const POINT origin = parent->HandleAllocated() ? ClientOrigin(parent->Handle()) : POINT{0, 0};
  return {origin.x + control.Left(), origin.y + control.Top(), control.Width(), control.Height()};
}

int DepthOf(const vcl::TControl& control, const vcl::TCustomForm& form) {
  int depth = 0;
  for (const vcl::TWinControl* p = control.Parent(); p != nullptr && p != &form; p = p->Parent())
    ++depth;
  return depth;
}

ControlState ControlSnapshot(vcl::TControl& control, vcl::TCustomForm& form,
                             const vcl::TComponent* frame) {
  ControlState state;
  state.name = control.Name();
  if (frame != nullptr) state.frame = frame->Name();
  state.className = control.ClassName();
  state.kind = KindOf(control);
  state.left = control.Left();
  state.top = control.Top();
  state.width = control.Width();
  state.height = control.Height();
  // Only classes that publish their font have one as far as scaling goes.
  if (vcl::GetPropInfo(control, "Font") != nullptr) state.fontSize = control.Font().Size();
  state.text = control.GetText();
  state.screen = ScreenRectOf(control, form);
  state.depth = DepthOf(control, form);
  return state;
}

FormState FormSnapshot(vcl::TCustomForm& form) {
  FormState state;
  state.name = form.Name();
  state.caption = form.GetText();
  const HWND hwnd = form.Handle();
  RECT window{};
  os::GetWindowRect(hwnd, &window);
  state.left = window.left;
  state.top = window.top;
  state.width = window.right - window.left;
  state.height = window.bottom - window.top;
  state.clientWidth = form.ClientWidth();
  state.clientHeight = form.ClientHeight();
  const POINT origin = ClientOrigin(hwnd);
  state.clientLeft = origin.x;
  state.clientTop = origin.y;
  state.fontSize = form.Font().Size();
  state.maximized = os::IsZoomed(hwnd) != FALSE;
  state.minimized = os::IsIconic(hwnd) != FALSE;
  return state;
}

// Appends frame's controls, and those of the frames among them, in component
// order, each after its frame.
void AppendFrameControls(vcl::TFrame& frame, vcl::TCustomForm& form,
                         std::vector<ControlState>& out) {
  for (int j = 0; j < frame.ComponentCount(); ++j) {
    auto* child = dynamic_cast<vcl::TControl*>(frame.Components(j));
    if (child == nullptr) continue;
    out.push_back(ControlSnapshot(*child, form, &frame));
    if (auto* inner = dynamic_cast<vcl::TFrame*>(child)) AppendFrameControls(*inner, form, out);
  }
}

}  // namespace

StepState TakeSnapshot(vcl::TCustomForm& form, const std::string& step,
                       std::optional<ScaleState> scale) {
  StepState state;
  state.step = step;
  state.form = FormSnapshot(form);
  state.scale = scale;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* control = dynamic_cast<vcl::TControl*>(form.Components(i));
    if (control == nullptr) continue;
    state.controls.push_back(ControlSnapshot(*control, form, nullptr));
    if (auto* frame = dynamic_cast<vcl::TFrame*>(control))
      AppendFrameControls(*frame, form, state.controls);
  }
  return state;
}

}  // namespace ampliform::preview
