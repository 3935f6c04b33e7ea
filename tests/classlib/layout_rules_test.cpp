// The layout arithmetic as tables: alignment in a client area (each kind
// alone, mixed orders, margins, hidden controls, constraints), anchors on
// each axis, and the bounds of a size.
#include <gtest/gtest.h>

#include <vector>

#include "layout_rules.h"

namespace vcl = ampliform::vcl;
namespace layout = ampliform::vcl::layout;

namespace {

layout::AlignItem Item(vcl::TAlign align, layout::Rect bounds, layout::Edges margins = {},
                       bool visible = true, layout::SizeBounds constraints = {}) {
  layout::AlignItem item;
  item.align = align;
  item.bounds = bounds;
  item.margins = margins;
  item.visible = visible;
  item.constraints = constraints;
  return item;
}

std::string Show(const layout::Rect& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.width) + ", " + std::to_string(r.height) + "}";
}

struct AlignCase {
  const char* what;
  layout::Size client;
  std::vector<layout::AlignItem> items;
  std::vector<layout::Rect> expected;
};

class AlignTable : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTable, EachControlTakesItsSideOfWhatIsLeft) {
  const AlignCase& c = GetParam();
  const std::vector<layout::Rect> got = layout::AlignBounds(c.client, c.items);
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i], c.expected[i])
        << "item " << i << ": " << Show(got[i]) << " instead of " << Show(c.expected[i]);
  }
}

const layout::Size kClient{400, 300};
constexpr layout::Edges kMargins{3, 4, 5, 6};

