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

}  // namespace ampliform::os::sim
