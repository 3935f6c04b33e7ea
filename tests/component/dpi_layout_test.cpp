// The form at every resolution: what the load and the first show give at
// 96, 120, 144 and 192 dpi, and changes of the resolution (WM_DPICHANGED)
// without drift.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <ampliform/classlib/formfile.h>
#include <ampliform/os/dpi_rect.h>
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

constexpr int kDesignW = 624;
constexpr int kDesignH = 441;

// Label1 and Button1 inherit the form's 9 points, Edit1 has 12 of its own;
// Button1 sits on a panel, OkButton near the client's lower-right corner.
const std::string kControls =
    "  object Label1: TLabel\n    Left = 16\n    Top = 12\n    Width = 200\n    Height = 20\n"
    "    Caption = 'Customer'\n  end\n"
    "  object Edit1: TEdit\n    Left = 8\n    Top = 40\n    Width = 300\n    Height = 24\n"
    "    ParentFont = False\n    Font.Size = 12\n  end\n"
    "  object Panel1: TPanel\n    Left = 320\n    Top = 60\n    Width = 280\n    Height = 320\n"
    "    object Button1: TButton\n      Left = 20\n      Top = 270\n      Width = 120\n"
    "      Height = 32\n      Caption = 'Look up'\n    end\n  end\n"
    "  object OkButton: TButton\n    Left = 500\n    Top = 400\n    Width = 110\n    Height = 30\n"
    "    Caption = 'OK'\n  end\n";

std::string Form(const std::string& border, const std::string& componentProps = "") {
  return FormText("  BorderStyle = " + border + "\n  ClientWidth = " + std::to_string(kDesignW) +
                      "\n  ClientHeight = " + std::to_string(kDesignH) + "\n  Font.Size = 9\n",
                  componentProps + Hidden(kDesignW, kDesignH), kControls);
}

const std::vector<std::string> kNames = {"Label1", "Edit1", "Panel1", "Button1", "OkButton"};

struct Box {
  int left, top, width, height;
  bool operator==(const Box&) const = default;
};

// The pixel height of the text a control draws: |lfHeight| of the font its
// window holds, or of its font for a control without a window.
int TextHeight(vcl::TControl& control) {
  HFONT font = nullptr;
  if (auto* windowed = dynamic_cast<vcl::TWinControl*>(&control)) {
    font = reinterpret_cast<HFONT>(os::SendMessageW(windowed->Handle(), WM_GETFONT, 0, 0));
  }
  if (font == nullptr) return std::abs(control.Font().Height());
  LOGFONTW logFont{};
  if (os::GetObjectW(font, sizeof logFont, &logFont) == 0) return -1;
  return std::abs(static_cast<int>(logFont.lfHeight));
}

struct Layout {
  int clientWidth = 0;
  int clientHeight = 0;
  std::map<std::string, Box> boxes;
  std::map<std::string, int> fontSizes;
  std::map<std::string, int> textHeights;
  int formFontSize = 0;
  bool operator==(const Layout&) const = default;
};

void PrintTo(const Layout& l, std::ostream* os) {
  *os << "client " << l.clientWidth << " x " << l.clientHeight << ", form font " << l.formFontSize;
  for (const auto& [name, b] : l.boxes) {
    *os << "; " << name << " " << b.left << "," << b.top << " " << b.width << "x" << b.height
        << " font " << l.fontSizes.at(name) << " (" << l.textHeights.at(name) << " px)";
  }
}

Layout Measure(vcl::TForm& form) {
  Layout l;
  l.clientWidth = form.ClientWidth();
  l.clientHeight = form.ClientHeight();
  l.formFontSize = form.Font().Size();
  for (const std::string& name : kNames) {
    auto& c = *dynamic_cast<vcl::TControl*>(form.FindComponent(name));
    l.boxes[name] = Box{c.Left(), c.Top(), c.Width(), c.Height()};
    l.fontSizes[name] = c.Font().Size();
    l.textHeights[name] = TextHeight(c);
  }
  return l;
}