INSTANTIATE_TEST_SUITE_P(
    Layout, AlignTable,
    ::testing::Values(
        // Each alone: it keeps its own height or width, takes the rest.
        AlignCase{"top", kClient, {Item(vcl::alTop, {7, 50, 10, 40})}, {{0, 0, 400, 40}}},
        AlignCase{"bottom", kClient, {Item(vcl::alBottom, {7, 50, 10, 40})}, {{0, 260, 400, 40}}},
        AlignCase{"left", kClient, {Item(vcl::alLeft, {7, 50, 60, 40})}, {{0, 0, 60, 300}}},
        AlignCase{"right", kClient, {Item(vcl::alRight, {7, 50, 60, 40})}, {{340, 0, 60, 300}}},
        AlignCase{"client", kClient, {Item(vcl::alClient, {7, 50, 60, 40})}, {{0, 0, 400, 300}}},
        // alNone and alCustom keep their bounds and take no place.
        AlignCase{"none and custom",
                  kClient,
                  {Item(vcl::alNone, {7, 8, 9, 10}), Item(vcl::alCustom, {1, 2, 3, 4}),
                   Item(vcl::alClient, {0, 0, 1, 1})},
                  {{7, 8, 9, 10}, {1, 2, 3, 4}, {0, 0, 400, 300}}},
        // Tops by their top edge, whatever the list order; bottoms by their
        // bottom edge, the lowest against the form's edge.
        AlignCase{"tops by top edge",
                  kClient,
                  {Item(vcl::alTop, {0, 100, 0, 20}), Item(vcl::alTop, {0, 10, 0, 30})},
                  {{0, 30, 400, 20}, {0, 0, 400, 30}}},
        AlignCase{"bottoms by bottom edge",
                  kClient,
                  {Item(vcl::alBottom, {0, 200, 0, 20}), Item(vcl::alBottom, {0, 250, 0, 30})},
                  {{0, 250, 400, 20}, {0, 270, 400, 30}}},
        AlignCase{"lefts by left edge, rights by right edge",
                  kClient,
                  {Item(vcl::alLeft, {50, 0, 10, 0}), Item(vcl::alLeft, {0, 0, 20, 0}),
                   Item(vcl::alRight, {300, 0, 30, 0}), Item(vcl::alRight, {360, 0, 40, 0})},
                  {{20, 0, 10, 300}, {0, 0, 20, 300}, {330, 0, 30, 300}, {360, 0, 40, 300}}},
        // Equal edges keep the list's order.
        AlignCase{"equal tops in list order",
                  kClient,
                  {Item(vcl::alTop, {0, 0, 0, 10}), Item(vcl::alTop, {0, 0, 0, 20})},
                  {{0, 0, 400, 10}, {0, 10, 400, 20}}},
        // Tops and bottoms first across the width, then lefts and rights in
        // what is left, then the client in the middle; list order does not
        // matter between kinds.
        AlignCase{"all kinds",
                  kClient,
                  {Item(vcl::alClient, {0, 0, 5, 5}), Item(vcl::alRight, {0, 0, 50, 5}),
                   Item(vcl::alLeft, {0, 0, 40, 5}), Item(vcl::alBottom, {0, 0, 5, 30}),
                   Item(vcl::alTop, {0, 0, 5, 20})},
                  {{40, 20, 310, 250},
                   {350, 20, 50, 250},
                   {0, 20, 40, 250},
                   {0, 270, 400, 30},
                   {0, 0, 400, 20}}},
        // Margins: kept around each control, and what it takes off the area
        // includes them.
        AlignCase{"margins",
                  kClient,
                  {Item(vcl::alTop, {0, 0, 0, 20}, kMargins),
                   Item(vcl::alBottom, {0, 0, 0, 30}, kMargins),
                   Item(vcl::alClient, {0, 0, 0, 0}, kMargins)},
                  {{3, 4, 392, 20}, {3, 264, 392, 30}, {3, 34, 392, 220}}},
        AlignCase{"margins left and right",
                  kClient,
                  {Item(vcl::alLeft, {0, 0, 40, 0}, kMargins),
                   Item(vcl::alRight, {0, 0, 50, 0}, kMargins), Item(vcl::alClient, {0, 0, 0, 0})},
                  {{3, 4, 40, 290}, {345, 4, 50, 290}, {48, 0, 294, 300}}},
        // A hidden control keeps its bounds and leaves its place to the next.
        AlignCase{"hidden",
                  kClient,
                  {Item(vcl::alTop, {5, 6, 7, 50}, {}, false), Item(vcl::alTop, {0, 60, 0, 20}),
                   Item(vcl::alClient, {0, 0, 0, 0}, {}, false)},
                  {{5, 6, 7, 50}, {0, 0, 400, 20}, {0, 0, 0, 0}}},
        // Constraints bound the size, and what is taken off is what it keeps.
        AlignCase{"constraints",
                  kClient,
                  {Item(vcl::alTop, {0, 0, 0, 20}, {}, true, {0, 0, 300, 0}),
                   Item(vcl::alRight, {0, 0, 10, 0}, {}, true, {30, 0, 0, 100}),
                   Item(vcl::alClient, {0, 0, 0, 0}, {}, true, {0, 500, 0, 0})},
                  {{0, 0, 300, 20}, {370, 20, 30, 100}, {0, 20, 370, 500}}},
        // Nothing left: sizes stop at 0.
        AlignCase{"more than fits",
                  {100, 50},
                  {Item(vcl::alTop, {0, 0, 0, 40}), Item(vcl::alTop, {0, 50, 0, 40}),
                   Item(vcl::alClient, {0, 0, 0, 0}, kMargins)},
                  {{0, 0, 100, 40}, {0, 40, 100, 40}, {3, 84, 92, 0}}},
        // An unknown client size aligns nothing.
        AlignCase{"unknown client", {-1, -1}, {Item(vcl::alClient, {1, 2, 3, 4})}, {{1, 2, 3, 4}}}),
    [](const ::testing::TestParamInfo<AlignCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        if (ch == ' ' || ch == ',') ch = '_';
      }
      return name;
    });

