// The layout applied to controls on the simulated desktop: anchors and
// alignment when a form or a panel changes size, a child's layout values
// changing, size constraints on every size given, and bounds given under a
// batch of window moves counting as where the anchors start.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace os = ampliform::os;

namespace {

constexpr vcl::TAnchors L = vcl::AnchorBit(vcl::akLeft);
constexpr vcl::TAnchors T = vcl::AnchorBit(vcl::akTop);
constexpr vcl::TAnchors R = vcl::AnchorBit(vcl::akRight);
constexpr vcl::TAnchors B = vcl::AnchorBit(vcl::akBottom);

struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

Box BoxOf(const vcl::TControl& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// Where the window itself is, in its parent's client area.
Box WindowBox(vcl::TWinControl& c) {
  RECT r{};
  os::GetWindowRect(c.Handle(), &r);
  os::MapWindowPoints(nullptr, os::GetParent(c.Handle()), reinterpret_cast<LPPOINT>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

struct LayoutTest : SimDesktopTest {
  std::unique_ptr<vcl::TForm> form = std::make_unique<vcl::TForm>(nullptr);

  void SetUp() override { form->SetClientSize(400, 300); }

  template <class T>
  T& Place(vcl::TWinControl& parent, const Box& b) {
    T& c = vcl::Make<T>(*form);
    c.SetParent(&parent);
    c.SetBounds(b.left, b.top, b.width, b.height);
    return c;
  }
};

// A form without the component: each control keeps what its anchors say
// when the form grows, and is back where it was when the form is.
TEST_F(LayoutTest, AnchoredControlsFollowTheFormsEdges) {
  struct Case {
    const char* what;
    vcl::TAnchors anchors;
    Box grown;  // at 600 x 450
  };
  const Box start{100, 50, 80, 20};
  const Case cases[] = {
      {"left top", L | T, {100, 50, 80, 20}},
      {"right", T | R, {300, 50, 80, 20}},
      {"bottom", L | B, {100, 200, 80, 20}},
      {"right bottom", R | B, {300, 200, 80, 20}},
      {"left and right", L | T | R, {100, 50, 280, 20}},
      {"all four", L | T | R | B, {100, 50, 280, 170}},
      {"none", 0, {170, 80, 80, 20}},
  };
  std::vector<vcl::TButton*> buttons;
  for (const Case& c : cases) {
    auto& b = Place<vcl::TButton>(*form, start);
    b.SetAnchors(c.anchors);
    buttons.push_back(&b);
  }
  form->SetClientSize(600, 450);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(BoxOf(*buttons[i]), cases[i].grown);
    EXPECT_EQ(WindowBox(*buttons[i]), cases[i].grown);
  }
  // Through a size in between and back: no drift.
  form->SetClientSize(517, 333);
  form->SetClientSize(400, 300);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(BoxOf(*buttons[i]), start);
  }
}

// Bounds given at a size are where the anchors count from at that size; an
// anchor set later counts from where the control is then.
TEST_F(LayoutTest, AnchorsCountFromTheLastBoundsGiven) {
  auto& button = Place<vcl::TButton>(*form, {10, 10, 50, 20});
  button.SetAnchors(R | B);
  form->SetClientSize(500, 350);
  EXPECT_EQ(BoxOf(button), (Box{110, 60, 50, 20}));
  button.SetBounds(200, 100, 50, 20);  // at 500 x 350
  form->SetClientSize(400, 300);
  EXPECT_EQ(BoxOf(button), (Box{100, 50, 50, 20}));
  EXPECT_TRUE(button.AnchorOriginKnown());
}

// A hidden anchored control is placed from its origin when shown.
TEST_F(LayoutTest, AHiddenAnchoredControlIsPlacedWhenShown) {
  auto& button = Place<vcl::TButton>(*form, {300, 250, 80, 30});
  button.SetAnchors(R | B);
  button.SetVisible(false);
  form->SetClientSize(500, 400);
  EXPECT_EQ(BoxOf(button), (Box{300, 250, 80, 30}));
  button.SetVisible(true);
  EXPECT_EQ(BoxOf(button), (Box{400, 350, 80, 30}));
}

// Alignment runs when the form changes size and inside a panel when the
// panel does: top, bottom and client panels, a left list in the client one.
TEST_F(LayoutTest, AlignedPanelsFillTheFormAndThePanelsTheirChildren) {
  auto& top = Place<vcl::TPanel>(*form, {0, 0, 400, 40});
  top.SetAlign(vcl::alTop);
  auto& bottom = Place<vcl::TPanel>(*form, {0, 260, 400, 40});
  bottom.SetAlign(vcl::alBottom);
  auto& client = Place<vcl::TPanel>(*form, {0, 40, 400, 220});
  client.SetAlign(vcl::alClient);
  auto& list = Place<vcl::TPanel>(client, {0, 0, 100, 220});
  list.SetAlign(vcl::alLeft);
  list.SetAlignWithMargins(true);
  auto& ok = Place<vcl::TButton>(bottom, {310, 8, 80, 24});
  ok.SetAnchors(T | R);
  EXPECT_EQ(BoxOf(list), (Box{3, 3, 100, 214}));

  form->SetClientSize(640, 480);
  EXPECT_EQ(BoxOf(top), (Box{0, 0, 640, 40}));
  EXPECT_EQ(BoxOf(bottom), (Box{0, 440, 640, 40}));
  EXPECT_EQ(BoxOf(client), (Box{0, 40, 640, 400}));
  EXPECT_EQ(BoxOf(list), (Box{3, 3, 100, 394}));
  EXPECT_EQ(BoxOf(ok), (Box{550, 8, 80, 24}));
  const std::vector<vcl::TWinControl*> all{&top, &bottom, &client, &list, &ok};
  for (vcl::TWinControl* c : all) {
    EXPECT_EQ(WindowBox(*c), BoxOf(*c)) << "the windows are where the controls say";
  }
}

// A child's layout values take effect at once: alignment on and off, an
// aligned control hidden and shown, its margins, its own new height.
TEST_F(LayoutTest, ChangingAChildsLayoutValuesRealignsItsParent) {
  auto& top = Place<vcl::TPanel>(*form, {20, 20, 100, 40});
  auto& rest = Place<vcl::TPanel>(*form, {20, 100, 100, 40});
  rest.SetAlign(vcl::alClient);
  EXPECT_EQ(BoxOf(rest), (Box{0, 0, 400, 300}));
  top.SetAlign(vcl::alTop);
  EXPECT_EQ(BoxOf(top), (Box{0, 0, 400, 40}));
  EXPECT_EQ(BoxOf(rest), (Box{0, 40, 400, 260}));
  top.SetHeight(60);
  EXPECT_EQ(BoxOf(top), (Box{0, 0, 400, 60}));
  EXPECT_EQ(BoxOf(rest), (Box{0, 60, 400, 240}));
  top.SetAlignWithMargins(true);
  top.Margins().SetTop(10);
  EXPECT_EQ(BoxOf(top), (Box{3, 10, 394, 60}));
  EXPECT_EQ(BoxOf(rest), (Box{0, 73, 400, 227}));
  top.SetVisible(false);
  EXPECT_EQ(BoxOf(rest), (Box{0, 0, 400, 300}));
  top.SetVisible(true);
  EXPECT_EQ(BoxOf(rest), (Box{0, 73, 400, 227}));
  // No longer aligned: it stays where it is, and gives its place back.
  top.SetAlign(vcl::alNone);
  EXPECT_EQ(BoxOf(top), (Box{3, 10, 394, 60}));
  EXPECT_EQ(BoxOf(rest), (Box{0, 0, 400, 300}));
}

// Constraints bound every size given: by SetBounds and each setter, by the
// alignment and the anchors, and at once when they are set.
TEST_F(LayoutTest, ConstraintsBoundEverySize) {
  auto& button = Place<vcl::TButton>(*form, {10, 10, 80, 30});
  button.Constraints().SetMaxWidth(60);
  EXPECT_EQ(BoxOf(button), (Box{10, 10, 60, 30})) << "at once";
  button.Constraints().SetMinHeight(40);
  EXPECT_EQ(BoxOf(button), (Box{10, 10, 60, 40}));
  button.SetBounds(0, 0, 500, 5);
  EXPECT_EQ(BoxOf(button), (Box{0, 0, 60, 40}));
  button.SetWidth(20);
  EXPECT_EQ(button.Width(), 20);
  EXPECT_EQ(WindowBox(button), (Box{0, 0, 20, 40}));

  button.SetAnchors(L | T | R | B);
  form->SetClientSize(800, 600);
  EXPECT_EQ(BoxOf(button), (Box{0, 0, 60, 340})) << "stretched, then bounded";

  auto& panel = Place<vcl::TPanel>(*form, {0, 0, 10, 10});
  panel.Constraints().SetMaxHeight(100);
  panel.SetAlign(vcl::alClient);
  EXPECT_EQ(BoxOf(panel), (Box{0, 0, 800, 100}));
}

// Without windows the same rules hold: a panel made in code lays out its
// children as it is given a size.
TEST_F(LayoutTest, APanelWithoutAWindowLaysOutAsItIsSized) {
  vcl::TPanel& panel = vcl::Make<vcl::TPanel>(*form);
  panel.SetBounds(0, 0, 200, 100);
  vcl::TButton& button = vcl::Make<vcl::TButton>(*form);
  button.SetParent(&panel);
  button.SetBounds(150, 70, 40, 20);
  button.SetAnchors(R | B);
  vcl::TPanel& strip = vcl::Make<vcl::TPanel>(*form);
  strip.SetParent(&panel);
  strip.SetAlign(vcl::alTop);
  EXPECT_FALSE(panel.HandleAllocated());
  panel.SetBounds(0, 0, 300, 150);
  EXPECT_EQ(BoxOf(button), (Box{250, 120, 40, 20}));
  EXPECT_EQ(BoxOf(strip), (Box{0, 0, 300, 41}));
}

// Bounds given while a batch of moves is open are where the control's
// anchors start in its parent's new size: the commit's layout aligns, and
// moves each window once, but does not push the control by its anchors.
TEST_F(LayoutTest, BoundsGivenUnderABatchAreTheAnchorsOrigin) {
  auto& panel = Place<vcl::TPanel>(*form, {0, 0, 200, 100});
  auto& set = Place<vcl::TButton>(panel, {150, 70, 40, 20});
  set.SetAnchors(R | B);
  auto& left = Place<vcl::TButton>(panel, {100, 70, 40, 20});
  left.SetAnchors(R | B);
  auto& strip = Place<vcl::TPanel>(panel, {0, 0, 200, 30});
  strip.SetAlign(vcl::alTop);
  {
    vcl::TBoundsBatch batch(*form);
    panel.SetBounds(0, 0, 400, 200);
    set.SetBounds(300, 140, 80, 40);
    EXPECT_EQ(WindowBox(panel), (Box{0, 0, 200, 100})) << "not moved yet";
  }
  EXPECT_EQ(BoxOf(set), (Box{300, 140, 80, 40})) << "where it was given";
  EXPECT_EQ(BoxOf(left), (Box{300, 170, 40, 20})) << "left alone: its anchors place it";
  EXPECT_EQ(BoxOf(strip), (Box{0, 0, 400, 30}));
  EXPECT_EQ(WindowBox(left), BoxOf(left));
  EXPECT_EQ(WindowBox(strip), BoxOf(strip));
  // From there on it follows the panel's edges.
  panel.SetBounds(0, 0, 300, 150);
  EXPECT_EQ(BoxOf(set), (Box{200, 90, 80, 40}));
  EXPECT_EQ(BoxOf(left), (Box{200, 120, 40, 20}));
}

// While a form file is read nothing is laid out: the controls keep the
// bounds the file gives, and their anchors count from the size it gives.
TEST_F(LayoutTest, AFormReadFromAFileIsLaidOutFromItsOwnSize) {
  auto read = vcl::ReadForm(
      "object F: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n"
      "  object P: TPanel\n    Left = 0\n    Top = 5\n    Width = 250\n    Height = 30\n"
      "    Align = alTop\n  end\n"
      "  object B: TButton\n    Left = 210\n    Top = 160\n    Width = 80\n    Height = 30\n"
      "    Anchors = [akRight, akBottom]\n  end\nend\n",
      "f.dfm");
  auto& panel = dynamic_cast<vcl::TControl&>(*read->FindComponent("P"));
  auto& button = dynamic_cast<vcl::TControl&>(*read->FindComponent("B"));
  EXPECT_EQ(BoxOf(panel), (Box{0, 5, 250, 30})) << "as the file says";
  EXPECT_TRUE(button.AnchorOriginKnown());
  read->SetClientSize(400, 300);
  EXPECT_EQ(BoxOf(panel), (Box{0, 0, 400, 30}));
  EXPECT_EQ(BoxOf(button), (Box{310, 260, 80, 30}));
}

}  // namespace
