// The form's resolution as the windows themselves show it: each control's
// window rectangle and the height of the font its window holds, after the
// load and the first show at the screen's resolution, and through a change
// of resolution (WM_DPICHANGED) there and back. On the simulated desktop the
// screen is put at each resolution; on real windows the cases of the
// screen's own resolution run and the others skip (the Wine stage runs the
// suite on screens at 96 and at 144 dpi).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

#include <ampliform/os/dpi_rect.h>
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

constexpr int kDesignW = 624;
constexpr int kDesignH = 441;

// Label1 and OkButton take the form's 9 points; Edit1 has 12 of its own;
// Panel1 has 11 of its own, which Button1 on it takes, and Edit2 on it 10.
const std::string kControls =
    "  object Label1: TLabel\n    Left = 16\n    Top = 12\n    Width = 200\n    Height = 20\n"
    "    Caption = 'Customer'\n  end\n"
    "  object Edit1: TEdit\n    Left = 8\n    Top = 40\n    Width = 300\n    Height = 24\n"
    "    ParentFont = False\n    Font.Size = 12\n  end\n"
    "  object Panel1: TPanel\n    Left = 320\n    Top = 60\n    Width = 280\n    Height = 320\n"
    "    ParentFont = False\n    Font.Size = 11\n"
    "    object Button1: TButton\n      Left = 20\n      Top = 270\n      Width = 120\n"
    "      Height = 32\n      Caption = 'Look up'\n    end\n"
    "    object Edit2: TEdit\n      Left = 20\n      Top = 20\n      Width = 240\n"
    "      Height = 26\n      ParentFont = False\n      Font.Size = 10\n    end\n  end\n"
    "  object OkButton: TButton\n    Left = 500\n    Top = 400\n    Width = 110\n    Height = 30\n"
    "    Caption = 'OK'\n  end\n";

std::string Form(const std::string& border) {
  return FormText("  BorderStyle = " + border + "\n  ClientWidth = " + std::to_string(kDesignW) +
                      "\n  ClientHeight = " + std::to_string(kDesignH) + "\n  Font.Size = 9\n",
                  Hidden(kDesignW, kDesignH), kControls);
}

