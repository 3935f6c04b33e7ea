// The replacement window procedure and the routing of the form's messages.
#include <algorithm>
#include <exception>

#include "component_internals.h"
#include "instance_registry.h"
#include <ampliform/classlib/subclass_chain.h>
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

}  // namespace

SizeLimits TAmpliform::Limits() const {
  if (!FDesignSizeIsMinimum) {
    return SizeLimits{FFormMaxWidth, FFormMaxHeight, FFormMinWidth, FFormMinHeight};
  }
  // The design's window size, where it is the larger minimum; a maximum
  // below it then wins, as a maximum below FormMinWidth would.
  return SizeLimits{FFormMaxWidth, FFormMaxHeight, std::max(FFormMinWidth, FDesignWindowW),
                    std::max(FFormMinHeight, FDesignWindowH)};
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
  // The pass sent fonts and moved windows: their procedures may have
  // destroyed the window (and the component with it) or detached it.
  if (registry::FindBySerial(serial) == nullptr) return;
  RefitMaximized(Limits(), FValidTaskbar, hWnd);
  if (registry::FindBySerial(serial) == nullptr) return;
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
  // What this link of the chain passes on to, taken on entry: a handler may
  // take the procedure out (Enabled, destruction) while the message is
  // handled, and the message still goes where it came in for.
  const LONG_PTR previous = vcl::chain::Below(hWnd, &FormWndProc);
  std::uint64_t serial = 0;
  try {
    // A component that switched Enabled off or let the window go while
    // someone else's procedure was on top handles nothing: its link of the
    // chain passes everything on.
    TAmpliform* c = registry::FindHandler(hWnd);
    if (c != nullptr && c->lpPrevWndProc != 0 && c->FEnabled) {
      serial = c->FSerial;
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
    LRESULT result = 0;
    try {
      result = vcl::chain::PassOn(&FormWndProc, previous, hWnd, Msg, wParam, lParam);
    } catch (...) {
      // The form's own procedure threw: contained like a handler's failure
      // and reported to the application the same way (when a component
      // handled the message; otherwise nobody is left to tell).
      if (serial != 0) Report(serial, std::current_exception());
    }
    if (Msg == WM_NCDESTROY) vcl::chain::Forget(hWnd, &FormWndProc);
    return result;
  } catch (...) {
    // What is left has no application to be told: it must still not reach
    // the system.
    return 0;
  }
}

void TAmpliform::InstallWndProc() {
  if (FOwnerHandle == nullptr) return;
  // Claims the procedure where a let-go copy of it is still in the chain.
  lpPrevWndProc = vcl::chain::Hook(FOwnerHandle, &FormWndProc);
}

void TAmpliform::RemoveWndProc() {
  lpPrevWndProc = 0;
  // Taken out when on top; below a later subclasser it stays, passing
  // everything on, so that the later one keeps hearing every message.
  vcl::chain::Unhook(FOwnerHandle, &FormWndProc);
}

void TAmpliform::ReleaseWndProcChain() {
  lpPrevWndProc = 0;
  if (FOwnerHandle == nullptr || !os::IsWindow(FOwnerHandle)) return;
  vcl::chain::Unhook(FOwnerHandle, &FormWndProc);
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
