// Load-time capture of forms read from form files, at the design resolution
// and at 120 dpi.
#include <gtest/gtest.h>

#include "component_fixture.h"

namespace ampliform::testing {
namespace {

const std::string kControls =
    "  object Label1: TLabel\n    Left = 100\n    Top = 40\n    Width = 80\n    Height = 20\n"
    "    Caption = 'Name'\n  end\n"
    "  object Edit1: TEdit\n    Left = 10\n    Top = 10\n    Width = 50\n    Height = 20\n"
    "    ParentFont = False\n    Font.Size = 12\n  end\n";

std::string Form(const std::string& border, const std::string& extraForm = "",
                 const std::string& extraComponent = "") {
  return FormText("  BorderStyle = " + border +
                      "\n  ClientWidth = 640\n  ClientHeight = 480\n  Font.Size = 9\n" + extraForm,
                  extraComponent + Hidden(640, 480), kControls);
}

struct LoadCase {
  const char* name;
  int dpi;
  std::string text;
  int formFont, editFont;
  int left, top, width, height;  // Label1 after loading
};

void PrintTo(const LoadCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadCaptureTest : public ComponentTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCaptureTest, CorrectsFontsAndBoundsForTheRunningResolution) {
  const LoadCase& c = GetParam();
  if (!RunAtDpi(c.dpi)) GTEST_SKIP() << "the real screen is not at " << c.dpi << " dpi";
  auto& form = Load(c.text);
  const auto& label = Ctl(form, "Label1");
  EXPECT_EQ(form.Font().Size(), c.formFont);
  EXPECT_EQ(Ctl(form, "Edit1").Font().Size(), c.editFont);
  EXPECT_EQ(label.Left(), c.left);
  EXPECT_EQ(label.Top(), c.top);
  EXPECT_EQ(label.Width(), c.width);
  EXPECT_EQ(label.Height(), c.height);
  EXPECT_EQ(label.Font().Size(), c.formFont) << "a ParentFont control takes the corrected size";
  TAmpliformTestPeer peer(Amp(form));
  EXPECT_EQ(peer.Record("Label1")->Left, c.left) << "the corrected bounds are the base";
  EXPECT_EQ(peer.OwnerFont()->Size(), c.formFont);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadCaptureTest,
    ::testing::Values(
        LoadCase{"Design", 96, Form("bsSizeable"), 9, 12, 100, 40, 80, 20},
        LoadCase{"Sizeable120", 120, Form("bsSizeable"), 11, 15, 125, 50, 100, 25},
        LoadCase{"Dialog120KeepsBounds", 120, Form("bsDialog"), 11, 15, 100, 40, 80, 20},
        LoadCase{"DialogWithFormWidth", 120, Form("bsDialog", "", "    FormWidth = 640\n"), 11, 15,
                 125, 50, 100, 25},
        LoadCase{"NoneMaximized", 120, Form("bsNone", "  WindowState = wsMaximized\n"), 11, 15, 125,
                 50, 100, 25},
        LoadCase{"NoneNormal", 120, Form("bsNone"), 11, 15, 100, 40, 80, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentTest, ExcludedControlsAreNeitherRecordedNorCorrected) {
  SIM_ONLY("the real screen cannot be put at 120 dpi");
  Sim()->SetDpi(120, 120);
  auto& form = Load(FormText(
      "  ClientWidth = 640\n  ClientHeight = 480\n",
      "    NoResizeCtl = 'Label1'\n    NoResizeFntCtl = 'Edit1'\n" + Hidden(640, 480), kControls));
  TAmpliformTestPeer peer(Amp(form));
  EXPECT_EQ(peer.Record("Label1"), nullptr);
  EXPECT_EQ(Ctl(form, "Label1").Left(), 100);
  EXPECT_EQ(Ctl(form, "Edit1").Font().Size(), 15)
      << "NoResizeFntCtl does not stop the load-time correction";
}

TEST_F(ComponentTest, FormWithoutFieldStaysInert) {
  // A component created in code after loading never runs Loaded: it is not
  // registered and handles nothing.
  auto& form =
      Load(FormText("  ClientWidth = 640\n  ClientHeight = 480\n", Hidden(640, 480), kControls));
  auto& extra = vcl::Make<TAmpliform>(form);
  extra.SetName("Extra");
  EXPECT_EQ(unit::InstanceCount(), 1u);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Label1").Left(), 200) << "the registered component scales";
}

// Without its hidden values the component takes the form as designed at 96
// dpi (the file gives no PixelsPerInch): corrected once on loading at
// another resolution, and then, with no design size, never rescaled.
TEST_F(ComponentTest, MissingHiddenValuesStillLoadAndResizeSensibly) {
  auto& form = Load(FormText("  ClientWidth = 640\n  ClientHeight = 480\n", "", kControls));
  const int corrected = (100 * ScreenDpi() + 48) / 96;
  EXPECT_EQ(Ctl(form, "Label1").Left(), corrected);
  SendSize(form, 1280, 960);
  EXPECT_EQ(Ctl(form, "Label1").Left(), corrected)
      << "no design size: scale 1.0, nothing thrown away";
  EXPECT_GT(Ctl(form, "Label1").Width(), 0);
}

}  // namespace
}  // namespace ampliform::testing
