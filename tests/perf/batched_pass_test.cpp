// The resize pass with batched moves and the form's redrawing switched off:
// the same bounds as the record arithmetic gives, one move per control, one
// repaint, and the form's drawing back on also when the pass fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/core_fixture.h"

namespace ampliform::testing {
namespace {

// Runs the resize pass on a small form and checks what it did to the windows of the simulated
// desktop. Where a test records calls, it starts after the form is shown and loaded, so the set-up
// stays out of the record, and it then calls ResizeControls through the test peer. Bounds are read
// from the control and from its window, since a batch could leave the two apart. The last test
// makes a setter throw in the middle of the pass and checks that the moves, the redrawing and the
// lock are still wound up.
class BatchedPassTest : public CoreFormTest {
 protected:
  // The design size is 640 by 480, so a pass scales by new width / 640 and new height / 480. Edit1
  // starts at 0, 0, which brings in the zero rule, and Inner sits on the frame, so its bounds are
  // relative to the frame.
  void Build() {
    amp = &Drop(640, 480);
    a = &Add("Button1", 10, 20, 100, 30);
    b = &Add<vcl::TEdit>("Edit1", 0, 0, 1, 1);
    frame = &Add<vcl::TFrame>("Frame1", 300, 200, 200, 100);
    child = &Add(*frame, *frame, "Inner", 5, 6, 50, 20);
    form->Show();
    amp->Loaded();
  }
  TAmpliform* amp = nullptr;
  vcl::TControl* a = nullptr;
  vcl::TControl* b = nullptr;
  vcl::TFrame* frame = nullptr;
  vcl::TControl* child = nullptr;
};

TEST_F(BatchedPassTest, BoundsMatchTheRecordsAndEachWindowMovesOnce) {
  Build();
  TAmpliformTestPeer peer(*amp);
  desktop.StartRecording();
  peer.ResizeControls(1280, 240);  // X = 2, Y = 0.5
  desktop.StopRecording();

  struct Expect {
    vcl::TControl* c;
    int l, t, w, h;
  };
  // Button1 goes from 10, 20, 100, 30 to 10*2, 20*0.5, 100*2, 30*0.5. For Edit1 the left and top
  // stay 0 after scaling, and the zero rule lifts both to 1.
  for (const Expect& e : {Expect{a, 20, 10, 200, 15}, Expect{b, 1, 1, 2, 1},
                          Expect{frame, 600, 100, 400, 50}, Expect{child, 10, 3, 100, 10}}) {
    SCOPED_TRACE(e.c->Name());
    auto& w = dynamic_cast<vcl::TWinControl&>(*e.c);
    RECT r{};
    os::GetWindowRect(w.Handle(), &r);
    EXPECT_EQ(r.right - r.left, e.w);
    EXPECT_EQ(r.bottom - r.top, e.h);
    EXPECT_EQ(e.c->Left(), e.l);
    EXPECT_EQ(e.c->Top(), e.t);
    // Both call names count, so a window moved once directly and once by the batch would show 2.
    const auto moves = [&] {
      int n = 0;
      for (const auto& call : desktop.CallsNamed({"SetWindowPos", "MoveWindow"}))
        n += call.hwnd == w.Handle();
      return n;
    }();
    EXPECT_EQ(moves, 1);
  }
  const TCtrlInfo* r = peer.Record("Edit1");
  EXPECT_EQ(r->OldLeft, 1) << "the zero rule read the bounds the window was to take";
  EXPECT_EQ(r->OldHeight, 1);
}

TEST_F(BatchedPassTest, RedrawIsSwitchedOffAroundTheWalkAndTheFormRepaintedOnce) {
  Build();
  const HWND formWnd = form->Handle();
  desktop.StartRecording();
  TAmpliformTestPeer(*amp).ResizeControls(800, 600);
  desktop.StopRecording();
  const auto& calls = desktop.Calls();
  std::vector<std::string> order;
  for (const auto& c : calls) {
    // args[0] is the message and args[1] its wParam; the window is kept apart in hwnd. The size
    // check has to stand before both reads.
    if (c.name == "SendMessageW" && c.hwnd == formWnd && c.args.size() >= 2 &&
        c.args[0] == WM_SETREDRAW) {
      order.push_back(c.args[1] != 0 ? "redraw on" : "redraw off");
    } else if (c.name == "RedrawWindow" && c.hwnd == formWnd) {
      order.push_back("repaint");
    } else if (c.name == "SetWindowPos" && (order.empty() || order.back() != "moves")) {
      // Consecutive moves fold into one entry, whichever window they are for, so the list shows
      // the phases of the pass and not the single calls.
      order.push_back("moves");
    } else if (c.name == "LockWindowUpdate") {
      order.push_back(c.hwnd != nullptr ? "lock" : "unlock");
    }
  }
  // What comes before the lock (the form's own font change) is not the walk's.
  order.erase(order.begin(), std::find(order.begin(), order.end(), "lock"));
  // Redrawing has to be on again before the repaint, or the repaint would be lost. If no lock was
  // recorded, the erase above empties the list and this comparison fails too.
  EXPECT_EQ(order, (std::vector<std::string>{"lock", "redraw off", "moves", "redraw on", "repaint",
                                             "unlock"}));
  EXPECT_TRUE(desktop.RedrawEnabled(formWnd));
}

TEST_F(BatchedPassTest, EachWindowTakesItsNewFontOnceAndBeforeItMoves) {
  Build();
  desktop.StartRecording();
  TAmpliformTestPeer(*amp).ResizeControls(1280, 960);  // twice the size: new fonts
  desktop.StopRecording();
  const auto& calls = desktop.Calls();
  for (vcl::TControl* c : {a, b, static_cast<vcl::TControl*>(frame), child}) {
    SCOPED_TRACE(c->Name());
    const HWND w = dynamic_cast<vcl::TWinControl&>(*c).Handle();
    std::vector<std::size_t> fonts;
    std::vector<std::size_t> moves;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].hwnd != w) continue;
      if (calls[i].name == "SendMessageW" && !calls[i].args.empty() &&
          calls[i].args[0] == WM_SETFONT) {
        fonts.push_back(i);
      } else if (calls[i].name == "SetWindowPos") {
        moves.push_back(i);
      }
    }
    // These two stop the test on a wrong count, because the comparison below reads element 0 of
    // both lists. The indices are positions in the call record, so the smaller one is the earlier
    // call.
    ASSERT_EQ(fonts.size(), 1u);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_LT(fonts[0], moves[0]);
  }
}

