// Handlers that change the form from inside the window procedure: a control
// destroyed by OnExitResize, a move that re-enters the procedure, and a
// window destroyed under a live component.
#include <gtest/gtest.h>

#include "reliability_fixture.h"

namespace ampliform::testing {
namespace {

const std::string kControls =
    "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = 100\n    Height = 30\n  "
    "end\n"
    "  object Edit1: TEdit\n    Left = 200\n    Top = 20\n    Width = 100\n    Height = 20\n  "
    "end\n";

std::string Sizeable() {
  return FormText("  ClientWidth = 400\n  ClientHeight = 300\n", Hidden(400, 300), kControls);
}

using HandlerFaultTest = ReliabilityTest;

TEST_F(HandlerFaultTest, OnExitResizeDestroyingAControlLeavesTheRestScaling) {
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  amp.OnExitResize = [&](vcl::TObject*, double, double) {
    if (auto* b = form.FindComponent("Button1")) b->Free();
  };
  SendSize(form, 800, 600);
  EXPECT_EQ(form.FindComponent("Button1"), nullptr);
  EXPECT_EQ(LockHolder(), nullptr);
  EXPECT_EQ(Ctl(form, "Edit1").Left(), 400);

  amp.OnExitResize = nullptr;
  SendSize(form, 400, 300);  // the record of the gone control is skipped
  EXPECT_EQ(Ctl(form, "Edit1").Left(), 200);
  amp.DynamicDelete();
  TAmpliformTestPeer peer(amp);
  EXPECT_EQ(peer.Record("Button1"), nullptr);
  EXPECT_NE(peer.Record("Edit1"), nullptr);
}

TEST_F(HandlerFaultTest, MoveInsideOnExitResizeReentersAndTheLastPassWins) {
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  form.Show();
  int passes = 0;
  amp.OnExitResize = [&](vcl::TObject*, double, double) {
    ++passes;
    // The first pass moves the form: the procedure runs again inside it.
    if (passes == 1) {
      RECT r{};
      os::GetWindowRect(form.Handle(), &r);
      const int frameW = (r.right - r.left) - form.ClientWidth();
      const int frameH = (r.bottom - r.top) - form.ClientHeight();
      os::MoveWindow(form.Handle(), r.left, r.top, 800 + frameW, 600 + frameH, TRUE);
    }
  };
  SendSize(form, 600, 450);
  EXPECT_GE(passes, 2);
  EXPECT_EQ(form.ClientWidth(), 800);
  EXPECT_EQ(Ctl(form, "Button1").Left(), 20) << "the inner pass at 800 x 600 is the one that stays";
  EXPECT_EQ(Ctl(form, "Edit1").Width(), 200);
  EXPECT_EQ(LockHolder(), nullptr);
  EXPECT_TRUE(TAmpliformTestPeer(amp).IsResized());
}

TEST_F(HandlerFaultTest, WindowDestroyedUnderALiveComponentKeepsEverythingSound) {
  auto& form = Load(Sizeable());
  auto& amp = Amp(form);
  const HWND old = form.Handle();
  os::DestroyWindow(old);
  EXPECT_FALSE(os::IsWindow(old));
  // Messages to the dead handle go nowhere; the component's operations still work.
  EXPECT_EQ(os::SendMessageW(old, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600)), 0);
  vcl::Make<vcl::TButton>(form).SetName("Added");
  EXPECT_NO_THROW(amp.DynamicAdd());
  EXPECT_NE(TAmpliformTestPeer(amp).Record("Added"), nullptr);
  EXPECT_NO_THROW(amp.DynamicDelete());
  EXPECT_NO_THROW(amp.SetEnabled(false));
  EXPECT_NO_THROW(amp.SetEnabled(true));
  forms.clear();
  EXPECT_EQ(unit::InstanceCount(), 0u);
  EXPECT_EQ(LockHolder(), nullptr);
}

}  // namespace
}  // namespace ampliform::testing