// Within one pixel of v × ratio.
::testing::AssertionResult Near(int actual, double expected, const std::string& what) {
  if (std::abs(actual - expected) <= 1.0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << what << " is " << actual << ", expected " << expected << " ± 1";
}

void ExpectInsideParent(vcl::TControl& c) {
  const vcl::TWinControl* parent = c.Parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_GE(c.Left(), 0) << c.Name();
  EXPECT_GE(c.Top(), 0) << c.Name();
  EXPECT_LE(c.Left() + c.Width(), parent->ClientWidth()) << c.Name() << " sticks out on the right";
  EXPECT_LE(c.Top() + c.Height(), parent->ClientHeight()) << c.Name() << " sticks out below";
}

// The client area set to w x h by sizing the window around it.
void SetClient(vcl::TForm& form, int w, int h) {
  form.SetClientWidth(w);
  form.SetClientHeight(h);
}

// The bounds of kControls as designed (Button1's within Panel1).
const std::map<std::string, Box> kDesigned = {{"Label1", {16, 12, 200, 20}},
                                              {"Edit1", {8, 40, 300, 24}},
                                              {"Panel1", {320, 60, 280, 320}},
                                              {"Button1", {20, 270, 120, 32}},
                                              {"OkButton", {500, 400, 110, 30}}};

// The text's pixel height at 96 dpi: 9 points are 12 px, Edit1's 12 are 16.
int TextHeightAt96(const std::string& name) {
  return name == "Edit1" ? 16 : 12;
}

void ExpectScaled(const Layout& l, double ratio) {
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    const Box& b = l.boxes.at(name);
    const Box& d = kDesigned.at(name);
    EXPECT_TRUE(Near(b.left, d.left * ratio, "left"));
    EXPECT_TRUE(Near(b.top, d.top * ratio, "top"));
    EXPECT_TRUE(Near(b.width, d.width * ratio, "width"));
    EXPECT_TRUE(Near(b.height, d.height * ratio, "height"));
  }
}

struct AcceptanceCase {
  int dpi;
  const char* border;
};

class DpiAcceptance : public ComponentTest, public ::testing::WithParamInterface<AcceptanceCase> {};

TEST_P(DpiAcceptance, TheFormComesUpAtItsDesignsPhysicalSize) {
  const AcceptanceCase& c = GetParam();
  if (!RunAtDpi(c.dpi)) GTEST_SKIP() << "the real screen is not at " << c.dpi << " dpi";
  const double ratio = c.dpi / 96.0;
  auto& form = Load(Form(c.border));
  form.Show();
  const Layout l = Measure(form);

  EXPECT_TRUE(Near(l.clientWidth, kDesignW * ratio, "client width"));
  EXPECT_TRUE(Near(l.clientHeight, kDesignH * ratio, "client height"));
  ExpectScaled(l, ratio);
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    ExpectInsideParent(Ctl(form, name));
    EXPECT_TRUE(Near(l.textHeights.at(name), TextHeightAt96(name) * ratio, "text height"));
  }

  // At a client of the design's pixel size the layout is the 96-dpi one; the
  // pass truncates font sizes, so text is within one point of it.
  SetClient(form, kDesignW, kDesignH);
  const Layout small = Measure(form);
  ExpectScaled(small, 1.0);
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_LE(std::abs(small.textHeights.at(name) - TextHeightAt96(name)),
              static_cast<int>(std::ceil(c.dpi / 72.0)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    ResolutionsAndBorders, DpiAcceptance,
    ::testing::Values(AcceptanceCase{96, "bsSizeable"}, AcceptanceCase{120, "bsSizeable"},
                      AcceptanceCase{144, "bsSizeable"}, AcceptanceCase{192, "bsSizeable"},
                      AcceptanceCase{96, "bsSingle"}, AcceptanceCase{120, "bsSingle"},
                      AcceptanceCase{144, "bsSingle"}, AcceptanceCase{192, "bsSingle"},
                      AcceptanceCase{120, "bsToolWindow"}, AcceptanceCase{144, "bsSizeToolWin"}),
    [](const auto& info) {
      return std::string(info.param.border) + std::to_string(info.param.dpi);
    });

// A fixed dialog keeps its bounds and font sizes as the load and the pass
// compute them; its text is bound so that it keeps the pixel height its
// boxes were made for, whatever the resolution.
TEST_F(ComponentTest, AFixedDialogsTextFitsItsBoxesAtEveryResolution) {
  SIM_ONLY("the resolutions are set on the simulated desktop");
  for (const int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    Sim()->SetDpi(dpi, dpi);
    auto& form = Load(Form("bsDialog"));
    const Layout loaded = Measure(form);
    form.Show();
    const Layout shown = Measure(form);
    EXPECT_EQ(loaded.clientWidth, kDesignW) << "a fixed dialog's client is not corrected";
    ExpectScaled(loaded, 1.0);
    for (const std::string& name : kNames) {
      SCOPED_TRACE(name);
      // Text scales with the boxes: at load both have their design size, and
      // after the pass both are scaled by the pass's horizontal scale.
      EXPECT_TRUE(Near(loaded.textHeights.at(name), TextHeightAt96(name), "text at load"));
      const double scale =
          static_cast<double>(shown.boxes.at(name).width) / loaded.boxes.at(name).width;
      EXPECT_TRUE(Near(shown.textHeights.at(name), TextHeightAt96(name) * scale, "text shown"));
    }
    forms.clear();
  }
}

class DpiChange : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    if (Sim() == nullptr) GTEST_SKIP() << "the simulated desktop sends WM_DPICHANGED itself";
  }
  // Puts the form's client back where it was, at the resolution it has now.
  static void ClientBack(vcl::TForm& form, const Layout& first) {
    SetClient(form, first.clientWidth, first.clientHeight);
  }
};

