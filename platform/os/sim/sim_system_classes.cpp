// The system window classes of the simulated desktop.
//
// Each class has a procedure of its own, so that subclassing a button and
// chaining back to its original procedure works as on Windows. The desktop
// recognises these procedures and runs its DefWindowProcW directly; when one
// is called through its address from outside, it goes through the backend in
// force like any other window procedure.
#include "sim/sim_system_classes.h"

#include <algorithm>
#include <array>

#include <ampliform/os/os.h>

namespace ampliform::os::sim {
namespace {

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

constexpr std::array<SystemClass, 3> kSystemClasses{{
    {"BUTTON", &ButtonProc},
    {"EDIT", &EditProc},
    {"STATIC", &StaticProc},
}};

}  // namespace

std::span<const SystemClass> SystemClasses() {
  return kSystemClasses;
}

bool IsSystemClassProc(WNDPROC proc) {
  return proc != nullptr && std::any_of(kSystemClasses.begin(), kSystemClasses.end(),
                                        [proc](const SystemClass& c) { return c.proc == proc; });
}

}  // namespace ampliform::os::sim
