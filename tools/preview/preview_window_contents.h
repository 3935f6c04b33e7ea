// What a control's window shows, read from the window itself through the
// OS layer: its class and style, whether it shows, its check state, items,
// columns, selection and position, by the messages the system's controls
// answer. The same for a dialog's window as for a form control's.
#pragma once

#include <string>

#include <ampliform/os/os.h>
#include "preview_state.h"

namespace ampliform::preview {

// The window's class name as GetClassNameW gives it, UTF-8; empty when it
// cannot be read.
[[nodiscard]] std::string WindowClassName(HWND window);

// Whether the window and each window it lies in, up to but not including
// top, has WS_VISIBLE: whether it shows once top does (a form not yet shown
// still has its visible controls).
[[nodiscard]] bool ShownWithin(HWND window, HWND top);

// Fills in what the window of a control of state.kind holds: the check
// state of a check box or radio button, the items of a list or combo box,
// list view (and its report view's columns), tree view (with each node's
// depth), tab control or status bar, the selected item, and a progress or
// track bar's range and position. Reads only as many items as rows items
// of the box can show.
void ReadWindowContents(HWND window, int rows, ControlState& state);

}  // namespace ampliform::preview
