// Controls created and destroyed at run time: DynamicAdd, DynamicDelete, SyncCtrls.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace ampliform::testing {
namespace {

class RuntimeChangesTest : public CoreFormTest {
 protected:
  TAmpliform& LoadedComponent() {
    auto& amp = Drop(640, 480);
    Add("Button1", 10, 20, 100, 30);
    amp.Loaded();
    return amp;
  }
};

TEST_F(RuntimeChangesTest, AddedControlGetsBaseValuesOfTheLastPass) {
  auto& amp = LoadedComponent();
  TAmpliformTestPeer peer(amp);
  peer.ResizeControls(960, 720);  // X = Y = F = 1.5
  auto& added = Add("Added", 30, 15, 150, 45);
  amp.DynamicAdd();
  const TCtrlInfo* r = peer.Record("Added");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Left, 20);
  EXPECT_EQ(r->Top, 10);
  EXPECT_EQ(r->Width, 100);
  EXPECT_EQ(r->Height, 30);
  peer.ResizeControls(960, 720);
  EXPECT_EQ(added.Left(), 30);
  EXPECT_EQ(added.Top(), 15);
  EXPECT_EQ(added.Width(), 150);
  EXPECT_EQ(added.Height(), 45);
}

// In design coordinates: placed where the present scale puts them, with
// exactly those as base values, at a scale whose division would round.
TEST_F(RuntimeChangesTest, AControlAddedInDesignCoordinatesKeepsThemAsItsBase) {
  auto& amp = LoadedComponent();
  TAmpliformTestPeer peer(amp);
  peer.ResizeControls(1280, 960);  // X = Y = 2
  auto& added = Add("Added", 0, 0, 1, 1);
  amp.DynamicAddDesigned(added, 100, 105, 40, 14);
  EXPECT_EQ(added.Left(), 200);
  EXPECT_EQ(added.Top(), 210);
  EXPECT_EQ(added.Width(), 80);
  EXPECT_EQ(added.Height(), 28);
  peer.ResizeControls(853, 640);  // X = 1.3328..., Y = 1.3333...
  auto& odd = Add("Odd", 0, 0, 1, 1);
  amp.DynamicAddDesigned(odd, 7, 7, 7, 7);
  const TCtrlInfo* r = peer.Record("Odd");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::vector({r->Left, r->Top, r->Width, r->Height}), std::vector({7, 7, 7, 7}));
  peer.ResizeControls(640, 480);
  EXPECT_EQ(std::vector({odd.Left(), odd.Top(), odd.Width(), odd.Height()}),
            std::vector({7, 7, 7, 7}))
      << "back at the design size, at its design bounds";
  EXPECT_EQ(std::vector({added.Left(), added.Top(), added.Width(), added.Height()}),
            std::vector({100, 105, 40, 14}));
}

TEST_F(RuntimeChangesTest, NegativeLeftRoundsTowardZero) {
  auto& amp = LoadedComponent();
  Add("Neg", -9, 0, 10, 10);
  amp.DynamicAdd();
  EXPECT_EQ(TAmpliformTestPeer(amp).Record("Neg")->Left, -8);
}

TEST_F(RuntimeChangesTest, GeneratedNamesCountEveryRecordAndTextsAreCleared) {
  auto& amp = LoadedComponent();
  Add("N1", 0, 0, 10, 10);
  auto& n2 = Add("N2", 0, 0, 10, 10);
  n2.SetText("AmplAdd caption");
  auto& n3 = Add<vcl::TEdit>("N3", 0, 0, 10, 10);
  n3.SetText("ampladd stays");
  auto& unnamed = Add("", 0, 0, 10, 10);
  amp.DynamicAdd();
  EXPECT_EQ(unnamed.Name(), "AmplAdd0004");
  EXPECT_EQ(n2.GetText(), "");
  EXPECT_EQ(n3.GetText(), "ampladd stays");
  EXPECT_EQ(TAmpliformTestPeer(amp).AddCnt(), 4);
  EXPECT_NE(TAmpliformTestPeer(amp).Record("AmplAdd0004"), nullptr);
}

TEST_F(RuntimeChangesTest, UnnamedControlIsExcludedByAnEmptyItem) {
  auto& amp = LoadedComponent();
  amp.SetNoResizeCtl("A;;B");
  auto& unnamed = Add("", 0, 0, 10, 10);
  amp.DynamicAdd();
  EXPECT_EQ(unnamed.Name(), "");
  EXPECT_EQ(TAmpliformTestPeer(amp).Ctrls().Count(), 1);
}

TEST_F(RuntimeChangesTest, RenameFailureKeepsEarlierRecordsAndCounts) {
  auto& amp = LoadedComponent();
  TAmpliformTestPeer peer(amp);
  Add("AmplAdd0002", 0, 0, 10, 10);  // the name the unnamed control would get
  Add("", 0, 0, 10, 10);
  const int ctlCnt = peer.CtlCnt();
  EXPECT_THROW(amp.DynamicAdd(), vcl::EComponentError);
  EXPECT_NE(peer.Record("AmplAdd0002"), nullptr);
  EXPECT_EQ(peer.AddCnt(), 2);
  EXPECT_EQ(peer.CtlCnt(), ctlCnt);
}

