// Placement, the maximised size and position, the refit and the size limits
// of a form on a monitor other than the primary one, where the room is that
// monitor's work area counted from its top-left corner and no taskbar is
// stepped over; and the primary monitor unchanged with other monitors beside
// it.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include <ampliform/geometry/composition.h>
#include <ampliform/geometry/placement.h>
#include <ampliform/geometry/size_limits.h>
#include <ampliform/os/sim/sim_frame.h>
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

// Right of the primary: 1600 x 900 at 144 dpi with a 40-pixel bar at its
// bottom, so the room is 1600 x 860 from 1920, 0.
constexpr RECT kRightRect{1920, 0, 3520, 900};
constexpr RECT kRightWork{1920, 0, 3520, 860};
// Left of and above the primary: 1280 x 1024 at 120 dpi with a 60-pixel bar
// at its left, so the room is 1220 x 1024 from -1220, -200, which is 60, 0
// from the monitor's own corner.
constexpr RECT kLeftRect{-1280, -200, 0, 824};
constexpr RECT kLeftWork{-1220, -200, 0, 824};
constexpr int kRight = 1;
constexpr int kLeft = 2;

// Composition's invisible borders in the tests that turn it on: 7 left,
// right and bottom, none on top, so offset 7, 0 and totals 14, 7.
constexpr RECT kInsets{7, 0, 7, 7};

constexpr SizeLimits kMax800x600{800, 600, 0, 0};
constexpr SizeLimits kMax800x600Min400x300{800, 600, 400, 300};
constexpr SizeLimits kMax2000x1000{2000, 1000, 0, 0};

// The 800 x 600 rectangle at a top-left corner.
constexpr RECT At(POINT p) {
  return RECT{p.x, p.y, p.x + 800, p.y + 600};
}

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

// The default desktop with the two monitors beside the primary.
class OnMonitors : public GeometryDesktopTest {
 protected:
  OnMonitors() {
    desktop.AddMonitor(kRightRect, 144, 144, kRightWork);
    desktop.AddMonitor(kLeftRect, 120, 120, kLeftWork);
  }

  void TurnCompositionOn() {
    ResetCompositionForTesting(TRUE);
    desktop.SetComposition(true);
    desktop.SetFrameInsets(kInsets.left, kInsets.top, kInsets.right, kInsets.bottom);
  }

  // A sizeable form at r whose size-limit messages go to the handlers.
  HWND CreateRoutedForm(RECT r, SizeLimits limits, bool validTaskbar = true) {
    HWND form = CreateForm(r);
    routing_.limits = limits;
    routing_.validTaskbar = validTaskbar;
    os::SetWindowLongPtrW(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&routing_));
    routing_.previous = reinterpret_cast<WNDPROC>(
        os::SetWindowLongPtrW(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RoutingProc)));
    return form;
  }

  Routing routing_;
};

// --- The nine positions on another monitor ------------------------------------------

// The grid over the room UW x UH for an 800 x 600 form: without composition
// the columns are 0, (UW - 800) / 2 and UW - 800 (the rows likewise with
// 600), clamped at 0; with composition AX = UW - (800 - 14) and
// AY = UH - (600 - 7) give the columns -7, AX / 2 - 7 and AX and the rows 0,
// AY / 2 and AY. Both are then shifted by the room's origin. rpDefault keeps
// the current position, pulled back where the form would pass the room's
// right or bottom (and clamped at 0 without composition).
struct GridCase {
  const char* name;
  bool composition;
  RECT start;
  TResizeFormPos pos;
  POINT expected;
};

void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class GridOnMonitor : public OnMonitors, public ::testing::WithParamInterface<GridCase> {};