TEST_F(DpiChange, RoundTripsGiveBackExactlyTheFirstLayout) {
  const std::vector<std::vector<int>> paths = {{144, 96}, {144, 120, 192, 96}, {120, 96}};
  for (const auto& path : paths) {
    SCOPED_TRACE(::testing::PrintToString(path));
    Sim()->SetDpi(96, 96);
    auto& form = Load(Form("bsSizeable"));
    form.Show();
    const Layout first = Measure(form);
    for (const int dpi : path) {
      Sim()->ChangeDpi(dpi, dpi);
      EXPECT_EQ(Amp(form).RunningDpiX(), dpi);
    }
    ClientBack(form, first);
    EXPECT_EQ(Measure(form), first);
    forms.clear();
  }
}

TEST_F(DpiChange, AChangeScalesTheLayoutAsALoadAtTheNewResolutionWould) {
  Sim()->SetDpi(144, 144);
  auto& loadedAt144 = Load(Form("bsSizeable"));
  loadedAt144.Show();
  const Layout expected = Measure(loadedAt144);

  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  Sim()->ChangeDpi(144, 144);
  SetClient(form, expected.clientWidth, expected.clientHeight);
  const Layout l = Measure(form);
  EXPECT_EQ(l.fontSizes, expected.fontSizes);
  EXPECT_EQ(l.formFontSize, expected.formFontSize);
  EXPECT_EQ(l.textHeights, expected.textHeights);
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Near(l.boxes.at(name).left, expected.boxes.at(name).left, "left"));
    EXPECT_TRUE(Near(l.boxes.at(name).width, expected.boxes.at(name).width, "width"));
  }
}

TEST_F(DpiChange, ARunTimeControlFollowsAndComesBackExactly) {
  Sim()->SetDpi(144, 144);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  auto& added = PlaceControl<vcl::TButton>(form, "Added", 30, 300, 150, 45);
  added.Font().SetSize(15);
  Amp(form).DynamicAdd();
  SendSize(form, static_cast<unsigned>(form.ClientWidth()),
           static_cast<unsigned>(form.ClientHeight()));
  const Layout first = Measure(form);
  const Box before{added.Left(), added.Top(), added.Width(), added.Height()};
  const int textBefore = TextHeight(added);
  EXPECT_EQ(textBefore, 30) << "15 points at 144 dpi, as the application meant them";

  Sim()->ChangeDpi(96, 96);
  SetClient(form, 624, 441);
  EXPECT_TRUE(Near(added.Left(), before.left / 1.5, "left at 96"));
  EXPECT_TRUE(Near(added.Width(), before.width / 1.5, "width at 96"));
  EXPECT_TRUE(Near(TextHeight(added), textBefore / 1.5, "text at 96"));

  Sim()->ChangeDpi(144, 144);
  ClientBack(form, first);
  EXPECT_EQ((Box{added.Left(), added.Top(), added.Width(), added.Height()}), before);
  EXPECT_EQ(TextHeight(added), textBefore);
  EXPECT_EQ(Measure(form), first);
}

