// TBoundsBatch and the parts of TWinControl that take part in it.
#include "platform/classlib/window_batch.h"

#include <algorithm>

#include "platform/classlib/controls.h"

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
  return static_cast<std::size_t>(std::count_if(b.entries_.begin(), b.entries_.end(),
                                                [](const Entry& e) { return e.control != nullptr; }));
}

bool TBoundsBatch::Record(TWinControl& control, HWND window, const Target& target) {
  if (committing_) return false;
  if (control.pendingBatch_ == this) {
    entries_[control.pendingSlot_].target = target;
    return true;
  }
  control.pendingBatch_ = this;
  control.pendingSlot_ = entries_.size();
  entries_.push_back(Entry{&control, window, target});
  return true;
}

void TBoundsBatch::Commit() {
  if (outer_ != nullptr || committing_) return;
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
  // By index and by copy: a window procedure may destroy a control whose
  // entry comes later (its entry is then cleared).
  for (; next < entries_.size(); ++next) {
    const Entry e = entries_[next];
    if (e.control == nullptr) continue;
    if (e.control->window_.Get() != e.window) {
      e.control->pendingBatch_ = nullptr;
      continue;
    }
    os::SetWindowPos(e.window, nullptr, e.target.left, e.target.top, e.target.width,
                     e.target.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // nullptr when the control went, or moved on its own, meanwhile.
    if (TWinControl* c = entries_[next].control) {
      c->pendingBatch_ = nullptr;
      if (c->HandleAllocated()) c->StoreBounds(c->CurrentBounds());
    }
  }
}

void TBoundsBatch::HostGone() {
  try {
    Commit();
  } catch (...) {  // called from the host's destructor
  }
  host_ = nullptr;
}

bool TWinControl::DeferBounds(int left, int top, int width, int height) {
  if (IsTopLevel() || !HandleAllocated()) return false;
  TBoundsBatch* batch = nullptr;
  for (TWinControl* c = Parent(); c != nullptr && batch == nullptr; c = c->Parent()) {
    batch = c->hostedBatch_;
  }
  if (batch == nullptr) return false;
  // A window with a sizing frame or a caption may be clamped by its track
  // sizes: what it takes is only known after the move, so it moves at once.
  // A window the batch holds already has passed this test.
  if (pendingBatch_ != batch) {
    const auto style = static_cast<DWORD>(os::GetWindowLongPtrW(window_.Get(), GWL_STYLE));
    if ((style & (WS_THICKFRAME | WS_CAPTION)) != 0) return false;
  }
  // What a move would hand to the window system, and what the window keeps.
  const TBoundsBatch::Target target{ClampWindowCoordinate(left), ClampWindowCoordinate(top),
                                    std::max(0, ClampWindowCoordinate(width)),
                                    std::max(0, ClampWindowCoordinate(height))};
  if (!batch->Record(*this, window_.Get(), target)) {
    DropPendingBounds();  // moved at once: reads go to the window again
    return false;
  }
  StoreBounds({target.left, target.top, target.width, target.height});
  return true;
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
