// The arithmetic of a parent's layout, over plain values: where aligned
// controls go in a client area, where an anchored control goes when its
// parent's client area changes size, and the size constraints bound.
// The controls (win_control_layout.cpp) read their values into these and
// apply the results; nothing here touches a window.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <ampliform/classlib/control_layout.h>

namespace ampliform::vcl::layout {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A client area's size; -1 on a side when it is not known.
struct Size {
  int width = -1;
  int height = -1;
  [[nodiscard]] bool Known() const { return width >= 0 && height >= 0; }
  friend bool operator==(const Size&, const Size&) = default;
};

// The smallest and largest width and height; 0 means no bound.
struct SizeBounds {
  int minWidth = 0;
  int minHeight = 0;
  int maxWidth = 0;
  int maxHeight = 0;
};

struct Edges {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// value within [min, max], a bound of 0 being none; the minimum wins when
// the two cross. Never below 0.
[[nodiscard]] int Constrain(int value, int min, int max);
// A rectangle's width and height constrained; its corner stays.
[[nodiscard]] Rect Constrained(Rect r, const SizeBounds& bounds);

// One child of a parent, as the alignment sees it. margins are the space
// kept around it (all 0 unless it aligns with margins).
struct AlignItem {
  TAlign align = alNone;
  Rect bounds;
  Edges margins;
  bool visible = true;
  SizeBounds constraints;
};

// True for the alignments that place a control (alTop, alBottom, alLeft,
// alRight, alClient).
[[nodiscard]] bool Aligns(TAlign align);

// The indices of the items that align, in the order they take their place:
// the alTop ones by their top edge, then alBottom by their bottom edge
// (lowest first), alLeft by their left edge, alRight by their right edge
// (rightmost first), then alClient; equal edges keep the items' order.
// Invisible items take no place.
[[nodiscard]] std::vector<std::size_t> AlignOrder(std::span<const AlignItem> items);

// The bounds of every item after aligning them in a client area of that
// size (result[i] for items[i]): each aligning item, in AlignOrder, takes
// its side of what is left of the client area, inside its margins, keeping
// its own height (alTop, alBottom) or width (alLeft, alRight); alClient
// fills what is left. Its constraints bound its size, and what it takes off
// the area is the size it keeps. The other items keep their bounds.
[[nodiscard]] std::vector<Rect> AlignBounds(Size client, std::span<const AlignItem> items);

// Where an anchored control was placed: its bounds and its parent's client
// size at that time.
struct AnchorOrigin {
  Rect bounds;
  Size parent;
};

// The bounds of a control placed at origin once its parent's client area
// has the size parent. On each axis: anchored to both edges it keeps both
// distances (it stretches); to the far edge only (akRight, akBottom) it
// keeps its distance to that edge; to the near edge only it stays; to
// neither its centre keeps its place in proportion to the parent's size.
// A size never goes below 0.
[[nodiscard]] Rect AnchoredBounds(const AnchorOrigin& origin, Size parent, TAnchors anchors);

}  // namespace ampliform::vcl::layout
