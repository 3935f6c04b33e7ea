// Monitors on the real backend: user32's monitor calls as the system answers
// them, and shcore's GetDpiForMonitor, bound on first use, with its fallback
// where a system lacks it.
//
// The Wine stage runs this suite on one screen and again on two (Xinerama);
// the tests that hold for one count only skip in a session with another.
// When the session names its screens (AMPLIFORM_WINE_SCREENS, "WxH,WxH",
// set by tools/wine/wine-session.sh), the monitors have their sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

// One monitor as EnumDisplayMonitors hands it to the procedure.
struct Found {
  HMONITOR monitor;
  RECT rect;
};

struct Enumeration {
  std::vector<Found> found;
  // The procedure stops the enumeration after this many monitors.
  std::size_t stopAfter = static_cast<std::size_t>(-1);
};

BOOL CALLBACK Collect(HMONITOR monitor, HDC, LPRECT rect, LPARAM data) {
  auto& enumeration = *reinterpret_cast<Enumeration*>(data);
  enumeration.found.push_back({monitor, rect != nullptr ? *rect : RECT{}});
  return enumeration.found.size() < enumeration.stopAfter ? TRUE : FALSE;
}

std::vector<Found> Enumerate(const RECT* clip = nullptr) {
  Enumeration enumeration;
  EXPECT_TRUE(
      os::EnumDisplayMonitors(nullptr, clip, &Collect, reinterpret_cast<LPARAM>(&enumeration)));
  return enumeration.found;
}

// The long record of a monitor; nullopt when the system refuses it.
std::optional<MONITORINFOEXW> InfoOf(HMONITOR monitor) {
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  if (os::GetMonitorInfoW(monitor, &info) == FALSE) return std::nullopt;
  return info;
}

// The monitor count of the session, read past the backend.
int SessionMonitors() {
  return ::GetSystemMetrics(SM_CMONITORS);
}

// The screens the session says it made, in order ("1280x1024,1024x768");
// empty when it says nothing.
std::vector<SIZE> SessionScreens() {
  std::vector<SIZE> screens;
  const char* value = std::getenv("AMPLIFORM_WINE_SCREENS");
  if (value == nullptr) return screens;
  std::istringstream in(value);
  std::string item;
  while (std::getline(in, item, ',')) {
    SIZE size{};
    char x = 0;
    std::istringstream one(item);
    if (one >> size.cx >> x >> size.cy && x == 'x') screens.push_back(size);
  }
  return screens;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) return RECT{};
  return r;
}

long long Area(const RECT& r) {
  return static_cast<long long>(Width(r)) * Height(r);
}

// The screen's LOGPIXELSX and LOGPIXELSY, read past the backend.
POINT ScreenLogPixels() {
  const HDC dc = ::GetDC(nullptr);
  const POINT dpi{::GetDeviceCaps(dc, LOGPIXELSX), ::GetDeviceCaps(dc, LOGPIXELSY)};
  ::ReleaseDC(nullptr, dc);
  return dpi;
}

std::string DescribeMonitor(const MONITORINFOEXW& info) {
  return "rcMonitor " + Describe(info.rcMonitor) + ", rcWork " + Describe(info.rcWork) +
         ", dwFlags " + std::to_string(info.dwFlags) + ", szDevice \"" +
         os::WideToUtf8(info.szDevice) + "\"";
}

// The monitors whose rectangles share the most area with `rect`: the ones
// MonitorFromRect and MonitorFromWindow may answer.
std::set<HMONITOR> LargestOverlap(const std::vector<Found>& monitors, const RECT& rect) {
  long long best = 0;
  std::set<HMONITOR> chosen;
  for (const Found& f : monitors) {
    const long long area = Area(Intersection(InfoOf(f.monitor).value().rcMonitor, rect));
    if (area > best) {
      best = area;
      chosen.clear();
    }
    if (area == best && area > 0) chosen.insert(f.monitor);
  }
  return chosen;
}

