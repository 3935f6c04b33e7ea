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
