// The layout of a parent's children applied to the controls: alignment,
// anchors and the origins the anchors count from (layout_apply.cpp). The
// arithmetic is layout_rules.h. Internal to the class library: the controls
// and the batch of window moves call it, nothing else.
#pragma once

#include <ampliform/classlib/controls.h>

namespace ampliform::vcl {

class TLayoutEngine {
 public:
  // width and height within the control's Constraints.
  static int ConstrainedWidth(const TControl& c, int width);
  static int ConstrainedHeight(const TControl& c, int height);

  // After bounds were given to c from outside its parent's layout: they are
  // where its anchors count from; an aligned control has its parent realign.
  static void BoundsGiven(TControl& c);
  // c's anchors count from its present bounds and its parent's present
  // client size (unknown while it cannot be told: loading, under a batch,
  // the parent without a window).
  static void RebaseAnchorOrigin(TControl& c);

  // The client size w's children are laid out in: the window's, or the one
  // it takes when a batch holds its move; without a window the control's
  // size (unknown, -1, for a form).
  static void LayoutClientSize(const TWinControl& w, int& width, int& height);
  // True while a TBoundsBatch is open on w or above it.
  static bool UnderBatch(const TWinControl& w);
  // Whether a child of w aligns or has anchors other than left and top.
  static bool ChildrenNeedLayout(const TWinControl& w);
  // Aligns and anchors w's children in w's present client size, and takes
  // the anchor origins not known yet.
  static void ArrangeControls(TWinControl& w);
  // ArrangeControls on w and every container below it, top down, so that
  // each is laid out in the client size its own new bounds give it. A batch
  // runs it before it commits (the moves are recorded in the batch).
  static void ArrangeTree(TWinControl& w);
  // Takes the unknown anchor origins of w's children (one level).
  static void SettleChildOrigins(TWinControl& w, int clientWidth, int clientHeight);
};

}  // namespace ampliform::vcl