// The same place through both entry points and either ValidTaskbar: another
// monitor has no taskbar of the form's to leave room for.
TEST_P(GridOnMonitor, PlacesTheFormInTheMonitorsWorkArea) {
  const GridCase& c = GetParam();
  if (c.composition) TurnCompositionOn();
  for (const bool validTaskbar : {true, false}) {
    for (const bool currentSize : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (currentSize ? "PlaceAtCurrentSize" : "PlaceForm")
                                        << (validTaskbar ? ", valid taskbar" : ", no taskbar"));
      HWND form = CreateForm(c.start);
      const int monitor = desktop.MonitorIndexOf(form);
      if (currentSize) {
        PlaceAtCurrentSize(form, c.pos, validTaskbar);
      } else {
        PlaceForm(form, c.pos, validTaskbar, 800, 600);
      }
      EXPECT_EQ(Edges(WindowRect(form)), Edges(At(c.expected)));
      EXPECT_EQ(desktop.MonitorIndexOf(form), monitor) << "placed on its own monitor";
      os::DestroyWindow(form);
    }
  }
}

constexpr RECT kOnRight = At({2000, 100});
constexpr RECT kOnLeft = At({-1000, -100});

// The right monitor's room: 1600 x 860 from 1920, 0. Plain: spare 800 x 260,
// so columns 1920, 2320, 2720 and rows 0, 130, 260. Composition: AX = 814,
// AY = 267, so columns 1913, 2320, 2734 and rows 0, 133, 267.
// The left monitor's room: 1220 x 1024 from -1220, -200. Plain: spare
// 420 x 424, so columns -1220, -1010, -800 and rows -200, 12, 224.
// Composition: AX = 434, AY = 431, so columns -1227, -1010, -786 and rows
// -200, 15, 231.
// clang-format off
const GridCase kGridCases[] = {
  {"RightTopLeft",           false, kOnRight, rpTopLeft,      {1920, 0}},
  {"RightTopCenter",         false, kOnRight, rpTopCenter,    {2320, 0}},
  {"RightTopRight",          false, kOnRight, rpTopRight,     {2720, 0}},
  {"RightMiddleLeft",        false, kOnRight, rpMiddleLeft,   {1920, 130}},
  {"RightMiddleCenter",      false, kOnRight, rpMiddleCenter, {2320, 130}},
  {"RightMiddleRight",       false, kOnRight, rpMiddleRight,  {2720, 130}},
  {"RightBottomLeft",        false, kOnRight, rpBottomLeft,   {1920, 260}},
  {"RightBottomCenter",      false, kOnRight, rpBottomCenter, {2320, 260}},
  {"RightBottomRight",       false, kOnRight, rpBottomRight,  {2720, 260}},
  {"RightTopLeftDwm",        true,  kOnRight, rpTopLeft,      {1913, 0}},
  {"RightTopCenterDwm",      true,  kOnRight, rpTopCenter,    {2320, 0}},
  {"RightTopRightDwm",       true,  kOnRight, rpTopRight,     {2734, 0}},
  {"RightMiddleLeftDwm",     true,  kOnRight, rpMiddleLeft,   {1913, 133}},
  {"RightMiddleCenterDwm",   true,  kOnRight, rpMiddleCenter, {2320, 133}},
  {"RightMiddleRightDwm",    true,  kOnRight, rpMiddleRight,  {2734, 133}},
  {"RightBottomLeftDwm",     true,  kOnRight, rpBottomLeft,   {1913, 267}},
  {"RightBottomCenterDwm",   true,  kOnRight, rpBottomCenter, {2320, 267}},
  {"RightBottomRightDwm",    true,  kOnRight, rpBottomRight,  {2734, 267}},
  {"LeftTopLeft",            false, kOnLeft,  rpTopLeft,      {-1220, -200}},
  {"LeftTopCenter",          false, kOnLeft,  rpTopCenter,    {-1010, -200}},
  {"LeftTopRight",           false, kOnLeft,  rpTopRight,     {-800, -200}},
  {"LeftMiddleLeft",         false, kOnLeft,  rpMiddleLeft,   {-1220, 12}},
  {"LeftMiddleCenter",       false, kOnLeft,  rpMiddleCenter, {-1010, 12}},
  {"LeftMiddleRight",        false, kOnLeft,  rpMiddleRight,  {-800, 12}},
  {"LeftBottomLeft",         false, kOnLeft,  rpBottomLeft,   {-1220, 224}},
  {"LeftBottomCenter",       false, kOnLeft,  rpBottomCenter, {-1010, 224}},
  {"LeftBottomRight",        false, kOnLeft,  rpBottomRight,  {-800, 224}},
  {"LeftTopLeftDwm",         true,  kOnLeft,  rpTopLeft,      {-1227, -200}},
  {"LeftTopCenterDwm",       true,  kOnLeft,  rpTopCenter,    {-1010, -200}},
  {"LeftTopRightDwm",        true,  kOnLeft,  rpTopRight,     {-786, -200}},
  {"LeftMiddleLeftDwm",      true,  kOnLeft,  rpMiddleLeft,   {-1227, 15}},
  {"LeftMiddleCenterDwm",    true,  kOnLeft,  rpMiddleCenter, {-1010, 15}},
  {"LeftMiddleRightDwm",     true,  kOnLeft,  rpMiddleRight,  {-786, 15}},
  {"LeftBottomLeftDwm",      true,  kOnLeft,  rpBottomLeft,   {-1227, 231}},
  {"LeftBottomCenterDwm",    true,  kOnLeft,  rpBottomCenter, {-1010, 231}},
  {"LeftBottomRightDwm",     true,  kOnLeft,  rpBottomRight,  {-786, 231}},
  // At 1080, 500 in the right room the form passes its right and bottom:
  // pulled back to 1600 - 800 and 860 - 600, composition or not.
  {"RightDefaultPulledBack",    false, At({3000, 500}), rpDefault, {2720, 260}},
  {"RightDefaultPulledBackDwm", true,  At({3000, 500}), rpDefault, {2720, 260}},
  // At -30, 50 in the left room, in the monitor's bar: clamped to the room's
  // left edge without composition, kept with it.
  {"LeftDefaultInTheBar",       false, At({-1250, -150}), rpDefault, {-1220, -150}},
  {"LeftDefaultInTheBarDwm",    true,  At({-1250, -150}), rpDefault, {-1250, -150}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Positions, GridOnMonitor, ::testing::ValuesIn(kGridCases),
                         geometry_test::CaseName{});

using MonitorPlacement = OnMonitors;

// Off the primary the room comes from the monitor, so the taskbar is not
// measured at all.
TEST_F(MonitorPlacement, PlaceFormOffThePrimaryMeasuresNoTaskbar) {
  HWND form = CreateForm(kOnRight);
  Record();

  PlaceForm(form, rpMiddleCenter, true, 800, 600);

  EXPECT_TRUE(
      SameCalls(GeometryCalls(desktop), {{"IsZoomed", form, {}},
                                         {"GetWindowRect", form, {}},
                                         {"MoveWindow", form, {2320, 130, 800, 600, TRUE}}}));
}

// The primary's taskbar at its top or left is stepped over on the primary
// only.
TEST_F(MonitorPlacement, ThePrimarysTaskbarDoesNotReachAnotherMonitor) {
  const struct {
    const char* name;
    UINT edge;
    int thickness;
  } bars[] = {{"top", ABE_TOP, 40}, {"left", ABE_LEFT, 60}};
  for (const auto& bar : bars) {
    SCOPED_TRACE(bar.name);
    desktop.SetTaskbar(bar.edge, bar.thickness, false);
    for (const auto& [start, expected] :
         {std::pair{kOnRight, POINT{1920, 0}}, std::pair{kOnLeft, POINT{-1220, -200}}}) {
      HWND form = CreateForm(start);
      PlaceForm(form, rpTopLeft, true, 800, 600);
      EXPECT_EQ(Edges(WindowRect(form)), Edges(At(expected)));
      os::DestroyWindow(form);
    }
  }
}

// The first showing cuts the size to the monitor's room, not the primary's.
TEST_F(MonitorPlacement, InitialPlacementCutsTheSizeToTheWorkArea) {
  const struct {
    const char* name;
    RECT start;
    DWORD style;
    TResizeFormPos pos;
    int formWidth, formHeight;
    RECT expected;
  } cases[] = {
      // 2500 x 1000 cut to 1600 x 860: no spare room, so the room's corner.
      {"right, a size too large both ways", kOnRight, WS_OVERLAPPEDWINDOW, rpMiddleCenter, 2500,
       1000, kRightWork},
      // 1000 x 1000 kept from the window, cut to 1000 x 860: column 600.
      {"right, the window's size too tall", RECT{2000, 50, 3000, 1050}, WS_POPUP, rpBottomRight, 0,
       0, RECT{2520, 0, 3520, 860}},
      // 2500 x 600 cut to 1220 x 600: column 0, row (1024 - 600) / 2 = 212.
      {"left, a size too wide", kOnLeft, WS_OVERLAPPEDWINDOW, rpMiddleCenter, 2500, 600,
       RECT{-1220, 12, 0, 612}},
      // 800 x 600 fits: column 420, row 424.
      {"left, a size that fits", kOnLeft, WS_OVERLAPPEDWINDOW, rpBottomRight, 800, 600,
       RECT{-800, 224, 0, 824}},
  };
  for (const auto& c : cases) {
    for (const bool validTaskbar : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << (validTaskbar ? "" : ", no taskbar"));
      HWND form = CreateForm(c.start, c.style);
      InitialPlacement(form, c.pos, validTaskbar, c.formWidth, c.formHeight);
      EXPECT_EQ(Edges(WindowRect(form)), Edges(c.expected));
      os::DestroyWindow(form);
    }
  }
}

