// The window classes every simulated desktop starts with: the system
// controls "Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar",
// the dialog class "#32770", the common controls (list and tree views, tabs,
// up-downs, progress bars, track bars, status bars, toolbars, date pickers,
// links) and the rich edits. The desktop runs each class's behaviour
// (sim_desktop_controls.cpp) and then DefWindowProcW, which keeps the font
// sent to the classes that keep one, as those classes do on Windows.
#pragma once

#include <span>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

// Which behaviour a system class has.
enum class ControlKind {
  Button,
  Edit,
  Static,
  ListBox,
  ComboBox,
  ScrollBar,
  Dialog,
  ListView,
  TreeView,
  Tab,
  UpDown,
  Progress,
  Trackbar,
  StatusBar,
  Toolbar,
  DateTimePicker,
  Link,
  RichEdit,
};

struct SystemClass {
  const char* name;  // as GetClassNameW reports it on Windows
  ControlKind kind;
  WNDPROC proc;
  // WM_SETFONT is kept and WM_GETFONT gives it back; a scroll bar draws no
  // text and ignores both, as on Windows.
  bool keepsFont;
};

std::span<const SystemClass> SystemClasses();

// True for the procedure of one of the system classes.
bool IsSystemClassProc(WNDPROC proc);
// True for the procedure of a system class that keeps its font.
bool SystemClassKeepsFont(WNDPROC proc);
// The system class of a procedure; nullptr for another procedure.
const SystemClass* SystemClassOf(WNDPROC proc);

// True for a combo box of one of the drop-down styles (CBS_DROPDOWN 0x2,
// CBS_DROPDOWNLIST 0x3): its window is as tall as its closed selection
// field only. A CBS_SIMPLE box (0x1, and a style of neither bit, which
// Windows makes simple) keeps the height it is given.
bool IsDropDownComboBox(WNDPROC proc, DWORD style);

// The height of a drop-down combo box's window for the tmHeight (ascent
// plus descent) of its font, the system font's when it has none. The
// height given to CreateWindowEx, MoveWindow or SetWindowPos is the
// dropped-down list's; the window takes this one, at once, on creation, on
// every sizing and on WM_SETFONT (whatever its redraw flag). Measured under
// Wine with fonts of lfHeight -1 to -48 and 16 and 20 (tmHeight 1 to 56)
// in four faces, a box is tmHeight + 8 high in every case: 9 px for a
// 1-px font, 21 for 8-point "MS Shell Dlg" (tmHeight 13), 32 for tmHeight
// 24, 64 for 56, and 24 with the 16-px system font
// (tests/win32/combo_box_test.cpp).
LONG ComboBoxClosedHeight(LONG fontHeight);

}  // namespace ampliform::os::sim
