// The resize pass on forms built in code on the simulated desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core_fixture.h"

namespace ampliform::testing {
namespace {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

Bounds BoundsOf(const vcl::TControl& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

class ResizePassTest : public CoreFormTest {};

TEST_F(ResizePassTest, WorkedExampleScalesBoundsAndFonts) {
  auto& amp = Drop(640, 480);
  auto& button = Add("Button1", 10, 20, 100, 30);
  amp.Loaded();
  TAmpliformTestPeer peer(amp);

  const core::Scales s = peer.ResizeControls(800, 450);
  EXPECT_DOUBLE_EQ(s.x, 1.25);
  EXPECT_DOUBLE_EQ(s.y, 0.9375);
  EXPECT_DOUBLE_EQ(s.f, 0.9375);
  EXPECT_EQ(BoundsOf(button), (Bounds{13, 19, 125, 28}));
  EXPECT_EQ(button.Font().Size(), 8);
  EXPECT_EQ(form->Font().Size(), 8);
  EXPECT_TRUE(button.ParentFont()) << "ParentFont is put back after the pass";
  const TCtrlInfo* r = peer.Record("Button1");
  EXPECT_EQ((Bounds{r->OldLeft, r->OldTop, r->OldWidth, r->OldHeight}), (Bounds{13, 19, 125, 28}));
  EXPECT_EQ((Bounds{r->Left, r->Top, r->Width, r->Height}), (Bounds{10, 20, 100, 30}))
      << "base values never change";
  EXPECT_DOUBLE_EQ(peer.PrevScaleF(), 0.9375);

  // Back at the design size every bound is the base again: no drift.
  peer.ResizeControls(640, 480);
  EXPECT_EQ(BoundsOf(button), (Bounds{10, 20, 100, 30}));
  EXPECT_EQ(button.Font().Size(), 9);
}

TEST_F(ResizePassTest, EqualScalesAndRunResolutionZero) {
  auto& amp = Drop(640, 480);
  auto& button = Add("Button1", 10, 20, 100, 30);
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  peer.ResizeControls(1280, 960);
  EXPECT_EQ(BoundsOf(button), (Bounds{20, 40, 200, 60}));
  EXPECT_EQ(button.Font().Size(), 18);

  peer.RunDpiW() = 0;  // horizontal scaling switched off
  const core::Scales s = peer.ResizeControls(1234, 480);
  EXPECT_DOUBLE_EQ(s.x, 1.0);
  EXPECT_EQ(BoundsOf(button), (Bounds{10, 20, 100, 30}));
}

TEST_F(ResizePassTest, ZeroRuleLiftsEdgesAndSizesToOne) {
  auto& amp = Drop(640, 480);
  auto& corner = Add("Corner", 0, 0, 1, 1);
  amp.Loaded();
  TAmpliformTestPeer(amp).ResizeControls(256, 192);  // X = Y = 0.4
  EXPECT_EQ(BoundsOf(corner), (Bounds{1, 1, 1, 1}));
}

TEST_F(ResizePassTest, NegativeBaseRoundsTowardZero) {
  auto& amp = Drop(100, 100);
  auto& off = Add("Off", -10, 5, 50, 20);
  amp.Loaded();
  // Loaded at equal resolutions moves -10 to -10 (-10 + 0.5 truncates to -9).
  const TCtrlInfo* r = TAmpliformTestPeer(amp).Record("Off");
  ASSERT_EQ(r->Left, -9);
  TAmpliformTestPeer(amp).ResizeControls(123, 100);  // X = 1.23
  EXPECT_EQ(off.Left(), -10);                        // -11.07 + 0.5 = -10.57 -> -10
}

TEST_F(ResizePassTest, ExcludedAndUnmatchedControlsAreLeftAlone) {
  auto& amp = Drop(640, 480);
  auto& fixed = Add("Fixed", 10, 10, 50, 20);
  auto& renamed = Add("Renamed", 10, 40, 50, 20);
  auto& keepsFont = Add<vcl::TEdit>("KeepsFont", 10, 70, 50, 20);
  keepsFont.Font().SetSize(12);
  amp.SetNoResizeCtl("FIXED");
  amp.SetNoResizeFntCtl("keepsfont;Form1");
  amp.Loaded();
  renamed.SetName("RenamedLater");

  TAmpliformTestPeer(amp).ResizeControls(1280, 960);
  EXPECT_EQ(BoundsOf(fixed), (Bounds{10, 10, 50, 20}));
  EXPECT_EQ(BoundsOf(renamed), (Bounds{10, 40, 50, 20}));
  EXPECT_EQ(BoundsOf(keepsFont), (Bounds{20, 140, 100, 40}));
  EXPECT_EQ(keepsFont.Font().Size(), 12);
  EXPECT_EQ(form->Font().Size(), 9) << "the form's name in NoResizeFntCtl keeps its font";
  EXPECT_EQ(TAmpliformTestPeer(amp).Record("KeepsFont")->OldFontSize, 12);
}

TEST_F(ResizePassTest, ResizeFontOffScalesBoundsOnly) {
  auto& amp = Drop(640, 480);
  auto& button = Add("Button1", 10, 20, 100, 30);
  amp.SetResizeFont(false);
  amp.Loaded();
  TAmpliformTestPeer(amp).ResizeControls(1280, 960);
  EXPECT_EQ(BoundsOf(button), (Bounds{20, 40, 200, 60}));
  EXPECT_EQ(button.Font().Size(), 9);
  EXPECT_EQ(form->Font().Size(), 9);
}

TEST_F(ResizePassTest, NoRecordsChangesOnlyTheFormFont) {
  auto& amp = Drop(640, 480);
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  peer.ResizeControls(1280, 960);
  EXPECT_EQ(form->Font().Size(), 18);
  EXPECT_DOUBLE_EQ(peer.PrevScaleX(), 1.0);
  EXPECT_DOUBLE_EQ(peer.PrevScaleF(), 1.0);
}

TEST_F(ResizePassTest, FramesScaleTheirOwnChildrenOneLevelDeep) {
  auto& amp = Drop(640, 480);
  auto& f1 = Add<vcl::TFrame>("Frame1", 0, 0, 300, 200);
  auto& f2 = Add<vcl::TFrame>("Frame2", 300, 0, 300, 200);
  auto& e1 = Add<vcl::TEdit>(f1, f1, "Edit1", 10, 10, 100, 20);
  auto& e2 = Add<vcl::TEdit>(f2, f2, "Edit1", 20, 30, 60, 20);
  auto& inner = Add<vcl::TFrame>(f1, f1, "Inner", 10, 50, 100, 100);
  auto& deep = Add(inner, inner, "Deep", 5, 5, 40, 20);
  auto& excluded = Add<vcl::TFrame>("Excluded", 0, 250, 100, 100);
  auto& inExcluded = Add(excluded, excluded, "Kept", 5, 5, 40, 20);
  amp.SetNoResizeCtl("Excluded");
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  EXPECT_EQ(peer.ChildRecord("Inner", "Deep"), nullptr) << "only one level is recorded";

  peer.ResizeControls(1280, 960);
  EXPECT_EQ(BoundsOf(e1), (Bounds{20, 20, 200, 40}));
  EXPECT_EQ(BoundsOf(e2), (Bounds{40, 60, 120, 40})) << "each child matches its own frame's record";
  EXPECT_EQ(BoundsOf(inner), (Bounds{20, 100, 200, 200}));
  EXPECT_EQ(BoundsOf(deep), (Bounds{5, 5, 40, 20}));
  EXPECT_EQ(BoundsOf(excluded), (Bounds{0, 250, 100, 100}));
  EXPECT_EQ(BoundsOf(inExcluded), (Bounds{5, 5, 40, 20}));
}

TEST_F(ResizePassTest, ParentFontSwitchRebasesTheSnapshotOnce) {
  struct Case {
    int ownSize;
    int base;
    int afterPass;
  };
  for (const Case c : {Case{12, 8, 12}, Case{11, 7, 10}}) {
    SCOPED_TRACE(c.ownSize);
    SetUp();
    auto& amp = Drop(640, 480);
    auto& button = Add("Button1", 10, 20, 100, 30);
    amp.Loaded();
    TAmpliformTestPeer peer(amp);
    peer.ResizeControls(960, 720);     // F = 1.5
    button.Font().SetSize(c.ownSize);  // switches ParentFont off
    ASSERT_FALSE(button.ParentFont());
    peer.ResizeControls(960, 720);
    EXPECT_EQ(peer.Record("Button1")->Font->Size(), c.base);
    EXPECT_EQ(button.Font().Size(), c.afterPass);
    EXPECT_FALSE(peer.Record("Button1")->OrgParentFont);
    peer.ResizeControls(640, 480);
    EXPECT_EQ(button.Font().Size(), c.base) << "scaled from the new base from now on";
  }
}

TEST_F(ResizePassTest, ClientHeightZeroCollapsesToOneAndStopsRebasing) {
  auto& amp = Drop(640, 480);
  auto& button = Add("Button1", 10, 20, 100, 30);
  auto& edit = Add<vcl::TEdit>("Edit1", 10, 60, 100, 20);
  edit.Font().SetSize(10);
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  const core::Scales s = peer.ResizeControls(800, 0);
  EXPECT_DOUBLE_EQ(s.f, 0.0);
  EXPECT_EQ(BoundsOf(button), (Bounds{13, 1, 125, 1}));
  EXPECT_EQ(edit.Font().Size(), 1) << "a scaled control font never reads 0";
  EXPECT_EQ(peer.Record("Edit1")->OldFontSize, 1);
  EXPECT_EQ(form->Font().Size(), 0) << "the form's font has no lower limit";
  EXPECT_EQ(button.Font().Size(), 0)
      << "ParentFont, put back after the pass, shows the form's font";
  EXPECT_DOUBLE_EQ(peer.PrevScaleF(), 0.0);
  button.Font().SetSize(14);  // a ParentFont switch while F is 0
  peer.ResizeControls(640, 480);
  EXPECT_EQ(peer.Record("Button1")->Font->Size(), 9) << "no division by a zero scale";
}

// A button whose bounds setter fails on demand.
class FailingButton : public vcl::TButton {
 public:
  using vcl::TButton::TButton;
  void SetBounds(int l, int t, int w, int h) override {
    if (fail) throw std::runtime_error("setter failed");
    vcl::TButton::SetBounds(l, t, w, h);
  }
  bool fail = false;
};

TEST_F(ResizePassTest, FailureInsideThePassUnlocksAndRestoresParentFont) {
  auto& amp = Drop(640, 480);
  auto& failing = Add<FailingButton>("Failing", 10, 20, 100, 30);
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  failing.fail = true;
  EXPECT_THROW(peer.ResizeControls(1280, 960), std::runtime_error);
  EXPECT_EQ(desktop.LockHolder(), nullptr);
  EXPECT_TRUE(failing.ParentFont());
  failing.fail = false;
  peer.ResizeControls(1280, 960);
  EXPECT_EQ(BoundsOf(failing), (Bounds{20, 40, 200, 60}));
}

TEST_F(ResizePassTest, FormFontIsSetBeforeTheLockAndControlsMoveInsideIt) {
  auto& amp = Drop(640, 480);
  auto& button = Add("Button1", 10, 20, 100, 30);
  amp.Loaded();
  const HWND formWnd = form->Handle();
  const HWND buttonWnd = button.Handle();
  desktop.StartRecording();
  TAmpliformTestPeer(amp).ResizeControls(1280, 960);
  desktop.StopRecording();

  const auto& calls = desktop.Calls();
  const auto find = [&](auto pred) {
    return std::find_if(calls.begin(), calls.end(), pred) - calls.begin();
  };
  const auto lock =
      find([&](const auto& c) { return c.name == "LockWindowUpdate" && c.hwnd == formWnd; });
  const auto unlock =
      find([&](const auto& c) { return c.name == "LockWindowUpdate" && c.hwnd == nullptr; });
  const auto formFont = find([&](const auto& c) {
    return c.name == "SendMessageW" && c.hwnd == formWnd && !c.args.empty() &&
           c.args[0] == WM_SETFONT;
  });
  const auto firstMove = find([&](const auto& c) {
    return (c.name == "SetWindowPos" || c.name == "MoveWindow") && c.hwnd == buttonWnd;
  });
  const auto n = static_cast<std::ptrdiff_t>(calls.size());
  ASSERT_LT(lock, n);
  ASSERT_LT(unlock, n);
  ASSERT_LT(formFont, n);
  ASSERT_LT(firstMove, n);
  EXPECT_LT(formFont, lock);
  EXPECT_LT(lock, firstMove);
  EXPECT_LT(firstMove, unlock);
}

}  // namespace
}  // namespace ampliform::testing
