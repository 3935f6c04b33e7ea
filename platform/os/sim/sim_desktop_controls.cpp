// The system controls of the simulated desktop (buttons, edits, rich edits,
// statics, list boxes, combo boxes): the state they keep and the sizes they
// give themselves. The common controls are in
// sim_desktop_common_controls.cpp.
#include <algorithm>

#include <ampliform/os/control_types.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "sim/sim_control_layout.h"
#include "sim/sim_control_text.h"
#include "sim/sim_handles.h"
#include "sim/sim_params.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// The check state a button of the style can hold at most: none for push
// buttons and group boxes, checked for check boxes and radio buttons,
// indeterminate for three-state boxes.
WPARAM MostCheckState(DWORD style) {
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return BST_CHECKED;
    case BS_3STATE:
    case BS_AUTO3STATE:
      return BST_INDETERMINATE;
    default:
      return BST_UNCHECKED;
  }
}

LRESULT ButtonMessage(Window& w, UINT msg, WPARAM wParam, bool& handled) {
  ControlState& c = *w.control;
  handled = true;
  switch (msg) {
    case BM_GETCHECK:
      return static_cast<LRESULT>(MostCheckState(w.style) == BST_UNCHECKED ? 0 : c.check);
    case BM_SETCHECK:
      c.check = std::min(wParam & 0x3, MostCheckState(w.style));
      return 0;
    case BM_GETSTATE:
      return static_cast<LRESULT>(c.check);
    case BM_SETSTYLE:
      // The button's type changes; its other styles stay.
      w.style = (w.style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      return 0;
    default:
      handled = false;
      return 0;
  }
}

// EM_SETREADONLY is ES_READONLY in the style, as Windows keeps it.
LRESULT EditMessage(Window& w, UINT msg, WPARAM wParam, bool& handled) {
  if (msg != EM_SETREADONLY) return 0;
  handled = true;
  w.style = wParam != 0 ? (w.style | ES_READONLY) : (w.style & ~ES_READONLY);
  return TRUE;
}

LRESULT StaticMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  ControlState& c = *w.control;
  handled = true;
  switch (msg) {
    case STM_SETICON: {
      const HANDLE previous = c.image;
      c.image = reinterpret_cast<HANDLE>(wParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(c.image);
    case STM_SETIMAGE: {
      const HANDLE previous = c.image;
      c.image = reinterpret_cast<HANDLE>(lParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE:
      return reinterpret_cast<LRESULT>(c.image);
    default:
      handled = false;
      return 0;
  }
}

// The item list of a list box or a combo box, by the messages of either;
// `sorted` for LBS_SORT or CBS_SORT. Failures give LB_ERR or CB_ERR (both
// -1).
struct ItemMessages {
  UINT add, insert, remove, reset, count, getText, getTextLength, setSelection, getSelection;
};
constexpr ItemMessages kListBoxItems{LB_ADDSTRING,    LB_INSERTSTRING, LB_DELETESTRING,
                                     LB_RESETCONTENT, LB_GETCOUNT,     LB_GETTEXT,
                                     LB_GETTEXTLEN,   LB_SETCURSEL,    LB_GETCURSEL};
constexpr ItemMessages kComboBoxItems{CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING,
                                      CB_RESETCONTENT, CB_GETCOUNT,     CB_GETLBTEXT,
                                      CB_GETLBTEXTLEN, CB_SETCURSEL,    CB_GETCURSEL};

LRESULT ItemMessage(ControlState& c, const ItemMessages& m, bool sorted, UINT msg, WPARAM wParam,
                    LPARAM lParam, bool& handled) {
  constexpr LRESULT kError = -1;
  handled = true;
  const auto count = static_cast<LRESULT>(c.items.size());
  const auto index = static_cast<LRESULT>(static_cast<int>(wParam));
  const bool inRange = index >= 0 && index < count;
  if (msg == m.add || msg == m.insert) {
    const WString text = TextFrom(reinterpret_cast<LPCWSTR>(lParam));
    std::size_t at = c.items.size();
    if (msg == m.add && sorted) {
      at = SortedPosition(c.items, text);
    } else if (msg == m.insert && index != -1) {
      if (index < 0 || index > count) return kError;
      at = static_cast<std::size_t>(index);
    }
    c.items.insert(c.items.begin() + static_cast<std::ptrdiff_t>(at), text);
    if (c.selection >= static_cast<LRESULT>(at)) ++c.selection;
    return static_cast<LRESULT>(at);
  }
  if (msg == m.remove) {
    if (!inRange) return kError;
    c.items.erase(c.items.begin() + index);
    if (c.selection == index) c.selection = -1;
    if (c.selection > index) --c.selection;
    return count - 1;
  }
  if (msg == m.reset) {
    c.items.clear();
    c.selection = -1;
    return 0;
  }
  if (msg == m.count) return count;
  if (msg == m.getText) {
    if (!inRange) return kError;
    return CopyWholeText(c.items[static_cast<std::size_t>(index)],
                         reinterpret_cast<LPWSTR>(lParam));
  }
  if (msg == m.getTextLength) {
    return inRange ? static_cast<LRESULT>(c.items[static_cast<std::size_t>(index)].size()) : kError;
  }
  // -1 clears the selection; another index out of range leaves it (Wine).
  if (msg == m.setSelection) {
    if (index == -1) c.selection = -1;
    if (!inRange) return kError;
    c.selection = index;
    return index;
  }
  if (msg == m.getSelection) return c.selection;
  handled = false;
  return 0;
}

}  // namespace

LRESULT Desktop::ControlProc(const SystemClass& cls, HWND hwnd, UINT msg, WPARAM wParam,
                             LPARAM lParam) {
  Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  if (w->control == nullptr) w->control = std::make_unique<ControlState>();
  bool handled = false;
  LRESULT result = 0;
  switch (cls.kind) {
    case ControlKind::Button:
      result = ButtonMessage(*w, msg, wParam, handled);
      break;
    case ControlKind::Edit:
      result = EditMessage(*w, msg, wParam, handled);
      if (!handled) result = EditLayoutMessage(*w, msg, wParam, lParam, handled);
      break;
    case ControlKind::RichEdit:
      result = EditMessage(*w, msg, wParam, handled);
      break;
    case ControlKind::Static:
      result = StaticMessage(*w, msg, wParam, lParam, handled);
      if (handled && (msg == STM_SETICON || (msg == STM_SETIMAGE && wParam == IMAGE_ICON))) {
        SizeToIcon(hwnd);
      }
      break;
    case ControlKind::ListBox:
      result = ItemMessage(*w->control, kListBoxItems, (w->style & LBS_SORT) != 0, msg, wParam,
                           lParam, handled);
      if (!handled) result = ListBoxLayoutMessage(*w, msg, wParam, lParam, handled);
      break;
    case ControlKind::ComboBox:
      result = ItemMessage(*w->control, kComboBoxItems, (w->style & CBS_SORT) != 0, msg, wParam,
                           lParam, handled);
      // The selection field shows the item chosen.
      if (handled && msg == CB_SETCURSEL && (result >= 0 || static_cast<int>(wParam) == -1)) {
        w->text = result >= 0 ? w->control->items[static_cast<std::size_t>(result)] : WString{};
      }
      break;
    default:
      result = CommonControlMessage(cls, *w, msg, wParam, lParam, handled);
      break;
  }
  if (!handled) result = CommonControlGeometry(cls, *w, msg, wParam, lParam, handled);
  if (handled) return result;
  result = DefaultProc(hwnd, msg, wParam, lParam);
  w = Find(hwnd);
  if (w == nullptr) return result;
  switch (msg) {
    case WM_CREATE:
      AfterCreate(cls, hwnd);
      break;
    case WM_SETFONT:
      // A list box's items take the new font's height; the window keeps
      // its height until it is next sized (as Wine does).
      if (cls.kind == ControlKind::ListBox) w->control->itemHeight = 0;
      if (cls.kind == ControlKind::StatusBar) FitControl(hwnd);
      // An edit's margins follow the font (EC_USEFONTINFO), none for the
      // system font.
      if (cls.kind == ControlKind::Edit) {
        const LONG margin = wParam == 0 ? 0 : EditFontMarginOf(*w);
        w->control->leftMargin = margin;
        w->control->rightMargin = margin;
      }
      break;
    case WM_SIZE:
      // A status bar or toolbar follows its parent when it hears WM_SIZE,
      // which the parent passes on to it.
      if (cls.kind == ControlKind::StatusBar || cls.kind == ControlKind::Toolbar) {
        FitControl(hwnd);
      }
      break;
    default:
      break;
  }
  return result;
}

// An icon static takes the size of the icon it is given, the system's
// icon size (32 x 32 at 96 dpi, scaled with the window's resolution), unless
// SS_CENTERIMAGE or SS_REALSIZECONTROL keeps its own.
void Desktop::SizeToIcon(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr || (w->style & SS_TYPEMASK) != SS_ICON || w->control->image == nullptr ||
      (w->style & (SS_CENTERIMAGE | SS_REALSIZECONTROL)) != 0) {
    return;
  }
  constexpr int kIconSideAt96Dpi = 32;
  const int side = kIconSideAt96Dpi * static_cast<int>(DpiOf(*w).cx) / 96;
  Position(hwnd, nullptr, 0, 0, side, side, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Desktop::AfterCreate(const SystemClass& cls, HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  switch (cls.kind) {
    case ControlKind::ListBox:
    case ControlKind::StatusBar:
      FitControl(hwnd);
      break;
    case ControlKind::UpDown:
      // The default range runs from 100 down to 0. UDS_AUTOBUDDY takes the
      // sibling made just before as buddy (the one above in the z-order).
      w->control->range = RangedValue{100, 0, 0};
      if ((w->style & UDS_AUTOBUDDY) != 0 && w->parent != nullptr) {
        const std::vector<HWND> siblings = Children(w->parent);
        const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
        if (at != siblings.end() && at != siblings.begin()) {
          w->control->buddy = *std::prev(at);
          PlaceBesideBuddy(hwnd);
        }
      }
      break;
    case ControlKind::Static: {
      // An etched line is 2 pixels thick (its static edge, WS_EX_STATICEDGE,
      // around no client area) and 2 longer than the client area it had.
      const DWORD type = w->style & SS_TYPEMASK;
      if (type != SS_ETCHEDHORZ && type != SS_ETCHEDVERT) break;
      const LONG width = w->rect.right - w->rect.left;
      const LONG height = w->rect.bottom - w->rect.top;
      w->exStyle |= kStaticEdgeStyle;
      GeometryChanged();
      Position(hwnd, nullptr, 0, 0, type == SS_ETCHEDHORZ ? width + 2 : 2,
               type == SS_ETCHEDHORZ ? 2 : height + 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    default:
      break;
  }
}

LRESULT Desktop::ListBoxLayoutMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam,
                                      bool& handled) {
  handled = true;
  const auto index = static_cast<LONG>(static_cast<int>(wParam));
  switch (msg) {
    case LB_GETITEMHEIGHT:
      return ListBoxItemHeightOf(w);
    case LB_SETITEMHEIGHT: {
      const auto height = static_cast<LONG>(lParam & 0xFFFF);
      if (height > 255) return LB_ERR;
      // The window keeps its height until it is next sized (Wine).
      w.control->itemHeight = height;
      return 0;
    }
    // The list shows its items from the first, one below the other, as
    // wide as its client area (no scrolling is modelled).
    case LB_GETTOPINDEX:
      return 0;
    case LB_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr || index < 0 || index >= static_cast<LONG>(w.control->items.size())) {
        return LB_ERR;
      }
      const LONG item = ListBoxItemHeightOf(w);
      *rect = RECT{0, index * item, ClientSize(w).cx, (index + 1) * item};
      return 1;
    }
    default:
      handled = false;
      return 0;
  }
}

LRESULT Desktop::EditLayoutMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam,
                                   bool& handled) {
  ControlState& c = *w.control;
  handled = true;
  switch (msg) {
    case EM_GETRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr) return 0;
      // 2 inside the border the edit draws, 1 inside a client edge.
      const LONG inset =
          IsEditDrawingItsBorder(w) ? 2 : ((w.exStyle & WS_EX_CLIENTEDGE) != 0 ? 1 : 0);
      *rect = EditFormatRect(EditFrame{ClientSize(w), inset, c.leftMargin, c.rightMargin,
                                       FontMetricsOf(w, SYSTEM_FONT).tmHeight,
                                       (w.style & ES_MULTILINE) != 0});
      return 0;
    }
    case EM_GETMARGINS:
      return PackPair(c.leftMargin, c.rightMargin);
    case EM_SETMARGINS: {
      const auto left = static_cast<WORD>(lParam & 0xFFFF);
      const auto right = static_cast<WORD>((lParam >> 16) & 0xFFFF);
      const LONG fromFont = EditFontMarginOf(w);
      if ((wParam & EC_LEFTMARGIN) != 0) c.leftMargin = left == EC_USEFONTINFO ? fromFont : left;
      if ((wParam & EC_RIGHTMARGIN) != 0) {
        c.rightMargin = right == EC_USEFONTINFO ? fromFont : right;
      }
      return 0;
    }
    default:
      handled = false;
      return 0;
  }
}

