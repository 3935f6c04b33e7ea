// The window procedures the library puts into windows' chains (the
// component's on a form, an attached window's own), kept by one set of
// rules so that the chain stays one chain:
//   - each procedure is in a window's chain at most once, so it is never
//     entered twice for one message;
//   - taking a procedure out gives the window the procedure below it back
//     when it is on top; when someone subclassed the window since, it stays
//     in the chain (let go), passing every message on, until WM_NCDESTROY;
//   - putting a procedure in where a let-go copy of it still sits claims
//     that copy instead of putting a second one on top.
#pragma once

#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl::chain {

// Puts proc into hwnd's chain, or claims it where it is in the chain
// already, and returns the procedure it passes messages on to (0 when the
// window had none). Each Hook counts a user of the link until its Unhook.
LONG_PTR Hook(HWND hwnd, WNDPROC proc);

// One user of proc on hwnd leaves. The last one takes it out of the chain
// when it is on top, or lets it go (it passes everything on) otherwise.
// Nothing for a window or procedure that is not hooked.
void Unhook(HWND hwnd, WNDPROC proc);

// What proc passes hwnd's messages on to: 0 when proc is not in hwnd's
// chain (or the window had no procedure below it).
[[nodiscard]] LONG_PTR Below(HWND hwnd, WNDPROC proc);

// Passes a message on from proc's link to previous, what Below gave on
// entry: DefWindowProcW when that is nothing, or proc itself (which would
// call itself).
LRESULT PassOn(WNDPROC proc, LONG_PTR previous, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Whether proc is in hwnd's chain with at least one user.
[[nodiscard]] bool Hooked(HWND hwnd, WNDPROC proc);

// The window's WM_NCDESTROY has gone down the chain below proc: the window
// is gone, its link of proc is forgotten.
void Forget(HWND hwnd, WNDPROC proc);

}  // namespace ampliform::vcl::chain

AMPLIFORM_PUBLIC_END
