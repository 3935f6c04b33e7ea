// Monitors on the simulated desktop: which monitor holds a rectangle, a
// point and a window, what GetMonitorInfoW, EnumDisplayMonitors,
// GetDpiForMonitor and GetSystemMetrics report of them, what AddMonitor
// refuses, and WM_DPICHANGED when a move puts a window on a monitor of
// another resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

// The layout of most tests, around the 1920 x 1080 primary at 96 dpi with
// its 40-pixel bottom taskbar:
//   1  right of the primary, 1600 x 900 at 144 dpi, a 40-pixel bar at its
//      bottom (work area 1920, 0 .. 3520, 860);
//   2  below the primary, 1280 x 1024 at 96 dpi, all of it work area;
//   3  left of and above the primary, 1280 x 1024 at 120 dpi.
constexpr RECT kPrimaryRect{0, 0, 1920, 1080};
constexpr RECT kPrimaryWork{0, 0, 1920, 1040};
constexpr RECT kRightRect{1920, 0, 3520, 900};
constexpr RECT kRightWork{1920, 0, 3520, 860};
constexpr RECT kBelowRect{0, 1080, 1280, 2104};
constexpr RECT kLeftRect{-1280, -200, 0, 824};
constexpr int kRight = 1;
constexpr int kBelow = 2;
constexpr int kLeft = 3;

HMONITOR Monitor(int index) {
  return reinterpret_cast<HMONITOR>(sim::kMonitorHandleBase + static_cast<std::uintptr_t>(index));
}

// The index of a monitor handle, -1 for NULL, for readable failures.
int IndexOf(HMONITOR monitor) {
  if (monitor == nullptr) return -1;
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(monitor) - sim::kMonitorHandleBase);
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
         ", " + std::to_string(r.bottom);
}

// One monitor as EnumDisplayMonitors hands it to the procedure.
struct Found {
  HMONITOR monitor;
  HDC dc;
  RECT rect;
};

struct Enumeration {
  std::vector<Found> found;
  // The procedure returns FALSE after this many monitors.
  std::size_t stopAfter = static_cast<std::size_t>(-1);
};

BOOL CALLBACK Collect(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM data) {
  auto& enumeration = *reinterpret_cast<Enumeration*>(data);
  enumeration.found.push_back({monitor, dc, rect != nullptr ? *rect : RECT{-1, -1, -1, -1}});
  return enumeration.found.size() < enumeration.stopAfter ? TRUE : FALSE;
}

class MonitorTest : public SimWindowTest {
 protected:
  void SetUp() override {
    SimWindowTest::SetUp();
    ASSERT_EQ(desktop.AddMonitor(kRightRect, 144, 144, kRightWork), kRight);
    ASSERT_EQ(desktop.AddMonitor(kBelowRect, 96, 96), kBelow);
    ASSERT_EQ(desktop.AddMonitor(kLeftRect, 120, 120), kLeft);
  }

  // A shown, captioned 800 x 600 window with its top-left corner at `at`.
  HWND MakeForm(POINT at) {
    return MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {at.x, at.y, at.x + 800, at.y + 600});
  }

  // How many WM_DPICHANGED the log holds for hwnd.
  int DpiChangesTo(HWND hwnd) const {
    int count = 0;
    for (const sim::Message& m : desktop.MessagesTo(hwnd)) count += m.msg == WM_DPICHANGED;
    return count;
  }
};

// --- Which monitor ------------------------------------------------------------

TEST_F(MonitorTest, ARectangleIsOnTheMonitorThatHoldsItsLargestPart) {
  const struct {
    const char* name;
    RECT rect;
    int null, primary, nearest;  // the answer under each MONITOR_DEFAULTTO* flag
  } cases[] = {
      {"inside the primary", {100, 100, 900, 700}, 0, 0, 0},
      {"inside the right monitor", {2000, 100, 2800, 700}, kRight, kRight, kRight},
      {"inside the left monitor, negative", {-1200, -150, -400, 450}, kLeft, kLeft, kLeft},
      // 420 x 600 on the primary, 580 x 600 on the right monitor.
      {"straddling, more on the right", {1500, 100, 2500, 700}, kRight, kRight, kRight},
      // 120 x 600 on the primary, 80 x 600 on the right.
      {"straddling, more on the primary", {1800, 100, 2000, 700}, 0, 0, 0},
      // 500 x 200 on the left monitor, 100 x 200 on the primary.
      {"straddling, more on the left", {-500, 100, 100, 300}, kLeft, kLeft, kLeft},
      // 100 x 400 on each: the first monitor wins.
      {"a tie of the primary and the right", {1820, 100, 2020, 500}, 0, 0, 0},
      // 200 x 100 on the primary and 200 x 100 on the one below it.
      {"a tie of the primary and the one below", {100, 980, 300, 1180}, 0, 0, 0},
      // Under the right monitor, right of the one below: nowhere. The
      // primary's corner 1920, 1080 is nearer than the right monitor's bottom.
      {"nowhere, by the primary's corner", {1930, 1090, 2030, 1190}, -1, 0, 0},
      // Far right and down: the right monitor is nearer (1480 by 4100) than
      // the primary (3080 by 3920) or the one below (3720 by 2896).
      {"nowhere, far right", {5000, 5000, 5100, 5100}, -1, 0, kRight},
      {"nowhere, far left", {-3000, 0, -2900, 100}, -1, 0, kLeft},
      {"nowhere, far below", {100, 3000, 200, 3100}, -1, 0, kBelow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IndexOf(os::MonitorFromRect(&c.rect, MONITOR_DEFAULTTONULL)), c.null);
    EXPECT_EQ(IndexOf(os::MonitorFromRect(&c.rect, MONITOR_DEFAULTTOPRIMARY)), c.primary);
    EXPECT_EQ(IndexOf(os::MonitorFromRect(&c.rect, MONITOR_DEFAULTTONEAREST)), c.nearest);
  }
  os::SetLastError(0);
  EXPECT_EQ(os::MonitorFromRect(nullptr, MONITOR_DEFAULTTONEAREST), nullptr);
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
}

