// The steps: showing, sizing, window commands, properties, run-time controls.
#include "preview_steps.h"

#include <string>
#include <type_traits>

#include <ampliform/classlib/adopted.h>
#include <ampliform/classlib/formfile.h>
#include <ampliform/os/dpi_rect.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "preview_property.h"

namespace ampliform::preview {
namespace {

template <class>
[[maybe_unused]] inline constexpr bool kAlwaysFalse = false;

// Resizes the form's window, keeping its position, in one move.
void SizeWindow(HWND hwnd, int width, int height) {
  os::SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The outer size is the requested client size plus the frame as the window
// has it now. Sizing the width and the height through the form's two client
// setters would move the window twice and run two passes; one move runs one.
void SizeClientArea(vcl::TCustomForm& form, const Size& client) {
  const HWND hwnd = form.Handle();
  RECT window{};
  RECT clientRect{};
  os::GetWindowRect(hwnd, &window);
  os::GetClientRect(hwnd, &clientRect);
  const int frameWidth = (window.right - window.left) - (clientRect.right - clientRect.left);
  const int frameHeight = (window.bottom - window.top) - (clientRect.bottom - clientRect.top);
  SizeWindow(hwnd, client.width + frameWidth, client.height + frameHeight);
}

void Drag(const StepContext& context, const Size& size) {
  if (context.desktop == nullptr) {
    throw StepError("--drag: the user's drag needs the simulated desktop (--backend sim)");
  }
  const HWND hwnd = context.form.Handle();
  RECT window{};
  os::GetWindowRect(hwnd, &window);
  const RECT proposed{window.left, window.top, window.left + size.width, window.top + size.height};
  // A window without a sizing frame, or a maximised or minimised one, cannot
  // be dragged: the desktop refuses and nothing changes, as for a user.
  context.desktop->UserDrag(hwnd, WMSZ_BOTTOMRIGHT, proposed);
}

// The resolution of the form's monitor changes. The simulated desktop sends
// WM_DPICHANGED as Windows does; on real windows the message is sent here
// with the rectangle Windows would suggest (some systems, Wine among them,
// never send it).
void ChangeDpi(const StepContext& context, const Size& dpi) {
  if (context.desktop != nullptr) {
    context.desktop->ChangeDpi(dpi.width, dpi.height);
    return;
  }
  const HWND hwnd = context.form.Handle();
  const UINT old = os::GetDpiForWindow(hwnd);
  const int oldDpi = context.component != nullptr && context.component->RunningDpiX() > 0
                         ? context.component->RunningDpiX()
                         : static_cast<int>(old);
  const int oldDpiY = context.component != nullptr && context.component->RunningDpiY() > 0
                          ? context.component->RunningDpiY()
                          : static_cast<int>(old);
  if (oldDpi <= 0 || oldDpiY <= 0) {
    throw StepError("--dpi-change: the form's window reports no resolution");
  }
  RECT window{};
  os::GetWindowRect(hwnd, &window);
  RECT suggested = os::SuggestedDpiRect(window, SIZE{oldDpi, oldDpiY}, SIZE{dpi.width, dpi.height});
  os::SendMessageW(hwnd, WM_DPICHANGED,
                   MAKEWPARAM(static_cast<WORD>(dpi.width), static_cast<WORD>(dpi.height)),
                   reinterpret_cast<LPARAM>(&suggested));
}

// The user drags the form by its caption. On the simulated desktop a
// move onto a monitor of another resolution brings WM_DPICHANGED; on real
// windows the form is moved there (the system decides the rest).
void Move(const StepContext& context, const MoveStep& move) {
  const HWND hwnd = context.form.Handle();
  if (context.desktop != nullptr) {
    if (!context.desktop->UserMove(hwnd, POINT{move.x, move.y})) {
      throw StepError(
          "--move: the form cannot be dragged by its caption now (it has none, or is "
          "maximised or minimised)");
    }
    return;
  }
  os::SetWindowPos(hwnd, nullptr, move.x, move.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ShowCommand(WindowCommand command) {
  switch (command) {
    case WindowCommand::Maximize:
      return SW_MAXIMIZE;
    case WindowCommand::Minimize:
      return SW_MINIMIZE;
    case WindowCommand::Restore:
      break;
  }
  return SW_RESTORE;
}

TAmpliform& RequireComponent(const StepContext& context, const std::string& what) {
  if (context.component == nullptr) {
    throw StepError(what + ": the form " + context.form.Name() + " holds no TAmpliform");
  }
  return *context.component;
}

// The container named: the form itself or a windowed control of the form.
vcl::TWinControl& FindContainer(vcl::TCustomForm& form, const std::string& name) {
  if (vcl::SameText(name, form.Name())) return form;
  auto* container = dynamic_cast<vcl::TWinControl*>(form.FindComponent(name));
  if (container == nullptr) {
    throw StepError("--add-control: expected PARENT to be the form " + form.Name() +
                    " or one of its frames or panels, got '" + name + "'");
  }
  return *container;
}

void AddControl(const StepContext& context, const AddControlStep& step) {
  vcl::TWinControl& parent = FindContainer(context.form, step.parent);
  const vcl::TClassInfo* info = vcl::FindClass(step.className);
  // A form is a control too, but only as a window of its own.
  if (info == nullptr || !info->Create || !info->InheritsFrom(vcl::TControl::StaticClassInfo()) ||
      info->InheritsFrom(vcl::TCustomForm::StaticClassInfo())) {
    throw StepError(
        "--add-control: expected CLASS to be a registered control class such as TButton, got '" +
        step.className + "'");
  }
  // A frame owns the controls placed on it; anywhere else the form does.
  vcl::TComponent& owner = dynamic_cast<vcl::TFrame*>(&parent) != nullptr
                               ? static_cast<vcl::TComponent&>(parent)
                               : static_cast<vcl::TComponent&>(context.form);
  std::unique_ptr<vcl::TComponent> made = info->Create(&owner);
  auto* control = dynamic_cast<vcl::TControl*>(made.get());
  if (control == nullptr)
    throw StepError("--add-control: " + step.className + " is not a control class");
  owner.InsertComponent(std::move(made));
  try {
    control->SetName(step.name);
    control->SetParent(&parent);
    control->SetBounds(step.left, step.top, step.width, step.height);
    // Whatever the tool can save must read back.
    if (const int levels = vcl::FormNestingDepth(context.form); levels > vcl::kMaxNesting) {
      throw StepError("--add-control: " + step.parent + " nests the control " +
                      std::to_string(levels) + " levels deep, and form files hold at most " +
                      std::to_string(vcl::kMaxNesting) + " (the form is the first)");
    }
  } catch (...) {
    // Leave no half-made control behind (a taken or invalid name).
    owner.RemoveComponent(control);
    throw;
  }
  if (context.component != nullptr) context.component->DynamicAdd();
}

// The window a wrapper of a child window holds while it is still that child;
// nullptr for a control of the class library's own, whose window goes with
// it, and for a wrapper whose window has gone already (its handle may name
// another window by now).
HWND AdoptedWindowOf(vcl::TComponent& c) {
  if (auto* control = dynamic_cast<vcl::TAdoptedControl*>(&c)) {
    return control->StillWraps() ? control->Handle() : nullptr;
  }
  if (auto* frame = dynamic_cast<vcl::TAdoptedFrame*>(&c)) {
    return frame->StillWraps() ? frame->Handle() : nullptr;
  }
  return nullptr;
}

void DeleteControl(const StepContext& context, const DeleteControlStep& step) {
  vcl::TComponent* target = nullptr;
  const std::size_t dot = step.name.find('.');
  if (dot == std::string::npos) {
    target = context.form.FindComponent(step.name);
  } else {
    auto* frame = dynamic_cast<vcl::TFrame*>(context.form.FindComponent(step.name.substr(0, dot)));
    if (frame != nullptr) target = frame->FindComponent(step.name.substr(dot + 1));
  }
  if (dynamic_cast<vcl::TControl*>(target) == nullptr) {
    throw StepError(
        "--delete-control: expected the name of a control of the form (FRAME.NAME for a frame's), "
        "got '" +
        step.name + "'");
  }
  // A wrapper lets its window go as it found it: freed alone, it would leave
  // the child window in the dialog, and the attachment would wrap it again
  // at the next resize. The wrapper goes first (its frame's wrappers with
  // it), then the window (its children with it).
  const HWND adopted = AdoptedWindowOf(*target);
  target->Free();
  if (adopted != nullptr && os::IsWindow(adopted)) os::DestroyWindow(adopted);
  if (context.component != nullptr) context.component->DynamicDelete();
}

}  // namespace

void RunStep(const StepContext& context, const Step& step) {
  std::visit(
      [&](const auto& action) {
        using A = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<A, ShowStep>) {
          context.form.Show();
        } else if constexpr (std::is_same_v<A, ClientStep>) {
          SizeClientArea(context.form, action.size);
        } else if constexpr (std::is_same_v<A, OuterStep>) {
          SizeWindow(context.form.Handle(), action.size.width, action.size.height);
        } else if constexpr (std::is_same_v<A, DragStep>) {
          Drag(context, action.size);
        } else if constexpr (std::is_same_v<A, WindowCommandStep>) {
          os::ShowWindow(context.form.Handle(), ShowCommand(action.command));
        } else if constexpr (std::is_same_v<A, SetPropertyStep>) {
          const bool exclusions = vcl::SameText(action.name, "NoResizeCtl") ||
                                  vcl::SameText(action.name, "NoResizeFntCtl");
          SetPropertyFromText(RequireComponent(context, "--set " + action.name), action.name,
                              exclusions && context.attachment != nullptr
                                  ? context.attachment->ExclusionNames(action.value)
                                  : action.value);
        } else if constexpr (std::is_same_v<A, AddControlStep>) {
          AddControl(context, action);
        } else if constexpr (std::is_same_v<A, DeleteControlStep>) {
          DeleteControl(context, action);
        } else if constexpr (std::is_same_v<A, DpiChangeStep>) {
          ChangeDpi(context, action.dpi);
        } else if constexpr (std::is_same_v<A, MoveStep>) {
          Move(context, action);
        } else {
          static_assert(kAlwaysFalse<A>, "every step is handled");
        }
      },
      step.action);
}

}  // namespace ampliform::preview