// A rectangle with a comparison and a readable print.
struct Box {
  int left, top, right, bottom;
  bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

struct Designed {
  const char* name;
  Box bounds;  // in the parent's client area, at 96 dpi
  int points;  // the size of the font it shows
};

const Designed kDesigned[] = {
    {"Label1", {16, 12, 216, 32}, 9},    {"Edit1", {8, 40, 308, 64}, 12},
    {"Panel1", {320, 60, 600, 380}, 11}, {"Button1", {20, 270, 140, 302}, 11},
    {"Edit2", {20, 20, 260, 46}, 10},    {"OkButton", {500, 400, 610, 430}, 9},
};
constexpr int kFormPoints = 9;

// The pixel height of text of that many points at 96 dpi, rounded.
double PixelsAt96(int points) {
  return std::round(points * 96.0 / 72.0);
}

HWND WindowOf(vcl::TControl& c) {
  return dynamic_cast<vcl::TWinControl&>(c).Handle();
}

// A window's rectangle in its parent's client coordinates.
Box PlaceInParent(HWND hwnd) {
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  os::MapWindowPoints(nullptr, os::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
  return Box{r.left, r.top, r.right, r.bottom};
}

SIZE ClientSize(HWND hwnd) {
  RECT r{};
  os::GetClientRect(hwnd, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// |lfHeight| of the font the window holds; -1 when it holds none.
int FontPixels(HWND hwnd) {
  auto* font = reinterpret_cast<HFONT>(os::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  if (font == nullptr) return -1;
  LOGFONTW lf{};
  if (os::GetObjectW(font, sizeof(lf), &lf) != static_cast<int>(sizeof(lf))) return -1;
  return std::abs(static_cast<int>(lf.lfHeight));
}

// What the windows show: the form's client size and font, and every
// control's rectangle and font.
struct Snapshot {
  int clientWidth = 0;
  int clientHeight = 0;
  int formFont = 0;
  std::map<std::string, Box> boxes;
  std::map<std::string, int> fonts;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "client " << s.clientWidth << " x " << s.clientHeight << ", form font " << s.formFont;
  for (const auto& [name, box] : s.boxes) {
    *os << "; " << name << " ";
    PrintTo(box, os);
    *os << " font " << s.fonts.at(name);
  }
}

Snapshot Measure(vcl::TForm& form) {
  Snapshot s;
  const SIZE client = ClientSize(form.Handle());
  s.clientWidth = client.cx;
  s.clientHeight = client.cy;
  s.formFont = FontPixels(form.Handle());
  for (const Designed& d : kDesigned) {
    HWND hwnd = WindowOf(*dynamic_cast<vcl::TControl*>(form.FindComponent(d.name)));
    s.boxes[d.name] = PlaceInParent(hwnd);
    s.fonts[d.name] = FontPixels(hwnd);
  }
  return s;
}

// Within one pixel of the expected value.
::testing::AssertionResult Near(int actual, double expected, const char* what) {
  if (std::abs(actual - expected) <= 1.0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << what << " is " << actual << ", expected " << expected << " ± 1";
}

void ExpectBoxNear(const Box& actual, const Box& base, double ratio) {
  EXPECT_TRUE(Near(actual.left, base.left * ratio, "left"));
  EXPECT_TRUE(Near(actual.top, base.top * ratio, "top"));
  EXPECT_TRUE(Near(actual.right, base.right * ratio, "right"));
  EXPECT_TRUE(Near(actual.bottom, base.bottom * ratio, "bottom"));
}

// Sizes the window so that its client area is w x h.
void SetClient(vcl::TForm& form, int w, int h) {
  form.SetClientWidth(w);
  form.SetClientHeight(h);
}

struct LayoutCase {
  int dpi;
  const char* border;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.border << " at " << c.dpi << " dpi";
}

class RealWindowLayout : public ComponentTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RealWindowLayout, TheWindowsComeUpAtTheDesignsPhysicalSize) {
  const LayoutCase& c = GetParam();
  if (!RunAtDpi(c.dpi)) GTEST_SKIP() << "the real screen is not at " << c.dpi << " dpi";
  const double ratio = c.dpi / 96.0;
  auto& form = Load(Form(c.border));
  form.Show();
  const Snapshot s = Measure(form);

  EXPECT_TRUE(Near(s.clientWidth, kDesignW * ratio, "client width"));
  EXPECT_TRUE(Near(s.clientHeight, kDesignH * ratio, "client height"));
  EXPECT_EQ(form.ClientWidth(), s.clientWidth);
  EXPECT_EQ(form.ClientHeight(), s.clientHeight);
  EXPECT_TRUE(Near(s.formFont, PixelsAt96(kFormPoints) * ratio, "the form's font"));
  for (const Designed& d : kDesigned) {
    SCOPED_TRACE(d.name);
    auto& control = Ctl(form, d.name);
    const Box& box = s.boxes.at(d.name);
    ExpectBoxNear(box, d.bounds, ratio);
    EXPECT_TRUE(Near(s.fonts.at(d.name), PixelsAt96(d.points) * ratio, "font height"));
    // The control reports what its window has.
    EXPECT_EQ(control.Left(), box.left);
    EXPECT_EQ(control.Top(), box.top);
    EXPECT_EQ(control.Width(), box.right - box.left);
    EXPECT_EQ(control.Height(), box.bottom - box.top);
    // Nothing sticks out of the parent's client area.
    const SIZE parent = ClientSize(os::GetParent(WindowOf(control)));
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, parent.cx) << "sticks out on the right";
    EXPECT_LE(box.bottom, parent.cy) << "sticks out below";
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenResolutions, RealWindowLayout,
                         ::testing::Values(LayoutCase{96, "bsSizeable"},
                                           LayoutCase{144, "bsSizeable"},
                                           LayoutCase{96, "bsSingle"}, LayoutCase{144, "bsSingle"},
                                           LayoutCase{144, "bsSizeToolWin"}),
                         [](const auto& info) {
                           return std::string(info.param.border) + std::to_string(info.param.dpi);
                         });

struct ChangeCase {
  int from;  // the screen's resolution, at which the form is loaded
  int to;    // the resolution it changes to and back from
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.from << " to " << c.to << " dpi and back";
}

class RealWindowDpiChange : public ComponentTest, public ::testing::WithParamInterface<ChangeCase> {
 protected:
  // The form's monitor changing resolution. The simulated desktop changes
  // and sends WM_DPICHANGED itself; a real screen keeps its resolution, and
  // the form is sent the message as Windows sends it, with the rectangle
  // Windows would suggest. Returns that rectangle.
  RECT ChangeResolution(vcl::TForm& form, int from, int to) {
    RECT window{};
    os::GetWindowRect(form.Handle(), &window);
    RECT suggested = os::SuggestedDpiRect(window, SIZE{from, from}, SIZE{to, to});
    if (Sim() != nullptr) {
      Sim()->ChangeDpi(to, to);
    } else {
      os::SendMessageW(form.Handle(), WM_DPICHANGED,
                       MAKEWPARAM(static_cast<WORD>(to), static_cast<WORD>(to)),
                       reinterpret_cast<LPARAM>(&suggested));
    }
    return suggested;
  }
};

TEST_P(RealWindowDpiChange, ThereAndBackGivesBackExactlyTheFirstWindows) {
  const ChangeCase& c = GetParam();
  if (!RunAtDpi(c.from)) GTEST_SKIP() << "the real screen is not at " << c.from << " dpi";
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  const Snapshot first = Measure(form);
  const double ratio = static_cast<double>(c.to) / c.from;

  // The window takes the suggested rectangle; at a client of the first one's
  // size scaled by the change, every window is scaled by it too.
  const RECT suggested = ChangeResolution(form, c.from, c.to);
  RECT window{};
  os::GetWindowRect(form.Handle(), &window);
  EXPECT_EQ((Box{window.left, window.top, window.right, window.bottom}),
            (Box{suggested.left, suggested.top, suggested.right, suggested.bottom}));
  EXPECT_EQ(Amp(form).RunningDpiX(), c.to);
  EXPECT_EQ(Amp(form).RunningDpiY(), c.to);
  const int scaledW = static_cast<int>(std::lround(first.clientWidth * ratio));
  const int scaledH = static_cast<int>(std::lround(first.clientHeight * ratio));
  SetClient(form, scaledW, scaledH);
  const Snapshot changed = Measure(form);
  EXPECT_EQ(changed.clientWidth, scaledW);
  EXPECT_EQ(changed.clientHeight, scaledH);
  EXPECT_TRUE(Near(changed.formFont, first.formFont * ratio, "the form's font"));
  for (const Designed& d : kDesigned) {
    SCOPED_TRACE(d.name);
    ExpectBoxNear(changed.boxes.at(d.name), first.boxes.at(d.name), ratio);
    EXPECT_TRUE(Near(changed.fonts.at(d.name), first.fonts.at(d.name) * ratio, "font height"));
  }

  // Back at the first resolution and client size, nothing has drifted.
  ChangeResolution(form, c.to, c.from);
  EXPECT_EQ(Amp(form).RunningDpiX(), c.from);
  SetClient(form, first.clientWidth, first.clientHeight);
  EXPECT_EQ(Measure(form), first);
}

INSTANTIATE_TEST_SUITE_P(FromTheScreensResolution, RealWindowDpiChange,
                         ::testing::Values(ChangeCase{96, 144}, ChangeCase{144, 96}),
                         [](const auto& info) {
                           return "From" + std::to_string(info.param.from) + "To" +
                                  std::to_string(info.param.to);
                         });

// Through a resolution at which the window does not fit its monitor: the
// system clamps it there (the form's size limits are its monitor's usable
// area), and back at the first resolution the windows are exactly the first
// ones again, without the client being set back.
class RealWindowDpiClamp : public RealWindowDpiChange {};

TEST_P(RealWindowDpiClamp, ThereAndBackThroughAClampGivesBackExactlyTheFirstWindows) {
  const ChangeCase& c = GetParam();
  if (!RunAtDpi(c.from)) GTEST_SKIP() << "the real screen is not at " << c.from << " dpi";
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(os::GetMonitorInfoW(os::MonitorFromWindow(form.Handle(), MONITOR_DEFAULTTONEAREST),
                                  &monitor));
  const int usableHeight = monitor.rcWork.bottom - monitor.rcWork.top;
  // Two thirds of the usable height: more than all of it at twice the
  // resolution.
  SetClient(form, kDesignW, usableHeight * 2 / 3);
  const Snapshot first = Measure(form);
  RECT start{};
  os::GetWindowRect(form.Handle(), &start);

  const RECT suggested = ChangeResolution(form, c.from, c.to);
  RECT there{};
  os::GetWindowRect(form.Handle(), &there);
  EXPECT_EQ(there.left, suggested.left);
  EXPECT_EQ(there.top, suggested.top);
  EXPECT_EQ(there.right - there.left, suggested.right - suggested.left);
  EXPECT_LT(there.bottom - there.top, suggested.bottom - suggested.top) << "clamped";
  EXPECT_LE(there.bottom - there.top, usableHeight);

  ChangeResolution(form, c.to, c.from);
  RECT back{};
  os::GetWindowRect(form.Handle(), &back);
  EXPECT_EQ((Box{back.left, back.top, back.right, back.bottom}),
            (Box{start.left, start.top, start.right, start.bottom}));
  EXPECT_EQ(Measure(form), first);
}

INSTANTIATE_TEST_SUITE_P(FromTheScreensResolution, RealWindowDpiClamp,
                         ::testing::Values(ChangeCase{96, 192}, ChangeCase{144, 288}),
                         [](const auto& info) {
                           return "From" + std::to_string(info.param.from) + "To" +
                                  std::to_string(info.param.to);
                         });

}  // namespace
}  // namespace ampliform::testing
