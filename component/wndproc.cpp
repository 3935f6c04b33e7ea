// The replacement window procedure and the routing of the form's messages.
#include <exception>

#include "Ampliform.h"
#include "component/instance_registry.h"
#include "geometry/placement.h"
#include "geometry/size_limits.h"

namespace ampliform {

// The routing reads and writes the component's private state.
struct TAmpliformRouting {
  static SizeLimits Limits(const TAmpliform& c) {
    return SizeLimits{c.FFormMaxWidth, c.FFormMaxHeight, c.FFormMinWidth, c.FFormMinHeight};
  }

  // True when the form is iconic or an MDI child that is not in its normal state.
  static bool SkipsPlacement(const TAmpliform& c, HWND hWnd) {
    if (os::IsIconic(hWnd)) return true;
    const vcl::TCustomForm* form = c.OwnerForm();
    return form != nullptr && form->FormStyle() == vcl::fsMDIChild &&
           form->WindowState() != vcl::wsNormal;
  }

  // Runs the handler of one message; may throw, may destroy the component.
  static void Route(TAmpliform& c, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam,
                    bool& passCompleted) {
    switch (Msg) {
      case WM_SHOWWINDOW:
        if ((wParam & 0xFF) == 1 && !c.FIsResized && !SkipsPlacement(c, hWnd)) {
          InitialPlacement(hWnd, c.FFormPos, c.FValidTaskbar, c.FFormWidth, c.FFormHeight);
        }
        break;
      case WM_GETMINMAXINFO:
        if (lParam != 0 && !SkipsPlacement(c, hWnd)) {
          AdjustMinMaxInfo(Limits(c), c.FValidTaskbar, hWnd,
                           *reinterpret_cast<MINMAXINFO*>(lParam));
        }
        break;
      case WM_SIZING:
        if (lParam != 0) ClampSizingRect(Limits(c), *reinterpret_cast<RECT*>(lParam));
        break;
      case WM_SIZE: {
        if (wParam == SIZE_MINIMIZED) break;
        const std::uint64_t serial = c.FSerial;
        const core::Scales s = c.ResizeControls(LOWORD(static_cast<std::uintptr_t>(lParam)),
                                                HIWORD(static_cast<std::uintptr_t>(lParam)));
        RefitMaximized(Limits(c), c.FValidTaskbar, hWnd);
        passCompleted = true;
        if (c.OnExitResize) {
          // Copy the handler: it may reassign OnExitResize or destroy the component.
          const TExitResizeEvent handler = c.OnExitResize;
          handler(&c, s.x, s.y);
        }
        if (TAmpliform* alive = registry::FindBySerial(serial)) alive->FIsResized = true;
        break;
      }
      default:
        break;
    }
  }

  static void Report(std::uint64_t serial, const std::exception_ptr& error) {
    TAmpliform* alive = registry::FindBySerial(serial);
    if (alive == nullptr || !alive->OnRoutingError) return;
    try {
      const TRoutingErrorEvent report = alive->OnRoutingError;
      report(*alive, error);
    } catch (...) {  // a failing error handler must not cross the boundary either
    }
  }

  static LRESULT PassOn(LONG_PTR previous, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (previous == 0 || previous == reinterpret_cast<LONG_PTR>(&FormWndProc)) {
      return os::DefWindowProcW(hWnd, Msg, wParam, lParam);
    }
    return os::CallWindowProcW(reinterpret_cast<WNDPROC>(previous), hWnd, Msg, wParam, lParam);
  }

  static LRESULT WndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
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
      bool passCompleted = false;
      try {
        Route(*c, hWnd, Msg, wParam, lParam, passCompleted);
      } catch (...) {
        // Contained here: an exception must never unwind into the system.
        if (passCompleted) {
          if (TAmpliform* alive = registry::FindBySerial(serial)) alive->FIsResized = true;
        }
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
  }
};

LRESULT CALLBACK FormWndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  try {
    return TAmpliformRouting::WndProc(hWnd, Msg, wParam, lParam);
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
