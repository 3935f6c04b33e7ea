// The simulated desktop's z-order lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os::sim {

// The z-order of sibling windows, iterated topmost first. It is kept top
// first in a vector: a new child window goes to the bottom, as on Windows
// (which is why a dialog's tab order, the z-order, is its template's
// order), so creating a form of many controls appends, and a window
// without children costs no allocation. A new top-level window goes on top,
// at the front, but there are few of those.
class ZOrder {
 public:
  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }
  [[nodiscard]] bool empty() const { return items_.empty(); }
  [[nodiscard]] bool Contains(HWND hwnd) const {
    return std::find(items_.begin(), items_.end(), hwnd) != items_.end();
  }
  void PushTop(HWND hwnd) { items_.insert(items_.begin(), hwnd); }
  void PushBottom(HWND hwnd) { items_.push_back(hwnd); }
  // Puts hwnd just below above, which must be in the list.
  void InsertBelow(HWND above, HWND hwnd) {
    items_.insert(std::next(std::find(items_.begin(), items_.end(), above)), hwnd);
  }
  // Takes hwnd out; the search starts at the bottom, where recent children are.
  void Remove(HWND hwnd) {
    const auto it = std::find(items_.rbegin(), items_.rend(), hwnd);
    if (it != items_.rend()) items_.erase(std::next(it).base());
  }

 private:
  std::vector<HWND> items_;
};

}  // namespace ampliform::os::sim

AMPLIFORM_PUBLIC_END