// The monitors closest to `rect` (by the gap between the rectangles): the
// ones MONITOR_DEFAULTTONEAREST may answer off every monitor.
std::set<HMONITOR> Nearest(const std::vector<Found>& monitors, const RECT& rect) {
  long long best = -1;
  std::set<HMONITOR> chosen;
  for (const Found& f : monitors) {
    const RECT m = InfoOf(f.monitor).value().rcMonitor;
    const long long dx = std::max({0L, m.left - rect.right, rect.left - m.right});
    const long long dy = std::max({0L, m.top - rect.bottom, rect.top - m.bottom});
    const long long gap = dx * dx + dy * dy;
    if (best < 0 || gap < best) {
      best = gap;
      chosen.clear();
    }
    if (gap == best) chosen.insert(f.monitor);
  }
  return chosen;
}

// The monitor flagged primary; null when none is.
HMONITOR PrimaryOf(const std::vector<Found>& monitors) {
  for (const Found& f : monitors) {
    const auto info = InfoOf(f.monitor);
    if (info && (info->dwFlags & MONITORINFOF_PRIMARY) != 0) return f.monitor;
  }
  return nullptr;
}

using MonitorTest = RealWindowTest;

// The tests of one layout skip in a session with another count of monitors.
template <int kCount>
class MonitorCountTest : public RealWindowTest {
 protected:
  void SetUp() override {
    const int count = SessionMonitors();
    if (count != kCount) {
      GTEST_SKIP() << "the session has " << count << " monitor(s); this test is for " << kCount;
    }
  }
};
using OneMonitorTest = MonitorCountTest<1>;
using TwoMonitorTest = MonitorCountTest<2>;

