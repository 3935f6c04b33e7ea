// Positioning windows on the simulated desktop: SetWindowPos, MoveWindow and
// the deferred form, and the default handling of the two position messages.
#include <algorithm>
#include <cstdint>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_control_layout.h"
#include "sim/sim_handles.h"
#include "sim/sim_params.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// Where a window's client area starts, in screen coordinates.
struct ClientOrigin {
  long long x;
  long long y;
};

// The special insert-after values of SetWindowPos (HWND_TOP and friends).
constexpr std::uintptr_t kInsertTop = 0;
constexpr std::uintptr_t kInsertBottom = 1;
constexpr auto kInsertTopmost = static_cast<std::uintptr_t>(-1);
constexpr auto kInsertNoTopmost = static_cast<std::uintptr_t>(-2);

bool IsSpecialInsertAfter(HWND insertAfter) {
  const std::uintptr_t key = KeyOf(insertAfter);
  return key == kInsertTop || key == kInsertBottom || key == kInsertTopmost ||
         key == kInsertNoTopmost;
}

// Folds a later DeferWindowPos for the same window into the earlier entry,
// as Windows does: what the later call sets wins, the rest is kept.
void MergeInto(WINDOWPOS& entry, const WINDOWPOS& later) {
  if ((later.flags & SWP_NOMOVE) == 0) {
    entry.x = later.x;
    entry.y = later.y;
    entry.flags &= ~SWP_NOMOVE;
  }
  if ((later.flags & SWP_NOSIZE) == 0) {
    entry.cx = later.cx;
    entry.cy = later.cy;
    entry.flags &= ~SWP_NOSIZE;
  }
  if ((later.flags & SWP_NOZORDER) == 0) {
    entry.hwndInsertAfter = later.hwndInsertAfter;
    entry.flags &= ~SWP_NOZORDER;
  }
  if ((later.flags & SWP_SHOWWINDOW) != 0) entry.flags &= ~SWP_HIDEWINDOW;
  if ((later.flags & SWP_HIDEWINDOW) != 0) entry.flags &= ~SWP_SHOWWINDOW;
  entry.flags |= later.flags & ~(SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

BOOL Desktop::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Record("SetWindowPos", hwnd, {ArgOf(insertAfter), x, y, cx, cy, flags});
  if ((flags & SWP_NOZORDER) == 0 && !IsSpecialInsertAfter(insertAfter) &&
      Find(insertAfter) == nullptr) {
    return FailWindow();
  }
  return Position(hwnd, insertAfter, x, y, cx, cy, flags);
}

BOOL Desktop::MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Record("MoveWindow", hwnd, {x, y, width, height, repaint});
  return Position(hwnd, nullptr, x, y, width, height,
                  SWP_NOZORDER | SWP_NOACTIVATE | (repaint != FALSE ? 0u : SWP_NOREDRAW));
}

