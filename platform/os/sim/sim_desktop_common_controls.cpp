// The common controls of the simulated desktop: the ranges, parts and
// buttons of tabs, up-downs, progress bars, track bars, status bars and
// toolbars, and the places they give themselves; list and tree views keep
// their items by sim_item_views.cpp; date pickers and links keep their text
// and font only.
#include <algorithm>
#include <cstring>
#include <string>

#include <ampliform/os/control_types.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "sim/sim_control_layout.h"
#include "sim/sim_control_text.h"
#include "sim/sim_handles.h"
#include "sim/sim_item_views.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// An up-down control's width beside its buddy (Wine).
constexpr LONG kUpDownWidth = 16;

// Each value keeps its low 16 bits, so larger numbers are cut and -1 comes out as 0xFFFF. The high
// half is shifted as an unsigned DWORD. PackWords(23, 22) gives 0x00160017.
LPARAM PackWords(int low, int high) {
  return static_cast<LPARAM>((static_cast<DWORD>(high & 0xFFFF) << 16) |
                             static_cast<DWORD>(low & 0xFFFF));
}

// The bounds may come in either order, because a control's range can run backwards and std::clamp
// is undefined when its low bound is above its high one. With a = 100 and b = 0, a value of 150
// becomes 100.
int ClampToRange(int value, int a, int b) {
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

// ---- Tab controls: their tabs are the items, the selection the current
// tab.

LRESULT TabMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  // Set first and withdrawn in the default case alone, so a message refused with -1 or FALSE still
  // counts as handled. The other message functions here follow the same pattern.
  handled = true;
  const auto index = static_cast<int>(wParam);
  const auto count = static_cast<int>(c.items.size());
  switch (msg) {
    case TCM_INSERTITEMW: {
      const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
      if (item == nullptr || index < 0) return -1;
      // An index past the last tab appends; the returned value is where the tab really went.
      const int at = std::min(index, count);
      c.items.insert(c.items.begin() + at,
                     (item->mask & TCIF_TEXT) != 0 ? TextFrom(item->pszText) : WString{});
      // The first tab is the current one; one inserted before the current
      // tab moves it along.
      if (c.selection < 0) {
        c.selection = 0;
      } else if (at <= c.selection) {
        // With tabs A and B and B current (1), inserting at 1 makes the selection 2, which is
        // still B.
        ++c.selection;
      }
      return at;
    }
    case TCM_SETITEMW: {
      const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
      if (item == nullptr || index < 0 || index >= count) return FALSE;
      if ((item->mask & TCIF_TEXT) != 0)
        c.items[static_cast<std::size_t>(index)] = TextFrom(item->pszText);
      return TRUE;
    }
    case TCM_GETITEMW: {
      auto* item = reinterpret_cast<TCITEMW*>(lParam);
      if (item == nullptr || index < 0 || index >= count) return FALSE;
      // Only the text is answered, cut to cchTextMax with its 0; the caller's other fields stay as
      // they were.
      if ((item->mask & TCIF_TEXT) != 0)
        CopyText(c.items[static_cast<std::size_t>(index)], item->pszText, item->cchTextMax);
      return TRUE;
    }
    case TCM_GETITEMCOUNT:
      return count;
    case TCM_DELETEITEM:
      if (index < 0 || index >= count) return FALSE;
      c.items.erase(c.items.begin() + index);
      if (c.selection == index) {
        // Deleting the current tab leaves none current, and no neighbour takes over. Deleting one
        // before it shifts the index down, so the same tab stays current.
        c.selection = -1;
      } else if (c.selection > index) {
        --c.selection;
      }
      return TRUE;
    case TCM_DELETEALLITEMS:
      c.items.clear();
      c.selection = -1;
      return TRUE;
    case TCM_GETCURSEL:
      return c.selection;
    // A result of -1 means either that no tab was current or that the index was refused; a refused
    // index leaves the selection alone.
    case TCM_SETCURSEL: {
      if (index < 0 || index >= count) return -1;
      const LRESULT previous = c.selection;
      c.selection = index;
      return previous;
    }
    // Tabs never wrap here: one row, or none without tabs, the same count CommonControlMessage
    // uses for TCM_ADJUSTRECT.
    case TCM_GETROWCOUNT:
      return count > 0 ? 1 : 0;
    default:
      handled = false;
      return 0;
  }
}