// A monitor holds its left and top edges, not its right and bottom ones:
// those pixels belong to the next monitor, or to none.
TEST_F(MonitorTest, APointIsOnTheMonitorThatHoldsIt) {
  const struct {
    const char* name;
    POINT point;
    int null, primary, nearest;
  } cases[] = {
      {"the primary's origin", {0, 0}, 0, 0, 0},
      {"inside the primary", {960, 540}, 0, 0, 0},
      {"the primary's last column", {1919, 10}, 0, 0, 0},
      {"the primary's right edge is the right monitor's", {1920, 10}, kRight, kRight, kRight},
      {"the primary's last row", {10, 1079}, 0, 0, 0},
      {"the primary's bottom edge is the one below's", {10, 1080}, kBelow, kBelow, kBelow},
      {"left of the origin is the left monitor", {-1, 0}, kLeft, kLeft, kLeft},
      {"the left monitor's top-left corner", {-1280, -200}, kLeft, kLeft, kLeft},
      {"above the left monitor", {-1280, -201}, -1, 0, kLeft},
      {"the right monitor's bottom-right pixel", {3519, 899}, kRight, kRight, kRight},
      {"the right monitor's right edge", {3520, 10}, -1, 0, kRight},
      {"below the right monitor, touching the primary", {1920, 950}, -1, 0, 0},
      {"far away", {9000, -9000}, -1, 0, kRight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IndexOf(os::MonitorFromPoint(c.point, MONITOR_DEFAULTTONULL)), c.null);
    EXPECT_EQ(IndexOf(os::MonitorFromPoint(c.point, MONITOR_DEFAULTTOPRIMARY)), c.primary);
    EXPECT_EQ(IndexOf(os::MonitorFromPoint(c.point, MONITOR_DEFAULTTONEAREST)), c.nearest);
  }
}

TEST_F(MonitorTest, AWindowIsOnTheMonitorOfItsTopLevelWindow) {
  // Mostly on the right monitor (580 of its 1000 pixels across).
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {1500, 100, 2500, 700});
  // Both children lie on the primary's part of the form.
  const HWND child = MakeChild(form, {0, 0, 100, 100});
  const HWND grandchild = MakeChild(child, {10, 10, 50, 50});
  const HWND onPrimary = MakeForm({100, 100});
  const HWND onLeft = MakeForm({-1100, -100});
  for (const auto& [hwnd, index] :
       {std::pair{form, kRight}, std::pair{child, kRight}, std::pair{grandchild, kRight},
        std::pair{onPrimary, 0}, std::pair{onLeft, kLeft}}) {
    SCOPED_TRACE(index);
    for (DWORD flags :
         {MONITOR_DEFAULTTONULL, MONITOR_DEFAULTTOPRIMARY, MONITOR_DEFAULTTONEAREST}) {
      EXPECT_EQ(IndexOf(os::MonitorFromWindow(hwnd, flags)), index) << "flags " << flags;
    }
    EXPECT_EQ(desktop.MonitorIndexOf(hwnd), index);
  }
  // The window's resolution is its monitor's; the system's stays the primary's.
  EXPECT_EQ(os::GetDpiForWindow(form), 144u);
  EXPECT_EQ(os::GetDpiForWindow(grandchild), 144u);
  EXPECT_EQ(os::GetDpiForWindow(onPrimary), 96u);
  EXPECT_EQ(os::GetDpiForWindow(onLeft), 120u);
  EXPECT_EQ(os::GetDpiForSystem(), 96u);
}

// Parked at -32000, -32000, a minimised window is still on the monitor it
// will be restored to.
TEST_F(MonitorTest, AMinimisedWindowIsWhereItWouldBeRestored) {
  for (const auto& [at, index] :
       {std::pair{POINT{2000, 100}, kRight}, std::pair{POINT{100, 100}, 0},
        std::pair{POINT{-1100, -100}, kLeft}, std::pair{POINT{100, 1200}, kBelow}}) {
    SCOPED_TRACE(index);
    const HWND form = MakeForm(at);
    os::ShowWindow(form, SW_MINIMIZE);
    ASSERT_TRUE(os::IsIconic(form));
    ASSERT_EQ(RectOf(form).left, sim::kIconicLeft);
    EXPECT_EQ(IndexOf(os::MonitorFromWindow(form, MONITOR_DEFAULTTONULL)), index);
    EXPECT_EQ(desktop.MonitorIndexOf(form), index);
  }
}

