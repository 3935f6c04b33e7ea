// Attaching the component to a window that the class library did not make.
#include <ampliform/attach.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "adopted_children.h"
#include "instance_registry.h"

namespace ampliform {

struct TAttachment::State {
  HWND hwnd = nullptr;
  std::map<int, std::string> idNames;  // TAttachOptions::ControlNames
  std::unique_ptr<vcl::TAdoptedForm> form;
  TAmpliform* component = nullptr;  // owned by form; nullptr once the window is gone
  bool dragging = false;            // inside the user's size or move loop

  // Children created or destroyed since the last look: the records follow
  // with the component's own run-time calls, gone ones first, so that a
  // child made again under a name just freed is recorded as the new child.
  // Looking for new children walks every child window (under Wine a request
  // to the server for each), so inside the user's drag, where WM_SIZE comes
  // in a stream, only gone ones are looked for: new ones are looked for
  // when the drag starts, and on every other WM_SIZE.
  // Each step may reach a window procedure of the application, which may
  // destroy the window or detach: the component is looked at again after it.
  void PickUpChildren(bool lookForNew) const {
    if (component == nullptr || form->WindowGone()) return;
    const bool dropped = DropGoneChildren(*form) > 0;
    if (component == nullptr) return;
    if (dropped) component->DynamicDelete();
    if (!lookForNew || component == nullptr || form->WindowGone()) return;
    const bool adopted =
        AdoptNewChildren(*form, *form, true, component->RunningDpiY(), idNames) > 0;
    if (adopted && component != nullptr) component->DynamicAdd();
  }

  // Runs before each message goes on to the component's window procedure.
  void BeforeMessage(UINT msg, WPARAM wParam) {
    bool lookForNew = true;
    switch (msg) {
      case WM_ENTERSIZEMOVE:
        dragging = true;
        break;
      case WM_EXITSIZEMOVE:
        dragging = false;
        return;
      case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) return;
        lookForNew = !dragging;
        break;
      case WM_DPICHANGED:
        break;
      default:
        return;
    }
    try {
      PickUpChildren(lookForNew);
    } catch (...) {
      if (component != nullptr && component->OnRoutingError) {
        const TRoutingErrorEvent report = component->OnRoutingError;
        report(*component, std::current_exception());
      }
    }
  }

  // The window is being destroyed: the component goes with it, so that
  // nothing refers to a handle the system may hand out again.
  void WindowDestroyed() {
    if (TAmpliform* c = std::exchange(component, nullptr)) form->RemoveComponent(c).reset();
  }

  // Gives the window back. The wrappers (and the fonts they hold) go with
  // the form, when the caller lets go of the state.
  void Detach() {
    if (!form || detached) return;
    detached = true;
    form->Unsubclass();
    if (!form->WindowGone()) form->GiveBackFonts();
    // The component goes first (giving the window procedure back), then the
    // wrappers of the children, then the form's; the fonts die with them.
    WindowDestroyed();
  }

  bool detached = false;
};

TAttachment::TAttachment() = default;
TAttachment::TAttachment(TAttachment&& other) noexcept = default;

TAttachment& TAttachment::operator=(TAttachment&& other) noexcept {
  if (this != &other) {
    Detach();
    state_ = std::move(other.state_);
  }
  return *this;
}

TAttachment::~TAttachment() {
  Detach();
}

void TAttachment::Detach() noexcept {
  // Taken out first: a window procedure reached while the fonts come back
  // may detach again, and finds nothing attached.
  std::unique_ptr<State> state = std::move(state_);
  if (!state) return;
  try {
    state->Detach();
  } catch (...) {
    // A window procedure of the application threw while its font came back:
    // the attachment is gone all the same.
  }
  // Detached from inside a message of the window (a child's procedure during
  // a pass): the pass below still walks the form's controls, so the form
  // and its wrappers go when that message has been handled.
  if (state->form && state->form->InMessage()) {
    vcl::TAdoptedForm& form = *state->form;
    form.KeepUntilIdle(std::shared_ptr<State>(std::move(state)));
  }
}