// ---- Progress bars and track bars.

LRESULT ProgressMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  RangedValue& r = c.range;
  // The old range is packed before it is overwritten, as the message's result, in 16 bits a side
  // even for PBM_SETRANGE32. The position is then pulled into the new range: 80 becomes 50 when
  // 0..100 shrinks to 0..50.
  const auto setRange = [&](int low, int high) {
    const LRESULT previous = PackWords(r.low, r.high);
    r.low = low;
    r.high = high;
    r.pos = ClampToRange(r.pos, r.low, r.high);
    return previous;
  };
  switch (msg) {
    case PBM_SETRANGE:
      // The two words are read unsigned, 0 to 65535, unlike a track bar's, which are signed.
      return setRange(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
    case PBM_SETRANGE32:
      return setRange(static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE:
      return wParam != 0 ? r.low : r.high;
    case PBM_SETPOS: {
      const int previous = r.pos;
      r.pos = ClampToRange(static_cast<int>(wParam), r.low, r.high);
      return previous;
    }
    case PBM_DELTAPOS: {
      const int previous = r.pos;
      // The cast to int restores the sign of a negative delta, which arrives as a huge WPARAM, so
      // the bar can also move back.
      r.pos = ClampToRange(r.pos + static_cast<int>(wParam), r.low, r.high);
      return previous;
    }
    case PBM_GETPOS:
      return r.pos;
    case PBM_SETSTEP: {
      const int previous = c.step;
      c.step = static_cast<int>(wParam);
      return previous;
    }
    case PBM_STEPIT: {
      // Past the end the bar starts over from the low end (Wine: by what
      // it went past, modulo the range).
      const int previous = r.pos;
      // Computed in long long so that neither the width of a wide range nor the sum of position
      // and step overflows an int.
      const long long span = static_cast<long long>(r.high) - r.low;
      long long next = static_cast<long long>(r.pos) + c.step;
      // Landing exactly on the high end does not wrap: 90 + 10 in 0..100 stays at 100. An empty or
      // reversed range skips the wrap, which also keeps the modulo from dividing by zero.
      if (span > 0 && (next > r.high || next < r.low)) {
        // The remainder of a negative number is negative in C++, hence the added span and the
        // second modulo. In 0..100, 95 + 10 gives 105 and wraps to 5; 5 - 10 gives -5 and wraps to
        // 95.
        next = r.low + (((next - r.low) % span) + span) % span;
      }
      r.pos = ClampToRange(static_cast<int>(next), r.low, r.high);
      return previous;
    }
    default:
      handled = false;
      return 0;
  }
}

LRESULT TrackbarMessage(ControlState& c, UINT msg, LPARAM lParam, bool& handled) {
  handled = true;
  RangedValue& r = c.range;
  switch (msg) {
    case TBM_SETRANGE:
      // Read as signed words, so 0xFFF6 is -10.
      r.low = static_cast<short>(lParam & 0xFFFF);
      r.high = static_cast<short>((lParam >> 16) & 0xFFFF);
      break;
    case TBM_SETRANGEMIN:
      r.low = static_cast<int>(lParam);
      break;
    case TBM_SETRANGEMAX:
      r.high = static_cast<int>(lParam);
      break;
    case TBM_SETPOS:
      r.pos = static_cast<int>(lParam);
      break;
    case TBM_GETPOS:
      return r.pos;
    case TBM_GETRANGEMIN:
      return r.low;
    case TBM_GETRANGEMAX:
      return r.high;
    default:
      handled = false;
      return 0;
  }
  // The setters break to here while the getters return early. A changed end thus pulls the
  // position along, and a position just set is cut to the range; since the ends can be set one at
  // a time, they may be reversed for a while.
  r.pos = ClampToRange(r.pos, r.low, r.high);
  return 0;
}

// ---- Status bars.

LRESULT StatusBarMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  // Index 255 names the one part shown in simple mode.
  constexpr WPARAM kSimplePart = 255;
  // The low byte of wParam is the part's index; the bits above it carry the drawing flags.
  const auto part = static_cast<std::size_t>(wParam & 0xFF);
  switch (msg) {
    case SB_SETPARTS: {
      const auto* rights = reinterpret_cast<const int*>(lParam);
      if (rights == nullptr || wParam == 0 || wParam > 256) return FALSE;
      // Parts that remain keep their text and flags, new ones start empty, and those beyond the
      // new count are lost with their text.
      c.parts.resize(wParam);
      for (std::size_t i = 0; i < wParam; ++i) c.parts[i].right = rights[i];
      return TRUE;
    }
    case SB_GETPARTS: {
      auto* rights = reinterpret_cast<int*>(lParam);
      if (rights != nullptr) {
        // Writes no more than the caller asked for or than there are parts. The result is the full
        // count, so a caller can ask with a null pointer first to size its array.
        for (std::size_t i = 0; i < std::min<std::size_t>(wParam, c.parts.size()); ++i) {
          rights[i] = c.parts[i].right;
        }
      }
      return static_cast<LRESULT>(c.parts.size());
    }
    case SB_SETTEXTW: {
      // The simple text can be set whether or not simple mode is on, and the other parts' texts
      // are kept apart from it.
      StatusPart* target = (wParam & 0xFF) == kSimplePart ? &c.simplePart : nullptr;
      if (target == nullptr && part < c.parts.size()) target = &c.parts[part];
      if (target == nullptr) return FALSE;
      target->text = TextFrom(reinterpret_cast<LPCWSTR>(lParam));
      // The mask is built as a WPARAM so that its upper bits are set too. A wParam of 0x0102
      // addresses part 2 and stores type 0x100.
      target->type = wParam & ~WPARAM{0xFF};
      return TRUE;
    }
    case SB_GETTEXTW:
    case SB_GETTEXTLENGTHW: {
      // In simple mode the index is ignored and the simple text is answered.
      const StatusPart* source =
          c.simple ? &c.simplePart : (part < c.parts.size() ? &c.parts[part] : nullptr);
      if (source == nullptr) return 0;
      // The copy is not bounded: the buffer must hold the length from SB_GETTEXTLENGTHW plus the
      // final 0.
      if (msg == SB_GETTEXTW) CopyWholeText(source->text, reinterpret_cast<LPWSTR>(lParam));
      return PackWords(static_cast<int>(source->text.size()), static_cast<int>(source->type));
    }
    case SB_SIMPLE:
      c.simple = wParam != 0;
      return 0;
    case SB_ISSIMPLE:
      return c.simple ? TRUE : FALSE;
    default:
      handled = false;
      return 0;
  }
}

