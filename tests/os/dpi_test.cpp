// Resolution and DPI awareness on the simulated desktop: the resolution of
// windows and of the system, the process's awareness and the ways it is
// set, and WM_DPICHANGED when the monitor's resolution changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

// Every WM_DPICHANGED a window receives, with the rectangle it suggested.
struct DpiChange {
  HWND hwnd;
  // The low word is the new horizontal resolution and the high word the vertical one.
  WPARAM wParam;
  // A copy, because lParam only points at the sender's rectangle while the message is being
  // handled.
  RECT suggested;
};

// Watch puts a recording subclass on a window, a test then calls desktop.ChangeDpi, and the
// messages that arrive are read back from changes_. Windows that are not watched may receive the
// message too, but leave no record.
class DpiTest : public SimWindowTest {
 protected:
  // Records the WM_DPICHANGED of `hwnd` into changes_ from now on, then
  // hands it on to DefWindowProcW.
  void Watch(HWND hwnd) {
    // Held by pointer, so a subclass keeps its address when the vector grows. The callback
    // captures the fixture itself and must not outlive it.
    watchers_.push_back(std::make_unique<TestSubclass>(
        hwnd, [this](HWND h, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
          if (msg == WM_DPICHANGED) {
            changes_.push_back(DpiChange{h, wParam, *reinterpret_cast<const RECT*>(lParam)});
          }
          // Returned for WM_DPICHANGED as well, so watching a window does not change how it
          // responds.
          return std::nullopt;
        }));
  }

  // Grows with each message from any watched window. A test that changes the resolution more than
  // once must clear it or count on the total.
  std::vector<DpiChange> changes_;
  // Declared after changes_ and therefore destroyed before it, so no subclass is left that could
  // write to a vector already gone.
  std::vector<std::unique_ptr<TestSubclass>> watchers_;
};

TEST_F(DpiTest, AWindowHasTheMonitorsResolution) {
  const HWND form = MakeTopLevel();
  const HWND child = MakeChild(form, {10, 10, 50, 50});
  EXPECT_EQ(os::GetDpiForWindow(form), 96u);
  EXPECT_EQ(os::GetDpiForWindow(child), 96u);
  EXPECT_EQ(os::GetDpiForSystem(), 96u);
  desktop.SetDpi(144, 144);
  EXPECT_EQ(os::GetDpiForWindow(form), 144u);
  EXPECT_EQ(os::GetDpiForWindow(child), 144u) << "a child is on its top-level window's monitor";
  EXPECT_EQ(os::GetDpiForSystem(), 144u);
  // Different values for the two axes show which one the single-number query reports.
  desktop.SetDpi(120, 96);
  EXPECT_EQ(os::GetDpiForWindow(form), 120u) << "the horizontal resolution";
}

TEST_F(DpiTest, AnUnknownWindowHasNoResolution) {
  const HWND form = MakeTopLevel();
  os::DestroyWindow(form);
  // Three ways to name no window: null, the handle of a window already destroyed, and a number
  // that was never a handle.
  for (HWND bad : {static_cast<HWND>(nullptr), form, reinterpret_cast<HWND>(std::uintptr_t{3})}) {
    // Cleared on each pass, so the error left by the previous handle cannot satisfy the check for
    // this one.
    os::SetLastError(0);
    EXPECT_EQ(os::GetDpiForWindow(bad), 0u);
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
  }
}