LONG Desktop::ListBoxItemHeightOf(const Window& w) {
  if (w.control != nullptr && w.control->itemHeight != 0) return w.control->itemHeight;
  return ListBoxItemHeight(FontMetricsOf(w, SYSTEM_FONT).tmHeight);
}

bool IsEditDrawingItsBorder(const Window& w) {
  const SystemClass* cls = w.windowClass == nullptr ? nullptr : SystemClassOf(w.windowClass->proc);
  return cls != nullptr && cls->kind == ControlKind::Edit && (w.style & WS_BORDER) != 0 &&
         (w.exStyle & WS_EX_CLIENTEDGE) == 0;
}

bool IsIntegralListBox(const Window& w) {
  const SystemClass* cls = w.windowClass == nullptr ? nullptr : SystemClassOf(w.windowClass->proc);
  return cls != nullptr && cls->kind == ControlKind::ListBox &&
         (w.style & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE)) == 0;
}

void Desktop::FitControl(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->windowClass == nullptr || w->control == nullptr || w->control->fitting) {
    return;
  }
  const SystemClass* cls = SystemClassOf(w->windowClass->proc);
  if (cls == nullptr) return;
  const LONG width = w->rect.right - w->rect.left;
  const LONG height = w->rect.bottom - w->rect.top;
  constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE;
  // Along the parent: its client area, or nothing for a top-level window.
  const Window* parent = w->parent == nullptr ? nullptr : Find(w->parent);
  const SIZE area = parent == nullptr ? SIZE{width, height} : ClientSize(*parent);
  w->control->fitting = true;
  switch (cls->kind) {
    case ControlKind::ListBox:
      // Positioning cuts the height down to whole items (see
      // DefaultWindowPosChanging).
      Position(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | kFlags);
      break;
    case ControlKind::StatusBar: {
      // Along the bottom, whatever CCS_TOP says (as Wine places it).
      if ((w->style & CCS_NORESIZE) != 0) break;
      const LONG bar =
          StatusBarHeight(FontMetricsOf(*w, DEFAULT_GUI_FONT), static_cast<int>(DpiOf(*w).cy));
      Position(hwnd, nullptr, 0, area.cy - bar, area.cx, bar, kFlags);
      break;
    }
    case ControlKind::Toolbar: {
      if ((w->style & CCS_NORESIZE) != 0) break;
      const LONG bar =
          ToolbarHeight(ToolbarButtonSize(*w->control).cy, (w->style & CCS_NODIVIDER) == 0);
      if ((w->style & CCS_NOPARENTALIGN) != 0) {
        Position(hwnd, nullptr, 0, 0, width, bar, SWP_NOMOVE | kFlags);
      } else {
        Position(hwnd, nullptr, 0, 0, area.cx, bar, kFlags);
      }
      break;
    }
    default:
      break;
  }
  if ((w = Find(hwnd)) != nullptr && w->control != nullptr) w->control->fitting = false;
}

}  // namespace ampliform::os::sim