// ---- Toolbars.

LRESULT ToolbarMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (msg) {
    case TB_BUTTONSTRUCTSIZE:
      // Used as the distance between structures when buttons are added later; buttons already
      // stored are not affected.
      c.buttonStructSize = static_cast<std::size_t>(wParam);
      return 0;
    case TB_ADDBUTTONSW:
    case TB_INSERTBUTTONW: {
      const auto* bytes = reinterpret_cast<const unsigned char*>(lParam);
      // The application's structure may be shorter than this one (an older
      // layout); what it holds is read, the rest stays 0.
      const std::size_t stride = c.buttonStructSize != 0 ? c.buttonStructSize : sizeof(TBBUTTON);
      // wParam is a count when adding, but the index to insert at when inserting a single button.
      const std::size_t count = msg == TB_ADDBUTTONSW ? static_cast<std::size_t>(wParam) : 1;
      if (bytes == nullptr) return FALSE;
      // Added buttons go to the end; an insert index that is negative or too large also ends up
      // there.
      std::size_t at = c.buttons.size();
      if (msg == TB_INSERTBUTTONW)
        at = std::min<std::size_t>(
            static_cast<std::size_t>(static_cast<int>(wParam) < 0 ? c.buttons.size() : wParam),
            c.buttons.size());
      for (std::size_t i = 0; i < count; ++i) {
        TBBUTTON button{};
        // Copied bytewise, so the source needs no alignment, and bounded by both sizes, so a
        // longer structure cannot overrun the button. With a stride of 20 the second button is
        // read from byte 20.
        std::memcpy(&button, bytes + i * stride, std::min(stride, sizeof button));
        c.buttons.insert(c.buttons.begin() + static_cast<std::ptrdiff_t>(at + i), button);
      }
      return TRUE;
    }
    case TB_BUTTONCOUNT:
      return static_cast<LRESULT>(c.buttons.size());
    case TB_SETBUTTONSIZE:
      // A width of 0 makes ToolbarButtonSize answer the default for both dimensions, whatever the
      // height.
      c.buttonSize =
          SIZE{static_cast<LONG>(lParam & 0xFFFF), static_cast<LONG>((lParam >> 16) & 0xFFFF)};
      return TRUE;
    case TB_GETBUTTONSIZE: {
      const SIZE size = ToolbarButtonSize(c);
      return PackWords(size.cx, size.cy);
    }
    default:
      handled = false;
      return 0;
  }
}

}  // namespace

