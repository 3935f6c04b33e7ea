// The replacement window procedure and the routing of the form's messages.
#include <exception>

#include "component_internals.h"
#include "instance_registry.h"
#include <ampliform/geometry/placement.h>
#include <ampliform/geometry/size_limits.h>

namespace ampliform {

namespace {

// Hands an exception contained in the window procedure to the application,
// if the component is still there and listens. A failing listener must not
// cross into the system either.
void Report(std::uint64_t serial, const std::exception_ptr& error) {
  TAmpliform* alive = registry::FindBySerial(serial);
  if (alive == nullptr || !alive->OnRoutingError) return;
  try {
    const TRoutingErrorEvent report = alive->OnRoutingError;
    report(*alive, error);
  } catch (...) {
  }
}

// The form's own procedure, or DefWindowProcW when there is none (or only
// this one, which would call itself).
LRESULT PassOn(LONG_PTR previous, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (previous == 0 || previous == reinterpret_cast<LONG_PTR>(&FormWndProc)) {
    return os::DefWindowProcW(hWnd, Msg, wParam, lParam);
  }
  return os::CallWindowProcW(reinterpret_cast<WNDPROC>(previous), hWnd, Msg, wParam, lParam);
}

}  // namespace

SizeLimits TAmpliform::Limits() const {
  return SizeLimits{FFormMaxWidth, FFormMaxHeight, FFormMinWidth, FFormMinHeight};
}

bool TAmpliform::SkipsPlacement(HWND hWnd) const {
  if (os::IsIconic(hWnd)) return true;
  const vcl::TCustomForm* form = OwnerForm();
  return form != nullptr && form->FormStyle() == vcl::fsMDIChild &&
         form->WindowState() != vcl::wsNormal;
}

void TAmpliform::HandleShowWindow(HWND hWnd, bool Showing) {
  // Only the first showing before any pass places the form.
  if (!Showing || FIsResized || SkipsPlacement(hWnd)) return;
  InitialPlacement(hWnd, FFormPos, FValidTaskbar, FFormWidth, FFormHeight);
}

void TAmpliform::PlaceNow() {
  if (FOwnerHandle == nullptr || !FEnabled || !os::IsWindowVisible(FOwnerHandle)) return;
  HandleShowWindow(FOwnerHandle, true);
}

void TAmpliform::HandleGetMinMaxInfo(HWND hWnd, MINMAXINFO& Info) {
  if (SkipsPlacement(hWnd)) return;
  AdjustMinMaxInfo(Limits(), FValidTaskbar, hWnd, Info);
}

void TAmpliform::HandleSizing(RECT& Rect) const {
  ClampSizingRect(Limits(), Rect);
}

void TAmpliform::HandleSize(HWND hWnd, unsigned ClientWidth, unsigned ClientHeight) {
  const std::uint64_t serial = FSerial;
  FPassDue = false;
  const core::Scales s = ResizeControls(ClientWidth, ClientHeight);
  RefitMaximized(Limits(), FValidTaskbar, hWnd);
  // The pass is complete from here: the component counts as having resized
  // once, also when OnExitResize throws or destroys it.
  struct MarkResized {
    std::uint64_t serial;
    ~MarkResized() {
      if (TAmpliform* alive = registry::FindBySerial(serial)) alive->FIsResized = true;
    }
  } const mark{serial};
  if (OnExitResize) {
    // Copy the handler: it may reassign OnExitResize or destroy the component.
    const TExitResizeEvent handler = OnExitResize;
    handler(this, s.x, s.y);
  }
}

LRESULT CALLBACK FormWndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  try {
    TAmpliform* c = registry::FindHandler(hWnd);
    if (c == nullptr) {
      // No component claims the window (it was destroyed, or its form field
      // no longer holds it): no handler runs, the message still goes on.
      const LRESULT result = PassOn(registry::PassOnTarget(hWnd), hWnd, Msg, wParam, lParam);
      if (Msg == WM_NCDESTROY) registry::RemoveOrphan(hWnd);
      return result;
    }
    const std::uint64_t serial = c->FSerial;
    const LONG_PTR previousAtEntry = c->lpPrevWndProc;
    if (c->FEnabled) {
      // Each handler may throw and may destroy the component.
      try {
        switch (Msg) {
          case WM_SHOWWINDOW:
            c->HandleShowWindow(hWnd, (wParam & 0xFF) == 1);
            break;
          case WM_GETMINMAXINFO:
            if (lParam != 0) c->HandleGetMinMaxInfo(hWnd, *reinterpret_cast<MINMAXINFO*>(lParam));
            break;
          case WM_SIZING:
            if (lParam != 0) c->HandleSizing(*reinterpret_cast<RECT*>(lParam));
            break;
          case WM_DPICHANGED:
            c->HandleDpiChanged(hWnd, LOWORD(static_cast<std::uintptr_t>(wParam)),
                                HIWORD(static_cast<std::uintptr_t>(wParam)),
                                reinterpret_cast<const RECT*>(lParam));
            break;
          case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
              c->HandleSize(hWnd, LOWORD(static_cast<std::uintptr_t>(lParam)),
                            HIWORD(static_cast<std::uintptr_t>(lParam)));
            }
            break;
          default:
            break;
        }
      } catch (...) {
        // Contained here: an exception must never unwind into the system.
        Report(serial, std::current_exception());
      }
    }
    // A handler may have switched Enabled off (clearing lpPrevWndProc) or
    // destroyed the component: the procedure found on entry still takes it.
    TAmpliform* alive = registry::FindBySerial(serial);
    const LONG_PTR previous =
        (alive != nullptr && alive->lpPrevWndProc != 0) ? alive->lpPrevWndProc : previousAtEntry;
    try {
      return PassOn(previous, hWnd, Msg, wParam, lParam);
    } catch (...) {
      // The form's own procedure threw: contained like a handler's failure
      // and reported to the application the same way.
      Report(serial, std::current_exception());
      return 0;
    }
  } catch (...) {
    // What is left (the form's procedure of a window no component claims
    // any more) has no application to be told: it must still not reach the
    // system.
    return 0;
  }
}