TEST_F(MonitorTest, AWindowOffEveryMonitorGoesByTheFlag) {
  const HWND distant = MakeTopLevel(WS_POPUP, {5000, 5000, 5100, 5100});
  EXPECT_EQ(os::MonitorFromWindow(distant, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(IndexOf(os::MonitorFromWindow(distant, MONITOR_DEFAULTTOPRIMARY)), 0);
  EXPECT_EQ(IndexOf(os::MonitorFromWindow(distant, MONITOR_DEFAULTTONEAREST)), kRight);
  EXPECT_EQ(desktop.MonitorIndexOf(distant), kRight) << "the nearest one";
  EXPECT_EQ(os::GetDpiForWindow(distant), 144u);
}

// An unknown handle holds no monitor; the flags that ask for a default
// still get the primary.
TEST_F(MonitorTest, AnUnknownWindowHasNoMonitor) {
  const HWND gone = MakeForm({2000, 100});
  os::DestroyWindow(gone);
  for (HWND bad : {static_cast<HWND>(nullptr), gone, reinterpret_cast<HWND>(std::uintptr_t{3})}) {
    os::SetLastError(0);
    EXPECT_EQ(os::MonitorFromWindow(bad, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
    EXPECT_EQ(IndexOf(os::MonitorFromWindow(bad, MONITOR_DEFAULTTOPRIMARY)), 0);
    EXPECT_EQ(IndexOf(os::MonitorFromWindow(bad, MONITOR_DEFAULTTONEAREST)), 0);
    EXPECT_EQ(desktop.MonitorIndexOf(bad), -1);
  }
}

// With the primary alone every window is on it, wherever it is.
TEST_F(MonitorTest, ThePrimaryAloneHoldsEveryWindow) {
  desktop.ClearMonitors();
  EXPECT_EQ(desktop.MonitorCount(), 1);
  const HWND distant = MakeTopLevel(WS_POPUP, {5000, 5000, 5100, 5100});
  EXPECT_EQ(desktop.MonitorIndexOf(distant), 0);
  EXPECT_EQ(IndexOf(os::MonitorFromWindow(distant, MONITOR_DEFAULTTONEAREST)), 0);
  EXPECT_EQ(os::MonitorFromWindow(distant, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(os::GetDpiForWindow(distant), 96u);
}

// A window maximises into the work area of its monitor: the MINMAXINFO is
// relative to that monitor's top-left corner, with the 8-pixel sizing frame
// hanging off the work area, and the track size is the monitor's size plus
// the frame on both sides and 12.
TEST_F(MonitorTest, AWindowMaximisesIntoItsMonitorsWorkArea) {
  // A monitor whose work area starts 100, 50 in from its corner.
  desktop.AddMonitor(RECT{4000, 0, 5000, 800}, 96, 96, RECT{4100, 50, 5000, 800});
  const struct {
    const char* name;
    POINT start;
    POINT maxSize, maxPosition, maxTrack;
    RECT maximised;
  } cases[] = {
      {"the primary", {100, 100}, {1936, 1056}, {-8, -8}, {1948, 1108}, {-8, -8, 1928, 1048}},
      {"the right monitor", {2000, 100}, {1616, 876}, {-8, -8}, {1628, 928}, {1912, -8, 3528, 868}},
      {"the one below", {100, 1200}, {1296, 1040}, {-8, -8}, {1308, 1052}, {-8, 1072, 1288, 2112}},
      {"the left monitor",
       {-1100, -100},
       {1296, 1040},
       {-8, -8},
       {1308, 1052},
       {-1288, -208, 8, 832}},
      {"a work area in from the corner",
       {4100, 100},
       {916, 766},
       {92, 42},
       {1028, 828},
       {4092, 42, 5008, 808}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND form = MakeForm(c.start);
    const int monitor = desktop.MonitorIndexOf(form);
    std::optional<MINMAXINFO> seen;
    {
      TestSubclass spy(form,
                       [&seen](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                         if (msg == WM_GETMINMAXINFO && !seen)
                           seen = *reinterpret_cast<const MINMAXINFO*>(lParam);
                         return std::nullopt;
                       });
      os::ShowWindow(form, SW_MAXIMIZE);
    }
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->ptMaxSize.x, c.maxSize.x);
    EXPECT_EQ(seen->ptMaxSize.y, c.maxSize.y);
    EXPECT_EQ(seen->ptMaxPosition.x, c.maxPosition.x);
    EXPECT_EQ(seen->ptMaxPosition.y, c.maxPosition.y);
    EXPECT_EQ(seen->ptMaxTrackSize.x, c.maxTrack.x);
    EXPECT_EQ(seen->ptMaxTrackSize.y, c.maxTrack.y);
    EXPECT_TRUE(SameRect(RectOf(form), c.maximised)) << Describe(RectOf(form));
    EXPECT_EQ(desktop.MonitorIndexOf(form), monitor) << "still on its monitor";
    os::ShowWindow(form, SW_RESTORE);
    EXPECT_TRUE(
        SameRect(RectOf(form), RECT{c.start.x, c.start.y, c.start.x + 800, c.start.y + 600}));
    os::DestroyWindow(form);
  }
}

// --- What the system reports of them ---------------------------------------------

TEST_F(MonitorTest, MonitorInfoGivesRectangleWorkAreaFlagAndDevice) {
  const struct {
    int index;
    RECT rect;
    RECT work;
    const char* device;
  } cases[] = {
      {0, kPrimaryRect, kPrimaryWork, R"(\\.\DISPLAY1)"},
      {kRight, kRightRect, kRightWork, R"(\\.\DISPLAY2)"},
      {kBelow, kBelowRect, kBelowRect, R"(\\.\DISPLAY3)"},
      {kLeft, kLeftRect, kLeftRect, R"(\\.\DISPLAY4)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(os::GetMonitorInfoW(Monitor(c.index), &info));
    EXPECT_TRUE(SameRect(info.rcMonitor, c.rect)) << Describe(info.rcMonitor);
    EXPECT_TRUE(SameRect(info.rcWork, c.work)) << Describe(info.rcWork);
    EXPECT_EQ(info.dwFlags, c.index == 0 ? MONITORINFOF_PRIMARY : 0u);

    MONITORINFOEXW ex{};
    ex.cbSize = sizeof ex;
    std::fill(std::begin(ex.szDevice), std::end(ex.szDevice), WCHAR{'#'});
    ASSERT_TRUE(os::GetMonitorInfoW(Monitor(c.index), &ex));
    EXPECT_EQ(os::WideToUtf8(ex.szDevice), c.device);
    EXPECT_TRUE(SameRect(ex.rcMonitor, c.rect));
    EXPECT_TRUE(SameRect(ex.rcWork, c.work));
    EXPECT_EQ(ex.dwFlags, info.dwFlags);

    // A long record whose cbSize says short is filled as the short one.
    MONITORINFOEXW shortSized{};
    shortSized.cbSize = sizeof(MONITORINFO);
    std::fill(std::begin(shortSized.szDevice), std::end(shortSized.szDevice), WCHAR{'#'});
    ASSERT_TRUE(os::GetMonitorInfoW(Monitor(c.index), &shortSized));
    EXPECT_TRUE(SameRect(shortSized.rcMonitor, c.rect));
    EXPECT_EQ(shortSized.szDevice[0], WCHAR{'#'}) << "no device name in a MONITORINFO";
  }
}

// The primary's rectangle is the screen and its work area follows the taskbar.
TEST_F(MonitorTest, ThePrimaryFollowsTheScreenAndTheTaskbar) {
  const struct {
    const char* name;
    std::function<void(sim::Desktop&)> set;
    RECT rect;
    RECT work;
  } cases[] = {
      {"a left taskbar",
       [](sim::Desktop& d) { d.SetTaskbar(ABE_LEFT, 60, false); },
       kPrimaryRect,
       {60, 0, 1920, 1080}},
      {"a top taskbar",
       [](sim::Desktop& d) { d.SetTaskbar(ABE_TOP, 30, false); },
       kPrimaryRect,
       {0, 30, 1920, 1080}},
      {"no taskbar", [](sim::Desktop& d) { d.SetTaskbarPresent(false); }, kPrimaryRect,
       kPrimaryRect},
      {"a larger screen",
       [](sim::Desktop& d) {
         d.SetScreenSize(2560, 1440);
         d.SetTaskbar(ABE_BOTTOM, 48, false);
       },
       {0, 0, 2560, 1440},
       {0, 0, 2560, 1392}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Desktop fresh;
    os::ScopedBackend use(fresh);
    c.set(fresh);
    fresh.AddMonitor(RECT{-800, 0, 0, 600}, 96, 96);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(os::GetMonitorInfoW(Monitor(0), &info));
    EXPECT_TRUE(SameRect(info.rcMonitor, c.rect)) << Describe(info.rcMonitor);
    EXPECT_TRUE(SameRect(info.rcWork, c.work)) << Describe(info.rcWork);
    EXPECT_TRUE(SameRect(info.rcWork, fresh.WorkArea()));
    ASSERT_TRUE(os::GetMonitorInfoW(Monitor(1), &info));
    EXPECT_TRUE(SameRect(info.rcWork, RECT{-800, 0, 0, 600})) << "another monitor has no taskbar";
  }
}

TEST_F(MonitorTest, MonitorInfoRefusesABadSizeOrHandle) {
  const HMONITOR lastBeforeClear = Monitor(kLeft);
  const struct {
    const char* name;
    HMONITOR monitor;
    DWORD cbSize;
  } cases[] = {
      {"cbSize 0", Monitor(0), 0},
      {"cbSize one short", Monitor(0), sizeof(MONITORINFO) - 1},
      {"cbSize between the two", Monitor(kRight), sizeof(MONITORINFO) + 2},
      {"cbSize one long", Monitor(kRight), sizeof(MONITORINFOEXW) + 1},
      {"a null handle", nullptr, sizeof(MONITORINFO)},
      {"below the first handle", reinterpret_cast<HMONITOR>(sim::kMonitorHandleBase - 1),
       sizeof(MONITORINFO)},
      {"past the last monitor", Monitor(kLeft + 1), sizeof(MONITORINFO)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MONITORINFOEXW info{};
    info.cbSize = c.cbSize;
    info.rcMonitor = RECT{-7, -7, -7, -7};
    info.dwFlags = 0x5A;
    os::SetLastError(0);
    EXPECT_FALSE(os::GetMonitorInfoW(c.monitor, &info));
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
    EXPECT_TRUE(SameRect(info.rcMonitor, RECT{-7, -7, -7, -7})) << "nothing written";
    EXPECT_EQ(info.dwFlags, 0x5Au);
  }
  EXPECT_FALSE(os::GetMonitorInfoW(Monitor(0), nullptr));

  // A monitor removed is a stale handle; the primary stays.
  desktop.ClearMonitors();
  MONITORINFO info{};
  info.cbSize = sizeof info;
  EXPECT_FALSE(os::GetMonitorInfoW(lastBeforeClear, &info));
  EXPECT_FALSE(os::GetMonitorInfoW(Monitor(kRight), &info));
  EXPECT_TRUE(os::GetMonitorInfoW(Monitor(0), &info));
}

TEST_F(MonitorTest, EnumerationGoesInOrderClippedToItsRectangle) {
  const struct {
    const char* name;
    std::optional<RECT> clip;
    std::size_t stopAfter;
    std::vector<std::pair<int, RECT>> expected;
  } cases[] = {
      {"no clip: every monitor, whole",
       std::nullopt,
       static_cast<std::size_t>(-1),
       {{0, kPrimaryRect}, {kRight, kRightRect}, {kBelow, kBelowRect}, {kLeft, kLeftRect}}},
      {"a clip across three monitors",
       RECT{1000, 500, 2500, 1500},
       static_cast<std::size_t>(-1),
       {{0, {1000, 500, 1920, 1080}},
        {kRight, {1920, 500, 2500, 900}},
        {kBelow, {1000, 1080, 1280, 1500}}}},
      {"a clip on the left monitor alone",
       RECT{-1000, -300, -500, 0},
       static_cast<std::size_t>(-1),
       {{kLeft, {-1000, -200, -500, 0}}}},
      {"a clip that only touches the right monitor's edge",
       RECT{3520, 0, 4000, 100},
       static_cast<std::size_t>(-1),
       {}},
      {"an empty clip", RECT{100, 100, 100, 100}, static_cast<std::size_t>(-1), {}},
      {"the procedure stops after two", std::nullopt, 2, {{0, kPrimaryRect}, {kRight, kRightRect}}},
      {"the procedure stops after the first clipped one",
       RECT{1000, 500, 2500, 1500},
       1,
       {{0, {1000, 500, 1920, 1080}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enumeration enumeration;
    enumeration.stopAfter = c.stopAfter;
    const RECT* clip = c.clip ? &*c.clip : nullptr;
    const BOOL done =
        os::EnumDisplayMonitors(nullptr, clip, &Collect, reinterpret_cast<LPARAM>(&enumeration));
    if (c.stopAfter == static_cast<std::size_t>(-1)) {
      EXPECT_TRUE(done);
    }
    ASSERT_EQ(enumeration.found.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(IndexOf(enumeration.found[i].monitor), c.expected[i].first) << i;
      EXPECT_EQ(enumeration.found[i].dc, nullptr);
      EXPECT_TRUE(SameRect(enumeration.found[i].rect, c.expected[i].second))
          << i << ": " << Describe(enumeration.found[i].rect);
    }
  }
  os::SetLastError(0);
  EXPECT_FALSE(os::EnumDisplayMonitors(nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
}

TEST_F(MonitorTest, DpiForMonitorGivesEachMonitorsResolution) {
  desktop.ClearMonitors();
  desktop.AddMonitor(kRightRect, 144, 120);
  desktop.AddMonitor(kLeftRect, 65535, 1);
  desktop.SetDpi(120, 120);
  const struct {
    int index;
    UINT x, y;
  } cases[] = {{0, 120, 120}, {1, 144, 120}, {2, 65535, 1}};
  for (const auto& c : cases) {
    for (MonitorDpiType type : {kEffectiveDpi, kAngularDpi, kRawDpi}) {
      SCOPED_TRACE(std::to_string(c.index) + " type " + std::to_string(type));
      UINT x = 0;
      UINT y = 0;
      EXPECT_EQ(os::GetDpiForMonitor(Monitor(c.index), type, &x, &y), S_OK);
      EXPECT_EQ(x, c.x);
      EXPECT_EQ(y, c.y);
    }
  }
}

TEST_F(MonitorTest, DpiForMonitorRefusesBadArguments) {
  UINT x = 7;
  UINT y = 7;
  const struct {
    const char* name;
    HMONITOR monitor;
    MonitorDpiType type;
    UINT* x;
    UINT* y;
  } cases[] = {
      {"a null handle", nullptr, kEffectiveDpi, &x, &y},
      {"past the last monitor", Monitor(kLeft + 1), kEffectiveDpi, &x, &y},
      {"below the first handle", reinterpret_cast<HMONITOR>(sim::kMonitorHandleBase - 1),
       kEffectiveDpi, &x, &y},
      {"no x", Monitor(kRight), kEffectiveDpi, nullptr, &y},
      {"no y", Monitor(kRight), kEffectiveDpi, &x, nullptr},
      {"a type past the raw one", Monitor(kRight), static_cast<MonitorDpiType>(3), &x, &y},
      {"a negative type", Monitor(kRight), static_cast<MonitorDpiType>(-1), &x, &y},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(os::GetDpiForMonitor(c.monitor, c.type, c.x, c.y), E_INVALIDARG);
    EXPECT_EQ(x, 7u) << "nothing written";
    EXPECT_EQ(y, 7u);
  }
  desktop.ClearMonitors();
  EXPECT_EQ(os::GetDpiForMonitor(Monitor(kRight), kEffectiveDpi, &x, &y), E_INVALIDARG)
      << "a removed monitor";
}

// The virtual screen is the smallest rectangle that holds every monitor:
// here from the left monitor's -1280, -200 to the right one's right edge
// and the one below's bottom.
TEST_F(MonitorTest, SystemMetricsCountTheMonitorsAndSpanTheVirtualScreen) {
  const struct {
    const char* name;
    std::vector<std::pair<RECT, int>> extra;  // rectangle, resolution
    int count, x, y, cx, cy;
  } cases[] = {
      {"the primary alone", {}, 1, 0, 0, 1920, 1080},
      {"one to the right", {{kRightRect, 144}}, 2, 0, 0, 3520, 1080},
      {"one left of and above", {{kLeftRect, 120}}, 2, -1280, -200, 3200, 1280},
      {"one above", {{RECT{200, -768, 1224, 0}, 96}}, 2, 0, -768, 1920, 1848},
      {"all three",
       {{kRightRect, 144}, {kBelowRect, 96}, {kLeftRect, 120}},
       4,
       -1280,
       -200,
       4800,
       2304},
      {"apart from the primary", {{RECT{4000, 2000, 5000, 3000}, 96}}, 2, 0, 0, 5000, 3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.ClearMonitors();
    for (const auto& [rect, dpi] : c.extra) desktop.AddMonitor(rect, dpi, dpi);
    EXPECT_EQ(desktop.MonitorCount(), c.count);
    EXPECT_EQ(os::GetSystemMetrics(SM_CMONITORS), c.count);
    EXPECT_EQ(os::GetSystemMetrics(SM_XVIRTUALSCREEN), c.x);
    EXPECT_EQ(os::GetSystemMetrics(SM_YVIRTUALSCREEN), c.y);
    EXPECT_EQ(os::GetSystemMetrics(SM_CXVIRTUALSCREEN), c.cx);
    EXPECT_EQ(os::GetSystemMetrics(SM_CYVIRTUALSCREEN), c.cy);
    EXPECT_EQ(os::GetSystemMetrics(SM_CXSCREEN), 1920) << "the primary's size stays";
    EXPECT_EQ(os::GetSystemMetrics(SM_CYSCREEN), 1080);
  }
}

TEST_F(MonitorTest, AddMonitorRefusesWhatNoMonitorCouldBe) {
  const struct {
    const char* name;
    RECT rect;
    int dpiX, dpiY;
    std::optional<RECT> work;
  } bad[] = {
      {"no width", {100, 0, 100, 500}, 96, 96, std::nullopt},
      {"a negative width", {200, 0, 100, 500}, 96, 96, std::nullopt},
      {"no height", {0, 300, 500, 300}, 96, 96, std::nullopt},
      {"a negative height", {0, 300, 500, 200}, 96, 96, std::nullopt},
      {"no horizontal resolution", {2000, 0, 3000, 500}, 0, 96, std::nullopt},
      {"no vertical resolution", {2000, 0, 3000, 500}, 96, 0, std::nullopt},
      {"a negative resolution", {2000, 0, 3000, 500}, -96, 96, std::nullopt},
      {"a resolution past 65535", {2000, 0, 3000, 500}, 65536, 96, std::nullopt},
      {"a vertical resolution past 65535", {2000, 0, 3000, 500}, 96, 70000, std::nullopt},
      {"a work area past the right edge", {2000, 0, 3000, 500}, 96, 96, RECT{2000, 0, 3001, 500}},
      {"a work area above the top", {2000, 0, 3000, 500}, 96, 96, RECT{2000, -1, 3000, 500}},
      {"a work area elsewhere", {2000, 0, 3000, 500}, 96, 96, RECT{0, 0, 1000, 500}},
      {"an inverted work area", {2000, 0, 3000, 500}, 96, 96, RECT{2500, 0, 2400, 500}},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    EXPECT_THROW(desktop.AddMonitor(b.rect, b.dpiX, b.dpiY, b.work), std::invalid_argument);
    EXPECT_EQ(desktop.MonitorCount(), 4) << "nothing added";
  }
  // The limits themselves are accepted; the index of each new monitor comes back.
  EXPECT_EQ(desktop.AddMonitor(RECT{4000, 0, 4001, 1}, 1, 65535), 4);
  EXPECT_EQ(desktop.AddMonitor(RECT{5000, 0, 6000, 500}, 96, 96, RECT{5000, 0, 6000, 500}), 5);
  // Overlapping the primary is allowed.
  EXPECT_EQ(desktop.AddMonitor(RECT{100, 100, 600, 600}, 96, 96), 6);
  EXPECT_EQ(os::GetSystemMetrics(SM_CMONITORS), 7);
}

// --- WM_DPICHANGED on a move -----------------------------------------------------

// Every WM_DPICHANGED a window receives, with the rectangle it suggested and
// the window's resolution at that time.
struct DpiChange {
  WPARAM wParam;
  RECT suggested;
  UINT dpiSeen;
};

class MonitorDpiTest : public MonitorTest {
 protected:
  // Records the WM_DPICHANGED of hwnd into changes_; with follow, the
  // handler then moves the window to the suggested rectangle.
  void Watch(HWND hwnd, bool follow = false) {
    watchers_.push_back(std::make_unique<TestSubclass>(
        hwnd,
        [this, follow](HWND h, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
          if (msg != WM_DPICHANGED) return std::nullopt;
          const RECT r = *reinterpret_cast<const RECT*>(lParam);
          changes_.push_back(DpiChange{wParam, r, os::GetDpiForWindow(h)});
          if (!follow) return std::nullopt;
          os::SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
          return 0;
        }));
  }

  std::vector<DpiChange> changes_;
  std::vector<std::unique_ptr<TestSubclass>> watchers_;
};

// The suggested rectangle is the window's rectangle after the move, scaled
// by new / old about its top-left corner, rounded to the nearest pixel.
TEST_F(MonitorDpiTest, AMoveOntoAMonitorOfAnotherResolutionIsAnnouncedOnce) {
  struct Announced {
    WPARAM wParam;
    RECT suggested;
  };
  const Announced to144{MAKEWPARAM(144, 144), {2000, 100, 3200, 1000}};  // 800 x 600 * 1.5
  const Announced back96{MAKEWPARAM(96, 96), {100, 100, 633, 500}};      // 533.3 x 400
  const struct {
    const char* name;
    POINT start;
    std::function<void(sim::Desktop&, HWND)> move;
    std::optional<Announced> announced;
  } cases[] = {
      {"SetWindowPos onto the 144-dpi monitor",
       {100, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, 2000, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       to144},
      {"MoveWindow onto the 144-dpi monitor",
       {100, 100},
       [](sim::Desktop&, HWND h) { os::MoveWindow(h, 2000, 100, 800, 600, TRUE); },
       to144},
      {"deferred onto the 144-dpi monitor",
       {100, 100},
       [](sim::Desktop&, HWND h) {
         HDWP defer = os::BeginDeferWindowPos(1);
         defer = os::DeferWindowPos(defer, h, nullptr, 2000, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         os::EndDeferWindowPos(defer);
       },
       to144},
      {"dragged onto the 144-dpi monitor",
       {100, 100},
       [](sim::Desktop& d, HWND h) {
         ASSERT_TRUE(d.UserMove(h, POINT{2000, 100}));
       },
       to144},
      {"SetWindowPos back to the primary",
       {2000, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       back96},
      {"dragged back to the primary",
       {2000, 100},
       [](sim::Desktop& d, HWND h) {
         ASSERT_TRUE(d.UserMove(h, POINT{100, 100}));
       },
       back96},
      // 800 * 120 / 144 = 666.7, 600 * 120 / 144 = 500.
      {"dragged from 144 dpi onto 120 dpi",
       {2000, 100},
       [](sim::Desktop& d, HWND h) {
         ASSERT_TRUE(d.UserMove(h, POINT{-1000, 0}));
       },
       Announced{MAKEWPARAM(120, 120), {-1000, 0, -333, 500}}},
      // 1500 .. 2300 is mostly on the primary, 1500 .. 2500 mostly on the right.
      {"a resize that puts the larger part on the right",
       {1500, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, 0, 0, 1000, 600, SWP_NOMOVE | SWP_NOZORDER);
       },
       Announced{MAKEWPARAM(144, 144), {1500, 100, 3000, 1000}}},
      // Off every monitor: the nearest one, the left, decides.
      {"off every monitor, nearest the left one",
       {100, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, -3000, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       Announced{MAKEWPARAM(120, 120), {-3000, 100, -2000, 850}}},
      // 1400 .. 2200: 520 pixels across on the primary, 280 on the right.
      {"straddling with the larger part still on the primary",
       {100, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, 1400, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       std::nullopt},
      {"within the primary",
       {100, 100},
       [](sim::Desktop& d, HWND h) {
         ASSERT_TRUE(d.UserMove(h, POINT{300, 200}));
       },
       std::nullopt},
      {"within the 144-dpi monitor",
       {2000, 100},
       [](sim::Desktop& d, HWND h) {
         ASSERT_TRUE(d.UserMove(h, POINT{2200, 150}));
       },
       std::nullopt},
      {"onto a monitor of the same resolution",
       {100, 100},
       [](sim::Desktop& d, HWND h) {
         ASSERT_TRUE(d.UserMove(h, POINT{100, 1200}));
       },
       std::nullopt},
      {"SetWindowPos onto the same resolution",
       {100, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, 100, 1200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       std::nullopt},
      {"neither moved nor sized",
       {2000, 100},
       [](sim::Desktop&, HWND h) {
         os::SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND form = MakeForm(c.start);
    ASSERT_NE(form, nullptr);
    const HWND child = MakeChild(form, {10, 10, 60, 60});
    changes_.clear();
    Watch(form);
    desktop.ClearMessages();
    c.move(desktop, form);
    EXPECT_EQ(DpiChangesTo(child), 0) << "a child hears nothing";
    if (!c.announced) {
      EXPECT_EQ(DpiChangesTo(form), 0);
      EXPECT_TRUE(changes_.empty());
    } else {
      EXPECT_EQ(DpiChangesTo(form), 1);
      ASSERT_EQ(changes_.size(), 1u);
      EXPECT_EQ(changes_[0].wParam, c.announced->wParam);
      EXPECT_TRUE(SameRect(changes_[0].suggested, c.announced->suggested))
          << Describe(changes_[0].suggested);
      EXPECT_EQ(changes_[0].dpiSeen, LOWORD(c.announced->wParam))
          << "the window has its new resolution when it hears";
    }
    watchers_.clear();
    os::DestroyWindow(form);
  }
}

// The drag announces after the move and before WM_EXITSIZEMOVE.
TEST_F(MonitorDpiTest, ADragAnnouncesAtTheEndOfItsMove) {
  const HWND form = MakeForm({100, 100});
  desktop.ClearMessages();
  ASSERT_TRUE(desktop.UserMove(form, POINT{2000, 100}));
  std::vector<UINT> order;
  for (const sim::Message& m : desktop.MessagesTo(form)) {
    if (m.msg == WM_ENTERSIZEMOVE || m.msg == WM_MOVING || m.msg == WM_WINDOWPOSCHANGED ||
        m.msg == WM_DPICHANGED || m.msg == WM_EXITSIZEMOVE) {
      order.push_back(m.msg);
    }
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVING, WM_WINDOWPOSCHANGED,
                                      WM_DPICHANGED, WM_EXITSIZEMOVE}));
}

// A handler that takes the suggested rectangle moves and sizes the window
// without hearing the message again, there and back.
TEST_F(MonitorDpiTest, AHandlerThatTakesTheSuggestionHearsItOnce) {
  const HWND form = MakeForm({100, 100});
  Watch(form, true);
  desktop.ClearMessages();

  ASSERT_TRUE(desktop.UserMove(form, POINT{2000, 100}));
  EXPECT_EQ(DpiChangesTo(form), 1);
  EXPECT_TRUE(SameRect(RectOf(form), RECT{2000, 100, 3200, 1000})) << Describe(RectOf(form));
  EXPECT_EQ(desktop.MonitorIndexOf(form), kRight);

  desktop.ClearMessages();
  os::SetWindowPos(form, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(DpiChangesTo(form), 1);
  // 1200 x 900 * 96 / 144.
  EXPECT_TRUE(SameRect(RectOf(form), RECT{100, 100, 900, 700})) << Describe(RectOf(form));
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_[1].wParam, MAKEWPARAM(96, 96));

  // After the handler the next move announces again.
  desktop.ClearMessages();
  ASSERT_TRUE(desktop.UserMove(form, POINT{-1000, 0}));
  EXPECT_EQ(DpiChangesTo(form), 1);
  EXPECT_EQ(changes_.back().wParam, MAKEWPARAM(120, 120));
}

TEST_F(MonitorDpiTest, OnlyAPerMonitorAwareProcessHearsIt) {
  const struct {
    const char* name;
    DPI_AWARENESS_CONTEXT awareness;
    int heard;
  } cases[] = {
      {"unaware", DPI_AWARENESS_CONTEXT_UNAWARE, 0},
      {"system aware", DPI_AWARENESS_CONTEXT_SYSTEM_AWARE, 0},
      {"unaware, GDI scaled", DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED, 0},
      {"per-monitor v1", DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, 1},
      {"per-monitor v2", DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetDeclaredDpiAwareness(c.awareness);
    const HWND form = MakeForm({100, 100});
    desktop.ClearMessages();
    ASSERT_TRUE(desktop.UserMove(form, POINT{2000, 100}));
    EXPECT_EQ(DpiChangesTo(form), c.heard);
    os::SetWindowPos(form, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(DpiChangesTo(form), 2 * c.heard) << "and back";
    os::DestroyWindow(form);
  }
}

// The steps of the two state tests below: from a window at rest on each of
// three monitors, ShowWindow with each command in turn.
struct StateSteps {
  POINT at;
  int monitor;
};
constexpr StateSteps kStateWindows[] = {
    {{2000, 100}, kRight}, {{100, 100}, 0}, {{-1100, -100}, kLeft}};

// Maximising, restoring and minimising keep a window on its monitor, so none
// of them announces a resolution.
TEST_F(MonitorDpiTest, StateChangesOnOneMonitorAnnounceNothing) {
  for (const StateSteps& s : kStateWindows) {
    SCOPED_TRACE(s.monitor);
    const HWND form = MakeForm(s.at);
    Watch(form);
    for (int show : {SW_MAXIMIZE, SW_RESTORE, SW_MINIMIZE}) {
      desktop.ClearMessages();
      os::ShowWindow(form, show);
      EXPECT_EQ(desktop.MonitorIndexOf(form), s.monitor) << "after ShowWindow " << show;
      EXPECT_EQ(DpiChangesTo(form), 0) << "after ShowWindow " << show;
    }
    watchers_.clear();
    os::DestroyWindow(form);
  }
}

// A minimised window is on the monitor of its restore rectangle, so
// bringing it back there, restored or maximised, changes no resolution.
// Disabled: the desktop judges the monitor the window left by its parked
// rectangle at -32000, -32000, nearest the left monitor, and announces
// that monitor's resolution changing to the window's own.
TEST_F(MonitorDpiTest, LeavingTheMinimisedStateAnnouncesNothing) {
  for (const StateSteps& s : kStateWindows) {
    SCOPED_TRACE(s.monitor);
    const HWND form = MakeForm(s.at);
    Watch(form);
    for (int show : {SW_MINIMIZE, SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE}) {
      desktop.ClearMessages();
      changes_.clear();
      os::ShowWindow(form, show);
      EXPECT_EQ(desktop.MonitorIndexOf(form), s.monitor) << "after ShowWindow " << show;
      EXPECT_EQ(DpiChangesTo(form), 0) << "after ShowWindow " << show;
      for (const DpiChange& c : changes_) {
        ADD_FAILURE() << "ShowWindow " << show << " announced " << LOWORD(c.wParam) << " x "
                      << HIWORD(c.wParam) << ", suggesting " << Describe(c.suggested);
      }
    }
    watchers_.clear();
    os::DestroyWindow(form);
  }
}

// ChangeDpi is the primary monitor's: windows on other monitors keep their
// resolution and hear nothing.
TEST_F(MonitorDpiTest, ChangeDpiReachesOnlyThePrimarysWindows) {
  const HWND onPrimary = MakeForm({100, 100});
  const HWND onRight = MakeForm({2000, 100});
  const HWND onLeft = MakeForm({-1100, -100});
  desktop.ClearMessages();
  desktop.ChangeDpi(192, 192);
  EXPECT_EQ(DpiChangesTo(onPrimary), 1);
  EXPECT_EQ(DpiChangesTo(onRight), 0);
  EXPECT_EQ(DpiChangesTo(onLeft), 0);
  EXPECT_EQ(os::GetDpiForWindow(onPrimary), 192u);
  EXPECT_EQ(os::GetDpiForWindow(onRight), 144u);
  EXPECT_EQ(os::GetDpiForWindow(onLeft), 120u);

  // The primary now differs from the one below, which had the same.
  desktop.ClearMessages();
  ASSERT_TRUE(desktop.UserMove(onPrimary, POINT{100, 1200}));
  EXPECT_EQ(DpiChangesTo(onPrimary), 1);
  EXPECT_EQ(os::GetDpiForWindow(onPrimary), 96u);
}

}  // namespace
}  // namespace ampliform::os::simtest