// Routes a message to the function for the control's kind; handled stays false when none takes it.
// TCM_ADJUSTRECT and TB_AUTOSIZE are answered here because they need the window's font or handle,
// which the functions working on ControlState alone do not get. The window must have its control
// state, which is dereferenced unchecked.
LRESULT Desktop::CommonControlMessage(const SystemClass& cls, Window& w, UINT msg, WPARAM wParam,
                                      LPARAM lParam, bool& handled) {
  ControlState& c = *w.control;
  handled = false;
  switch (cls.kind) {
    case ControlKind::ListView:
      return ListViewMessage(c, msg, wParam, lParam, handled);
    case ControlKind::TreeView:
      return TreeViewMessage(c, msg, wParam, lParam, handled);
    case ControlKind::Tab:
      if (msg == TCM_ADJUSTRECT) {
        handled = true;
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect != nullptr) {
          const int rows = c.items.empty() ? 0 : 1;
          *rect = TabAdjustRect(*rect, wParam != 0, rows,
                                TabItemHeight(FontMetricsOf(w, SYSTEM_FONT).tmHeight));
        }
        return 0;
      }
      return TabMessage(c, msg, wParam, lParam, handled);
    case ControlKind::UpDown:
      return UpDownMessage(w, msg, wParam, lParam, handled);
    case ControlKind::Progress:
      return ProgressMessage(c, msg, wParam, lParam, handled);
    case ControlKind::Trackbar:
      return TrackbarMessage(c, msg, lParam, handled);
    case ControlKind::StatusBar:
      return StatusBarMessage(c, msg, wParam, lParam, handled);
    case ControlKind::Toolbar:
      if (msg == TB_AUTOSIZE) {
        handled = true;
        FitControl(w.handle);
        return 0;
      }
      return ToolbarMessage(c, msg, wParam, lParam, handled);
    default:
      return 0;
  }
}

