// Screen positions of nested child windows: each sums its parents' origins,
// in 64 bits held to the 32-bit range, and follows every change of an
// ancestor's position, size state or style.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

class NestedOriginTest : public SimWindowTest {
 protected:
  // A chain of depth children of side by side, each at (dx, dy) in its
  // parent, the first in a top-level window at (100, 100, 900, 700) (client
  // origin 108, 131).
  std::vector<HWND> MakeChain(int depth, int dx, int dy, int side = 10) {
    std::vector<HWND> chain{MakeTopLevel()};
    for (int i = 0; i < depth; ++i) {
      chain.push_back(MakeChild(chain.back(), RECT{dx, dy, dx + side, dy + side}));
    }
    return chain;
  }

  static POINT ClientOriginOf(HWND hwnd) {
    POINT origin{0, 0};
    os::MapWindowPoints(hwnd, nullptr, &origin, 1);
    return origin;
  }
};

TEST_F(NestedOriginTest, EachChildSumsItsParentsOrigins) {
  const std::vector<HWND> chain = MakeChain(50, 3, 2);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const RECT r = RectOf(chain[i]);
    EXPECT_EQ(r.left, 108 + 3 * static_cast<LONG>(i)) << "depth " << i;
    EXPECT_EQ(r.top, 131 + 2 * static_cast<LONG>(i)) << "depth " << i;
    EXPECT_EQ(r.right - r.left, 10);
  }
  // Between a child and an ancestor the offset is what lies between them.
  POINT p{0, 0};
  os::MapWindowPoints(chain[40], chain[10], &p, 1);
  EXPECT_EQ(p.x, 30 * 3);
  EXPECT_EQ(p.y, 30 * 2);
}

// What was computed for the chain must not outlive a change above it.
TEST_F(NestedOriginTest, DescendantsFollowEveryChangeOfAnAncestor) {
  const std::vector<HWND> chain = MakeChain(20, 5, 5);
  const HWND deepest = chain.back();
  const POINT before = ClientOriginOf(deepest);

  os::SetWindowPos(chain[5], nullptr, 105, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // 100 right
  POINT now = ClientOriginOf(deepest);
  EXPECT_EQ(now.x, before.x + 100);
  EXPECT_EQ(now.y, before.y);

  os::MoveWindow(chain[0], 0, 0, 800, 600, TRUE);  // the top-level window, 100 up and left
  now = ClientOriginOf(deepest);
  EXPECT_EQ(now.x, before.x);
  EXPECT_EQ(now.y, before.y - 100);

  // A border on a middle window moves its client area, and all below it.
  const LONG_PTR style = os::GetWindowLongPtrW(chain[10], GWL_STYLE);
  os::SetWindowLongPtrW(chain[10], GWL_STYLE, style | WS_BORDER);
  const POINT bordered = ClientOriginOf(deepest);
  EXPECT_GT(bordered.x, now.x);
  EXPECT_GT(bordered.y, now.y);
  os::SetWindowLongPtrW(chain[10], GWL_STYLE, style);
  now = ClientOriginOf(deepest);
  EXPECT_EQ(now.x, before.x);

  // Maximised, the top-level window lies elsewhere; restored, back again.
  os::ShowWindow(chain[0], SW_MAXIMIZE);
  RECT top{};
  os::GetWindowRect(chain[0], &top);
  POINT topClient = ClientOriginOf(chain[0]);
  EXPECT_EQ(ClientOriginOf(chain[1]).x, topClient.x + 5);
  os::ShowWindow(chain[0], SW_RESTORE);
  topClient = ClientOriginOf(chain[0]);
  EXPECT_EQ(ClientOriginOf(chain[1]).x, topClient.x + 5);
  EXPECT_EQ(ClientOriginOf(deepest).x, before.x);
}

// 300 children each at INT_MAX in its parent: the sums saturate instead of
// overflowing (the sanitizer build would stop on the overflow).
TEST_F(NestedOriginTest, HugeOffsetsSaturate) {
  const std::vector<HWND> chain = MakeChain(300, INT_MAX, INT_MAX, 0);
  const RECT r = RectOf(chain.back());
  EXPECT_EQ(r.left, INT_MAX);
  EXPECT_EQ(r.bottom, INT_MAX);
  const POINT origin = ClientOriginOf(chain.back());
  EXPECT_EQ(origin.x, INT_MAX);
  // Back from the screen to the deepest client area: held to the range too.
  POINT p{0, 0};
  os::MapWindowPoints(nullptr, chain.back(), &p, 1);
  EXPECT_EQ(p.x, INT_MIN);

  // INT_MIN itself is CW_USEDEFAULT to CreateWindowExW.
  const std::vector<HWND> negative = MakeChain(300, INT_MIN + 1, INT_MIN + 1, 0);
  EXPECT_EQ(RectOf(negative.back()).top, INT_MIN);
}

// A top-level window moved to the edge of the coordinate range: its client
// origin lies past it, and the move and its WM_MOVE stay defined.
TEST_F(NestedOriginTest, AWindowAtTheEdgeOfTheRangeMovesAndShows) {
  const HWND top = MakeTopLevel();
  EXPECT_NE(os::SetWindowPos(top, nullptr, INT_MAX, INT_MAX, 10, 10, SWP_NOZORDER), FALSE);
  os::ShowWindow(top, SW_SHOWNORMAL);
  EXPECT_EQ(RectOf(top).left, INT_MAX);
  EXPECT_NE(os::SetWindowPos(top, nullptr, 0, 0, 10, 10, SWP_NOZORDER), FALSE);
  EXPECT_EQ(RectOf(top).left, 0);
}

}  // namespace
}  // namespace ampliform::os::simtest
