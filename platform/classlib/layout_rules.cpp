// Alignment, anchors and size constraints as arithmetic over values.
#include "layout_rules.h"

#include <algorithm>
#include <climits>

namespace ampliform::vcl::layout {

namespace {

int Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// value * numerator / denominator rounded to the nearest, halves away from 0.
long long ScaleRounded(long long value, long long numerator, long long denominator) {
  const long long product = value * numerator;
  const long long half = denominator / 2;
  return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}

// The sort key of an aligning item within its group: smaller goes first.
long long OrderKey(const AlignItem& item) {
  const Rect& b = item.bounds;
  switch (item.align) {
    case alTop:
      return b.top;
    case alBottom:
      return -(0LL + b.top + b.height);
    case alLeft:
      return b.left;
    case alRight:
      return -(0LL + b.left + b.width);
    default:
      return 0;
  }
}

// One axis of an anchored control: its near edge and size along the axis.
struct Span {
  int start;
  int size;
};

Span AnchoredSpan(Span origin, int originParent, int parent, bool nearEdge, bool farEdge) {
  const long long grow = 0LL + parent - originParent;
  if (nearEdge && farEdge) {
    return {origin.start, Saturate(std::max(0LL, origin.size + grow))};
  }
  if (farEdge) return {Saturate(origin.start + grow), origin.size};
  if (nearEdge || originParent <= 0) return origin;
  const long long centre = 0LL + origin.start + origin.size / 2;
  return {Saturate(ScaleRounded(centre, parent, originParent) - origin.size / 2), origin.size};
}

}  // namespace

int Constrain(int value, int min, int max) {
  if (max > 0) value = std::min(value, max);
  if (min > 0) value = std::max(value, min);
  return std::max(0, value);
}

Rect Constrained(Rect r, const SizeBounds& bounds) {
  r.width = Constrain(r.width, bounds.minWidth, bounds.maxWidth);
  r.height = Constrain(r.height, bounds.minHeight, bounds.maxHeight);
  return r;
}

bool Aligns(TAlign align) {
  return align == alTop || align == alBottom || align == alLeft || align == alRight ||
         align == alClient;
}

std::vector<std::size_t> AlignOrder(std::span<const AlignItem> items) {
  std::vector<std::size_t> order;
  for (const TAlign group : {alTop, alBottom, alLeft, alRight, alClient}) {
    const std::size_t first = order.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].visible && items[i].align == group) order.push_back(i);
    }
    std::stable_sort(
        order.begin() + static_cast<std::ptrdiff_t>(first), order.end(),
        [&](std::size_t a, std::size_t b) { return OrderKey(items[a]) < OrderKey(items[b]); });
  }
  return order;
}

std::vector<Rect> AlignBounds(Size client, std::span<const AlignItem> items) {
  std::vector<Rect> result;
  result.reserve(items.size());
  for (const AlignItem& item : items) result.push_back(item.bounds);
  if (!client.Known()) return result;

  // What is left of the client area, as edges (64 bits: margins and sizes
  // come from files and may be anything).
  long long left = 0;
  long long top = 0;
  long long right = client.width;
  long long bottom = client.height;
  for (const std::size_t i : AlignOrder(items)) {
    const AlignItem& item = items[i];
    const Edges& m = item.margins;
    const long long spanWidth = std::max(0LL, right - left - m.left - m.right);
    const long long spanHeight = std::max(0LL, bottom - top - m.top - m.bottom);
    Rect r = item.bounds;
    switch (item.align) {
      case alTop:
      case alBottom:
        r.width = Saturate(spanWidth);
        break;
      case alLeft:
      case alRight:
        r.height = Saturate(spanHeight);
        break;
      default:  // alClient
        r.width = Saturate(spanWidth);
        r.height = Saturate(spanHeight);
        break;
    }
    r = Constrained(r, item.constraints);
    const long long outerWidth = 0LL + r.width + m.left + m.right;
    const long long outerHeight = 0LL + r.height + m.top + m.bottom;
    switch (item.align) {
      case alTop:
        r.left = Saturate(left + m.left);
        r.top = Saturate(top + m.top);
        top += outerHeight;
        break;
      case alBottom:
        r.left = Saturate(left + m.left);
        r.top = Saturate(bottom - m.bottom - r.height);
        bottom -= outerHeight;
        break;
      case alLeft:
        r.left = Saturate(left + m.left);
        r.top = Saturate(top + m.top);
        left += outerWidth;
        break;
      case alRight:
        r.left = Saturate(right - m.right - r.width);
        r.top = Saturate(top + m.top);
        right -= outerWidth;
        break;
      default:  // alClient
        r.left = Saturate(left + m.left);
        r.top = Saturate(top + m.top);
        break;
    }
    result[i] = r;
  }
  return result;
}

Rect AnchoredBounds(const AnchorOrigin& origin, Size parent, TAnchors anchors) {
  if (!origin.parent.Known() || !parent.Known()) return origin.bounds;
  const Span x =
      AnchoredSpan({origin.bounds.left, origin.bounds.width}, origin.parent.width, parent.width,
                   (anchors & AnchorBit(akLeft)) != 0, (anchors & AnchorBit(akRight)) != 0);
  const Span y =
      AnchoredSpan({origin.bounds.top, origin.bounds.height}, origin.parent.height, parent.height,
                   (anchors & AnchorBit(akTop)) != 0, (anchors & AnchorBit(akBottom)) != 0);
  return {x.start, y.start, x.size, y.size};
}

}  // namespace ampliform::vcl::layout