// --- Maximised on another monitor ---------------------------------------------------

// Without a maximum the size is the room's and the position stays the
// system's: the room's corner less the sizing frame, which hangs off.
TEST_F(MonitorPlacement, MaximisedWithoutMaximumFillsTheWorkArea) {
  constexpr int kFrame = os::sim::kSizingFrame;
  const struct {
    const char* name;
    RECT restored;
    RECT expected;
  } cases[] = {
      {"right", kOnRight, {1920 - kFrame, -kFrame, 1920 - kFrame + 1600, -kFrame + 860}},
      {"left",
       kOnLeft,
       {-1220 - kFrame, -200 - kFrame, -1220 - kFrame + 1220, -200 - kFrame + 1024}},
  };
  for (const auto& c : cases) {
    for (const bool validTaskbar : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << (validTaskbar ? "" : ", no taskbar"));
      HWND form = CreateRoutedForm(c.restored, SizeLimits{}, validTaskbar);
      os::ShowWindow(form, SW_MAXIMIZE);
      ASSERT_TRUE(os::IsZoomed(form));
      EXPECT_EQ(Edges(WindowRect(form)), Edges(c.expected));
      os::DestroyWindow(form);
    }
  }
}

// Under a maximum the corner stays where the restored form had it (in the
// room's coordinates: 0 when before the room, flush with the room's far
// edge when the restored form passes it), shifted back by the room's
// offset in its monitor; the refit then moves a maximised form that passes
// the room back inside it, keeping its size.
TEST_F(MonitorPlacement, MaximisedUnderAMaximumThenRefitted) {
  const struct {
    const char* name;
    SizeLimits limits;
    RECT restored;
    RECT maximised;
    RECT refitted;
  } cases[] = {
      // At 100, 100 in the room: kept, and 900 x 700 fits.
      {"right, inside", kMax800x600, RECT{2020, 100, 2420, 500}, RECT{2020, 100, 2820, 700},
       RECT{2020, 100, 2820, 700}},
      // At 1000, 100: kept, reaching 1800 past 1600; refitted to 1600 - 800.
      {"right, maximised past the room", kMax800x600, RECT{2920, 100, 3320, 500},
       RECT{2920, 100, 3720, 700}, RECT{2720, 100, 3520, 700}},
      // The restored form passes the room's right (1800) and bottom (900):
      // flush with 1600 - 800 and 860 - 600.
      {"right, restored past the room", kMax800x600, RECT{3320, 500, 3720, 900},
       RECT{2720, 260, 3520, 860}, RECT{2720, 260, 3520, 860}},
      // The maximum is cut to the room's 1600 x 860; at 100, 100 it reaches
      // past both edges and is refitted to the room's corner.
      {"right, a maximum larger than the room", kMax2000x1000, RECT{2020, 100, 2420, 500},
       RECT{2020, 100, 3620, 960}, kRightWork},
      // At -100, 50 in the room, before it: 0, 50, which is 60, 50 from the
      // monitor's corner -1280, -200.
      {"left, before the room", kMax800x600, RECT{-1320, -150, -920, 250},
       RECT{-1220, -150, -420, 450}, RECT{-1220, -150, -420, 450}},
      // At 100, 800 in the room: kept, reaching 1400 past 1024; refitted to
      // 1024 - 600 = 424, which is -200 + 424 on the screen.
      {"left, maximised past the room's bottom", kMax800x600, RECT{-1120, 600, -720, 800},
       RECT{-1120, 600, -320, 1200}, RECT{-1120, 224, -320, 824}},
  };
  for (const auto& c : cases) {
    for (const bool validTaskbar : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << (validTaskbar ? "" : ", no taskbar"));
      HWND form = CreateRoutedForm(c.restored, c.limits, validTaskbar);
      const int monitor = desktop.MonitorIndexOf(form);
      os::ShowWindow(form, SW_MAXIMIZE);
      ASSERT_TRUE(os::IsZoomed(form));
      EXPECT_EQ(Edges(WindowRect(form)), Edges(c.maximised));
      EXPECT_EQ(desktop.MonitorIndexOf(form), monitor);

      RefitMaximized(c.limits, validTaskbar, form);
      EXPECT_EQ(Edges(WindowRect(form)), Edges(c.refitted));
      EXPECT_TRUE(os::IsZoomed(form));
      os::DestroyWindow(form);
    }
  }
}

