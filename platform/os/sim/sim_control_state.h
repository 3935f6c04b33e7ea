// What a system or common control of the simulated desktop keeps of its
// own: check states, items and their texts, ranges and positions, parts,
// buttons. Only what layout and drawing read; internal to the desktop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <ampliform/os/control_types.h>
#include <ampliform/os/os.h>

namespace ampliform::os::sim {

// A list view's column.
struct ListViewColumn {
  WString text;
  int width = 0;
  int format = LVCFMT_LEFT;
};

// A tree view's item: its text, its parameter and where it sits.
struct TreeNode {
  WString text;
  LPARAM param = 0;
  std::uintptr_t parent = 0;  // 0: a root item
  std::vector<std::uintptr_t> children;
};

// A range with a position in it (up-down, progress bar, track bar).
struct RangedValue {
  int low = 0;
  int high = 100;
  int pos = 0;
};

// A status bar's part: its right edge (-1: to the end) and its text.
struct StatusPart {
  int right = -1;
  WString text;
  WPARAM type = 0;  // SBT_* drawing flags given with the text
};

struct ControlState {
  // Buttons: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
  WPARAM check = BST_UNCHECKED;
  // List boxes, combo boxes, tab controls: the items' texts, the selection.
  std::vector<WString> items;
  LRESULT selection = -1;
  // A list box's item height set by LB_SETITEMHEIGHT; 0 while it follows
  // the font.
  LONG itemHeight = 0;
  // List views: the columns and, per item, the texts of its sub-items.
  std::vector<ListViewColumn> columns;
  std::vector<std::vector<WString>> rows;
  DWORD listViewExStyle = 0;
  // Tree views: every item by handle, the root items in order, and the
  // handle the next item gets.
  std::map<std::uintptr_t, TreeNode> nodes;
  std::vector<std::uintptr_t> roots;
  std::uintptr_t nextNode = 0;
  std::uintptr_t caret = 0;
  // Up-downs, progress bars, track bars.
  RangedValue range;
  int step = 10;  // a progress bar's PBM_STEPIT step
  HWND buddy = nullptr;
  // Status bars: the parts, one to begin with.
  std::vector<StatusPart> parts{StatusPart{}};
  StatusPart simplePart;  // the text shown in simple mode (SB_SIMPLE)
  bool simple = false;
  // Toolbars: the size the application declared for TBBUTTON, the buttons.
  std::size_t buttonStructSize = 0;
  std::vector<TBBUTTON> buttons;
  SIZE buttonSize{};  // set by TB_SETBUTTONSIZE; 0 x 0: the default
  // Inside its own FitControl: the WM_SIZE that sends is not acted on.
  bool fitting = false;
  // Edits: the left and right margins, set from the font by WM_SETFONT.
  LONG leftMargin = 0;
  LONG rightMargin = 0;
  // Statics: the icon or bitmap shown.
  HANDLE image = nullptr;
};

// A toolbar's button size: the one set, or the default (Wine: 23 x 22).
inline SIZE ToolbarButtonSize(const ControlState& c) {
  constexpr LONG kDefaultWidth = 23;
  constexpr LONG kDefaultHeight = 22;
  return c.buttonSize.cx != 0 ? c.buttonSize : SIZE{kDefaultWidth, kDefaultHeight};
}

}  // namespace ampliform::os::sim
