// Helpers shared by the geometry tests: comparable views of the Win32
// structures, and the usual 1920 x 1080 desktop as the shell reports it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include <ampliform/geometry/taskbar.h>
#include <ampliform/os/win32_types.h>

namespace ampliform::geometry_test {

// gtest compares and prints tuples; the Win32 structures have no operator==.
inline std::tuple<long long, long long, long long, long long> Edges(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}
inline std::pair<long long, long long> Coords(const POINT& p) {
  return {p.x, p.y};
}
inline std::pair<long long, long long> Extent(const SIZE& s) {
  return {s.cx, s.cy};
}

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;
constexpr RECT kBottomBar{0, 1040, 1920, 1080};
constexpr RECT kTopBar{0, 0, 1920, 40};
constexpr RECT kLeftBar{0, 0, 60, 1080};

// The taskbar measurement for what the shell reports on a 1920 x 1080 screen.
inline TaskbarInfo Reported(UINT uEdge, RECT rc, bool validTaskbar, UINT state = 0) {
  APPBARDATA bar;
  std::memset(&bar, 0, sizeof bar);
  bar.cbSize = sizeof(APPBARDATA);
  bar.uEdge = uEdge;
  bar.rc = rc;
  return ComputeTaskbarInfo(kScreenW, kScreenH, state, bar, validTaskbar);
}

// Parameterised cases carry a `name` usable as a test name.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

}  // namespace ampliform::geometry_test