// The refit off the primary measures no taskbar, before or inside its move.
TEST_F(MonitorPlacement, RefitOffThePrimaryMeasuresNoTaskbar) {
  HWND form = CreateRoutedForm(RECT{2920, 100, 3320, 500}, kMax800x600);
  os::ShowWindow(form, SW_MAXIMIZE);
  Record();

  RefitMaximized(kMax800x600, true, form);

  EXPECT_TRUE(SameCalls(GeometryCalls(desktop), {{"IsZoomed", form, {}},
                                                 {"GetWindowRect", form, {}},
                                                 {"MoveWindow", form, {2720, 100, 800, 600, TRUE}},
                                                 {"GetWindowRect", form, {}}}));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{2720, 100, 3520, 700}));
}

// A left taskbar on the primary would push a corner 10 pixels into the room
// to 60; on the right monitor it stays.
TEST_F(MonitorPlacement, MaximisedOffThePrimaryIgnoresItsTaskbar) {
  desktop.SetTaskbar(ABE_LEFT, 60, false);
  HWND form = CreateRoutedForm(RECT{1930, 100, 2330, 500}, kMax800x600);

  os::ShowWindow(form, SW_MAXIMIZE);

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1930, 100, 2730, 700}));
}

TEST_F(MonitorPlacement, AdjustMinMaxInfoGivesTheRoomRelativeToTheMonitor) {
  // On the left monitor at -100, 50 in the room: the corner 0, 50 is 60, 50
  // from the monitor's.
  HWND form = CreateForm(RECT{-1320, -150, -920, 250});
  MINMAXINFO info{};
  AdjustMinMaxInfo(kMax800x600, true, form, info);
  EXPECT_EQ(Coords(info.ptMaxSize), Coords(POINT{800, 600}));
  EXPECT_EQ(Coords(info.ptMaxTrackSize), Coords(POINT{800, 600}));
  EXPECT_EQ(Coords(info.ptMaxPosition), Coords(POINT{60, 50}));

  info = MINMAXINFO{};
  AdjustMinMaxInfo(SizeLimits{}, true, form, info);
  EXPECT_EQ(Coords(info.ptMaxSize), Coords(POINT{1220, 1024}));
  EXPECT_EQ(Coords(info.ptMaxTrackSize), Coords(POINT{1220, 1024}));
  EXPECT_EQ(Coords(info.ptMaxPosition), Coords(POINT{0, 0})) << "the system's value is kept";
}