TEST_F(DpiChange, SizeLimitsArePixelsAtTheFormsResolution) {
  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable",
                         "    FormMinWidth = 400\n    FormMinHeight = 300\n"
                         "    FormMaxWidth = 1000\n    FormMaxHeight = 801\n"));
  form.Show();
  TAmpliform& amp = Amp(form);
  Sim()->ChangeDpi(144, 144);
  EXPECT_EQ(amp.FormMinWidth(), 600);
  EXPECT_EQ(amp.FormMinHeight(), 450);
  EXPECT_EQ(amp.FormMaxWidth(), 1500);
  EXPECT_EQ(amp.FormMaxHeight(), 1202);  // 1201.5, halves up
  // The limits hold at their new values: a drag below the minimum stops there.
  RECT window{};
  os::GetWindowRect(form.Handle(), &window);
  Sim()->UserDrag(form.Handle(), WMSZ_BOTTOMRIGHT,
                  RECT{window.left, window.top, window.left + 200, window.top + 200});
  os::GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.right - window.left, 600);
  EXPECT_EQ(window.bottom - window.top, 450);

  Sim()->ChangeDpi(120, 120);
  Sim()->ChangeDpi(96, 96);
  EXPECT_EQ(amp.FormMinWidth(), 400) << "converted from the values at load, not step by step";
  EXPECT_EQ(amp.FormMaxHeight(), 801);

  // A limit the application sets is taken at the resolution it is set at.
  amp.SetFormMinWidth(420);
  Sim()->ChangeDpi(192, 192);
  EXPECT_EQ(amp.FormMinWidth(), 840);
  Sim()->ChangeDpi(96, 96);
  EXPECT_EQ(amp.FormMinWidth(), 420);
}

// Bounds within one pixel and text within one pixel of another layout.
void ExpectSameLayout(const Layout& actual, const Layout& expected) {
  EXPECT_TRUE(Near(actual.clientWidth, expected.clientWidth, "client width"));
  EXPECT_TRUE(Near(actual.clientHeight, expected.clientHeight, "client height"));
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    const Box& a = actual.boxes.at(name);
    const Box& e = expected.boxes.at(name);
    EXPECT_TRUE(Near(a.left, e.left, "left"));
    EXPECT_TRUE(Near(a.top, e.top, "top"));
    EXPECT_TRUE(Near(a.width, e.width, "width"));
    EXPECT_TRUE(Near(a.height, e.height, "height"));
    EXPECT_TRUE(Near(actual.textHeights.at(name), expected.textHeights.at(name), "text"));
  }
}

TEST_F(DpiChange, AFormSavedAfterAChangeReadsBackAsItWas) {
  Sim()->SetDpi(96, 96);
  auto& original = Load(Form("bsSizeable", "    FormMinWidth = 400\n"));
  original.Show();
  const Layout at96 = Measure(original);
  Sim()->ChangeDpi(144, 144);
  const Layout at144 = Measure(original);
  const std::string saved = vcl::WriteForm(original);
  EXPECT_NE(saved.find("DesignDpiW = 144"), std::string::npos) << saved;
  EXPECT_NE(saved.find("FormMinWidth = 600"), std::string::npos) << saved;
  EXPECT_NE(saved.find("DesignFrmW = " + std::to_string(at144.clientWidth)), std::string::npos);

  // Read back at 144: the layout as saved.
  auto& again = Load(saved);
  again.Show();
  ExpectSameLayout(Measure(again), at144);
  EXPECT_EQ(Amp(again).FormMinWidth(), 600);

  // Read back at 96: the layout of the original form at 96, at the client
  // the file comes up with (the simulated frame does not scale with the
  // resolution, so that is a few pixels off the first one).
  Sim()->SetDpi(96, 96);
  auto& back = Load(saved);
  back.Show();
  const Layout readAt96 = Measure(back);
  EXPECT_TRUE(Near(readAt96.clientWidth, at144.clientWidth / 1.5, "client width"));
  EXPECT_TRUE(Near(readAt96.clientHeight, at144.clientHeight / 1.5, "client height"));
  auto& fresh = Load(Form("bsSizeable", "    FormMinWidth = 400\n"));
  fresh.Show();
  SetClient(fresh, readAt96.clientWidth, readAt96.clientHeight);
  ExpectSameLayout(readAt96, Measure(fresh));
}

