// The replacement window procedure: routing, Enabled, placement, limits,
// several forms and components, destruction and contained failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "component_fixture.h"

namespace ampliform::testing {
namespace {

const std::string kButton =
    "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = 100\n    Height = 30\n"
    "  end\n";

std::string Sizeable(const std::string& componentProps = "") {
  return FormText("  ClientWidth = 640\n  ClientHeight = 480\n  Font.Size = 9\n",
                  componentProps + Hidden(640, 480), kButton);
}

RECT WindowRect(vcl::TForm& f) {
  RECT r{};
  os::GetWindowRect(f.Handle(), &r);
  return r;
}

// Both sides of the client at once: one move, one pass at the true shape;
// the two setters one after the other pass twice, the first distorted.
TEST_F(ComponentTest, SetClientSizeRunsOnePass) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  form.Show();
  std::vector<std::pair<double, double>> passes;
  Amp(form).OnExitResize = [&](vcl::TObject*, double x, double y) { passes.emplace_back(x, y); };
  form.SetClientSize(1280, 960);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_DOUBLE_EQ(passes[0].first, 2.0);
  EXPECT_DOUBLE_EQ(passes[0].second, 2.0);
  EXPECT_EQ(Ctl(form, "Button1").Width(), 200);

  passes.clear();
  form.SetClientWidth(640);
  form.SetClientHeight(480);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_DOUBLE_EQ(passes[0].first, 1.0);
  EXPECT_DOUBLE_EQ(passes[0].second, 2.0) << "the first of two setters passes at a distorted shape";
}

TEST_F(ComponentTest, SizeMessagesRunThePassAndReachTheForm) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  double seenX = 0, seenY = 0;
  vcl::TObject* sender = nullptr;
  Amp(form).OnExitResize = [&](vcl::TObject* s, double x, double y) {
    sender = s;
    seenX = x;
    seenY = y;
  };
  const int before = form.Count(WM_SIZE);
  SendSize(form, 800, 450);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 13);
  EXPECT_EQ(sender, &Amp(form));
  EXPECT_DOUBLE_EQ(seenX, 1.25);
  EXPECT_DOUBLE_EQ(seenY, 0.9375);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1);
  EXPECT_TRUE(TAmpliformTestPeer(Amp(form)).IsResized());

  seenX = 0;
  SendSize(form, 1280, 960, SIZE_MINIMIZED);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 13) << "a minimise runs no pass";
  EXPECT_EQ(seenX, 0.0);
  EXPECT_EQ(form.Count(WM_SIZE), before + 2);
}

TEST_F(ComponentTest, FirstShowPlacesTheForm) {
  auto& form =
      Load(Sizeable("    FormPos = rpMiddleCenter\n    FormWidth = 800\n    FormHeight = 600\n"));
  form.Show();
  const RECT r = WindowRect(form);
  const RECT area = WorkArea();
  EXPECT_EQ(r.left, area.left + (area.right - area.left - 800) / 2);
  EXPECT_EQ(r.top, area.top + (area.bottom - area.top - 600) / 2);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 600);
}

TEST_F(ComponentTest, DragIsTrimmedToTheLimits) {
  auto& form =
      Load(Sizeable("    FormMaxWidth = 800\n    FormMaxHeight = 600\n    FormMinWidth = 400\n"
                    "    FormMinHeight = 300\n"));
  form.Show();
  const RECT start = WindowRect(form);
  Drag(form.Handle(), WMSZ_BOTTOMRIGHT,
       RECT{start.left, start.top, start.left + 1000, start.top + 900});
  RECT r = WindowRect(form);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 600);
  Drag(form.Handle(), WMSZ_BOTTOMRIGHT,
       RECT{start.left, start.top, start.left + 100, start.top + 100});
  r = WindowRect(form);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 300);
}

TEST_F(ComponentTest, MaximiseUnderAMaximumLandsWhereTheLimitsSay) {
  auto& form = Load(Sizeable("    FormMaxWidth = 800\n    FormMaxHeight = 600\n"));
  form.Show();
  os::MoveWindow(form.Handle(), 1600, 100, 400, 400, TRUE);
  os::ShowWindow(form.Handle(), SW_MAXIMIZE);
  const RECT r = WindowRect(form);
  EXPECT_EQ(r.left, WorkArea().right - 800);  // flush with the usable width
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 600);
  EXPECT_EQ(form.WindowState(), vcl::wsMaximized);
}

TEST_F(ComponentTest, EnabledOffPassesEverythingOnAndOnAgainReinstalls) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  amp.SetEnabled(false);
  EXPECT_EQ(TAmpliformTestPeer(amp).PrevWndProc(), 0);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 10);
  amp.SetEnabled(true);
  EXPECT_NE(TAmpliformTestPeer(amp).PrevWndProc(), 0);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20);
}

TEST_F(ComponentTest, EnabledFalseInTheFileStillInstallsButHandlesNothing) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable("    Enabled = False\n"));
  EXPECT_NE(TAmpliformTestPeer(Amp(form)).PrevWndProc(), 0);
  const int before = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 10);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1);
  Amp(form).SetEnabled(true);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20);
}

