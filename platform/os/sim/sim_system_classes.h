// The window classes every simulated desktop starts with: "Button", "Edit",
// "Static", "ListBox", "ComboBox", "ScrollBar" and the dialog class
// "#32770". Their procedures hand
// every message to DefWindowProcW, which keeps the font sent to them (all
// but the scroll bar's), as the system classes do.
#pragma once

#include <span>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

struct SystemClass {
  const char* name;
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