LRESULT Desktop::UpDownMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  ControlState& c = *w.control;
  RangedValue& r = c.range;
  handled = true;
  switch (msg) {
    case UDM_SETBUDDY: {
      const HWND previous = c.buddy;
      const HWND self = w.handle;
      c.buddy = reinterpret_cast<HWND>(wParam);
      // The new buddy must be stored first, since PlaceBesideBuddy reads it from the window.
      // Afterwards only the local copy of the old buddy is used.
      PlaceBesideBuddy(self);
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(c.buddy);
    case UDM_SETRANGE:
      // The high end is in the low word here, the reverse of PBM_SETRANGE and TBM_SETRANGE: an
      // lParam of 100 means 0..100. The position is not adjusted to a new range; the next
      // UDM_SETPOS is clamped to it.
      r.high = static_cast<short>(lParam & 0xFFFF);
      r.low = static_cast<short>((lParam >> 16) & 0xFFFF);
      return 0;
    case UDM_GETRANGE:
      return PackWords(r.high, r.low);
    case UDM_SETRANGE32:
      r.low = static_cast<int>(wParam);
      r.high = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (auto* low = reinterpret_cast<int*>(wParam)) *low = r.low;
      if (auto* high = reinterpret_cast<int*>(lParam)) *high = r.high;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      const int previous = r.pos;
      const int asked =
          msg == UDM_SETPOS ? static_cast<short>(lParam & 0xFFFF) : static_cast<int>(lParam);
      r.pos = ClampToRange(asked, r.low, r.high);
      // Comes after the position is stored, because ShowPositionInBuddy reads it from the control.
      if ((w.style & UDS_SETBUDDYINT) != 0) ShowPositionInBuddy(w);
      return previous;
    }
    case UDM_GETPOS:
      // The zero high word reports success; the position is cut to 16 bits, so -1 reads as 0xFFFF.
      return PackWords(r.pos, 0);
    case UDM_GETPOS32:
      // Wine reports an error whenever there is no buddy to read the
      // position from; the position itself is the one kept.
      if (auto* error = reinterpret_cast<BOOL*>(lParam)) *error = c.buddy == nullptr ? TRUE : FALSE;
      return r.pos;
    default:
      handled = false;
      return 0;
  }
}

// UDS_SETBUDDYINT: the buddy shows the position, its thousands grouped
// with commas unless UDS_NOTHOUSANDS (Wine: "1,234").
void Desktop::ShowPositionInBuddy(Window& w) {
  Window* buddy = Find(w.control->buddy);
  if (buddy == nullptr) return;
  const int pos = w.control->range.pos;
  // Widened before it is negated, as the lowest int has no positive counterpart. The sign is kept
  // out of the digits so that it does not count in the grouping.
  const std::string digits = std::to_string(pos < 0 ? -static_cast<long long>(pos) : pos);
  std::string text = pos < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three,
    // but not before the first: 1234 gives "1,234" and 123456 gives "123,456".
    if (i != 0 && (digits.size() - i) % 3 == 0 && (w.style & UDS_NOTHOUSANDS) == 0) text += ',';
    text += digits[i];
  }
  // Kept in a local because WM_SETTEXT receives a pointer into it, which must stay valid during
  // the call.
  const WString wide = Utf8ToWide(text);
  Deliver(buddy->handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Takes a handle rather than a Window so that the up-down can be looked up again after its buddy
// has moved.
void Desktop::PlaceBesideBuddy(HWND upDown) {
  Window* w = Find(upDown);
  if (w == nullptr || w->control == nullptr) return;
  const DWORD align = w->style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT);
  Window* buddy = Find(w->control->buddy);
  // Both must share a parent, because the up-down's place is derived from the buddy's rectangle in
  // the parent's coordinates.
  if (align == 0 || buddy == nullptr || buddy->parent != w->parent) return;
  const SystemClass* buddyClass = SystemClassOf(buddy->windowClass->proc);
  const bool isEdit = buddyClass != nullptr && buddyClass->kind == ControlKind::Edit;
  const UpDownPlacement place =
      PlaceUpDown(buddy->rect, kUpDownWidth, (align & UDS_ALIGNLEFT) != 0, isEdit);
  // Everything the two moves need is taken out beforehand; the Window pointers are not used once
  // the first Position call has run.
  const HWND buddyHandle = buddy->handle;
  constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE;
  Position(buddyHandle, nullptr, place.buddy.left, place.buddy.top,
           place.buddy.right - place.buddy.left, place.buddy.bottom - place.buddy.top, kFlags);
  // The up-down may be gone after its buddy was moved, so it is looked up again before its own
  // move.
  if (Find(upDown) == nullptr) return;
  Position(upDown, nullptr, place.upDown.left, place.upDown.top,
           place.upDown.right - place.upDown.left, place.upDown.bottom - place.upDown.top, kFlags);
}

}  // namespace ampliform::os::sim
