// The size limits on the simulated desktop: the calls of the handlers, and a
// form whose procedure routes WM_GETMINMAXINFO and WM_SIZING to them being
// maximised and dragged.
#include <gtest/gtest.h>

#include <ostream>

#include <ampliform/geometry/size_limits.h>
#include "geometry_desktop_test.h"
#include "geometry_test_util.h"

namespace ampliform {
namespace {

using geometry_test::Coords;
using geometry_test::Edges;
using geometry_test::GeometryCalls;
using geometry_test::GeometryDesktopTest;
using geometry_test::SameCalls;
using geometry_test::TaskbarQueries;
using geometry_test::Then;

constexpr SizeLimits kMax800x600{800, 600, 0, 0};
constexpr SizeLimits kMax800x600Min400x300{800, 600, 400, 300};

// What the form's limits are and the procedure it had before the routing.
struct Routing {
  SizeLimits limits;
  bool validTaskbar = true;
  WNDPROC previous = nullptr;
};

// Routes the two size-limit messages as the component's window procedure
// does, then passes every message on to the previous procedure.
LRESULT CALLBACK RoutingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* routing = reinterpret_cast<Routing*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (msg == WM_GETMINMAXINFO) {
    AdjustMinMaxInfo(routing->limits, routing->validTaskbar, hwnd,
                     *reinterpret_cast<MINMAXINFO*>(lParam));
  } else if (msg == WM_SIZING) {
    ClampSizingRect(routing->limits, *reinterpret_cast<RECT*>(lParam));
  }
  return os::CallWindowProcW(routing->previous, hwnd, msg, wParam, lParam);
}

class SizeLimitsOnDesktop : public GeometryDesktopTest {
 protected:
  // A sizeable form at r whose size-limit messages go to the handlers.
  HWND CreateRoutedForm(RECT r, SizeLimits limits) {
    HWND form = CreateForm(r);
    routing_.limits = limits;
    os::SetWindowLongPtrW(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&routing_));
    routing_.previous = reinterpret_cast<WNDPROC>(
        os::SetWindowLongPtrW(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RoutingProc)));
    return form;
  }

  Routing routing_;
};

// --- Calls of the handlers -----------------------------------------------------

TEST_F(SizeLimitsOnDesktop, AdjustMinMaxInfoReadsTheWindowOnlyWhenMaxLimited) {
  HWND form = CreateForm(RECT{100, 100, 600, 500});
  MINMAXINFO info{};

  Record();
  AdjustMinMaxInfo(SizeLimits{}, true, form, info);
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop), TaskbarQueries()));
  EXPECT_EQ(Coords(info.ptMaxSize), Coords(POINT{1920, 1040}));

  Record();
  AdjustMinMaxInfo(kMax800x600, true, form, info);
  EXPECT_TRUE(
      SameCalls(GeometryCalls(desktop), Then({TaskbarQueries(), {{"GetWindowRect", form, {}}}})));
  EXPECT_EQ(Coords(info.ptMaxSize), Coords(POINT{800, 600}));
  EXPECT_EQ(Coords(info.ptMaxPosition), Coords(POINT{100, 100}));
}

TEST_F(SizeLimitsOnDesktop, RefitMaximizedAsksNothingWithoutAMaximum) {
  HWND form = CreateForm(RECT{100, 100, 600, 500});
  os::ShowWindow(form, SW_MAXIMIZE);
  Record();
  RefitMaximized(SizeLimits{800, 0, 0, 0}, true, form);
  EXPECT_TRUE(GeometryCalls(desktop).empty());
}

TEST_F(SizeLimitsOnDesktop, RefitMaximizedStopsAtIsZoomedForARestoredForm) {
  HWND form = CreateForm(RECT{1500, 100, 2300, 700});
  Record();
  RefitMaximized(kMax800x600, true, form);
  EXPECT_TRUE(SameCalls(GeometryCalls(desktop), {{"IsZoomed", form, {}}}));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1500, 100, 2300, 700}));
}

// --- Maximising under a maximum -----------------------------------------------------

TEST_F(SizeLimitsOnDesktop, MaximisedFormLandsWhereAdjustMinMaxInfoSaidThenIsRefitted) {
  HWND form = CreateRoutedForm(RECT{1500, 100, 1900, 500}, kMax800x600);

  os::ShowWindow(form, SW_MAXIMIZE);

  // The restored right edge 1900 fitted, so the corner stayed; the
  // maximised window overhangs the usable width.
  ASSERT_TRUE(os::IsZoomed(form));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1500, 100, 2300, 700}));

  Record();
  RefitMaximized(kMax800x600, true, form);

  // The move sends WM_GETMINMAXINFO, which the routing answers from inside
  // MoveWindow by measuring again.
  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({{{"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {1120, 100, 800, 600, TRUE}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1120, 100, 1920, 700}));
  EXPECT_TRUE(os::IsZoomed(form));
}

TEST_F(SizeLimitsOnDesktop, MaximisedFormStepsOverALeftTaskbar) {
  desktop.SetTaskbar(ABE_LEFT, 60, false);
  HWND form = CreateRoutedForm(RECT{30, 100, 530, 500}, kMax800x600);

  os::ShowWindow(form, SW_MAXIMIZE);

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{60, 100, 860, 700}));
}

TEST_F(SizeLimitsOnDesktop, MaximisedFormWithoutMaximumTakesTheUsableSize) {
  HWND form = CreateRoutedForm(RECT{100, 100, 600, 500}, SizeLimits{});

  os::ShowWindow(form, SW_MAXIMIZE);

  // The size is the usable size; the position stays the system's, which
  // hangs the side frame off the screen.
  RECT r = WindowRect(form);
  EXPECT_EQ(r.right - r.left, 1920);
  EXPECT_EQ(r.bottom - r.top, 1040);
}

// --- The user dragging a border -------------------------------------------------

struct DragCase {
  const char* name;
  WPARAM edge;
  RECT proposed;
  RECT expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.name;
}

class UserDrag : public SizeLimitsOnDesktop, public ::testing::WithParamInterface<DragCase> {};

TEST_P(UserDrag, IsTrimmedToTheLimits) {
  const DragCase& c = GetParam();
  HWND form = CreateRoutedForm(RECT{100, 100, 700, 500}, kMax800x600Min400x300);

  ASSERT_TRUE(desktop.UserDrag(form, c.edge, c.proposed));

  EXPECT_EQ(Edges(WindowRect(form)), Edges(c.expected));
}

// clang-format off
const DragCase kDragCases[] = {
  {"CornerPastMaximum",   WMSZ_BOTTOMRIGHT, {100, 100, 1000, 800}, {100, 100, 900, 700}},
  {"CornerBelowMinimum",  WMSZ_BOTTOMRIGHT, {100, 100, 300, 200},  {100, 100, 500, 400}},
  {"CornerWithinLimits",  WMSZ_BOTTOMRIGHT, {100, 100, 800, 600},  {100, 100, 800, 600}},
  // The left edge follows the mouse; the window slides left at its maximum.
  {"LeftBorderPastMaximum", WMSZ_LEFT,      {-200, 100, 700, 500}, {-200, 100, 600, 500}},
  {"TopBorderPastMaximum",  WMSZ_TOP,       {100, -300, 700, 500}, {100, -300, 700, 300}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drags, UserDrag, ::testing::ValuesIn(kDragCases),
                         geometry_test::CaseName{});

}  // namespace
}  // namespace ampliform