TEST_F(DpiChange, ASameOrMissingResolutionChangesNothingAndAnOddRectangleIsSafe) {
  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  const Layout first = Measure(form);
  // A WM_DPICHANGED without a rectangle, for the resolution the form has.
  os::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
  EXPECT_EQ(Measure(form), first);
  // A resolution of 0 is no resolution: nothing is converted.
  os::SendMessageW(form.Handle(), WM_DPICHANGED, 0, 0);
  EXPECT_EQ(Measure(form), first);
  EXPECT_EQ(Amp(form).RunningDpiX(), 96);
  // A rectangle the system could not suggest (inverted, empty, beyond the
  // coordinates window messages carry) is not taken; the change still is.
  RECT window{};
  os::GetWindowRect(form.Handle(), &window);
  const RECT odd[] = {{1680988815, 1680988815, -1859122545, -1859122545},
                      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                      {0, 0, 40000, 300},
                      {10, 10, 10, 500}};
  int dpi = 96;
  for (RECT r : odd) {
    dpi = dpi == 96 ? 144 : 96;
    os::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(Amp(form).RunningDpiX(), dpi);
    RECT now{};
    os::GetWindowRect(form.Handle(), &now);
    EXPECT_EQ(now.left, window.left);
    EXPECT_EQ(now.right, window.right);
  }
  EXPECT_EQ(Measure(form), first) << "back at 96, at the first client";
}

// Dragged from the 96-dpi primary monitor onto a 144-dpi one and back: one
// WM_DPICHANGED each way, the layout a load at 144 gives there, and exactly
// the first one back at the first client size.
TEST_F(DpiChange, DraggedAcrossMonitorsOfTwoResolutionsAndBack) {
  Sim()->SetDpi(144, 144);
  auto& loadedAt144 = Load(Form("bsSizeable"));
  loadedAt144.Show();
  const Layout expected = Measure(loadedAt144);
  forms.clear();

  Sim()->SetDpi(96, 96);
  Sim()->AddMonitor(RECT{1920, 0, 3520, 900}, 144, 144);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  const Layout first = Measure(form);
  RECT start{};
  os::GetWindowRect(form.Handle(), &start);
  const auto dpiMessages = [&] { return form.Count(WM_DPICHANGED); };

  ASSERT_TRUE(Sim()->UserMove(form.Handle(), POINT{2000, 50}));
  EXPECT_EQ(dpiMessages(), 1);
  EXPECT_EQ(Sim()->MonitorIndexOf(form.Handle()), 1);
  EXPECT_EQ(Amp(form).RunningDpiX(), 144);
  SetClient(form, expected.clientWidth, expected.clientHeight);
  const Layout there = Measure(form);
  EXPECT_EQ(there.fontSizes, expected.fontSizes);
  EXPECT_EQ(there.textHeights, expected.textHeights);
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Near(there.boxes.at(name).left, expected.boxes.at(name).left, "left"));
    EXPECT_TRUE(Near(there.boxes.at(name).height, expected.boxes.at(name).height, "height"));
  }

  ASSERT_TRUE(Sim()->UserMove(form.Handle(), POINT{start.left, start.top}));
  EXPECT_EQ(dpiMessages(), 2);
  EXPECT_EQ(Amp(form).RunningDpiX(), 96);
  SetClient(form, first.clientWidth, first.clientHeight);
  EXPECT_EQ(Measure(form), first);
}

RECT WindowRect(vcl::TForm& form) {
  RECT r{};
  os::GetWindowRect(form.Handle(), &r);
  return r;
}

// The form of the preview's example at 900 x 600 through 144, 120, 192 and 96
// dpi: at 192 the window is clamped to the screen's usable height, and back
// at 96 it has exactly its first size, client and layout again.
TEST_F(DpiChange, AClampAtOneResolutionIsUndoneByTheNextChange) {
  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  SetClient(form, 900, 600);
  const Layout first = Measure(form);
  const RECT start = WindowRect(form);
  const int startW = start.right - start.left;
  const int startH = start.bottom - start.top;

  Sim()->ChangeDpi(144, 144);
  RECT now = WindowRect(form);
  EXPECT_EQ(now.right - now.left, startW * 3 / 2) << "the rectangle Windows suggests";
  Sim()->ChangeDpi(120, 120);
  Sim()->ChangeDpi(192, 192);
  now = WindowRect(form);
  const RECT work = Sim()->WorkArea();
  EXPECT_EQ(now.right - now.left, startW * 2);
  EXPECT_EQ(now.bottom - now.top, work.bottom - work.top) << "clamped to the usable height";
  EXPECT_LT(now.bottom - now.top, startH * 2);
  const Layout clamped = Measure(form);
  EXPECT_LT(clamped.clientHeight, first.clientHeight * 2);

  Sim()->ChangeDpi(96, 96);
  now = WindowRect(form);
  EXPECT_EQ(now.right - now.left, startW);
  EXPECT_EQ(now.bottom - now.top, startH);
  EXPECT_EQ(Measure(form), first);
}

