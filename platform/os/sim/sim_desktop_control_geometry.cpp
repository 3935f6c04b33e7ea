// The common controls' geometry on the simulated desktop: the rectangles of
// tabs, status bar parts, toolbar buttons and list view items, and the item
// heights of tree views and combo boxes, for code that draws them
// (sim_control_layout.h gives Wine's figures).
#include <algorithm>

#include <ampliform/os/control_types.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "sim/sim_control_layout.h"
#include "sim/sim_params.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {

// Answers the layout queries of combo boxes and common controls by computing each rectangle or
// height afresh from the control's stored items, parts, buttons, rows and range, the window's size
// and style, and font metrics. ControlProc calls it last, once the message handlers before it have
// left the message alone, and goes on to DefaultProc if this one does too. It dereferences
// w.control unchecked, so the caller must have created that state first, as ControlProc does.
LRESULT Desktop::CommonControlGeometry(const SystemClass& cls, Window& w, UINT msg, WPARAM wParam,
                                       LPARAM lParam, bool& handled) {
  ControlState& c = *w.control;
  auto* rect = reinterpret_cast<RECT*>(lParam);
  // Narrowing to int brings a WPARAM of -1 back as -1, which the combo box case tests for and the
  // range checks reject.
  const auto index = static_cast<int>(wParam);
  // Set before the switch so that early returns for bad input also count as answered and don't
  // reach DefaultProc; only a break gets to the reset at the end.
  handled = true;
  switch (cls.kind) {
    case ControlKind::TreeView:
      if (msg == TVM_GETITEMHEIGHT) {
        const TEXTMETRICW tm = FontMetricsOf(w, DEFAULT_GUI_FONT);
        return TreeItemHeight(tm.tmHeight, tm.tmExternalLeading);
      }
      break;
    case ControlKind::ComboBox:
      if (msg == CB_GETITEMHEIGHT) {
        const LONG h = FontMetricsOf(w, SYSTEM_FONT).tmHeight;
        return index == -1 ? ComboSelectionFieldHeight(h) : h;
      }
      break;
    case ControlKind::Tab:
      if (msg == TCM_GETITEMRECT) {
        if (rect == nullptr || index < 0 || index >= static_cast<int>(c.items.size())) return FALSE;
        LONG left = kTabFirstLeft;
        // Tabs differ in width with their text, so the left edge is the sum of those before: after
        // tabs 50 and 60 wide, tab 2 starts at kTabFirstLeft + 110.
        for (int i = 0; i < index; ++i) {
          left += TabWidth(TextWidthOf(w, SYSTEM_FONT, c.items[static_cast<std::size_t>(i)]));
        }
        const LONG width =
            TabWidth(TextWidthOf(w, SYSTEM_FONT, c.items[static_cast<std::size_t>(index)]));
        *rect = RECT{left, kTabTop, left + width,
                     kTabTop + TabItemHeight(FontMetricsOf(w, SYSTEM_FONT).tmHeight)};
        return TRUE;
      }
      break;
    case ControlKind::StatusBar:
      if (msg == SB_GETBORDERS) {
        auto* borders = reinterpret_cast<int*>(lParam);
        if (borders == nullptr) return FALSE;
        borders[0] = 0;
        borders[1] = kStatusBarPartTop;
        borders[2] = kStatusBarPartGap;
        return TRUE;
      }
      if (msg == SB_GETRECT) {
        if (rect == nullptr || index < 0 || index >= static_cast<int>(c.parts.size())) return FALSE;
        const SIZE client = ClientSize(w);
        // A negative right edge stands for the client area's right edge. With edges 100 and -1 in
        // a client 300 wide, part 1 runs from 100 + kStatusBarPartGap to 300.
        const auto rightOf = [&](int i) {
          const int right = c.parts[static_cast<std::size_t>(i)].right;
          return right < 0 ? client.cx : static_cast<LONG>(right);
        };
        const LONG left = index == 0 ? 0 : rightOf(index - 1) + kStatusBarPartGap;
        *rect = RECT{left, kStatusBarPartTop, rightOf(index), client.cy};
        return TRUE;
      }
      break;
    case ControlKind::Toolbar:
      if (msg == TB_GETITEMRECT) {
        if (rect == nullptr || index < 0 || index >= static_cast<int>(c.buttons.size()))
          return FALSE;
        const SIZE button = ToolbarButtonSize(c);
        // A separator's iBitmap holds its width, with zero or less meaning the default. After a
        // button 23 wide and a separator of 8, the next button starts at 31.
        const auto widthOf = [&](const TBBUTTON& b) {
          if ((b.fsStyle & BTNS_SEP) == 0) return button.cx;
          return b.iBitmap > 0 ? static_cast<LONG>(b.iBitmap) : kToolbarSeparatorWidth;
        };
        LONG left = 0;
        for (int i = 0; i < index; ++i) left += widthOf(c.buttons[static_cast<std::size_t>(i)]);
        *rect = RECT{left, kToolbarButtonTop,
                     left + widthOf(c.buttons[static_cast<std::size_t>(index)]),
                     kToolbarButtonTop + button.cy};
        return TRUE;
      }
      break;
    case ControlKind::Trackbar:
      if (msg == TBM_GETCHANNELRECT || msg == TBM_GETTHUMBRECT) {
        if (rect == nullptr) return 0;
        const TrackbarParts parts =
            PlaceTrackbar(ClientSize(w), w.style, c.range.low, c.range.high, c.range.pos);
        *rect = msg == TBM_GETCHANNELRECT ? parts.channel : parts.thumb;
        return 0;
      }
      break;
    case ControlKind::ListView:
      // Report view only: the items' rows below the header.
      if (msg == LVM_GETITEMRECT) {
        // The caller passes the wanted portion in rect->left, so it must be read before the
        // rectangle is overwritten.
        if (rect == nullptr || index < 0 || index >= static_cast<int>(c.rows.size()) ||
            (w.style & LVS_TYPEMASK) != LVS_REPORT || rect->left != LVIR_BOUNDS) {
          return FALSE;
        }
        const LONG h = FontMetricsOf(w, DEFAULT_GUI_FONT).tmHeight;
        const LONG header = (w.style & LVS_NOCOLUMNHEADER) != 0 ? 0 : ListViewHeaderHeight(h);
        LONG width = 0;
        for (const ListViewColumn& column : c.columns) width += column.width;
        // With a header of 24 and rows of 17, row 2 spans 58 to 75; no scroll offset enters into
        // it.
        const LONG top = header + index * ListViewItemHeight(h);
        *rect = RECT{0, top, width, top + ListViewItemHeight(h)};
        return TRUE;
      }
      break;
    default:
      break;
  }
  handled = false;
  return 0;
}

}  // namespace ampliform::os::sim