// Nothing is declared in this test, so it checks the awareness the fixture starts with. Tests that
// need another starting point call desktop.SetDeclaredDpiAwareness first.
TEST_F(DpiTest, TheProcessIsPerMonitorV2AwareAsItsManifestDeclares) {
  EXPECT_EQ(os::GetProcessDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  EXPECT_TRUE(os::IsPerMonitorDpiAware());
  // Declared awareness is fixed: the system refuses to change it, even to
  // the same value.
  for (DPI_AWARENESS_CONTEXT value :
       {DPI_AWARENESS_CONTEXT_UNAWARE, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2}) {
    os::SetLastError(0);
    EXPECT_FALSE(os::SetProcessDpiAwarenessContext(value));
    EXPECT_EQ(os::GetLastError(), sim::kErrorAccessDenied);
  }
  EXPECT_EQ(os::GetProcessDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  // Succeeds although the setter has just been refused: the result tells whether the process is
  // per-monitor aware, not whether this call changed anything.
  EXPECT_TRUE(os::DeclarePerMonitorDpiAwareness()) << "per-monitor aware already";
}

// Without a declaration the process is unaware until one call sets it.
TEST_F(DpiTest, AnUndeclaredProcessTakesOneAwarenessOnce) {
  const DPI_AWARENESS_CONTEXT values[] = {
      DPI_AWARENESS_CONTEXT_UNAWARE, DPI_AWARENESS_CONTEXT_SYSTEM_AWARE,
      DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2,
      DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED};
  for (DPI_AWARENESS_CONTEXT value : values) {
    SCOPED_TRACE(reinterpret_cast<std::intptr_t>(value));
    // Removes the declaration and also forgets the value set in the previous pass. Without it
    // every pass after the first would find the awareness already fixed.
    desktop.SetDeclaredDpiAwareness(nullptr);
    EXPECT_EQ(os::GetProcessDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_UNAWARE);
    EXPECT_TRUE(os::SetProcessDpiAwarenessContext(value));
    EXPECT_EQ(os::GetProcessDpiAwarenessContext(), value);
    os::SetLastError(0);
    // In the pass where value is system aware this repeats the value already set, so even a call
    // that would change nothing is refused once the choice is made.
    EXPECT_FALSE(os::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE));
    EXPECT_EQ(os::GetLastError(), sim::kErrorAccessDenied);
    EXPECT_EQ(os::GetProcessDpiAwarenessContext(), value) << "the first call's value stays";
  }
}

// A value that is no awareness context is refused, and leaves the
// awareness as open as it was.
TEST_F(DpiTest, AnInvalidAwarenessIsRefused) {
  desktop.SetDeclaredDpiAwareness(nullptr);
  // The predefined contexts are the small negative handle values -1 to -5, so 0, 1 and -6 lie just
  // outside the range and the other two further away.
  const std::intptr_t invalid[] = {0, 1, -6, 0x12, -100};
  for (std::intptr_t raw : invalid) {
    SCOPED_TRACE(raw);
    os::SetLastError(0);
    EXPECT_FALSE(os::SetProcessDpiAwarenessContext(reinterpret_cast<DPI_AWARENESS_CONTEXT>(raw)));
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
    // To the desktop's setter nullptr means no declaration.
    if (raw != 0) {
      // The desktop's own setter reports the same bad value by throwing, where the system call
      // returns FALSE and sets the last error.
      EXPECT_THROW(desktop.SetDeclaredDpiAwareness(reinterpret_cast<DPI_AWARENESS_CONTEXT>(raw)),
                   std::invalid_argument);
    }
  }
  EXPECT_EQ(os::GetProcessDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_UNAWARE);
  // Also refused while the awareness is fixed: the value is looked at first.
  desktop.SetDeclaredDpiAwareness(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
  os::SetLastError(0);
  // This call has two reasons to fail, a bad value and a fixed awareness. The error code checked
  // next tells which of them is tested first.
  EXPECT_FALSE(os::SetProcessDpiAwarenessContext(reinterpret_cast<DPI_AWARENESS_CONTEXT>(-6)));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
  EXPECT_EQ(os::GetProcessDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);

  desktop.SetDeclaredDpiAwareness(nullptr);
  EXPECT_TRUE(os::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
      << "the refused calls fixed nothing";
}

// With nothing declared the call sets per-monitor v2. With a declaration in place it changes
// nothing and reports whether that declaration is per-monitor, so v1 counts as success and stays
// v1.
TEST_F(DpiTest, DeclaringPerMonitorAwarenessInCode) {
  const struct {
    const char* name;
    DPI_AWARENESS_CONTEXT declared;  // nullptr: no manifest declaration
    // Expected both from the declaring call and from IsPerMonitorDpiAware afterwards.
    bool perMonitor;
    DPI_AWARENESS_CONTEXT after;
  } cases[] = {
      {"no declaration", nullptr, true, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2},
      {"declared v2", DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, true,
       DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2},
      {"declared v1", DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, true,
       DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE},
      {"declared system aware", DPI_AWARENESS_CONTEXT_SYSTEM_AWARE, false,
       DPI_AWARENESS_CONTEXT_SYSTEM_AWARE},
      {"declared unaware", DPI_AWARENESS_CONTEXT_UNAWARE, false, DPI_AWARENESS_CONTEXT_UNAWARE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetDeclaredDpiAwareness(c.declared);
    EXPECT_EQ(os::DeclarePerMonitorDpiAwareness(), c.perMonitor);
    EXPECT_EQ(os::GetProcessDpiAwarenessContext(), c.after);
    EXPECT_EQ(os::IsPerMonitorDpiAware(), c.perMonitor);
  }
}

// The suggested rectangle keeps the top-left corner and scales each size by
// new / old, rounded to the nearest pixel, halves up.
TEST_F(DpiTest, DpiChangedCarriesTheNewResolutionAndTheScaledRectangle) {
  // Sizes are scaled, not edges. In the odd-size row the width is 651 - 10 = 641, and 641 * 120 /
  // 96 = 801.25 becomes 801, so the right edge is 10 + 801 = 811. With halves up, 101 * 1.5 =
  // 151.5 becomes 152. Going down from 144 to 96, a height of 1 gives 0.67 and stays 1.
  const struct {
    const char* name;
    // The old pair is set before the window is made, and the new pair is what ChangeDpi announces.
    int oldX, oldY, newX, newY;
    RECT rect;
    // The corner is kept even at negative coordinates: a width of 200 starting at -300 grows to
    // 300, which puts the right edge at 0.
    RECT suggested;
  } cases[] = {
      {"96 to 144", 96, 96, 144, 144, {100, 100, 740, 580}, {100, 100, 1060, 820}},
      {"96 to 120, odd sizes", 96, 96, 120, 120, {10, 20, 651, 501}, {10, 20, 811, 621}},
      {"96 to 144, halves up", 96, 96, 144, 144, {0, 0, 101, 51}, {0, 0, 152, 77}},
      {"96 to 120, halves up", 96, 96, 120, 120, {0, 0, 2, 6}, {0, 0, 3, 8}},
      {"144 to 96, down", 144, 144, 96, 96, {30, 40, 1029, 41}, {30, 40, 696, 41}},
      {"120 to 96, below a half", 120, 120, 96, 96, {0, 0, 5, 3}, {0, 0, 4, 2}},
      {"192 to 96, a half of an odd size", 192, 192, 96, 96, {0, 0, 7, 9}, {0, 0, 4, 5}},
      {"96 to 192, no size", 96, 96, 192, 192, {50, 60, 50, 60}, {50, 60, 50, 60}},
      {"each axis its own", 96, 96, 144, 120, {0, 0, 100, 100}, {0, 0, 150, 125}},
      {"off the screen's top-left", 96, 96, 144, 144, {-300, -20, -100, 80}, {-300, -20, 0, 130}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In place before the window exists and is watched, so the only change recorded is the one
    // made by ChangeDpi below.
    desktop.SetDpi(c.oldX, c.oldY);
    const HWND form = MakeTopLevel(WS_POPUP, c.rect);
    ASSERT_NE(form, nullptr);
    // The suggestion is worked out from the window's actual rectangle, so the expected values hold
    // only if the window was created exactly as asked, the empty one included.
    ASSERT_TRUE(SameRect(RectOf(form), c.rect));
    changes_.clear();
    Watch(form);
    desktop.ChangeDpi(c.newX, c.newY);
    // Fatal on failure, because the lines below index the first record.
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_EQ(changes_[0].hwnd, form);
    // The row with 144 by 120 is the one that would show the two words swapped.
    EXPECT_EQ(LOWORD(changes_[0].wParam), c.newX);
    EXPECT_EQ(HIWORD(changes_[0].wParam), c.newY);
    const RECT& got = changes_[0].suggested;
    EXPECT_TRUE(SameRect(got, c.suggested))
        << got.left << ", " << got.top << ", " << got.right << ", " << got.bottom;
    EXPECT_TRUE(SameRect(RectOf(form), c.rect)) << "DefWindowProcW leaves the window where it is";
    EXPECT_EQ(os::GetDpiForWindow(form), static_cast<UINT>(c.newX));
    // Drops the subclass while its window still exists, and keeps watchers from piling up over the
    // rows.
    watchers_.clear();
    // The next row starts without this window, so its resolution change concerns the new window
    // alone.
    os::DestroyWindow(form);
  }
}

// Every top-level window hears it, hidden ones too, topmost first; children
// do not. The desktop takes the resolution before the first message.
TEST_F(DpiTest, DpiChangedGoesToEveryTopLevelWindow) {
  // Created first and without WS_VISIBLE, so it lies below the window made next and is expected to
  // hear the message second.
  const HWND hidden = MakeTopLevel(WS_OVERLAPPEDWINDOW);
  const HWND shown = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND child = MakeChild(shown, {0, 0, 20, 20});
  // Filled from inside the handlers. A resolution that was stored only after the messages went out
  // would show up here as 96.
  std::vector<UINT> dpiSeen;
  std::vector<HWND> order;
  // Comes after the two vectors its callbacks write to, so it is destroyed before them.
  std::vector<std::unique_ptr<TestSubclass>> subclasses;
  // The child is subclassed too. Its absence from the recorded order is what proves that it was
  // sent nothing.
  for (HWND hwnd : {hidden, shown, child}) {
    subclasses.push_back(std::make_unique<TestSubclass>(
        hwnd, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
          if (msg == WM_DPICHANGED) {
            order.push_back(h);
            dpiSeen.push_back(os::GetDpiForWindow(h));
          }
          return std::nullopt;
        }));
  }
  desktop.ChangeDpi(144, 144);
  EXPECT_EQ(order, (std::vector<HWND>{shown, hidden}));
  EXPECT_EQ(dpiSeen, (std::vector<UINT>{144, 144}));
}

TEST_F(DpiTest, NothingIsSentWhereNothingChangesForTheProcess) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Watch(form);
  // The desktop starts at 96 by 96, so this asks for the values already in force.
  desktop.ChangeDpi(96, 96);
  EXPECT_TRUE(changes_.empty()) << "the same resolution";

  // Each row differs from the resolution before it, 96 to 144 to 120 to 192. Every call is
  // therefore a real change, and the silence can only come from the awareness.
  const struct {
    DPI_AWARENESS_CONTEXT awareness;
    int dpi;
  } unaware[] = {{DPI_AWARENESS_CONTEXT_UNAWARE, 144},
                 {DPI_AWARENESS_CONTEXT_SYSTEM_AWARE, 120},
                 {DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED, 192}};
  for (const auto& u : unaware) {
    SCOPED_TRACE(u.dpi);
    desktop.SetDeclaredDpiAwareness(u.awareness);
    desktop.ChangeDpi(u.dpi, u.dpi);
    EXPECT_TRUE(changes_.empty()) << "a process that is not per-monitor aware";
    EXPECT_EQ(os::GetDpiForWindow(form), static_cast<UINT>(u.dpi)) << "changes all the same";
  }

  desktop.SetDeclaredDpiAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  // A real change again, from 192 to 120. The count of 1 also covers the whole test, since
  // changes_ is never cleared here.
  desktop.ChangeDpi(120, 120);
  EXPECT_EQ(changes_.size(), 1u) << "per-monitor v1 hears it too";
}

// A handler that takes the suggestion moves its window; one that destroys
// another window leaves it out of the round.
TEST_F(DpiTest, HandlersMayMoveAndDestroyWindows) {
  const HWND first = MakeTopLevel(WS_POPUP | WS_VISIBLE, {10, 10, 110, 60});
  const HWND second = MakeTopLevel(WS_POPUP | WS_VISIBLE, {200, 10, 300, 60});  // topmost
  int secondHeard = 0;
  // The topmost window is told first, so its handler destroys the other one before that window's
  // turn comes. The round has to cope with a window that vanishes while it is under way.
  TestSubclass destroyer(second, [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DPICHANGED) {
      ++secondHeard;
      os::DestroyWindow(first);
    }
    return std::nullopt;
  });
  desktop.ChangeDpi(192, 192);
  EXPECT_EQ(secondHeard, 1);
  EXPECT_FALSE(os::IsWindow(first));

  // Made after the change to 192, so its 100 by 50 pixels belong to that resolution.
  const HWND mover = MakeTopLevel(WS_POPUP | WS_VISIBLE, {10, 10, 110, 60});
  TestSubclass follow(mover, [](HWND h, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_DPICHANGED) {
      const RECT& r = *reinterpret_cast<const RECT*>(lParam);
      // The suggestion holds edges while SetWindowPos takes a size, hence the subtractions.
      // SWP_NOZORDER makes the null insert-after handle irrelevant.
      os::SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
      // The message ends here and does not reach DefWindowProcW.
      return 0;
    }
    return std::nullopt;
  });
  // The window with the destroying handler is still alive and hears this round too, which is why
  // its counter was checked earlier.
  desktop.ChangeDpi(96, 96);
  // From 192 to 96 the size halves from 100 by 50 to 50 by 25, and the corner stays at (10, 10).
  EXPECT_TRUE(SameRect(RectOf(mover), RECT{10, 10, 60, 35}));
}

TEST_F(DpiTest, ChangeDpiRefusesAResolutionNoMessageCanCarry) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Watch(form);
  // Each resolution travels in one 16-bit word of wParam, so only 1 to 65535 fits. The pairs try
  // zero, a negative value and values too large, with a valid number on the other axis.
  const int bad[][2] = {{0, 96}, {96, 0}, {-96, 96}, {65536, 96}, {96, 70000}};
  for (const auto& b : bad) {
    EXPECT_THROW(desktop.ChangeDpi(b[0], b[1]), std::invalid_argument) << b[0] << " x " << b[1];
  }
  // The exception comes before anything is sent or stored, so a refused call leaves no half-made
  // change.
  EXPECT_TRUE(changes_.empty());
  EXPECT_EQ(os::GetDpiForWindow(form), 96u) << "the resolution stays";
  // Both ends of the allowed range in one call, the largest value on one axis and the smallest on
  // the other.
  desktop.ChangeDpi(65535, 1);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].wParam, MAKEWPARAM(65535, 1));
}

// The screen's device context reports the new resolution as well.
TEST_F(DpiTest, TheScreenFollowsTheChange) {
  // Unequal axes, so that a mix-up of horizontal and vertical would show in the checks below.
  desktop.ChangeDpi(144, 120);
  // A null window asks for the device context of the whole screen. It is given back below like any
  // other.
  const HDC dc = os::GetDC(nullptr);
  EXPECT_EQ(os::GetDeviceCaps(dc, LOGPIXELSX), 144);
  EXPECT_EQ(os::GetDeviceCaps(dc, LOGPIXELSY), 120);
  os::ReleaseDC(nullptr, dc);
  EXPECT_EQ(desktop.CurrentSettings().dpiX, 144);
  EXPECT_EQ(desktop.CurrentSettings().dpiY, 120);
}

}  // namespace
}  // namespace ampliform::os::simtest