bool TAttachment::Attached() const {
  return state_ && state_->component != nullptr && !state_->form->WindowGone();
}

HWND TAttachment::Window() const {
  return Attached() ? state_->hwnd : nullptr;
}

TAmpliform* TAttachment::Component() const {
  return Attached() ? state_->component : nullptr;
}

vcl::TCustomForm* TAttachment::Form() const {
  return Attached() ? state_->form.get() : nullptr;
}

std::string TAttachment::ExclusionNames(const std::string& list) const {
  if (!Attached()) return list;
  return core::ExpandIdExclusions(list, AdoptedChildren(*state_->form));
}

TAttachment Attach(HWND hwnd, const TAttachOptions& options) {
  auto state = std::make_unique<TAttachment::State>();
  state->hwnd = hwnd;
  // Refuses what is no top-level window of this thread, or attached already.
  state->form = std::make_unique<vcl::TAdoptedForm>(hwnd);
  if (registry::FindHandler(hwnd) != nullptr) {
    throw vcl::EInvalidOperation(
        "Cannot attach to a window that carries a TAmpliform already (a form of its own)");
  }
  vcl::TAdoptedForm& form = *state->form;
  form.SetName("Window");
  const int dpi = vcl::DpiOfWindow(hwnd);
  state->idNames = options.ControlNames;
  AdoptNewChildren(form, form, true, dpi, state->idNames);
  // Exclusions by identifier become the names of the children that have it.
  const std::vector<core::NamedChild> children = AdoptedChildren(form);
  const auto exclusions = [&](const std::string& names, const std::vector<int>& ids) {
    std::string list = names;
    for (const int id : ids) {
      if (!list.empty()) list += ';';
      list += std::to_string(id);
    }
    return core::ExpandIdExclusions(list, children);
  };

  TAmpliform& component = DropOn(form);
  component.SetFormPos(options.FormPos);
  component.SetFormWidth(options.FormWidth);
  component.SetFormHeight(options.FormHeight);
  component.SetFormMaxWidth(options.FormMaxWidth);
  component.SetFormMaxHeight(options.FormMaxHeight);
  component.SetFormMinWidth(options.FormMinWidth);
  component.SetFormMinHeight(options.FormMinHeight);
  component.SetResizeFont(options.ResizeFont);
  component.SetMinFontSize(options.MinFontSize);
  component.SetMaxFontSize(options.MaxFontSize);
  component.SetNoResizeFntCtl(exclusions(options.NoResizeFntCtl, options.NoResizeFntCtlIds));
  component.SetNoResizeCtl(exclusions(options.NoResizeCtl, options.NoResizeCtlIds));
  component.SetValidTaskbar(options.ValidTaskbar);
  component.SetDesignSizeIsMinimum(options.DesignSizeIsMinimum);
  component.OnExitResize = options.OnExitResize;
  component.OnRoutingError = options.OnRoutingError;
  component.Start(TDesign{options.DesignClientWidth, options.DesignClientHeight,
                          options.DesignDpiX > 0 ? options.DesignDpiX : dpi,
                          options.DesignDpiY > 0 ? options.DesignDpiY : dpi});
  state->component = &component;

  // On top of the component's procedure: the children are looked at before
  // the component's pass runs.
  TAttachment::State* held = state.get();
  form.BeforeMessage = {[](void* context, UINT msg, WPARAM wParam, LPARAM) {
                          static_cast<TAttachment::State*>(context)->BeforeMessage(msg, wParam);
                        },
                        held};
  form.OnWindowDestroyed = [held] { held->WindowDestroyed(); };
  form.Subclass();
  component.PlaceNow();

  TAttachment attachment;
  attachment.state_ = std::move(state);
  return attachment;
}

}  // namespace ampliform
