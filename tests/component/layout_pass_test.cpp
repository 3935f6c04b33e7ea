// The component's pass on forms that use the class library's layout: the
// pass scales every control, then the alignment places the aligned ones,
// constraints bound the sizes, and anchors move only the controls the pass
// leaves alone (the excluded ones).
#include <gtest/gtest.h>

#include "component_fixture.h"

namespace ampliform::testing {
namespace {

struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

Box BoxOf(vcl::TControl& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// Where the window is, read from the window.
Box WindowBox(vcl::TControl& c) {
  HWND hwnd = dynamic_cast<vcl::TWinControl&>(c).Handle();
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  os::MapWindowPoints(nullptr, os::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A form of 400 x 300: a tool bar across the top, a button bar across the
// bottom with two buttons, and a client panel with a list on its left.
const std::string kAligned =
    "  object pnlTop: TPanel\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 40\n"
    "    Align = alTop\n  end\n"
    "  object pnlButtons: TPanel\n    Left = 0\n    Top = 260\n    Width = 400\n"
    "    Height = 40\n    Align = alBottom\n"
    "    object btnOK: TButton\n      Left = 230\n      Top = 8\n      Width = 80\n"
    "      Height = 24\n      Anchors = [akTop, akRight]\n    end\n"
    "    object btnCancel: TButton\n      Left = 315\n      Top = 8\n      Width = 80\n"
    "      Height = 24\n      Anchors = [akTop, akRight]\n    end\n  end\n"
    "  object pnlClient: TPanel\n    Left = 0\n    Top = 40\n    Width = 400\n"
    "    Height = 220\n    Align = alClient\n"
    "    object pnlList: TPanel\n      Left = 3\n      Top = 3\n      Width = 100\n"
    "      Height = 214\n      Align = alLeft\n      AlignWithMargins = True\n    end\n  end\n";

const std::string kSize400 = "  ClientWidth = 400\n  ClientHeight = 300\n";

// At 1.6 times the design size the aligned panels are where the alignment
// puts them in 640 x 480 with their scaled heights and widths, and the
// buttons inside the bar are scaled, not moved by their anchors.
TEST_F(ComponentTest, APassOnAnAlignedFormGivesTheAlignmentsLayout) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  auto& form = Load(FormText(kSize400, Hidden(400, 300), kAligned));
  form.Show();
  form.SetClientSize(640, 480);
  struct Expected {
    const char* name;
    Box box;
  };
  const Expected expected[] = {
      {"pnlTop", {0, 0, 640, 64}},      {"pnlButtons", {0, 416, 640, 64}},
      {"pnlClient", {0, 64, 640, 352}}, {"pnlList", {3, 3, 160, 346}},
      {"btnOK", {368, 13, 128, 38}},    {"btnCancel", {504, 13, 128, 38}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(BoxOf(Ctl(form, e.name)), e.box);
    EXPECT_EQ(WindowBox(Ctl(form, e.name)), e.box) << "the window went there";
  }
  // The layout the pass left is the alignment's: laying out again moves
  // nothing.
  form.Realign();
  for (const Expected& e : expected) EXPECT_EQ(BoxOf(Ctl(form, e.name)), e.box) << e.name;

  // Back at the design size everything is as designed.
  form.SetClientSize(400, 300);
  EXPECT_EQ(BoxOf(Ctl(form, "pnlButtons")), (Box{0, 260, 400, 40}));
  EXPECT_EQ(BoxOf(Ctl(form, "btnCancel")), (Box{315, 8, 80, 24}));
  EXPECT_EQ(BoxOf(Ctl(form, "pnlList")), (Box{3, 3, 100, 214}));
}

// A control the component leaves alone (NoResizeCtl) keeps what its anchors
// say; a scaled one with the same anchors is only scaled.
TEST_F(ComponentTest, AnchorsMoveOnlyTheControlsThePassLeavesAlone) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  const std::string controls =
      "  object btnHelp: TButton\n    Left = 300\n    Top = 260\n    Width = 80\n"
      "    Height = 25\n    Anchors = [akRight, akBottom]\n  end\n"
      "  object btnOK: TButton\n    Left = 200\n    Top = 260\n    Width = 80\n"
      "    Height = 25\n    Anchors = [akRight, akBottom]\n  end\n"
      "  object edtWide: TEdit\n    Left = 10\n    Top = 10\n    Width = 380\n"
      "    Height = 21\n    Anchors = [akLeft, akTop, akRight]\n  end\n";
  auto& form = Load(
      FormText(kSize400, "    NoResizeCtl = 'btnHelp;edtWide'\n" + Hidden(400, 300), controls));
  form.Show();
  form.SetClientSize(640, 480);
  EXPECT_EQ(BoxOf(Ctl(form, "btnHelp")), (Box{540, 440, 80, 25})) << "kept its distances";
  EXPECT_EQ(BoxOf(Ctl(form, "edtWide")), (Box{10, 10, 620, 21})) << "stretched";
  EXPECT_EQ(BoxOf(Ctl(form, "btnOK")), (Box{320, 416, 128, 40})) << "scaled only";
  EXPECT_EQ(WindowBox(Ctl(form, "btnHelp")), (Box{540, 440, 80, 25}));
  form.SetClientSize(400, 300);
  EXPECT_EQ(BoxOf(Ctl(form, "btnHelp")), (Box{300, 260, 80, 25}));
  EXPECT_EQ(BoxOf(Ctl(form, "btnOK")), (Box{200, 260, 80, 25}));
}

// Constraints bound what the pass gives, inside the alignment too; the
// component's design values are untouched, so the design size gives the
// design bounds back.
TEST_F(ComponentTest, ConstraintsBoundWhatThePassGives) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  const std::string controls =
      "  object pnlTop: TPanel\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 40\n"
      "    Align = alTop\n    Constraints.MaxHeight = 50\n  end\n"
      "  object btnOK: TButton\n    Left = 100\n    Top = 100\n    Width = 80\n"
      "    Height = 25\n    Constraints.MaxWidth = 100\n    Constraints.MinHeight = 20\n  end\n";
  auto& form = Load(FormText(kSize400, Hidden(400, 300), controls));
  form.Show();
  form.SetClientSize(800, 600);
  EXPECT_EQ(BoxOf(Ctl(form, "pnlTop")), (Box{0, 0, 800, 50}));
  EXPECT_EQ(BoxOf(Ctl(form, "btnOK")), (Box{200, 200, 100, 50}));
  form.SetClientSize(200, 150);
  EXPECT_EQ(BoxOf(Ctl(form, "btnOK")), (Box{50, 50, 40, 20}));
  form.SetClientSize(400, 300);
  EXPECT_EQ(BoxOf(Ctl(form, "pnlTop")), (Box{0, 0, 400, 40}));
  EXPECT_EQ(BoxOf(Ctl(form, "btnOK")), (Box{100, 100, 80, 25}));
}

}  // namespace
}  // namespace ampliform::testing