// Dragged onto a monitor of twice the resolution that is too small for the
// form, and back: the form is clamped there and comes back as it was.
TEST_F(DpiChange, DraggedToASmallMonitorOfTwiceTheResolutionAndBack) {
  Sim()->SetDpi(96, 96);
  Sim()->AddMonitor(RECT{1920, 0, 3200, 720}, 192, 192);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  SetClient(form, 1000, 700);
  const Layout first = Measure(form);
  const RECT start = WindowRect(form);

  ASSERT_TRUE(Sim()->UserMove(form.Handle(), POINT{2000, 50}));
  ASSERT_EQ(Amp(form).RunningDpiX(), 192);
  const RECT there = WindowRect(form);
  EXPECT_EQ(there.left, 2000);
  EXPECT_EQ(there.right - there.left, 1280) << "clamped to the monitor's width";
  EXPECT_EQ(there.bottom - there.top, 720) << "and height";

  ASSERT_TRUE(Sim()->UserMove(form.Handle(), POINT{start.left, start.top}));
  EXPECT_EQ(Amp(form).RunningDpiX(), 96);
  const RECT back = WindowRect(form);
  EXPECT_EQ((std::vector<LONG>{back.left, back.top, back.right, back.bottom}),
            (std::vector<LONG>{start.left, start.top, start.right, start.bottom}));
  EXPECT_EQ(Measure(form), first);
}

// A size set between changes, here by the user at the clamped resolution, is
// the new start: the changes that follow convert from it.
TEST_F(DpiChange, ASizeSetBetweenChangesIsTheNewStart) {
  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  SetClient(form, 900, 600);
  Sim()->ChangeDpi(192, 192);
  SetClient(form, 1500, 900);
  const Layout set = Measure(form);
  const RECT setWindow = WindowRect(form);
  Sim()->ChangeDpi(96, 96);
  const RECT half = WindowRect(form);
  EXPECT_EQ(half.right - half.left, (setWindow.right - setWindow.left + 1) / 2);
  EXPECT_EQ(half.bottom - half.top, (setWindow.bottom - setWindow.top + 1) / 2);
  Sim()->ChangeDpi(144, 144);
  Sim()->ChangeDpi(192, 192);
  EXPECT_EQ(Measure(form), set);
}

// One change and back, 250 times, clamped each time or not: no drift.
TEST_F(DpiChange, TwoHundredFiftyCyclesOfOneChangeAndBack) {
  struct Cycle {
    int there;
    int clientW, clientH;
  };
  for (const Cycle c : {Cycle{144, 901, 601}, Cycle{120, 623, 443}, Cycle{192, 900, 600}}) {
    SCOPED_TRACE(c.there);
    Sim()->SetDpi(96, 96);
    auto& form = Load(Form("bsSizeable"));
    form.Show();
    SetClient(form, c.clientW, c.clientH);
    const Layout first = Measure(form);
    Sim()->ChangeDpi(c.there, c.there);
    const Layout there = Measure(form);
    Sim()->ChangeDpi(96, 96);
    for (int cycle = 0; cycle < 250; ++cycle) {
      Sim()->ChangeDpi(c.there, c.there);
      ASSERT_EQ(Measure(form), there) << "cycle " << cycle;
      Sim()->ChangeDpi(96, 96);
      ASSERT_EQ(Measure(form), first) << "cycle " << cycle;
    }
    forms.clear();
  }
}