TEST_F(OneMonitorTest, TheMonitorIsTheWholeScreen) {
  const std::vector<Found> monitors = Enumerate();
  ASSERT_EQ(monitors.size(), 1u);
  const auto info = InfoOf(monitors[0].monitor);
  ASSERT_TRUE(info.has_value());
  Trace("the one monitor: " + DescribeMonitor(*info));
  const RECT screen{0, 0, os::GetSystemMetrics(SM_CXSCREEN), os::GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_EQ(info->dwFlags & MONITORINFOF_PRIMARY, MONITORINFOF_PRIMARY);
  EXPECT_TRUE(SameRect(info->rcMonitor, screen)) << Describe(info->rcMonitor);
  EXPECT_TRUE(SameRect(monitors[0].rect, info->rcMonitor)) << Describe(monitors[0].rect);
  EXPECT_TRUE(Inside(info->rcWork, info->rcMonitor)) << Describe(info->rcWork);
  EXPECT_GT(Area(info->rcWork), 0);
  EXPECT_EQ(os::GetSystemMetrics(SM_CMONITORS), 1);
  const RECT virtualScreen{
      os::GetSystemMetrics(SM_XVIRTUALSCREEN), os::GetSystemMetrics(SM_YVIRTUALSCREEN),
      os::GetSystemMetrics(SM_XVIRTUALSCREEN) + os::GetSystemMetrics(SM_CXVIRTUALSCREEN),
      os::GetSystemMetrics(SM_YVIRTUALSCREEN) + os::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  EXPECT_TRUE(SameRect(virtualScreen, screen)) << Describe(virtualScreen);
  const std::vector<SIZE> screens = SessionScreens();
  if (!screens.empty()) {
    ASSERT_EQ(screens.size(), 1u) << "the session named more screens than it has monitors";
    EXPECT_EQ(Width(info->rcMonitor), screens[0].cx);
    EXPECT_EQ(Height(info->rcMonitor), screens[0].cy);
  }
}

// A shown window, its child, its rectangle and its centre are all on the
// one monitor, whatever the flag says of windows off every monitor.
TEST_F(OneMonitorTest, AWindowIsOnTheMonitor) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  UniqueWindow child = Create(WS_CHILD | WS_VISIBLE, 0, {10, 10, 60, 40}, window.get());
  ASSERT_TRUE(child);
  const HMONITOR monitor = Enumerate().at(0).monitor;
  RECT rect{};
  ASSERT_TRUE(os::GetWindowRect(window.get(), &rect));
  const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  for (DWORD flags : {MONITOR_DEFAULTTONULL, MONITOR_DEFAULTTOPRIMARY, MONITOR_DEFAULTTONEAREST}) {
    SCOPED_TRACE("flags " + std::to_string(flags));
    EXPECT_EQ(os::MonitorFromWindow(window.get(), flags), monitor);
    EXPECT_EQ(os::MonitorFromWindow(child.get(), flags), monitor);
    EXPECT_EQ(os::MonitorFromRect(&rect, flags), monitor);
    EXPECT_EQ(os::MonitorFromPoint(centre, flags), monitor);
  }
}

// With two screens: two monitors, one of them primary with its corner at
// the origin and the size of SM_CXSCREEN/SM_CYSCREEN, the virtual screen
// their union, each work area inside its monitor.
TEST_F(TwoMonitorTest, TheSessionHasTwoMonitorsOnePrimary) {
  const std::vector<Found> monitors = Enumerate();
  ASSERT_EQ(monitors.size(), 2u);
  EXPECT_EQ(os::GetSystemMetrics(SM_CMONITORS), 2);
  EXPECT_NE(monitors[0].monitor, monitors[1].monitor);
  std::vector<MONITORINFOEXW> infos;
  for (const Found& f : monitors) {
    const auto info = InfoOf(f.monitor);
    ASSERT_TRUE(info.has_value());
    Trace("monitor " + std::to_string(infos.size()) + ": " + DescribeMonitor(*info) +
          "; enumerated with " + Describe(f.rect));
    EXPECT_TRUE(SameRect(f.rect, info->rcMonitor)) << Describe(f.rect);
    EXPECT_TRUE(Inside(info->rcWork, info->rcMonitor)) << Describe(info->rcWork);
    EXPECT_GT(Area(info->rcWork), 0);
    infos.push_back(*info);
  }
  const auto primaries = std::count_if(infos.begin(), infos.end(), [](const MONITORINFOEXW& i) {
    return (i.dwFlags & MONITORINFOF_PRIMARY) != 0;
  });
  ASSERT_EQ(primaries, 1);
  const auto& primary = (infos[0].dwFlags & MONITORINFOF_PRIMARY) != 0 ? infos[0] : infos[1];
  const RECT screen{0, 0, os::GetSystemMetrics(SM_CXSCREEN), os::GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_TRUE(SameRect(primary.rcMonitor, screen)) << Describe(primary.rcMonitor);

  const RECT united{std::min(infos[0].rcMonitor.left, infos[1].rcMonitor.left),
                    std::min(infos[0].rcMonitor.top, infos[1].rcMonitor.top),
                    std::max(infos[0].rcMonitor.right, infos[1].rcMonitor.right),
                    std::max(infos[0].rcMonitor.bottom, infos[1].rcMonitor.bottom)};
  const RECT virtualScreen{
      os::GetSystemMetrics(SM_XVIRTUALSCREEN), os::GetSystemMetrics(SM_YVIRTUALSCREEN),
      os::GetSystemMetrics(SM_XVIRTUALSCREEN) + os::GetSystemMetrics(SM_CXVIRTUALSCREEN),
      os::GetSystemMetrics(SM_YVIRTUALSCREEN) + os::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  Trace("virtual screen " + Describe(virtualScreen) + ", SM_CXSCREEN x SM_CYSCREEN " +
        Describe(screen));
  EXPECT_TRUE(SameRect(virtualScreen, united)) << Describe(virtualScreen);

  // The monitors have the sizes of the session's screens, in either order.
  const std::vector<SIZE> screens = SessionScreens();
  if (!screens.empty()) {
    ASSERT_EQ(screens.size(), 2u) << "the session named other screens than it has monitors";
    std::multiset<std::pair<LONG, LONG>> made;
    std::multiset<std::pair<LONG, LONG>> reported;
    for (const SIZE& s : screens) made.insert({s.cx, s.cy});
    for (const auto& i : infos) reported.insert({Width(i.rcMonitor), Height(i.rcMonitor)});
    EXPECT_EQ(reported, made);
  }
}

// The procedure's FALSE ends the enumeration: one monitor of the two.
TEST_F(TwoMonitorTest, TheProcedureCanStopTheEnumeration) {
  Enumeration enumeration;
  enumeration.stopAfter = 1;
  const BOOL done =
      os::EnumDisplayMonitors(nullptr, nullptr, &Collect, reinterpret_cast<LPARAM>(&enumeration));
  Trace("EnumDisplayMonitors stopped after one -> " + std::to_string(done));
  EXPECT_EQ(enumeration.found.size(), 1u);
}

// A window belongs to the monitor its rectangle shares the most area with
// (either one where both share as much): one near the origin, and one in
// the bottom right corner of each monitor, which on the session's layout
// only that monitor covers.
TEST_F(TwoMonitorTest, AWindowIsOnTheMonitorItCoversMost) {
  const std::vector<Found> monitors = Enumerate();
  ASSERT_EQ(monitors.size(), 2u);
  std::vector<RECT> places{{100, 100, 740, 580}};
  for (const Found& f : monitors) {
    const RECT r = InfoOf(f.monitor).value().rcMonitor;
    places.push_back({r.right - 320, r.bottom - 240, r.right - 20, r.bottom - 20});
  }
  for (const RECT& place : places) {
    SCOPED_TRACE("placed at " + Describe(place));
    UniqueWindow window = CreateShownFrame(place);
    ASSERT_TRUE(window);
    RECT rect{};
    ASSERT_TRUE(os::GetWindowRect(window.get(), &rect));
    const std::set<HMONITOR> expected = LargestOverlap(monitors, rect);
    ASSERT_FALSE(expected.empty()) << Describe(rect);
    const HMONITOR byWindow = os::MonitorFromWindow(window.get(), MONITOR_DEFAULTTONULL);
    EXPECT_EQ(expected.count(byWindow), 1u) << Describe(rect);
    EXPECT_EQ(expected.count(os::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL)), 1u);
    Trace("window at " + Describe(rect) + " on monitor " +
          Describe(InfoOf(byWindow).value_or(MONITORINFOEXW{}).rcMonitor) + ", " +
          std::to_string(expected.size()) + " candidate(s)");
  }
}

// Every monitor, in any session: a point of it lies on a monitor that holds
// it, and on this one when no other holds it; its own rectangle is on a
// monitor sharing the most area with it.
TEST_F(MonitorTest, EveryMonitorIsFoundAtItsPoints) {
  const std::vector<Found> monitors = Enumerate();
  ASSERT_FALSE(monitors.empty());
  for (const Found& f : monitors) {
    const RECT r = InfoOf(f.monitor).value().rcMonitor;
    SCOPED_TRACE("monitor " + Describe(r));
    const POINT points[] = {{r.left, r.top},
                            {r.right - 1, r.bottom - 1},
                            {(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
    for (const POINT& p : points) {
      SCOPED_TRACE("at " + std::to_string(p.x) + ", " + std::to_string(p.y));
      const HMONITOR found = os::MonitorFromPoint(p, MONITOR_DEFAULTTONULL);
      ASSERT_NE(found, nullptr);
      EXPECT_TRUE(Contains(InfoOf(found).value().rcMonitor, p));
      const bool onlyThis = std::none_of(monitors.begin(), monitors.end(), [&](const Found& g) {
        return g.monitor != f.monitor && Contains(InfoOf(g.monitor).value().rcMonitor, p);
      });
      if (onlyThis) {
        EXPECT_EQ(found, f.monitor);
      }
    }
    EXPECT_EQ(LargestOverlap(monitors, r).count(os::MonitorFromRect(&r, MONITOR_DEFAULTTONULL)),
              1u);
  }
}

// Off every monitor, in any session: no monitor by default, the primary one
// when asked for, else one of those nearest to the point or rectangle. The
// points are far outside, and the corners of the virtual screen no monitor
// covers (on two monitors of different shapes).
TEST_F(MonitorTest, OffEveryMonitorOnlyTheDefaultsFindOne) {
  const std::vector<Found> monitors = Enumerate();
  ASSERT_FALSE(monitors.empty());
  const HMONITOR primary = PrimaryOf(monitors);
  ASSERT_NE(primary, nullptr);
  std::vector<POINT> points{{-30000, -30000}, {30000, 30000}, {-30000, 10}, {30000, 900}};
  const int left = os::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = os::GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int right = left + os::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
  const int bottom = top + os::GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
  for (const POINT& corner : {POINT{right, bottom}, POINT{left, bottom}, POINT{right, top}}) {
    if (std::none_of(monitors.begin(), monitors.end(), [&](const Found& f) {
          return Contains(InfoOf(f.monitor).value().rcMonitor, corner);
        })) {
      Trace("the virtual screen's corner " + std::to_string(corner.x) + ", " +
            std::to_string(corner.y) + " is on no monitor");
      points.push_back(corner);
    }
  }
  for (const POINT& p : points) {
    SCOPED_TRACE("at " + std::to_string(p.x) + ", " + std::to_string(p.y));
    const RECT at{p.x, p.y, p.x + 1, p.y + 1};
    const RECT rect{p.x, p.y, p.x + 200, p.y + 100};
    EXPECT_EQ(os::MonitorFromPoint(p, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(os::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(os::MonitorFromPoint(p, MONITOR_DEFAULTTOPRIMARY), primary);
    EXPECT_EQ(os::MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), primary);
    EXPECT_EQ(Nearest(monitors, at).count(os::MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST)), 1u);
    EXPECT_EQ(Nearest(monitors, rect).count(os::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)),
              1u);
  }
}

// A clipping rectangle limits the enumeration to the monitors it meets, and
// one off every monitor leaves nothing to enumerate.
TEST_F(MonitorTest, TheClipLimitsTheEnumeration) {
  const std::vector<Found> all = Enumerate();
  ASSERT_FALSE(all.empty());
  for (const Found& f : all) {
    const RECT r = InfoOf(f.monitor).value().rcMonitor;
    const RECT corner{r.right - 10, r.bottom - 10, r.right, r.bottom};
    SCOPED_TRACE("clip " + Describe(corner));
    const std::vector<Found> clipped = Enumerate(&corner);
    EXPECT_TRUE(std::any_of(clipped.begin(), clipped.end(),
                            [&](const Found& g) { return g.monitor == f.monitor; }));
    for (const Found& g : clipped) {
      const RECT met = Intersection(InfoOf(g.monitor).value().rcMonitor, corner);
      EXPECT_GT(Area(met), 0) << "a monitor the clip does not meet";
      Trace("clip " + Describe(corner) + " enumerates " + Describe(g.rect));
    }
  }
  const RECT nowhere{-30000, -30000, -29000, -29000};
  EXPECT_TRUE(Enumerate(&nowhere).empty());
}

// The long record adds a device name, distinct for each monitor; the short
// one leaves the name's place alone; any other size is refused.
TEST_F(MonitorTest, TheLongRecordNamesTheDevice) {
  const std::vector<Found> monitors = Enumerate();
  ASSERT_FALSE(monitors.empty());
  std::set<std::wstring> names;
  for (const Found& f : monitors) {
    const auto info = InfoOf(f.monitor);
    ASSERT_TRUE(info.has_value());
    const std::size_t length = ::wcsnlen(info->szDevice, CCHDEVICENAME);
    EXPECT_GT(length, 0u);
    EXPECT_LT(length, static_cast<std::size_t>(CCHDEVICENAME)) << "not terminated";
    names.insert(std::wstring(info->szDevice, length));

    MONITORINFOEXW shortRecord{};
    shortRecord.cbSize = sizeof(MONITORINFO);
    std::wmemset(shortRecord.szDevice, L'#', CCHDEVICENAME);
    ASSERT_TRUE(os::GetMonitorInfoW(f.monitor, &shortRecord));
    EXPECT_TRUE(SameRect(shortRecord.rcMonitor, info->rcMonitor));
    EXPECT_TRUE(SameRect(shortRecord.rcWork, info->rcWork));
    EXPECT_EQ(shortRecord.dwFlags, info->dwFlags);
    EXPECT_EQ(std::count(std::begin(shortRecord.szDevice), std::end(shortRecord.szDevice), L'#'),
              CCHDEVICENAME)
        << "the short record was written past its size";

    for (DWORD size : {DWORD{0}, static_cast<DWORD>(sizeof(MONITORINFO) - 1),
                       static_cast<DWORD>(sizeof(MONITORINFOEXW) + 1)}) {
      MONITORINFOEXW odd{};
      odd.cbSize = size;
      EXPECT_FALSE(os::GetMonitorInfoW(f.monitor, &odd)) << "cbSize " << size;
    }
  }
  EXPECT_EQ(names.size(), monitors.size());
}

// Every monitor has the screen's resolution on Wine, whichever kind is
// asked for; the entry point is bound by the first call.
TEST_F(MonitorTest, EveryMonitorHasTheScreensResolution) {
  const POINT screen = ScreenLogPixels();
  EXPECT_EQ(backend.MonitorDpi().CurrentState(), MonitorDpiBinding::State::kUnbound);
  for (const Found& f : Enumerate()) {
    for (MonitorDpiType type : {kEffectiveDpi, kAngularDpi, kRawDpi}) {
      SCOPED_TRACE("type " + std::to_string(type));
      UINT x = 0;
      UINT y = 0;
      const HRESULT hr = os::GetDpiForMonitor(f.monitor, type, &x, &y);
      Trace("GetDpiForMonitor type " + std::to_string(type) + " -> " + Hex(hr) + ", " +
            std::to_string(x) + " x " + std::to_string(y) + "; LOGPIXELSX/Y " +
            std::to_string(screen.x) + " x " + std::to_string(screen.y));
      ASSERT_EQ(hr, S_OK) << Hex(hr);
      if (type == kEffectiveDpi || RunningUnderWine()) {
        EXPECT_EQ(x, static_cast<UINT>(screen.x));
        EXPECT_EQ(y, static_cast<UINT>(screen.y));
      } else {
        EXPECT_GT(x, 0u);
        EXPECT_GT(y, 0u);
      }
    }
  }
  EXPECT_EQ(backend.MonitorDpi().CurrentState(), MonitorDpiBinding::State::kBound);
}

// Where the library lacks the entry point (kernel32 stands for a system
// before Windows 8.1) or cannot be loaded, every monitor has the screen's
// resolution, and bad input is refused as the entry point refuses it.
TEST_F(MonitorTest, WithoutTheEntryPointTheScreensResolutionStands) {
  const POINT screen = ScreenLogPixels();
  const struct {
    const wchar_t* library;
    MonitorDpiBinding::State state;
  } cases[] = {{L"kernel32.dll", MonitorDpiBinding::State::kBound},
               {L"ampliform-no-such-shcore.dll", MonitorDpiBinding::State::kMissing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(os::WideToUtf8(c.library));
    RealBackend older(L"dwmapi.dll", L"user32.dll", c.library);
    for (const Found& f : Enumerate()) {
      for (MonitorDpiType type : {kEffectiveDpi, kAngularDpi, kRawDpi}) {
        UINT x = 0;
        UINT y = 0;
        EXPECT_EQ(older.GetDpiForMonitor(f.monitor, type, &x, &y), S_OK);
        EXPECT_EQ(x, static_cast<UINT>(screen.x));
        EXPECT_EQ(y, static_cast<UINT>(screen.y));
      }
    }
    EXPECT_EQ(older.MonitorDpi().CurrentState(), c.state);
    UINT x = 7;
    UINT y = 7;
    EXPECT_EQ(older.GetDpiForMonitor(nullptr, kEffectiveDpi, &x, &y), E_INVALIDARG);
    EXPECT_EQ(
        older.GetDpiForMonitor(Enumerate().at(0).monitor, static_cast<MonitorDpiType>(3), &x, &y),
        E_INVALIDARG);
    EXPECT_EQ(x, 7u);
    EXPECT_EQ(y, 7u);
  }
}

// What shcore itself answers for a monitor that is none or a type it does
// not know. Windows refuses both with E_INVALIDARG; Wine 8 refuses the type
// with HRESULT_FROM_WIN32(ERROR_BAD_ARGUMENTS) and gives no monitor the
// screen's resolution.
TEST_F(MonitorTest, TheEntryPointOnAnUnknownMonitorOrType) {
  const HMONITOR monitor = Enumerate().at(0).monitor;
  const POINT screen = ScreenLogPixels();
  const struct {
    const char* what;
    HMONITOR monitor;
    int type;
    HRESULT onWindows;
    HRESULT onWine;
  } cases[] = {
      {"no monitor", nullptr, kEffectiveDpi, E_INVALIDARG, S_OK},
      {"type 3", monitor, 3, E_INVALIDARG, HRESULT_FROM_WIN32(ERROR_BAD_ARGUMENTS)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UINT x = 0;
    UINT y = 0;
    const HRESULT hr = os::GetDpiForMonitor(c.monitor, static_cast<MonitorDpiType>(c.type), &x, &y);
    Trace(std::string("GetDpiForMonitor, ") + c.what + " -> " + Hex(hr) + ", " + std::to_string(x) +
          " x " + std::to_string(y));
    const HRESULT expected = RunningUnderWine() ? c.onWine : c.onWindows;
    EXPECT_EQ(hr, expected) << Hex(hr);
    if (SUCCEEDED(expected)) {
      EXPECT_EQ(x, static_cast<UINT>(screen.x));
      EXPECT_EQ(y, static_cast<UINT>(screen.y));
    }
  }
}

// A null pointer where a call reads its input record or procedure, or
// writes its result, is refused with the failure value and
// ERROR_INVALID_PARAMETER, on the bound entry point and on its fallback.
TEST_F(MonitorTest, NullPointersAreRefused) {
  const HMONITOR monitor = os::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  ASSERT_NE(monitor, nullptr);
  RealBackend older(L"dwmapi.dll", L"user32.dll", L"ampliform-no-such-shcore.dll");
  UINT dpi = 0;
  const struct {
    const char* call;
    std::function<bool()> refused;
  } cases[] = {
      {"MonitorFromRect",
       [] { return os::MonitorFromRect(nullptr, MONITOR_DEFAULTTONEAREST) == nullptr; }},
      {"GetMonitorInfoW", [&] { return os::GetMonitorInfoW(monitor, nullptr) == FALSE; }},
      {"EnumDisplayMonitors",
       [] { return os::EnumDisplayMonitors(nullptr, nullptr, nullptr, 0) == FALSE; }},
      {"GetDpiForMonitor x",
       [&] { return os::GetDpiForMonitor(monitor, kEffectiveDpi, nullptr, &dpi) == E_INVALIDARG; }},
      {"GetDpiForMonitor y",
       [&] { return os::GetDpiForMonitor(monitor, kEffectiveDpi, &dpi, nullptr) == E_INVALIDARG; }},
      {"GetDpiForMonitor fallback",
       [&] { return older.GetDpiForMonitor(monitor, kRawDpi, nullptr, nullptr) == E_INVALIDARG; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    ::SetLastError(0);
    EXPECT_TRUE(c.refused());
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  EXPECT_EQ(dpi, 0u);
  EXPECT_EQ(older.MonitorDpi().CurrentState(), MonitorDpiBinding::State::kUnbound)
      << "refused before the binding";
}

}  // namespace
}  // namespace ampliform::os::win32::testing
