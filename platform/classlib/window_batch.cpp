// TBoundsBatch and the parts of TWinControl that take part in it.
#include <ampliform/classlib/window_batch.h>

#include <algorithm>

#include <ampliform/classlib/controls.h>

#include "layout_engine.h"

namespace ampliform::vcl {

TBoundsBatch::TBoundsBatch(TWinControl& host) {
  for (TWinControl* c = &host; c != nullptr; c = c->Parent()) {
    if (c->hostedBatch_ != nullptr) {
      outer_ = &c->hostedBatch_->Outermost();
      return;
    }
  }
  host_ = &host;
  host.hostedBatch_ = this;
}

TBoundsBatch::~TBoundsBatch() {
  if (outer_ != nullptr) return;
  try {
    Commit();
  } catch (...) {  // a destructor must not throw; the windows stay as they are
  }
  if (host_ != nullptr) host_->hostedBatch_ = nullptr;
}

std::size_t TBoundsBatch::PendingCount() const {
  const TBoundsBatch& b = outer_ != nullptr ? *outer_ : *this;
  return static_cast<std::size_t>(
      std::count_if(b.entries_.begin(), b.entries_.end(),
                    [](const Entry& e) { return e.control != nullptr && e.move; }));
}

TBoundsBatch::Entry* TBoundsBatch::EntryOf(TWinControl& control, HWND window) {
  if (committing_) return nullptr;
  if (control.pendingBatch_ == this) return &entries_[control.pendingSlot_];
  control.pendingBatch_ = this;
  control.pendingSlot_ = entries_.size();
  entries_.push_back(Entry{&control, window, Target{}});
  return &entries_.back();
}

bool TBoundsBatch::Record(TWinControl& control, HWND window, const Target& target) {
  Entry* e = EntryOf(control, window);
  if (e == nullptr) return false;
  e->target = target;
  e->move = true;
  laidOut_ = false;
  return true;
}

bool TBoundsBatch::RecordFont(TWinControl& control, HWND window) {
  Entry* e = EntryOf(control, window);
  if (e == nullptr) return false;
  e->font = true;
  return true;
}

void TBoundsBatch::Commit() {
  if (outer_ != nullptr || committing_) return;
  if (host_ != nullptr && !laidOut_) TLayoutEngine::ArrangeTree(*host_);
  laidOut_ = true;
  committing_ = true;
  std::size_t next = 0;
  // Whatever happens, no control is left pointing into this batch.
  struct Finish {
    TBoundsBatch& batch;
    std::size_t& next;
    ~Finish() {
      for (; next < batch.entries_.size(); ++next) {
        if (TWinControl* c = batch.entries_[next].control) c->pendingBatch_ = nullptr;
      }
      batch.entries_.clear();
      batch.committing_ = false;
    }
  } finish{*this, next};
  // The fonts go first, the moves after them: a window that takes its new
  // font before it moves is laid out and invalidated once, where it ends up
  // (sending the font after the move costs real windows about a sixth more
  // in a pass over 500 of them). By index and by copy: a window procedure
  // may destroy a control whose entry comes later (its entry is then
  // cleared); the moves still pending meanwhile are what reads return.
  for (std::size_t i = 0; i < entries_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const Entry e = entries_[i];
    if (e.control == nullptr || !e.font || e.control->window_.Get() != e.window) continue;
    e.control->SendFontIfChanged();
  }
  for (; next < entries_.size(); ++next) {
    const Entry e = entries_[next];
    if (e.control == nullptr) continue;
    if (e.control->window_.Get() != e.window) {
      e.control->pendingBatch_ = nullptr;
      continue;
    }
    if (e.move) {
      os::SetWindowPos(e.window, nullptr, e.target.left, e.target.top, e.target.width,
                       e.target.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // nullptr when the control went, or moved on its own, meanwhile.
    if (TWinControl* c = entries_[next].control) {
      c->pendingBatch_ = nullptr;
      if (e.move && c->HandleAllocated()) c->StoreBounds(c->CurrentBounds());
    }
  }
}

void TBoundsBatch::HostGone() {
  try {
    laidOut_ = true;  // the host is being destroyed: nothing is laid out
    Commit();
  } catch (...) {  // called from the host's destructor
  }
  host_ = nullptr;
}

TBoundsBatch* TWinControl::BatchAbove() const {
  for (const TWinControl* c = Parent(); c != nullptr; c = c->Parent()) {
    if (c->hostedBatch_ != nullptr) return c->hostedBatch_;
  }
  return nullptr;
}

bool TWinControl::DeferFont() {
  if (IsTopLevel() || !HandleAllocated()) return false;
  TBoundsBatch* batch = BatchAbove();
  return batch != nullptr && batch->RecordFont(*this, window_.Get());
}

bool TWinControl::DeferBounds(int left, int top, int width, int height) {
  if (IsTopLevel() || !HandleAllocated()) return false;
  TBoundsBatch* batch = BatchAbove();
  if (batch == nullptr) return false;
  // A window with a sizing frame or a caption may be clamped by its track
  // sizes: what it takes is only known after the move, so it moves at once.
  // A window the batch moves already has passed this test.
  if (!PendingMove()) {
    const auto style = static_cast<DWORD>(os::GetWindowLongPtrW(window_.Get(), GWL_STYLE));
    if ((style & (WS_THICKFRAME | WS_CAPTION)) != 0) return false;
  }
  // What a move would hand to the window system, and what the window keeps.
  const TBoundsBatch::Target target{ClampWindowCoordinate(left), ClampWindowCoordinate(top),
                                    std::max(0, ClampWindowCoordinate(width)),
                                    std::max(0, ClampWindowCoordinate(height))};
  if (!batch->Record(*this, window_.Get(), target)) {
    // Moved at once: reads go to the window again (a font change waiting in
    // the batch is then sent at once too).
    const bool fontDue = pendingBatch_ != nullptr && pendingBatch_->entries_[pendingSlot_].font;
    DropPendingBounds();
    if (fontDue) SendFontIfChanged();
    return false;
  }
  StoreBounds({target.left, target.top, target.width, target.height});
  return true;
}

bool TWinControl::PendingMove() const {
  return pendingBatch_ != nullptr && pendingBatch_->entries_[pendingSlot_].move;
}

void TWinControl::DropPendingBounds() {
  if (pendingBatch_ != nullptr) pendingBatch_->Forget(pendingSlot_);
  pendingBatch_ = nullptr;
}

void TWinControl::DropHostedBatch() {
  if (hostedBatch_ != nullptr) hostedBatch_->HostGone();
  hostedBatch_ = nullptr;
}

}  // namespace ampliform::vcl
