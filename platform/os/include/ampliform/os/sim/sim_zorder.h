// The simulated desktop's z-order lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include <ampliform/os/os.h>

namespace ampliform::os::sim {

// The z-order of sibling windows, iterated topmost first. It is kept bottom
// first in a vector, so that a new window, which goes on top, is appended,
// and a window without children costs no allocation.
class ZOrder {
 public:
  [[nodiscard]] auto begin() const { return items_.rbegin(); }
  [[nodiscard]] auto end() const { return items_.rend(); }
  [[nodiscard]] bool empty() const { return items_.empty(); }
  [[nodiscard]] bool Contains(HWND hwnd) const {
    return std::find(items_.begin(), items_.end(), hwnd) != items_.end();
  }
  void PushTop(HWND hwnd) { items_.push_back(hwnd); }
  void PushBottom(HWND hwnd) { items_.insert(items_.begin(), hwnd); }
  // Puts hwnd just below above, which must be in the list.
  void InsertBelow(HWND above, HWND hwnd) {
    items_.insert(std::find(items_.begin(), items_.end(), above), hwnd);
  }
  // Takes hwnd out; the search starts at the top, where recent windows are.
  void Remove(HWND hwnd) {
    const auto it = std::find(items_.rbegin(), items_.rend(), hwnd);
    if (it != items_.rend()) items_.erase(std::next(it).base());
  }

 private:
  std::vector<HWND> items_;
};

}  // namespace ampliform::os::sim
