// The component's procedure in the window's chain with another subclasser
// put in after it: Enabled switched off and on, the component destroyed,
// the other one leaving. Runs on both backends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "component_fixture.h"
#include "message_recorder.h"

namespace ampliform::testing {
namespace {

std::string Sizeable() {
  return FormText("  ClientWidth = 640\n  ClientHeight = 480\n", Hidden(640, 480),
                  "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = 100\n"
                  "    Height = 30\n  end\n");
}

class ChainTest : public ComponentTest {};

// Enabled = False with a later subclasser on top: the later one keeps
// hearing every message and the form still gets each one once; Enabled =
// True again claims the component's procedure where it is (one pass per
// WM_SIZE, no second copy on top); the later one leaving keeps the chain.
TEST_F(ChainTest, EnabledOffUnderALaterSubclasserKeepsItAndOnAgainAddsNoCopy) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  int passes = 0;
  amp.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
  auto later = std::make_unique<MessageRecorder>(form.Handle());
  const LONG_PTR top = os::GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC);

  amp.SetEnabled(false);
  EXPECT_EQ(os::GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC), top) << "the later one stays on";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "switched off" : "off again after on");
    const std::size_t heard = later->Count(WM_SIZE);
    const int reached = form.Count(WM_SIZE);
    SendSize(form, 1280, 960);
    EXPECT_EQ(later->Count(WM_SIZE), heard + 1);
    EXPECT_EQ(form.Count(WM_SIZE), reached + 1);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(Ctl(form, "Button1").Left(), 10);

    amp.SetEnabled(true);
    SendSize(form, 1280, 960);
    EXPECT_EQ(passes, 1) << "one copy of the component's procedure";
    EXPECT_EQ(later->Count(WM_SIZE), heard + 2);
    EXPECT_EQ(form.Count(WM_SIZE), reached + 2);
    EXPECT_EQ(Ctl(form, "Button1").Left(), 20);
    EXPECT_EQ(os::GetWindowLongPtrW(form.Handle(), GWLP_WNDPROC), top);
    SendSize(form, 640, 480);
    passes = 0;
    amp.SetEnabled(false);
  }

  // The later one leaves: the chain below it ends at the form, and the
  // component (switched on) still handles each message once.
  later.reset();
  amp.SetEnabled(true);
  const int reached = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(form.Count(WM_SIZE), reached + 1);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20);
}

// The component destroyed under a later subclasser, then the later one
// leaving: every message still reaches the form, once, and nothing scales.
TEST_F(ChainTest, AComponentGoneUnderALaterSubclasserPassesEverythingOn) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(Sizeable());
  auto later = std::make_unique<MessageRecorder>(form.Handle());
  Amp(form).Free();
  EXPECT_EQ(unit::InstanceCount(), 0U);
  const int reached = form.Count(WM_SIZE);
  SendSize(form, 1280, 960);
  EXPECT_EQ(later->Count(WM_SIZE), 1U);
  EXPECT_EQ(form.Count(WM_SIZE), reached + 1);
  later.reset();
  SendSize(form, 640, 480);
  EXPECT_EQ(form.Count(WM_SIZE), reached + 2);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 10);
}

}  // namespace
}  // namespace ampliform::testing
