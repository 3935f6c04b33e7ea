// A control's contents, read from its window by the system's messages.
#include "preview_window_contents.h"

#include <algorithm>
#include <array>
#include <vector>

#include <ampliform/os/control_types.h>

namespace ampliform::preview {
namespace {

// A text of at most that many characters is read whole; a longer one is
// cut, as no box shows more.
constexpr int kTextLimit = 1024;
// Nodes of a tree below that depth are not read.
constexpr int kTreeDepthLimit = 64;

// The text a message writes into a buffer of characters, its length first
// asked by lengthMessage.
std::string ReadIndexedText(HWND window, UINT lengthMessage, UINT textMessage, WPARAM index) {
  const LRESULT length = os::SendMessageW(window, lengthMessage, index, 0);
  // The message writes the text whole: one longer than the limit is left out.
  if (length < 0 || length > kTextLimit) return {};
  std::vector<WCHAR> buffer(static_cast<std::size_t>(length) + 1, 0);
  os::SendMessageW(window, textMessage, index, reinterpret_cast<LPARAM>(buffer.data()));
  buffer.back() = 0;
  return os::WideToUtf8(buffer.data());
}

int ClampedCount(LRESULT count, int rows) {
  if (count <= 0) return 0;
  return static_cast<int>(std::min<LRESULT>(count, rows));
}

void ReadListBox(HWND window, int rows, ControlState& state) {
  const int count = ClampedCount(os::SendMessageW(window, LB_GETCOUNT, 0, 0), rows);
  const LRESULT top = std::max<LRESULT>(os::SendMessageW(window, LB_GETTOPINDEX, 0, 0), 0);
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<WPARAM>(top + i);
    state.items.push_back({ReadIndexedText(window, LB_GETTEXTLEN, LB_GETTEXT, index), 0, {}, 0});
  }
  const LRESULT selected = os::SendMessageW(window, LB_GETCURSEL, 0, 0);
  if (selected >= 0) state.selected = static_cast<int>(selected - top);
}

void ReadComboBox(HWND window, int rows, ControlState& state) {
  const int count = ClampedCount(os::SendMessageW(window, CB_GETCOUNT, 0, 0), rows);
  for (int i = 0; i < count; ++i) {
    state.items.push_back(
        {ReadIndexedText(window, CB_GETLBTEXTLEN, CB_GETLBTEXT, static_cast<WPARAM>(i)), 0, {}, 0});
  }
  const LRESULT selected = os::SendMessageW(window, CB_GETCURSEL, 0, 0);
  if (selected >= 0) state.selected = static_cast<int>(selected);
}

// A list view's cell: the item's text in that column.
std::string ListViewText(HWND window, int item, int column) {
  std::array<WCHAR, kTextLimit + 1> buffer{};
  LVITEMW request{};
  request.mask = LVIF_TEXT;
  request.iItem = item;
  request.iSubItem = column;
  request.pszText = buffer.data();
  request.cchTextMax = static_cast<int>(buffer.size());
  os::SendMessageW(window, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                   reinterpret_cast<LPARAM>(&request));
  buffer.back() = 0;
  return os::WideToUtf8(buffer.data());
}

void ReadListView(HWND window, int rows, ControlState& state) {
  constexpr int kColumnLimit = 64;
  const bool report = (state.style & LVS_TYPEMASK) == LVS_REPORT;
  if (report) {
    int right = 0;
    for (int i = 0; i < kColumnLimit; ++i) {
      std::array<WCHAR, kTextLimit + 1> buffer{};
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.pszText = buffer.data();
      column.cchTextMax = static_cast<int>(buffer.size());
      if (os::SendMessageW(window, LVM_GETCOLUMNW, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(&column)) == 0) {
        break;
      }
      buffer.back() = 0;
      right += std::max(column.cx, 0);
      state.columns.push_back({os::WideToUtf8(buffer.data()), 0, {}, right});
    }
  }
  const int count = ClampedCount(os::SendMessageW(window, LVM_GETITEMCOUNT, 0, 0), rows);
  for (int i = 0; i < count; ++i) {
    ItemState item{ListViewText(window, i, 0), 0, {}, 0};
    for (std::size_t c = 1; c < state.columns.size(); ++c)
      item.subItems.push_back(ListViewText(window, i, static_cast<int>(c)));
    state.items.push_back(std::move(item));
  }
}

// The tree's nodes in the order they are listed, each with its depth: a
// node, then its children, then its next sibling.
void ReadTreeView(HWND window, int rows, ControlState& state) {
  struct Pending {
    HTREEITEM node;
    int depth;
  };
  std::vector<Pending> pending;
  const auto first = [&](WPARAM relation, HTREEITEM from) {
    return reinterpret_cast<HTREEITEM>(
        os::SendMessageW(window, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
  };
  if (HTREEITEM root = first(TVGN_ROOT, nullptr); root != nullptr) pending.push_back({root, 0});
  while (!pending.empty() && static_cast<int>(state.items.size()) < rows) {
    const Pending at = pending.back();
    pending.pop_back();
    std::array<WCHAR, kTextLimit + 1> buffer{};
    TVITEMW item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = at.node;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    os::SendMessageW(window, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    buffer.back() = 0;
    state.items.push_back({os::WideToUtf8(buffer.data()), at.depth, {}, 0});
    if (HTREEITEM next = first(TVGN_NEXT, at.node); next != nullptr)
      pending.push_back({next, at.depth});
    if (at.depth + 1 < kTreeDepthLimit) {
      if (HTREEITEM child = first(TVGN_CHILD, at.node); child != nullptr)
        pending.push_back({child, at.depth + 1});
    }
  }
}

void ReadTabControl(HWND window, int rows, ControlState& state) {
  const int count = ClampedCount(os::SendMessageW(window, TCM_GETITEMCOUNT, 0, 0), rows);
  for (int i = 0; i < count; ++i) {
    std::array<WCHAR, kTextLimit + 1> buffer{};
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = buffer.data();
    tab.cchTextMax = static_cast<int>(buffer.size());
    os::SendMessageW(window, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
    buffer.back() = 0;
    state.items.push_back({os::WideToUtf8(buffer.data()), 0, {}, 0});
  }
  const LRESULT selected = os::SendMessageW(window, TCM_GETCURSEL, 0, 0);
  if (selected >= 0) state.selected = static_cast<int>(selected);
}

void ReadStatusBar(HWND window, ControlState& state) {
  constexpr int kPartLimit = 256;  // as many as the bar can have
  std::array<int, kPartLimit> rights{};
  const int count = ClampedCount(
      os::SendMessageW(window, SB_GETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data())),
      kPartLimit);
  for (int i = 0; i < count; ++i) {
    // SB_GETTEXTLENGTHW gives the length in its low word.
    const LRESULT length =
        os::SendMessageW(window, SB_GETTEXTLENGTHW, static_cast<WPARAM>(i), 0) & 0xFFFF;
    std::vector<WCHAR> buffer(static_cast<std::size_t>(length) + 1, 0);
    os::SendMessageW(window, SB_GETTEXTW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(buffer.data()));
    buffer.back() = 0;
    state.items.push_back(
        {os::WideToUtf8(buffer.data()), 0, {}, rights[static_cast<std::size_t>(i)]});
  }
}

int Truncated(LRESULT value) {
  return static_cast<int>(std::clamp<LRESULT>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::string WindowClassName(HWND window) {
  std::array<WCHAR, 257> name{};
  const int length = os::GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  if (length <= 0) return {};
  name.back() = 0;
  return os::WideToUtf8(name.data());
}

bool ShownWithin(HWND window, HWND top) {
  // A chain of windows is short; the limit guards against one that loops.
  constexpr int kDepthLimit = 4096;
  int depth = 0;
  for (HWND at = window; at != nullptr && at != top && depth < kDepthLimit;
       at = os::GetParent(at), ++depth) {
    if ((static_cast<DWORD>(os::GetWindowLongPtrW(at, GWL_STYLE)) & WS_VISIBLE) == 0) return false;
  }
  return true;
}

void ReadWindowContents(HWND window, int rows, ControlState& state) {
  rows = std::max(rows, 1);
  switch (state.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      switch (os::SendMessageW(window, BM_GETCHECK, 0, 0)) {
        case BST_CHECKED:
          state.check = CheckState::Checked;
          break;
        case BST_INDETERMINATE:
          state.check = CheckState::Indeterminate;
          break;
        default:
          state.check = CheckState::Unchecked;
      }
      return;
    case ControlKind::ListBox:
      ReadListBox(window, rows, state);
      return;
    case ControlKind::ComboBox:
      ReadComboBox(window, rows, state);
      return;
    case ControlKind::ListView:
      ReadListView(window, rows, state);
      return;
    case ControlKind::TreeView:
      ReadTreeView(window, rows, state);
      return;
    case ControlKind::TabControl:
      ReadTabControl(window, rows, state);
      return;
    case ControlKind::StatusBar:
      ReadStatusBar(window, state);
      return;
    case ControlKind::ProgressBar:
      state.rangeLow = Truncated(os::SendMessageW(window, PBM_GETRANGE, TRUE, 0));
      state.rangeHigh = Truncated(os::SendMessageW(window, PBM_GETRANGE, FALSE, 0));
      state.position = Truncated(os::SendMessageW(window, PBM_GETPOS, 0, 0));
      return;
    case ControlKind::TrackBar:
      state.rangeLow = Truncated(os::SendMessageW(window, TBM_GETRANGEMIN, 0, 0));
      state.rangeHigh = Truncated(os::SendMessageW(window, TBM_GETRANGEMAX, 0, 0));
      state.position = Truncated(os::SendMessageW(window, TBM_GETPOS, 0, 0));
      return;
    default:
      return;
  }
}

}  // namespace ampliform::preview
