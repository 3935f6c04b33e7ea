// Batching of window moves: while a TBoundsBatch is open on a container, the
// bounds given to the child windows under it are recorded instead of applied,
// reads of those controls return the recorded rectangle (what the window will
// take), and the outermost batch moves every window once when it ends.
// Font changes of those controls are sent once as well: at the commit, and
// only to a window whose font object differs from the one it was last sent
// (a font that goes to a size and back sends nothing). While a batch is
// open, font objects are kept alive (TFontKeepAlive), so a font size the walk
// goes to and back from is made once, not per control.
#pragma once

#include <cstddef>
#include <vector>

#include <ampliform/classlib/font_cache.h>
#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

// The class library's own layout code: declared outside the exported
// part, so that it stays out of the shared library's symbol table.
namespace ampliform::vcl {
class TLayoutEngine;
}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

class TWinControl;

class TBoundsBatch {
 public:
  // Opens a batch over host and the controls under it. When host or one of
  // its parents already has a batch open, this one joins it: only the
  // outermost batch commits.
  explicit TBoundsBatch(TWinControl& host);
  // Commits when outermost; a failure of a window procedure during the
  // commit is swallowed here (call Commit to see it).
  ~TBoundsBatch();
  TBoundsBatch(const TBoundsBatch&) = delete;
  TBoundsBatch& operator=(const TBoundsBatch&) = delete;

  // Lays out the host and the containers under it first (their aligned and
  // anchored children, TWinControl::Realign), recording those moves too;
  // bounds given to a control while the batch was open are where its
  // anchors count from, in its parent's new client area. Then moves every
  // recorded window, one SetWindowPos each, in the order the
  // controls were first given bounds or a font, and sends each window whose
  // font object changed its font (WM_SETFONT); later changes are recorded
  // again. A joined batch commits nothing.
  void Commit();
  // Windows waiting to be moved (of the outermost batch).
  [[nodiscard]] std::size_t PendingCount() const;

  // The rectangle a deferred window will take, in the parent's client
  // coordinates.
  struct Target {
    int left;
    int top;
    int width;
    int height;
  };

 private:
  friend class TWinControl;
  friend class TLayoutEngine;
  struct Entry {
    TWinControl* control;  // nullptr once the control or its window is gone
    HWND window;
    Target target;
    bool move = false;  // target holds bounds to apply
    bool font = false;  // the font changed: send it if its object did
  };
  TBoundsBatch& Outermost() { return outer_ != nullptr ? *outer_ : *this; }
  // Records (or updates) the target of control's window; false when the move
  // has to be made at once (the batch is committing).
  bool Record(TWinControl& control, HWND window, const Target& target);
  // Notes that control's font changed; false when it has to be sent at once.
  bool RecordFont(TWinControl& control, HWND window);
  Entry* EntryOf(TWinControl& control, HWND window);
  void Forget(std::size_t slot) { entries_[slot].control = nullptr; }
  void HostGone();

  TFontKeepAlive fonts_;
  TBoundsBatch* outer_ = nullptr;
  TWinControl* host_ = nullptr;
  std::vector<Entry> entries_;
  bool committing_ = false;
  bool laidOut_ = false;  // the host's layout ran since the last change
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
