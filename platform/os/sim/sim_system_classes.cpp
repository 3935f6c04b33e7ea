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

// One procedure per class, told apart by their addresses.
template <ControlKind kind>
LRESULT CALLBACK ClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ampliform::os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Spelled as GetClassNameW reports them on Windows; names compare without
// case ("RichEdit50W" as Wine spells it; Windows says "RICHEDIT50W").
// Whether a class keeps its font is as Wine's controls do: a scroll bar, an
// up-down control and a track bar draw no text and ignore it, and the rich
// edits answer WM_GETFONT with nothing.
constexpr std::array<SystemClass, 19> kSystemClasses{{
    {"Button", ControlKind::Button, &ClassProc<ControlKind::Button>, true},
    {"Edit", ControlKind::Edit, &ClassProc<ControlKind::Edit>, true},
    {"Static", ControlKind::Static, &ClassProc<ControlKind::Static>, true},
    {"ListBox", ControlKind::ListBox, &ClassProc<ControlKind::ListBox>, true},
    {"ComboBox", ControlKind::ComboBox, &ClassProc<ControlKind::ComboBox>, true},
    {"ScrollBar", ControlKind::ScrollBar, &ClassProc<ControlKind::ScrollBar>, false},
    // The dialog class: a child dialog (a property page) is a window of it.
    {"#32770", ControlKind::Dialog, &ClassProc<ControlKind::Dialog>, true},
    {"SysListView32", ControlKind::ListView, &ClassProc<ControlKind::ListView>, true},
    {"SysTreeView32", ControlKind::TreeView, &ClassProc<ControlKind::TreeView>, true},
    {"SysTabControl32", ControlKind::Tab, &ClassProc<ControlKind::Tab>, true},
    {"msctls_updown32", ControlKind::UpDown, &ClassProc<ControlKind::UpDown>, false},
    {"msctls_progress32", ControlKind::Progress, &ClassProc<ControlKind::Progress>, true},
    {"msctls_trackbar32", ControlKind::Trackbar, &ClassProc<ControlKind::Trackbar>, false},
    {"msctls_statusbar32", ControlKind::StatusBar, &ClassProc<ControlKind::StatusBar>, true},
    {"ToolbarWindow32", ControlKind::Toolbar, &ClassProc<ControlKind::Toolbar>, true},
    {"SysDateTimePick32", ControlKind::DateTimePicker, &ClassProc<ControlKind::DateTimePicker>,
     true},
    {"SysLink", ControlKind::Link, &ClassProc<ControlKind::Link>, true},
    {"RichEdit20W", ControlKind::RichEdit, &ClassProc<ControlKind::RichEdit>, false},
    {"RichEdit50W", ControlKind::RichEdit, &ClassProc<ControlKind::RichEdit>, false},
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

const SystemClass* SystemClassOf(WNDPROC proc) {
  if (proc == nullptr) return nullptr;
  const auto* const it = std::find_if(kSystemClasses.begin(), kSystemClasses.end(),
                                      [proc](const SystemClass& c) { return c.proc == proc; });
  return it == kSystemClasses.end() ? nullptr : &*it;
}

bool IsSystemClassProc(WNDPROC proc) {
  return SystemClassOf(proc) != nullptr;
}

bool SystemClassKeepsFont(WNDPROC proc) {
  const SystemClass* c = SystemClassOf(proc);
  return c != nullptr && c->keepsFont;
}

bool IsDropDownComboBox(WNDPROC proc, DWORD style) {
  const DWORD type = style & kComboTypeMask;
  return proc == &ClassProc<ControlKind::ComboBox> &&
         (type == kComboDropDown || type == kComboDropDownList);
}

LONG ComboBoxClosedHeight(LONG fontHeight) {
  return fontHeight + kComboFieldExtra;
}

}  // namespace ampliform::os::sim