TEST_F(ComponentTest, HandlerSwitchingEnabledOffStillPassesTheMessageOn) {
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  amp.OnExitResize = [&](vcl::TObject*, double, double) { amp.SetEnabled(false); };
  const int before = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1);
  EXPECT_FALSE(amp.Enabled());
}

TEST_F(ComponentTest, ExceptionInOnExitResizeIsContainedAndReported) {
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  amp.OnExitResize = [](vcl::TObject*, double, double) {
    throw std::runtime_error("handler failed");
  };
  std::string reported;
  amp.OnRoutingError = [&](TAmpliform&, std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      reported = ex.what();
    }
  };
  const int before = form.Count(WM_SIZE);
  EXPECT_NO_THROW(SendSize(form, 1280, 960));
  EXPECT_EQ(reported, "handler failed");
  EXPECT_EQ(form.Count(WM_SIZE), before + 1) << "the form still sees the message";
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20);
  EXPECT_TRUE(TAmpliformTestPeer(amp).IsResized()) << "the pass itself completed";
}

TEST_F(ComponentTest, ExceptionInTheFormsOwnProcedureIsContainedAndReported) {
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  std::vector<std::string> reported;
  amp.OnRoutingError = [&](TAmpliform&, std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      reported.emplace_back(ex.what());
    }
  };
  form.throwOn = WM_SIZE;
  LRESULT result = 1;
  EXPECT_NO_THROW(
      result = os::SendMessageW(form.Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(1280, 960)));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(reported, std::vector<std::string>{"the form's procedure failed"});
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20) << "the component's own pass ran first";
  // Without a listener the failure is still contained.
  amp.OnRoutingError = nullptr;
  EXPECT_NO_THROW(os::SendMessageW(form.Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480)));
  form.throwOn = 0;
  SendSize(form, 1280, 960);
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ComponentTest, HandlerDestroyingTheComponentIsSafe) {
  auto& form = Load(Sizeable());
  Amp(form).OnExitResize = [&](vcl::TObject* sender, double, double) {
    static_cast<TAmpliform*>(sender)->Free();
  };
  const int before = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(form.FindComponent("Ampliform1"), nullptr);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1);
  SendSize(form, 640, 480);  // the window keeps working without the component
  EXPECT_EQ(form.Count(WM_SIZE), before + 2);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20);
}

TEST_F(ComponentTest, DestroyedComponentGivesTheWindowItsProcedureBack) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  const LONG_PTR installed = os::GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC);
  const LONG_PTR previous = TAmpliformTestPeer(Amp(form)).PrevWndProc();
  EXPECT_NE(installed, previous) << "the component's procedure is in front";
  Amp(form).Free();
  EXPECT_EQ(os::GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC), previous);
  EXPECT_EQ(unit::InstanceCount(), 0u);
  const int before = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 10);
}

TEST_F(ComponentTest, ComponentSurvivesItsWindow) {
  auto& form = Load(Sizeable());
  os::DestroyWindow(form.Handle());
  EXPECT_NO_THROW(Amp(form).SetFormPos(rpTopLeft));
  forms.clear();
  EXPECT_EQ(unit::InstanceCount(), 0u);
}

TEST_F(ComponentTest, TwoFormsEachWithAComponent) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& a = Load(Sizeable());
  auto& b = Load(Sizeable());
  SendSize(a, 1280, 960);
  EXPECT_EQ(Ctl(a, "Button1").Left(), 20);
  EXPECT_EQ(Ctl(b, "Button1").Left(), 10);
  SendSize(b, 320, 240);
  EXPECT_EQ(Ctl(a, "Button1").Left(), 20);
  EXPECT_EQ(Ctl(b, "Button1").Left(), 5);
  forms.erase(forms.begin());
  SendSize(b, 1280, 960);
  EXPECT_EQ(Ctl(b, "Button1").Left(), 20) << "the remaining component works on";
}

TEST_F(ComponentTest, TwoComponentsOnOneFormTheFirstHandles) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  const std::string text =
      FormText("  ClientWidth = 640\n  ClientHeight = 480\n", Hidden(640, 480),
               "  object Second: TAmpliform\n" + Hidden(320, 240) + "  end\n" + kButton);
  auto& form = Load(text);
  EXPECT_EQ(unit::InstanceCount(), 2u);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20) << "scaled against the first component's design size";
  Amp(form).Free();  // the first goes; the second takes over the chain
  const int before = form.Count(WM_SIZE);
  SendSize(form, 640, 480);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20) << "the second component scales from its own design";
}

TEST_F(ComponentTest, RenamedComponentNoLongerClaimsTheWindow) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  Amp(form).SetName("Renamed");
  const int before = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(form.Count(WM_SIZE), before + 1) << "messages still reach the form";
  EXPECT_EQ(Ctl(form, "Button1").Left(), 10)
      << "no handler runs through a field that no longer holds it";
}

TEST_F(ComponentTest, FormPosAtRunTimeMovesAtOnceKeepingTheSize) {
  auto& form = Load(Sizeable());
  form.Show();
  const RECT before = WindowRect(form);
  Amp(form).SetFormPos(rpBottomRight);
  const RECT after = WindowRect(form);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.right, WorkArea().right);
  EXPECT_EQ(after.bottom, WorkArea().bottom);
}

}  // namespace
}  // namespace ampliform::testing
