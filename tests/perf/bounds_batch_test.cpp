// A batch of window moves gives every control the bounds, the reads and the
// final position messages that the same assignments give without a batch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include "sim_fixture.h"

namespace ampliform::testing {
namespace {

// Compares window moves made inside a TBoundsBatch with the same assignments made directly. The
// parameterised test builds two equal forms, applies one sequence of setters to both, one of them
// under a batch, and compares control bounds, window sizes and the last size and move messages.
// The lifetime tests then look at when a batch lets its moves go, how nested batches join, and
// which controls drop out or never enter. Rect4 serves as the common value for these comparisons
// and prints itself when one fails.
struct Rect4 {
  int l, t, w, h;
  bool operator==(const Rect4&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rect4& r) {
  return os << "(" << r.l << ", " << r.t << ", " << r.w << ", " << r.h << ")";
}
Rect4 Read(const vcl::TControl& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// One form with a button, a panel and a button on the panel, all with windows.
struct TwinForm {
  // The struct deletes the form alone; the three pointers below are plain references to controls,
  // and a test that frees one must not use its pointer again.
  std::unique_ptr<vcl::TForm> form = std::make_unique<vcl::TForm>(nullptr);
  vcl::TButton* button = nullptr;
  vcl::TPanel* panel = nullptr;
  vcl::TButton* inner = nullptr;
  TwinForm() {
    form->SetClientWidth(640);
    form->SetClientHeight(480);
    button = &vcl::Make<vcl::TButton>(*form);
    button->SetParent(form.get());
    button->SetBounds(10, 20, 100, 30);
    panel = &vcl::Make<vcl::TPanel>(*form);
    panel->SetParent(form.get());
    panel->SetBounds(200, 100, 300, 200);
    inner = &vcl::Make<vcl::TButton>(*form);
    inner->SetParent(panel);
    inner->SetBounds(5, 5, 50, 20);
    form->Show();
  }
  [[nodiscard]] std::vector<vcl::TControl*> Controls() const { return {button, panel, inner}; }
};

// A sequence of assignments to one control, as a caller makes them.
struct Steps {
  // Becomes part of the generated test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* what;
  std::function<void(vcl::TControl&)> apply;
};

class BoundsBatchTest : public SimDesktopTest, public ::testing::WithParamInterface<Steps> {
 protected:
  // The last message of that kind a window got (its lParam), or -1.
  LPARAM Last(HWND hwnd, UINT msg) {
    // Later matches overwrite earlier ones. Two windows that got no such message both give -1 and
    // so compare equal.
    LPARAM found = -1;
    for (const auto& m : desktop.MessagesTo(hwnd)) {
      if (m.msg == msg) found = m.lParam;
    }
    return found;
  }
};

TEST_P(BoundsBatchTest, SameReadsBoundsAndFinalMessagesAsWithoutBatch) {
  TwinForm plain;
  TwinForm batched;
  std::vector<Rect4> readsInside;
  {
    vcl::TBoundsBatch batch(*batched.form);
    for (vcl::TControl* c : batched.Controls()) {
      GetParam().apply(*c);
      readsInside.push_back(Read(*c));
    }
    // Shows that the assignments were really deferred; otherwise the test would compare two
    // unbatched forms.
    EXPECT_GT(batch.PendingCount(), 0U);
  }
  for (vcl::TControl* c : plain.Controls()) GetParam().apply(*c);

  const auto plainControls = plain.Controls();
  const auto batchedControls = batched.Controls();
  for (std::size_t i = 0; i < plainControls.size(); ++i) {
    auto& p = dynamic_cast<vcl::TWinControl&>(*plainControls[i]);
    auto& b = dynamic_cast<vcl::TWinControl&>(*batchedControls[i]);
    SCOPED_TRACE(i);
    // readsInside was filled in the order of Controls(), so index i means the same control on both
    // forms.
    EXPECT_EQ(readsInside[i], Read(p)) << "a read during the batch shows what the window takes";
    EXPECT_EQ(Read(b), Read(p));
    RECT pr{}, br{};
    os::GetWindowRect(p.Handle(), &pr);
    os::GetWindowRect(b.Handle(), &br);
    // Sizes alone are compared here, since window rectangles are in screen coordinates and the two
    // forms need not stand at the same place.
    EXPECT_EQ(br.right - br.left, pr.right - pr.left);
    EXPECT_EQ(br.bottom - br.top, pr.bottom - pr.top);
    // Only the last message has to agree: without a batch, each setter may send its own, while the
    // batch moves the window once. The lParam packs the width and height, or the position.
    EXPECT_EQ(Last(b.Handle(), WM_SIZE), Last(p.Handle(), WM_SIZE));
    EXPECT_EQ(Last(b.Handle(), WM_MOVE), Last(p.Handle(), WM_MOVE));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BoundsBatchTest,
    ::testing::Values(
        Steps{"PassOrderWithZeroRule",
              [](vcl::TControl& c) {
                c.SetTop(c.Top() * 2);
                c.SetLeft(0);
                c.SetWidth(c.Width() + 7);
                c.SetHeight(0);
                // These reads must see the values set just above, although the window has not
                // moved. For the button at 10, 20, 100, 30 the steps ask for 0, 40, 107, 0, and
                // the rule turns that into 1, 40, 107, 1.
                if (c.Top() == 0) c.SetTop(1);
                if (c.Left() == 0) c.SetLeft(1);
                if (c.Width() == 0) c.SetWidth(1);
                if (c.Height() == 0) c.SetHeight(1);
              }},
        Steps{"NegativeSizesAndEdges", [](vcl::TControl& c) { c.SetBounds(-12, -3, -40, -1); }},
        Steps{"HugeValuesAreClampedAlike",
              [](vcl::TControl& c) { c.SetBounds(2000000000, -2000000000, 2000000000, 5); }},
        Steps{"SameBoundsTwice",
              [](vcl::TControl& c) {
                // Nothing changes here, yet the test body still expects a pending entry for such
                // assignments.
                c.SetBounds(c.Left(), c.Top(), c.Width(), c.Height());
                c.SetWidth(c.Width());
              }}),
    [](const auto& info) { return std::string(info.param.what); });

class BatchLifetimeTest : public SimDesktopTest {};

TEST_F(BatchLifetimeTest, WindowsMoveOnceWhenTheOutermostBatchEnds) {
  TwinForm f;
  const HWND button = f.button->Handle();
  desktop.StartRecording();
  {
    vcl::TBoundsBatch outer(*f.form);
    {
      vcl::TBoundsBatch inner(*f.panel);  // joins the form's batch
      // Two setters on one control share a single entry, which is why the count below is 1.
      f.button->SetTop(40);
      f.button->SetLeft(30);
      // Committing a joined batch leaves the entry pending; the moves wait for the outer one.
      inner.Commit();
      EXPECT_EQ(inner.PendingCount(), 1U);
    }
    RECT r{};
    os::GetWindowRect(button, &r);
    POINT p{r.left, r.top};
    // GetWindowRect gives screen coordinates, and Left is relative to the form, so the corner is
    // converted first.
    os::MapWindowPoints(nullptr, f.form->Handle(), &p, 1);
    EXPECT_EQ(p.x, 10) << "the window has not moved yet";
    EXPECT_EQ(f.button->Left(), 30);
  }
  desktop.StopRecording();
  const auto moves = desktop.CallsNamed({"SetWindowPos", "MoveWindow"});
  ASSERT_EQ(moves.size(), 1U);
  EXPECT_EQ(moves[0].hwnd, button);
  // args[0] is the insert-after window; the next four are x, y, width and height. The size is the
  // old one, as only Top and Left were set.
  EXPECT_EQ((std::vector<long long>(moves[0].args.begin() + 1, moves[0].args.begin() + 5)),
            (std::vector<long long>{30, 40, 100, 30}));
  EXPECT_EQ(Read(*f.button), (Rect4{30, 40, 100, 30}));
}

TEST_F(BatchLifetimeTest, AControlDestroyedOrReparentedInsideTheBatchIsLeftOut) {
  TwinForm f;
  {
    vcl::TBoundsBatch batch(*f.form);
    f.inner->SetBounds(7, 8, 9, 10);
    f.button->SetBounds(1, 2, 3, 4);
    f.panel->SetBounds(50, 60, 70, 80);
    f.button->Free();
    f.inner->SetParent(f.form.get());  // window made anew, with the bounds it was to take
    // Three controls were deferred; freeing the button and giving inner a new parent take out two,
    // so the panel is left.
    EXPECT_EQ(batch.PendingCount(), 1U);
  }
  EXPECT_EQ(Read(*f.inner), (Rect4{7, 8, 9, 10}));
  EXPECT_EQ(Read(*f.panel), (Rect4{50, 60, 70, 80}));
}

TEST_F(BatchLifetimeTest, ControlsWithoutWindowsAndFormsAreNotDeferred) {
  TwinForm f;
  auto& loose = vcl::Make<vcl::TButton>(*f.form);  // no parent: no window
  vcl::TBoundsBatch batch(*f.form);
  loose.SetBounds(3, 4, 5, 6);
  f.form->SetBounds(100, 100, 500, 400);
  // The batch is still open here, so the bounds read below were taken without waiting for a
  // commit.
  EXPECT_EQ(batch.PendingCount(), 0U);
  EXPECT_EQ(Read(loose), (Rect4{3, 4, 5, 6}));
  EXPECT_EQ(f.form->Width(), 500);
}

}  // namespace
}  // namespace ampliform::testing