void TAmpliform::InstallWndProc() {
  if (FOwnerHandle == nullptr) return;
  registry::RemoveOrphan(FOwnerHandle);
  lpPrevWndProc =
      os::SetWindowLongPtrW(FOwnerHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWndProc));
}

void TAmpliform::RemoveWndProc() {
  os::SetWindowLongPtrW(FOwnerHandle, GWLP_WNDPROC, lpPrevWndProc);
  lpPrevWndProc = 0;
}

void TAmpliform::ReleaseWndProcChain() {
  const LONG_PTR previous = lpPrevWndProc;
  lpPrevWndProc = 0;
  if (FOwnerHandle == nullptr || !os::IsWindow(FOwnerHandle)) return;
  const auto ours = reinterpret_cast<LONG_PTR>(&FormWndProc);
  // Another component installed on the same window after this one keeps
  // FormWndProc as its previous procedure: hand it ours instead.
  bool handedOver = false;
  for (std::size_t i = 0; i < registry::EntryCount(); ++i) {
    TAmpliform* other = registry::EntryComponent(i);
    if (other != this && other->FOwnerHandle == FOwnerHandle && other->lpPrevWndProc == ours) {
      other->lpPrevWndProc = previous;
      handedOver = true;
    }
  }
  if (handedOver) return;
  if (os::GetWindowLongPtrW(FOwnerHandle, GWLP_WNDPROC) == ours) {
    os::SetWindowLongPtrW(FOwnerHandle, GWLP_WNDPROC, previous);
  } else {
    // Someone subclassed the window after us: FormWndProc stays in the chain.
    registry::AddOrphan(FOwnerHandle, previous);
  }
}

void TAmpliform::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  if (Designing()) return;
  if (lpPrevWndProc != 0) {
    if (!Value) RemoveWndProc();
    return;
  }
  // A component that was never registered is never claimed by FormWndProc:
  // installing it would leave a window whose messages nobody passes on.
  if (Value && FSelfPointer != nullptr) {
    if (vcl::TCustomForm* form = OwnerForm()) {
      const HWND handle = form->Handle();
      if (handle != FOwnerHandle) FOwnerHandle = handle;
      InstallWndProc();
    }
  }
}

}  // namespace ampliform
