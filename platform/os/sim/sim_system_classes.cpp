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

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The dialog class: a child dialog (a property page) is a window of it.
LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Spelled as GetClassNameW reports them on Windows; names compare without
// case.
constexpr std::array<SystemClass, 7> kSystemClasses{{
    {"Button", &ButtonProc, true},
    {"Edit", &EditProc, true},
    {"Static", &StaticProc, true},
    {"ListBox", &ListBoxProc, true},
    {"ComboBox", &ComboBoxProc, true},
    {"ScrollBar", &ScrollBarProc, false},
    {"#32770", &DialogProc, true},
}};

// The combo box's type bits; CBS_SIMPLE is 0x1.
constexpr DWORD kComboTypeMask = 0x3;
constexpr DWORD kComboDropDown = 0x2;
constexpr DWORD kComboDropDownList = 0x3;
// What the closed field adds to the font's height: its edge and the
// selection's margin.
constexpr LONG kComboFieldExtra = 8;

}  // namespace

std::span<const SystemClass> SystemClasses() {
  return kSystemClasses;
}

bool IsSystemClassProc(WNDPROC proc) {
  return proc != nullptr && std::any_of(kSystemClasses.begin(), kSystemClasses.end(),
                                        [proc](const SystemClass& c) { return c.proc == proc; });
}

bool SystemClassKeepsFont(WNDPROC proc) {
  return proc != nullptr &&
         std::any_of(kSystemClasses.begin(), kSystemClasses.end(),
                     [proc](const SystemClass& c) { return c.proc == proc && c.keepsFont; });
}

bool IsDropDownComboBox(WNDPROC proc, DWORD style) {
  const DWORD type = style & kComboTypeMask;
  return proc == &ComboBoxProc && (type == kComboDropDown || type == kComboDropDownList);
}

LONG ComboBoxClosedHeight(LONG fontHeight) {
  return fontHeight + kComboFieldExtra;
}

}  // namespace ampliform::os::sim
