// The layout of a parent's children applied to the controls: alignment,
// anchors and their origins. The arithmetic is layout_rules.cpp.
#include "layout_engine.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "layout_rules.h"

namespace ampliform::vcl {

namespace {

bool Loading(const TComponent& c) {
  return (c.ComponentState() & csLoading) != 0;
}

// Sets a flag for a scope and puts back what it was, also on an exception.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

layout::Rect RectOf(int left, int top, int width, int height) {
  return {left, top, width, height};
}

}  // namespace

int TLayoutEngine::ConstrainedWidth(const TControl& c, int width) {
  return layout::Constrain(width, c.constraints_.MinWidth(), c.constraints_.MaxWidth());
}

int TLayoutEngine::ConstrainedHeight(const TControl& c, int height) {
  return layout::Constrain(height, c.constraints_.MinHeight(), c.constraints_.MaxHeight());
}

void TLayoutEngine::BoundsGiven(TControl& c) {
  TWinControl* parent = c.parent_;
  if (parent == nullptr || parent->arranging_) return;  // the layout's own move
  if (layout::Aligns(c.align_) && c.visible_) {
    // An aligned control is placed by its parent: its new size (and edge,
    // which orders it among the others) takes effect when the parent
    // realigns, at once or when a batch commits.
    parent->ChildLayoutChanged(c);
    return;
  }
  RebaseAnchorOrigin(c);
}

void TLayoutEngine::RebaseAnchorOrigin(TControl& c) {
  c.originBounds_ = c.CurrentBounds();
  c.originParentWidth_ = -1;
  c.originParentHeight_ = -1;
  // Only anchors other than left and top need the parent's size. Under a
  // batch the parent's final size is known when it commits.
  const TWinControl* parent = c.parent_;
  if (parent == nullptr || c.anchors_ == kDefaultAnchors || Loading(c) || Loading(*parent) ||
      parent->layoutHeld_ || UnderBatch(*parent)) {
    return;
  }
  int width = -1;
  int height = -1;
  LayoutClientSize(*parent, width, height);
  if (width < 0 || height < 0) return;
  c.originParentWidth_ = width;
  c.originParentHeight_ = height;
}

bool TLayoutEngine::UnderBatch(const TWinControl& w) {
  return w.hostedBatch_ != nullptr || w.BatchAbove() != nullptr;
}

void TLayoutEngine::LayoutClientSize(const TWinControl& w, int& width, int& height) {
  if (!w.HandleAllocated()) {
    if (w.IsTopLevel()) {
      width = height = -1;  // a form's frame is only known with its window
    } else {
      const TControl::Bounds b = w.TControl::CurrentBounds();
      width = b.width;
      height = b.height;
    }
    return;
  }
  RECT client{};
  os::GetClientRect(w.window_.Get(), &client);
  width = static_cast<int>(client.right - client.left);
  height = static_cast<int>(client.bottom - client.top);
  if (!w.PendingMove()) return;
  // A batch holds the window's next bounds: its frame stays what it is.
  RECT window{};
  os::GetWindowRect(w.window_.Get(), &window);
  const int frameWidth = static_cast<int>(window.right - window.left) - width;
  const int frameHeight = static_cast<int>(window.bottom - window.top) - height;
  const TControl::Bounds target = w.TControl::CurrentBounds();
  width = std::max(0, target.width - frameWidth);
  height = std::max(0, target.height - frameHeight);
}

bool TLayoutEngine::ChildrenNeedLayout(const TWinControl& w) {
  return std::any_of(w.controls_.begin(), w.controls_.end(), [](const TControl* c) {
    return layout::Aligns(c->align_) || c->anchors_ != kDefaultAnchors;
  });
}

void TLayoutEngine::ArrangeControls(TWinControl& w) {
  if (w.layoutHeld_ || Loading(w) || !ChildrenNeedLayout(w)) return;
  int width = -1;
  int height = -1;
  LayoutClientSize(w, width, height);
  if (width < 0 || height < 0) return;
  const layout::Size client{width, height};
  const FlagScope arranging(w.arranging_);

  // Aligned children first. Copies of the list: moving a window may run
  // code that parents or unparents controls.
  std::vector<TControl*> aligned;
  std::vector<layout::AlignItem> items;
  for (TControl* c : w.controls_) {
    if (!layout::Aligns(c->align_)) continue;
    const TControl::Bounds b = c->CurrentBounds();
    layout::AlignItem item;
    item.align = c->align_;
    item.bounds = RectOf(b.left, b.top, b.width, b.height);
    if (c->alignWithMargins_) {
      item.margins = {c->margins_.Left(), c->margins_.Top(), c->margins_.Right(),
                      c->margins_.Bottom()};
    }
    item.visible = c->visible_;
    item.constraints = {c->constraints_.MinWidth(), c->constraints_.MinHeight(),
                        c->constraints_.MaxWidth(), c->constraints_.MaxHeight()};
    aligned.push_back(c);
    items.push_back(item);
  }
  const std::vector<layout::Rect> placed = layout::AlignBounds(client, items);
  for (std::size_t i = 0; i < aligned.size(); ++i) {
    if (!items[i].visible || placed[i] == items[i].bounds) continue;
    aligned[i]->SetBounds(placed[i].left, placed[i].top, placed[i].width, placed[i].height);
  }

  // Then the anchored ones, from where they were placed.
  const std::vector<TControl*> children = w.controls_;
  for (TControl* c : children) {
    if (layout::Aligns(c->align_) || c->anchors_ == kDefaultAnchors) continue;
    if (!c->AnchorOriginKnown()) {
      // Placed while the size could not be told: it counts from here.
      c->originBounds_ = c->CurrentBounds();
      c->originParentWidth_ = width;
      c->originParentHeight_ = height;
      continue;
    }
    if (!c->visible_) continue;  // placed when shown
    const TControl::Bounds& o = c->originBounds_;
    const layout::Rect r = layout::AnchoredBounds(
        {RectOf(o.left, o.top, o.width, o.height), {c->originParentWidth_, c->originParentHeight_}},
        client, c->anchors_);
    const TControl::Bounds b = c->CurrentBounds();
    if (r == RectOf(b.left, b.top, b.width, b.height)) continue;
    c->SetBounds(r.left, r.top, r.width, r.height);
  }
}

void TLayoutEngine::ArrangeTree(TWinControl& w) {
  ArrangeControls(w);
  // By index: moving a window may run code that parents or unparents controls.
  for (std::size_t i = 0; i < w.controls_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (auto* child = dynamic_cast<TWinControl*>(w.controls_[i])) ArrangeTree(*child);
  }
}

void TLayoutEngine::SettleChildOrigins(TWinControl& w, int clientWidth, int clientHeight) {
  if (clientWidth < 0 || clientHeight < 0) return;
  for (TControl* c : w.controls_) {
    if (c->anchors_ == kDefaultAnchors || c->AnchorOriginKnown()) continue;
    c->originBounds_ = c->CurrentBounds();
    c->originParentWidth_ = clientWidth;
    c->originParentHeight_ = clientHeight;
  }
}

void TWinControl::ChildLayoutChanged(TControl& /*child*/) {
  Realign();
}

void TWinControl::Realign() {
  if (arranging_ || layoutHeld_ || Loading(*this)) return;
  TBoundsBatch* batch = hostedBatch_ != nullptr ? hostedBatch_ : BatchAbove();
  if (batch != nullptr) {
    // An open batch lays out what it holds when it commits; one that is
    // committing has done so, and this change comes from its moves.
    if (batch->Outermost().committing_) {
      TLayoutEngine::ArrangeControls(*this);
    } else {
      batch->Outermost().laidOut_ = false;
    }
    return;
  }
  if (!TLayoutEngine::ChildrenNeedLayout(*this)) return;
  // The children's windows move once; the commit lays out this control and
  // the containers below it.
  TBoundsBatch moves(*this);
  moves.Commit();
}

void TWinControl::SettleAnchorOrigins() {
  if (TLayoutEngine::ChildrenNeedLayout(*this)) {
    int width = -1;
    int height = -1;
    TLayoutEngine::LayoutClientSize(*this, width, height);
    TLayoutEngine::SettleChildOrigins(*this, width, height);
  }
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->SettleAnchorOrigins();
  }
}

}  // namespace ampliform::vcl