// Seeded random sequences of resolution changes of the primary monitor,
// drags between three monitors and sizes set by the user. Whenever the form
// is on the monitor and at the resolution of the last size set, with no size
// set since, it has exactly that size's client and layout.
TEST_F(DpiChange, RandomSequencesComeBackToTheLastSizeSet) {
  const std::vector<RECT> monitors = {
      {0, 0, 1920, 1080}, {1920, 0, 3520, 900}, {0, 1080, 1280, 1800}};
  int returnsAfterAClamp = 0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Sim()->SetDpi(96, 96);
    Sim()->ClearMonitors();
    Sim()->AddMonitor(monitors[1], 144, 144);
    Sim()->AddMonitor(monitors[2], 192, 192);
    auto& form = Load(Form("bsSizeable"));
    form.Show();
    TAmpliform& amp = Amp(form);
    struct Start {
      int monitor;
      int dpi;
      Layout layout;
      RECT window;
    };
    const auto here = [&] {
      return Start{Sim()->MonitorIndexOf(form.Handle()), amp.RunningDpiX(), Measure(form),
                   WindowRect(form)};
    };
    Start start = here();
    bool clampedSinceStart = false;
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    int returns = 0;
    for (int step = 0; step < 120; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      // Changes and drags three times as often as sizes set.
      switch (pick(0, 6) / 3) {
        case 0: {
          static constexpr int kDpis[] = {96, 120, 144, 168, 192};
          const int dpi = kDpis[pick(0, 4)];
          Sim()->ChangeDpi(dpi, dpi);
          break;
        }
        case 1: {
          const RECT& m = monitors[static_cast<std::size_t>(pick(0, 2))];
          ASSERT_TRUE(Sim()->UserMove(form.Handle(), POINT{m.left + 40, m.top + 30}));
          break;
        }
        default:
          SetClient(form, pick(200, 1400), pick(150, 900));
          start = here();
          clampedSinceStart = false;
          continue;
      }
      ASSERT_EQ(amp.RunningDpiX(), static_cast<int>(os::GetDpiForWindow(form.Handle())));
      const Start now = here();
      // Smaller than the start's window scaled to here: the system clamped it.
      const RECT scaled =
          os::SuggestedDpiRect(start.window, SIZE{start.dpi, start.dpi}, SIZE{now.dpi, now.dpi});
      if (now.window.right - now.window.left < scaled.right - scaled.left ||
          now.window.bottom - now.window.top < scaled.bottom - scaled.top) {
        clampedSinceStart = true;
      }
      if (now.monitor == start.monitor && now.dpi == start.dpi) {
        ++returns;
        if (clampedSinceStart) ++returnsAfterAClamp;
        ASSERT_EQ(now.layout, start.layout);
      }
    }
    EXPECT_GT(returns, 5) << "the sequence came back too seldom to show anything";
    forms.clear();
  }
  EXPECT_GT(returnsAfterAClamp, 20) << "too few of the returns undid a clamp";
}

// The application's handler of the pass that a change runs destroys the
// component: the change touches nothing of it afterwards.
TEST_F(DpiChange, AHandlerDestroyingTheComponentDuringAChangeIsSafe) {
  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable"));
  form.Show();
  Amp(form).OnExitResize = [](vcl::TObject* sender, double, double) {
    static_cast<TAmpliform*>(sender)->Free();
  };
  const RECT before = WindowRect(form);
  Sim()->ChangeDpi(144, 144);
  EXPECT_EQ(form.FindComponent("Ampliform1"), nullptr);
  const RECT after = WindowRect(form);
  EXPECT_EQ(after.right - after.left, (before.right - before.left) * 3 / 2);
  Sim()->ChangeDpi(96, 96);  // the window goes on without the component
  EXPECT_EQ(form.Count(WM_DPICHANGED), 2);
}

// A change while the form is still hidden runs its pass, but the first show
// still places the form.
TEST_F(DpiChange, AChangeBeforeTheFirstShowLeavesThePlacementToIt) {
  Sim()->SetDpi(96, 96);
  auto& form = Load(Form("bsSizeable", "    FormPos = rpTopLeft\n"));
  Sim()->ChangeDpi(144, 144);
  EXPECT_EQ(Amp(form).RunningDpiX(), 144);
  form.Show();
  RECT window{};
  os::GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.right - window.left, 960) << "the suggested rectangle was taken: 640 x 1.5";
}

}  // namespace
}  // namespace ampliform::testing