class FailingButton : public vcl::TButton {
 public:
  using vcl::TButton::TButton;
  // Throws before the base class is reached, so the failing control keeps its old bounds.
  void SetBounds(int l, int t, int w, int h) override {
    if (fail) throw std::runtime_error("setter failed");
    vcl::TButton::SetBounds(l, t, w, h);
  }
  bool fail = false;
};

TEST_F(BatchedPassTest, AFailedPassStillMovesWhatWasSetAndRepaints) {
  amp = &Drop(640, 480);
  a = &Add("Button1", 10, 20, 100, 30);
  auto& failing = Add<FailingButton>("Failing", 10, 60, 100, 30);
  form->Show();
  amp->Loaded();
  // Set only now, because building and loading the form need the working setter.
  failing.fail = true;
  EXPECT_THROW(TAmpliformTestPeer(*amp).ResizeControls(1280, 960), std::runtime_error);
  EXPECT_TRUE(desktop.RedrawEnabled(form->Handle()));
  // A lock left behind would keep the form from drawing after the exception has gone by.
  EXPECT_EQ(desktop.LockHolder(), nullptr);
  RECT r{};
  os::GetWindowRect(dynamic_cast<vcl::TWinControl&>(*a).Handle(), &r);
  EXPECT_EQ(r.right - r.left, 200) << "the control done before the failure has moved";
  EXPECT_EQ(a->Width(), 200);
}

}  // namespace
}  // namespace ampliform::testing