TEST(AlignOrder, HiddenAndUnalignedItemsTakeNoTurn) {
  const std::vector<layout::AlignItem> items = {
      Item(vcl::alClient, {}), Item(vcl::alNone, {}), Item(vcl::alBottom, {0, 10, 0, 10}),
      Item(vcl::alTop, {}, {}, false), Item(vcl::alTop, {0, 5, 0, 0})};
  EXPECT_EQ(layout::AlignOrder(items), (std::vector<std::size_t>{4, 2, 0}));
}

struct AnchorCase {
  const char* what;
  vcl::TAnchors anchors;
  layout::Rect expected;
};

constexpr vcl::TAnchors L = vcl::AnchorBit(vcl::akLeft);
constexpr vcl::TAnchors T = vcl::AnchorBit(vcl::akTop);
constexpr vcl::TAnchors R = vcl::AnchorBit(vcl::akRight);
constexpr vcl::TAnchors B = vcl::AnchorBit(vcl::akBottom);

// A control at {100, 50, 80, 20} in a 400 x 300 client area that becomes
// 600 x 450.
TEST(AnchoredBounds, EachAxisKeepsWhatItsAnchorsSay) {
  const layout::AnchorOrigin origin{{100, 50, 80, 20}, {400, 300}};
  for (const AnchorCase& c : {
           AnchorCase{"left top", L | T, {100, 50, 80, 20}},
           AnchorCase{"right", T | R, {300, 50, 80, 20}},
           AnchorCase{"bottom", L | B, {100, 200, 80, 20}},
           AnchorCase{"right bottom", R | B, {300, 200, 80, 20}},
           AnchorCase{"left right", L | T | R, {100, 50, 280, 20}},
           AnchorCase{"all four", L | T | R | B, {100, 50, 280, 170}},
           // The centre (140, 60) keeps its place in proportion: (210, 90).
           AnchorCase{"none", 0, {170, 80, 80, 20}},
           AnchorCase{"top only", T, {170, 50, 80, 20}},
       }) {
    SCOPED_TRACE(c.what);
    const layout::Rect r = layout::AnchoredBounds(origin, {600, 450}, c.anchors);
    EXPECT_EQ(r, c.expected) << Show(r);
  }
}

TEST(AnchoredBounds, ShrinkingStopsSizesAtZeroAndUnknownSizesMoveNothing) {
  const layout::AnchorOrigin origin{{10, 10, 80, 20}, {400, 300}};
  EXPECT_EQ(layout::AnchoredBounds(origin, {300, 250}, L | T | R | B),
            (layout::Rect{10, 10, 0, 0}));
  EXPECT_EQ(layout::AnchoredBounds(origin, {300, 250}, R | B), (layout::Rect{-90, -40, 80, 20}));
  EXPECT_EQ(layout::AnchoredBounds({{10, 10, 80, 20}, {}}, {300, 250}, R | B),
            (layout::Rect{10, 10, 80, 20}));
  EXPECT_EQ(layout::AnchoredBounds(origin, {}, R | B), (layout::Rect{10, 10, 80, 20}));
  // Back to the size it was placed at, it is where it was placed.
  for (const vcl::TAnchors a : {0U, R | B, L | T | R | B, T}) {
    EXPECT_EQ(layout::AnchoredBounds(origin, {400, 300}, a), origin.bounds) << a;
  }
}

TEST(Constrain, BoundsOfZeroAreNoneAndTheMinimumWins) {
  struct Case {
    int value, min, max, expected;
  };
  for (const Case& c : {Case{50, 0, 0, 50}, Case{50, 60, 0, 60}, Case{50, 0, 40, 40},
                        Case{50, 60, 40, 60}, Case{-5, 0, 0, 0}, Case{50, 10, 100, 50}}) {
    EXPECT_EQ(layout::Constrain(c.value, c.min, c.max), c.expected)
        << c.value << " in [" << c.min << ", " << c.max << "]";
  }
  EXPECT_EQ(layout::Constrained({1, 2, 500, 5}, {0, 10, 300, 0}), (layout::Rect{1, 2, 300, 10}));
}

}  // namespace