// --- The user dragging a border on another monitor ----------------------------------

struct MonitorDragCase {
  const char* name;
  SizeLimits limits;
  RECT start;
  WPARAM edge;
  RECT proposed;
  RECT expected;
};

void PrintTo(const MonitorDragCase& c, std::ostream* os) {
  *os << c.name;
}

class DragOnMonitor : public OnMonitors, public ::testing::WithParamInterface<MonitorDragCase> {};

TEST_P(DragOnMonitor, IsTrimmedToTheLimits) {
  const MonitorDragCase& c = GetParam();
  HWND form = CreateRoutedForm(c.start, c.limits);

  ASSERT_TRUE(desktop.UserDrag(form, c.edge, c.proposed));

  EXPECT_EQ(Edges(WindowRect(form)), Edges(c.expected));
}

constexpr RECT kDragRight{2020, 100, 2620, 500};
constexpr RECT kDragLeft{-1000, -100, -400, 300};

// clang-format off
const MonitorDragCase kMonitorDragCases[] = {
  {"RightCornerPastMaximum",  kMax800x600Min400x300, kDragRight, WMSZ_BOTTOMRIGHT,
   {2020, 100, 2920, 800},  {2020, 100, 2820, 700}},
  {"RightCornerBelowMinimum", kMax800x600Min400x300, kDragRight, WMSZ_BOTTOMRIGHT,
   {2020, 100, 2220, 200},  {2020, 100, 2420, 400}},
  {"RightCornerWithinLimits", kMax800x600Min400x300, kDragRight, WMSZ_BOTTOMRIGHT,
   {2020, 100, 2720, 600},  {2020, 100, 2720, 600}},
  {"RightLeftBorderPastMaximum", kMax800x600Min400x300, kDragRight, WMSZ_LEFT,
   {1720, 100, 2620, 500},  {1720, 100, 2520, 500}},
  {"RightTopBorderPastMaximum",  kMax800x600Min400x300, kDragRight, WMSZ_TOP,
   {2020, -300, 2620, 500}, {2020, -300, 2620, 300}},
  {"LeftCornerPastMaximum",   kMax800x600Min400x300, kDragLeft, WMSZ_BOTTOMRIGHT,
   {-1000, -100, 0, 600},   {-1000, -100, -200, 500}},
  // The sizing rectangle keeps 2000 x 1000; the largest track size is the
  // maximum cut to the room, 1600 x 860.
  {"RightMaximumLargerThanTheRoom", kMax2000x1000, kDragRight, WMSZ_BOTTOMRIGHT,
   {2020, 100, 4520, 1300}, {2020, 100, 3620, 960}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drags, DragOnMonitor, ::testing::ValuesIn(kMonitorDragCases),
                         geometry_test::CaseName{});

// --- The primary monitor as before ------------------------------------------------

using PrimaryBesideMonitors = OnMonitors;

TEST_F(PrimaryBesideMonitors, PlaceFormMeasuresThenMovesOnce) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  Record();

  PlaceForm(form, rpMiddleCenter, true, 800, 600);

  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({{{"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {560, 220, 800, 600, TRUE}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{560, 220, 1360, 820}));
}

TEST_F(PrimaryBesideMonitors, PlaceFormUnderCompositionPutsTheVisibleFrameOnTheEdges) {
  TurnCompositionOn();
  HWND form = CreateForm(RECT{100, 100, 900, 700});

  PlaceForm(form, rpBottomRight, true, 800, 600);

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1134, 447, 1934, 1047}));
}

TEST_F(PrimaryBesideMonitors, PlacementStepsOverATopOrLeftTaskbar) {
  const struct {
    const char* name;
    UINT edge;
    int thickness;
    RECT expected;
  } cases[] = {
      {"top", ABE_TOP, 40, {0, 40, 800, 640}},
      {"left", ABE_LEFT, 60, {60, 0, 860, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetTaskbar(c.edge, c.thickness, false);
    HWND form = CreateForm(RECT{100, 100, 900, 700});
    PlaceForm(form, rpTopLeft, true, 800, 600);
    EXPECT_EQ(Edges(WindowRect(form)), Edges(c.expected));
    os::DestroyWindow(form);
  }
}

TEST_F(PrimaryBesideMonitors, InitialPlacementWithASizeCutsItToTheUsableWidth) {
  HWND form = CreateForm(RECT{100, 100, 900, 700});
  Record();

  InitialPlacement(form, rpMiddleCenter, true, 2500, 600);

  EXPECT_TRUE(SameCalls(
      GeometryCalls(desktop),
      Then({TaskbarQueries(),
            {{"IsZoomed", form, {}}},
            TaskbarQueries(),
            {{"GetWindowRect", form, {}}, {"MoveWindow", form, {0, 220, 1920, 600, TRUE}}}})));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{0, 220, 1920, 820}));
}

TEST_F(PrimaryBesideMonitors, AdjustMinMaxInfoReadsTheWindowOnlyWhenMaxLimited) {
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

// Maximised at 1500 .. 2300 the form holds more of the primary (420 pixels
// across) than of the right monitor (380), so the primary's room refits it.
TEST_F(PrimaryBesideMonitors, MaximisedFormLandsWhereAdjustMinMaxInfoSaidThenIsRefitted) {
  HWND form = CreateRoutedForm(RECT{1500, 100, 1900, 500}, kMax800x600);

  os::ShowWindow(form, SW_MAXIMIZE);

  ASSERT_TRUE(os::IsZoomed(form));
  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1500, 100, 2300, 700}));
  EXPECT_EQ(desktop.MonitorIndexOf(form), 0);

  RefitMaximized(kMax800x600, true, form);

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{1120, 100, 1920, 700}));
  EXPECT_TRUE(os::IsZoomed(form));
}