BOOL Desktop::Position(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();

  // What the procedure sees: the current values for the parts not changed.
  WINDOWPOS pos{hwnd, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
  if ((flags & SWP_NOMOVE) != 0) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if ((flags & SWP_NOSIZE) != 0) {
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
  }
  Deliver(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  w = Find(hwnd);
  if (w == nullptr) return FailWindow();

  const SIZE oldClient = ClientSize(*w);
  const RECT oldFrame = FrameOf(*w);
  // Where the window counted as being before the move: a minimised one is
  // on the monitor of its restore rectangle, not where it is parked, and a
  // change of state (whose style is already the new one here) leaves it on
  // the monitor of its normal placement.
  RECT oldMonitorRect{};
  if (!IsChild(*w)) {
    oldMonitorRect = (flags & kSwpStateChanged) != 0 ? w->restoreRect : MonitorRectOfWindow(*w);
  }
  // In 64 bits: a window may lie at the edge of the coordinate range.
  const ClientOrigin oldOrigin{static_cast<long long>(w->rect.left) + oldFrame.left,
                               static_cast<long long>(w->rect.top) + oldFrame.top};
  const UINT applied = pos.flags;
  if ((applied & SWP_NOMOVE) == 0) {
    w->rect = RectAt(pos.x, pos.y, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
  }
  if ((applied & SWP_NOSIZE) == 0) {
    w->rect = RectAt(w->rect.left, w->rect.top, std::max(pos.cx, 0), std::max(pos.cy, 0));
  }
  if ((applied & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) GeometryChanged();
  if ((applied & SWP_NOZORDER) == 0) Reorder(*w, pos.hwndInsertAfter);
  if ((applied & SWP_SHOWWINDOW) != 0) {
    w->style |= WS_VISIBLE;
  } else if ((applied & SWP_HIDEWINDOW) != 0) {
    w->style &= ~WS_VISIBLE;
  }
  // The normal placement follows a window in the normal state only.
  if ((w->style & (WS_MAXIMIZE | WS_MINIMIZE)) == 0) w->restoreRect = w->rect;

  const SIZE newClient = ClientSize(*w);
  const RECT newFrame = FrameOf(*w);
  const ClientOrigin newOrigin{static_cast<long long>(w->rect.left) + newFrame.left,
                               static_cast<long long>(w->rect.top) + newFrame.top};
  WINDOWPOS done{hwnd,
                 pos.hwndInsertAfter,
                 static_cast<int>(w->rect.left),
                 static_cast<int>(w->rect.top),
                 static_cast<int>(w->rect.right - w->rect.left),
                 static_cast<int>(w->rect.bottom - w->rect.top),
                 applied};
  // Only a change is reported here; the first show's WM_SIZE and WM_MOVE
  // come from ShowWindow itself (sim_desktop_show.cpp).
  if (newClient.cx == oldClient.cx && newClient.cy == oldClient.cy) {
    done.flags |= kSwpNoClientSize;
  }
  if (newOrigin.x == oldOrigin.x && newOrigin.y == oldOrigin.y) {
    done.flags |= kSwpNoClientMove;
  }
  Deliver(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
  // A move onto a monitor of another resolution is announced at its end.
  constexpr UINT kUnmoved = kSwpNoClientMove | kSwpNoClientSize;
  if (!settings_.monitors.empty() && (done.flags & kUnmoved) != kUnmoved) {
    if (const Window* moved = Find(hwnd);
        moved != nullptr && !IsChild(*moved) && (moved->style & WS_MINIMIZE) == 0) {
      AnnounceMonitorDpi(hwnd, oldMonitorRect);
    }
  }
  return TRUE;
}

void Desktop::Reorder(Window& w, HWND insertAfter) {
  ZOrder* siblings = &topLevel_;
  if (w.parent != nullptr) {
    Window* parent = Find(w.parent);
    if (parent == nullptr) return;
    siblings = &parent->children;
  }
  const std::uintptr_t key = KeyOf(insertAfter);
  if (insertAfter == w.handle) return;
  if (key == kInsertTopmost || key == kInsertNoTopmost) {
    // One band only: topmost windows are marked but not kept apart.
    if (w.parent == nullptr) {
      w.exStyle =
          key == kInsertTopmost ? (w.exStyle | WS_EX_TOPMOST) : (w.exStyle & ~WS_EX_TOPMOST);
    }
  } else if (key != kInsertTop && key != kInsertBottom) {
    if (!siblings->Contains(insertAfter)) return;  // not a sibling: the order stays
  }
  siblings->Remove(w.handle);
  if (key == kInsertBottom) {
    siblings->PushBottom(w.handle);
  } else if (!IsSpecialInsertAfter(insertAfter)) {
    siblings->InsertBelow(insertAfter, w.handle);
  } else {
    siblings->PushTop(w.handle);
  }
}

LRESULT Desktop::DefaultWindowPosChanging(HWND hwnd, WINDOWPOS* pos) {
  Window* w = Find(hwnd);
  if (w == nullptr || pos == nullptr) return 0;
  // The height asked of a drop-down combo box is its list's; the window
  // stays as tall as its closed field.
  if ((pos->flags & SWP_NOSIZE) == 0 && IsDropDownComboBox(*w)) {
    w->droppedHeight = pos->cy;
    pos->cy = ComboBoxHeight(*w);
  }
  // A list box's client area holds whole items.
  if ((pos->flags & SWP_NOSIZE) == 0 && IsIntegralListBox(*w)) {
    const RECT frame = FrameOf(*w);
    pos->cy = ListBoxIntegralHeight(std::max(pos->cy, 0), frame.top + frame.bottom,
                                    ListBoxItemHeightOf(*w));
  }
  // A minimised window keeps its small parked size.
  if ((pos->flags & SWP_NOSIZE) == 0 && (w->style & WS_MINIMIZE) == 0 && UsesTrackSizes(w->style)) {
    const MINMAXINFO limits = QueryMinMaxInfo(hwnd);
    const SIZE size = ClampToTrackSize(SIZE{std::max(pos->cx, 0), std::max(pos->cy, 0)}, limits);
    pos->cx = size.cx;
    pos->cy = size.cy;
  }
  return 0;
}

LRESULT Desktop::DefaultWindowPosChanged(HWND hwnd, const WINDOWPOS* pos) {
  if (pos == nullptr) return 0;
  const Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  if ((pos->flags & kSwpNoClientMove) == 0) {
    Deliver(hwnd, WM_MOVE, 0, ClientOriginParam(*w));
    w = Find(hwnd);
    if (w == nullptr) return 0;
  }
  if ((pos->flags & kSwpNoClientSize) == 0 || (pos->flags & kSwpStateChanged) != 0) {
    Deliver(hwnd, WM_SIZE, SizeType(*w), ClientSizeParam(*w));
  }
  return 0;
}

WPARAM Desktop::SizeType(const Window& w) {
  if ((w.style & WS_MINIMIZE) != 0) return SIZE_MINIMIZED;
  if ((w.style & WS_MAXIMIZE) != 0) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

LPARAM Desktop::ClientSizeParam(const Window& w) const {
  const SIZE client = ClientSize(w);
  return PackPair(client.cx, client.cy);
}

// WM_MOVE carries the client area's origin: screen coordinates for a
// top-level window, the parent's client coordinates for a child.
LPARAM Desktop::ClientOriginParam(const Window& w) const {
  const RECT frame = FrameOf(w);
  // Only the low words travel: the sums wrap (in unsigned arithmetic) at the
  // edge of the coordinate range, as the 16-bit halves of the message do.
  const auto wrapped = [](LONG a, LONG b) {
    return static_cast<LONG>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
  };
  return PackPair(wrapped(w.rect.left, frame.left), wrapped(w.rect.top, frame.top));
}

void Desktop::ReportSizeAndPlace(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return;
  Deliver(hwnd, WM_SIZE, SizeType(*w), ClientSizeParam(*w));
  w = Find(hwnd);
  if (w == nullptr) return;
  Deliver(hwnd, WM_MOVE, 0, ClientOriginParam(*w));
}

HDWP Desktop::BeginDeferWindowPos(int count) {
  Record("BeginDeferWindowPos", nullptr, {count});
  if (count < 0) {
    lastError_ = kErrorInvalidParameter;
    return nullptr;
  }
  const Key key = NewHandle();
  DeferList& list = defers_[key];
  list.entries.reserve(static_cast<std::size_t>(count));
  list.index.reserve(static_cast<std::size_t>(count));
  return HandleFrom<HDWP>(key);
}

HDWP Desktop::DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                             UINT flags) {
  Record("DeferWindowPos", hwnd, {ArgOf(info), ArgOf(insertAfter), x, y, cx, cy, flags});
  const auto it = defers_.find(KeyOf(info));
  if (it == defers_.end()) {
    lastError_ = kErrorInvalidDwpHandle;
    return nullptr;
  }
  // A failed DeferWindowPos abandons the whole list, and the caller is not
  // to call EndDeferWindowPos.
  if (Find(hwnd) == nullptr || ((flags & SWP_NOZORDER) == 0 && !IsSpecialInsertAfter(insertAfter) &&
                                Find(insertAfter) == nullptr)) {
    defers_.erase(it);
    FailWindow();
    return nullptr;
  }
  const WINDOWPOS entry{hwnd, insertAfter, x, y, cx, cy, flags};
  DeferList& list = it->second;
  const auto [same, added] = list.index.try_emplace(KeyOf(hwnd), list.entries.size());
  if (added) {
    list.entries.push_back(entry);
  } else {
    MergeInto(list.entries[same->second], entry);
  }
  return info;
}

BOOL Desktop::EndDeferWindowPos(HDWP info) {
  Record("EndDeferWindowPos", nullptr, {ArgOf(info)});
  const auto it = defers_.find(KeyOf(info));
  if (it == defers_.end()) {
    lastError_ = kErrorInvalidDwpHandle;
    return FALSE;
  }
  const std::vector<WINDOWPOS> list = std::move(it->second.entries);
  defers_.erase(it);
  // In the order collected; a window destroyed meanwhile is passed over.
  for (const WINDOWPOS& p : list) {
    if (Find(p.hwnd) != nullptr) Position(p.hwnd, p.hwndInsertAfter, p.x, p.y, p.cx, p.cy, p.flags);
  }
  return TRUE;
}

}  // namespace ampliform::os::sim