TEST_F(RuntimeChangesTest, RenamedControlMovesToANewRecord) {
  auto& amp = LoadedComponent();
  TAmpliformTestPeer peer(amp);
  form->Components(form->ComponentCount() - 1)->SetName("Renamed");
  amp.DynamicDelete();
  EXPECT_EQ(peer.Record("Button1"), nullptr);
  amp.DynamicAdd();
  EXPECT_NE(peer.Record("Renamed"), nullptr);
}

TEST_F(RuntimeChangesTest, FramesAndTheirChildren) {
  auto& amp = LoadedComponent();
  TAmpliformTestPeer peer(amp);
  auto& frame = Add<vcl::TFrame>("Frame1", 0, 100, 200, 100);
  Add(frame, frame, "C1", 0, 0, 10, 10);
  Add(frame, frame, "C2", 0, 20, 10, 10);
  peer.SyncCtrls();  // both counts changed, the sum grew: records are added
  EXPECT_NE(peer.Record("Frame1"), nullptr);
  EXPECT_NE(peer.ChildRecord("Frame1", "C2"), nullptr);

  Add(frame, frame, "Late", 0, 40, 10, 10);
  amp.DynamicAdd();
  EXPECT_EQ(peer.ChildRecord("Frame1", "Late"), nullptr) << "a recorded frame is skipped whole";

  // A surviving frame drops the records of controls it no longer owns.
  frame.Components(0)->Free();
  amp.DynamicDelete();
  EXPECT_EQ(peer.ChildRecord("Frame1", "C1"), nullptr);
  EXPECT_EQ(peer.Record("Frame1")->ChildCtlCnt, 1);

  frame.Free();
  peer.SyncCtrls();
  EXPECT_EQ(peer.Record("Frame1"), nullptr);
  EXPECT_EQ(peer.ChildCtrls().Count(), 0);
}

// The walks look for each record's control next to the last one found; a
// form whose list was reordered, thinned out and given a component of a
// gone control's name must give the same records and bounds as lookups by
// name would.
TEST_F(RuntimeChangesTest, RecordsFollowTheControlsWhateverTheirOrderInTheList) {
  auto& amp = Drop(640, 480);
  TAmpliformTestPeer peer(amp);
  std::vector<vcl::TControl*> controls;
  for (int i = 0; i < 12; ++i) {
    controls.push_back(
        &Add(std::string("A").append(std::to_string(i)), 10 + i * 20, 5 + i * 10, 16, 8));
  }
  auto& frame = Add<vcl::TFrame>("Frame1", 0, 300, 200, 100);
  for (int k = 0; k < 5; ++k) Add(frame, frame, "K" + std::to_string(k), 2 + k * 30, 4, 20, 10);
  amp.Loaded();

  // Move A1, A5 and K0 to the end of their owners' lists, free A3, A8 and
  // K2, and give a plain component the name of A3.
  for (vcl::TControl* c : {controls[1], controls[5]}) {
    form->InsertComponent(form->RemoveComponent(c));
  }
  frame.InsertComponent(frame.RemoveComponent(frame.Components(0)));
  controls[3]->Free();
  controls[8]->Free();
  frame.FindComponent("K2")->Free();
  vcl::Make<vcl::TComponent>(*form).SetName("A3");
  amp.DynamicDelete();

  std::vector<std::string> names;
  for (int r = 0; r < peer.Ctrls().Count(); ++r) names.push_back(peer.Ctrls()[r]->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"A0", "A1", "A2", "A4", "A5", "A6", "A7", "A9", "A10",
                                             "A11", "Frame1"}));
  std::vector<std::string> children;
  for (int r = 0; r < peer.ChildCtrls().Count(); ++r) {
    children.push_back(peer.ChildCtrls()[r]->Name);
  }
  EXPECT_EQ(children, (std::vector<std::string>{"K0", "K1", "K3", "K4"}));

  peer.ResizeControls(1280, 960);  // X = Y = 2
  for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11}) {
    EXPECT_EQ(controls[static_cast<std::size_t>(i)]->Left(), 2 * (10 + i * 20)) << "A" << i;
    EXPECT_EQ(controls[static_cast<std::size_t>(i)]->Top(), 2 * (5 + i * 10)) << "A" << i;
  }
  for (int k : {0, 1, 3, 4}) {
    const auto* child = dynamic_cast<vcl::TControl*>(frame.FindComponent("K" + std::to_string(k)));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Left(), 2 * (2 + k * 30)) << "K" << k;
  }
}

TEST_F(RuntimeChangesTest, SyncNeedsBothCountsToChangeAndTheSumDecides) {
  auto& amp = LoadedComponent();
  TAmpliformTestPeer peer(amp);
  auto& p1 = Add("P1", 0, 0, 10, 10);
  auto& p2 = Add("P2", 0, 0, 10, 10);
  peer.SyncCtrls();
  EXPECT_EQ(peer.Record("P1"), nullptr) << "a plain control changes the owner's count alone";
  amp.DynamicAdd();
  ASSERT_NE(peer.Record("P2"), nullptr);

  p1.Free();
  p2.Free();
  auto& frame = Add<vcl::TFrame>("Frame1", 0, 100, 200, 100);
  Add(frame, frame, "C1", 0, 0, 10, 10);
  peer.SyncCtrls();  // owner count one lower, child count one higher: the sum stays
  EXPECT_EQ(peer.Record("P1"), nullptr);
  EXPECT_EQ(peer.Record("P2"), nullptr);
  EXPECT_EQ(peer.Record("Frame1"), nullptr) << "a sum that did not grow only drops records";
}

}  // namespace
}  // namespace ampliform::testing
