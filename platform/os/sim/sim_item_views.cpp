// List views and tree views on the simulated desktop: their columns, items,
// sub-item texts and tree structure.
#include "sim/sim_item_views.h"

#include <algorithm>
#include <vector>

#include "sim/sim_control_text.h"
#include "sim/sim_handles.h"

namespace ampliform::os::sim {
namespace {

// Handles of tree items: from a base no window handle or TVI_* value has,
// in steps, never reused within a tree.
constexpr std::uintptr_t kFirstTreeItem = 0x7E570010;
constexpr std::uintptr_t kTreeItemStep = 0x10;

// The list that holds a parent's children in display order, with 0 standing for the invisible
// root. The result is null for an unknown parent, and callers use that to reject it.
std::vector<std::uintptr_t>* SiblingsOf(ControlState& c, std::uintptr_t parent) {
  if (parent == 0) return &c.roots;
  const auto it = c.nodes.find(parent);
  return it == c.nodes.end() ? nullptr : &it->second.children;
}

// Removes an item with its whole subtree, children first. Each call also unlinks its item from the
// parent's list, so that no list keeps a handle missing from nodes.
void EraseTreeItem(ControlState& c, std::uintptr_t handle) {
  const auto it = c.nodes.find(handle);
  if (it == c.nodes.end()) return;
  // A copy, because each recursive call erases the child from this node's own list, which would
  // upset a loop running over it.
  const std::vector<std::uintptr_t> children = it->second.children;
  for (const std::uintptr_t child : children) EraseTreeItem(c, child);
  if (std::vector<std::uintptr_t>* siblings = SiblingsOf(c, it->second.parent)) {
    siblings->erase(std::remove(siblings->begin(), siblings->end(), handle), siblings->end());
  }
  // Descendants have cleared the caret in their own calls, so only this item is left to compare.
  if (c.caret == handle) c.caret = 0;
  c.nodes.erase(handle);
}

// The sibling after (step 1) or before (step -1) an item; 0 for none.
std::uintptr_t SiblingBeside(ControlState& c, std::uintptr_t handle, int step) {
  const auto it = c.nodes.find(handle);
  if (it == c.nodes.end()) return 0;
  const std::vector<std::uintptr_t>* siblings = SiblingsOf(c, it->second.parent);
  if (siblings == nullptr) return 0;
  const auto at = std::find(siblings->begin(), siblings->end(), handle);
  if (at == siblings->end()) return 0;
  // The ends are tested before stepping, since std::prev of the first or dereferencing past the
  // last element is undefined.
  if (step < 0) return at == siblings->begin() ? 0 : *std::prev(at);
  return std::next(at) == siblings->end() ? 0 : *std::next(at);
}

}  // namespace

// ---- List views.

LRESULT ListViewMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  // A wParam of -1 becomes a negative index here, which the range checks below refuse.
  const auto index = static_cast<int>(wParam);
  const auto itemCount = static_cast<int>(c.rows.size());
  switch (msg) {
    case LVM_INSERTCOLUMNW: {
      const auto* column = reinterpret_cast<const LVCOLUMNW*>(lParam);
      if (column == nullptr || index < 0) return -1;
      // An index past the end appends: with 3 columns, index 10 inserts at 3, and 3 is what the
      // caller gets back.
      const auto at =
          static_cast<std::size_t>(std::min<int>(index, static_cast<int>(c.columns.size())));
      ListViewColumn added;
      if ((column->mask & LVCF_TEXT) != 0) added.text = TextFrom(column->pszText);
      if ((column->mask & LVCF_WIDTH) != 0) added.width = column->cx;
      if ((column->mask & LVCF_FMT) != 0) added.format = column->fmt;
      c.columns.insert(c.columns.begin() + static_cast<std::ptrdiff_t>(at), added);
      return static_cast<LRESULT>(at);
    }
    case LVM_DELETECOLUMN:
      if (index < 0 || index >= static_cast<int>(c.columns.size())) return FALSE;
      c.columns.erase(c.columns.begin() + index);
      return TRUE;
    case LVM_GETCOLUMNWIDTH:
      return index >= 0 && index < static_cast<int>(c.columns.size())
                 ? c.columns[static_cast<std::size_t>(index)].width
                 : 0;
    case LVM_SETCOLUMNWIDTH:
      if (index < 0 || index >= static_cast<int>(c.columns.size())) return FALSE;
      c.columns[static_cast<std::size_t>(index)].width =
          static_cast<int>(static_cast<short>(lParam & 0xFFFF));
      return TRUE;
    case LVM_GETCOLUMNW: {
      auto* column = reinterpret_cast<LVCOLUMNW*>(lParam);
      if (column == nullptr || index < 0 || index >= static_cast<int>(c.columns.size()))
        return FALSE;
      const ListViewColumn& kept = c.columns[static_cast<std::size_t>(index)];
      // Each field is written only when its mask bit asks for it; the caller's other fields stay
      // as they were.
      if ((column->mask & LVCF_TEXT) != 0) CopyText(kept.text, column->pszText, column->cchTextMax);
      if ((column->mask & LVCF_WIDTH) != 0) column->cx = kept.width;
      if ((column->mask & LVCF_FMT) != 0) column->fmt = kept.format;
      return TRUE;
    }
    case LVM_INSERTITEMW: {
      const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
      if (item == nullptr || item->iSubItem != 0 || item->iItem < 0) return -1;
      // The position comes from the item, not from wParam, and is cut to the row count: with 2
      // rows, iItem 9 becomes 2.
      const auto at = static_cast<std::size_t>(std::min(item->iItem, itemCount));
      // A row starts with exactly one text, that of the item itself, empty when none was given.
      // Sub-item texts are added when they are first set.
      std::vector<WString> row{(item->mask & LVIF_TEXT) != 0 ? TextFrom(item->pszText) : WString{}};
      c.rows.insert(c.rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
      return static_cast<LRESULT>(at);
    }
    case LVM_SETITEMTEXTW:
    case LVM_SETITEMW: {
      const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
      // LVM_SETITEMW names the row in the structure, LVM_SETITEMTEXTW in wParam. The null test
      // belongs here because the pointer is read before the check on the next line.
      const int row = msg == LVM_SETITEMW && item != nullptr ? item->iItem : index;
      if (item == nullptr || row < 0 || row >= itemCount || item->iSubItem < 0) return FALSE;
      if (msg == LVM_SETITEMW && (item->mask & LVIF_TEXT) == 0) return TRUE;
      std::vector<WString>& texts = c.rows[static_cast<std::size_t>(row)];
      const auto sub = static_cast<std::size_t>(item->iSubItem);
      // Rows grow on demand: setting sub-item 3 on a row with one text makes it four long, with 1
      // and 2 empty.
      if (texts.size() <= sub) texts.resize(sub + 1);
      texts[sub] = TextFrom(item->pszText);
      return TRUE;
    }
    case LVM_GETITEMTEXTW:
    case LVM_GETITEMW: {
      auto* item = reinterpret_cast<LVITEMW*>(lParam);
      const int row = msg == LVM_GETITEMW && item != nullptr ? item->iItem : index;
      if (item == nullptr || row < 0 || row >= itemCount || item->iSubItem < 0)
        return msg == LVM_GETITEMW ? FALSE : 0;
      if (msg == LVM_GETITEMW && (item->mask & LVIF_TEXT) == 0) return TRUE;
      const std::vector<WString>& texts = c.rows[static_cast<std::size_t>(row)];
      const auto sub = static_cast<std::size_t>(item->iSubItem);
      // A sub-item that was never set lies past the end of the row's texts and reads as an empty
      // string; reading does not grow the row.
      const int copied =
          CopyText(sub < texts.size() ? texts[sub] : WString{}, item->pszText, item->cchTextMax);
      // The two messages share the copy but not the result: success for LVM_GETITEMW, CopyText's
      // count for LVM_GETITEMTEXTW.
      return msg == LVM_GETITEMW ? TRUE : copied;
    }
    case LVM_GETITEMCOUNT:
      return itemCount;
    case LVM_DELETEITEM:
      if (index < 0 || index >= itemCount) return FALSE;
      c.rows.erase(c.rows.begin() + index);
      return TRUE;
    case LVM_DELETEALLITEMS:
      c.rows.clear();
      return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD previous = c.listViewExStyle;
      // The mask picks the bits to change, and zero means all of them. With 0x21 set, mask 0x20
      // and value 0 leave 0x01, and the caller gets the previous 0x21.
      const DWORD mask = wParam == 0 ? ~DWORD{0} : static_cast<DWORD>(wParam);
      c.listViewExStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
      return static_cast<LRESULT>(previous);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return static_cast<LRESULT>(c.listViewExStyle);
    default:
      handled = false;
      return 0;
  }
}

// ---- Tree views.

// ---- Tree views.

LRESULT TreeViewMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  // Assumed handled until the default case says otherwise; the 0 returned there carries no answer.
  handled = true;
  const auto item = static_cast<std::uintptr_t>(lParam);
  const auto rootKey = KeyOf(TVI_ROOT);
  switch (msg) {
    case TVM_INSERTITEMW: {
      const auto* insert = reinterpret_cast<const TVINSERTSTRUCTW*>(lParam);
      if (insert == nullptr) return 0;
      std::uintptr_t parent = KeyOf(insert->hParent);
      // TVI_ROOT and a null parent both become 0, the form in which top-level nodes store their
      // parent and SiblingsOf finds the roots.
      if (parent == rootKey) parent = 0;
      std::vector<std::uintptr_t>* siblings = SiblingsOf(c, parent);
      if (siblings == nullptr) return 0;
      // The end is the default place. It stands for TVI_LAST, for a null hInsertAfter and for a
      // handle that is not among these siblings.
      std::size_t at = siblings->size();
      TreeNode node;
      node.parent = parent;
      if ((insert->item.mask & TVIF_TEXT) != 0) node.text = TextFrom(insert->item.pszText);
      if ((insert->item.mask & TVIF_PARAM) != 0) node.param = insert->item.lParam;
      const std::uintptr_t after = KeyOf(insert->hInsertAfter);
      if (after == KeyOf(TVI_FIRST)) {
        at = 0;
      } else if (after == KeyOf(TVI_SORT)) {
        // The item goes before the first sibling that its text sorts before, or last if there is
        // none. The siblings already there are not reordered.
        at = static_cast<std::size_t>(std::find_if(siblings->begin(), siblings->end(),
                                                   [&](std::uintptr_t s) {
                                                     return SortsBefore(node.text, c.nodes[s].text);
                                                   }) -
                                      siblings->begin());
      } else if (after != KeyOf(TVI_LAST) && after != 0) {
        const auto found = std::find(siblings->begin(), siblings->end(), after);
        // One past the sibling found: after the item at position 1, the new one goes to position
        // 2.
        if (found != siblings->end()) at = static_cast<std::size_t>(found - siblings->begin()) + 1;
      }
      // The counter only moves forward, and deleting items does not reset it, so an old handle
      // cannot come to name a new item. With nextNode at 3 the handle is 0x7E570040.
      const std::uintptr_t handle = kFirstTreeItem + c.nextNode++ * kTreeItemStep;
      siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), handle);
      c.nodes.emplace(handle, std::move(node));
      return static_cast<LRESULT>(handle);
    }
    case TVM_DELETEITEM:
      // Null or TVI_ROOT empties the tree. The nodes, the root list and the caret must be cleared
      // together, or the latter two would hold handles of items that are gone.
      if (item == 0 || item == rootKey) {
        c.nodes.clear();
        c.roots.clear();
        c.caret = 0;
        return TRUE;
      }
      if (!c.nodes.contains(item)) return FALSE;
      EraseTreeItem(c, item);
      return TRUE;
    case TVM_GETCOUNT:
      return static_cast<LRESULT>(c.nodes.size());
    case TVM_GETNEXTITEM: {
      // May be the end iterator: TVGN_ROOT and TVGN_CARET ignore the item, and the cases that use
      // the iterator test it first.
      const auto it = c.nodes.find(item);
      switch (wParam) {
        case TVGN_ROOT:
          return c.roots.empty() ? 0 : static_cast<LRESULT>(c.roots.front());
        case TVGN_CARET:
          return static_cast<LRESULT>(c.caret);
        case TVGN_NEXT:
          return static_cast<LRESULT>(SiblingBeside(c, item, 1));
        case TVGN_PREVIOUS:
          return static_cast<LRESULT>(SiblingBeside(c, item, -1));
        case TVGN_PARENT:
          // A top-level item's parent is stored as 0, so the answer is the same null as for an
          // unknown item.
          return it == c.nodes.end() ? 0 : static_cast<LRESULT>(it->second.parent);
        case TVGN_CHILD:
          if (item == 0 || item == rootKey)
            return c.roots.empty() ? 0 : static_cast<LRESULT>(c.roots.front());
          return it == c.nodes.end() || it->second.children.empty()
                     ? 0
                     : static_cast<LRESULT>(it->second.children.front());
        default:
          return 0;
      }
    }
    case TVM_SELECTITEM:
      // Only the caret can be selected. A null item is accepted and clears it, while an unknown
      // handle is refused, so the caret names a node of this tree or nothing.
      if (wParam != TVGN_CARET || (item != 0 && !c.nodes.contains(item))) return FALSE;
      c.caret = item;
      return TRUE;
    case TVM_GETITEMW:
    case TVM_SETITEMW: {
      auto* data = reinterpret_cast<TVITEMW*>(lParam);
      if (data == nullptr) return FALSE;
      // The handle inside the structure picks the item; one that is not in the tree fails both
      // messages before any field is touched.
      const auto it = c.nodes.find(KeyOf(data->hItem));
      if (it == c.nodes.end()) return FALSE;
      TreeNode& node = it->second;
      if (msg == TVM_SETITEMW) {
        if ((data->mask & TVIF_TEXT) != 0) node.text = TextFrom(data->pszText);
        if ((data->mask & TVIF_PARAM) != 0) node.param = data->lParam;
        return TRUE;
      }
      if ((data->mask & TVIF_TEXT) != 0) CopyText(node.text, data->pszText, data->cchTextMax);
      if ((data->mask & TVIF_PARAM) != 0) data->lParam = node.param;
      // A flag, not a count: an item with five children reports 1.
      if ((data->mask & TVIF_CHILDREN) != 0) data->cChildren = node.children.empty() ? 0 : 1;
      return TRUE;
    }
    default:
      handled = false;
      return 0;
  }
}

}  // namespace ampliform::os::sim