TEST_F(PrimaryBesideMonitors, MaximisedFormStepsOverALeftTaskbar) {
  desktop.SetTaskbar(ABE_LEFT, 60, false);
  HWND form = CreateRoutedForm(RECT{30, 100, 530, 500}, kMax800x600);

  os::ShowWindow(form, SW_MAXIMIZE);

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{60, 100, 860, 700}));
}

TEST_F(PrimaryBesideMonitors, MaximisedFormWithoutMaximumTakesTheUsableSize) {
  HWND form = CreateRoutedForm(RECT{100, 100, 600, 500}, SizeLimits{});

  os::ShowWindow(form, SW_MAXIMIZE);

  const RECT r = WindowRect(form);
  EXPECT_EQ(r.right - r.left, 1920);
  EXPECT_EQ(r.bottom - r.top, 1040);
}

TEST_F(PrimaryBesideMonitors, ADragPastTheMaximumEndsAtIt) {
  HWND form = CreateRoutedForm(RECT{100, 100, 700, 500}, kMax800x600Min400x300);

  ASSERT_TRUE(desktop.UserDrag(form, WMSZ_BOTTOMRIGHT, RECT{100, 100, 1000, 800}));

  EXPECT_EQ(Edges(WindowRect(form)), Edges(RECT{100, 100, 900, 700}));
}

}  // namespace
}  // namespace ampliform
