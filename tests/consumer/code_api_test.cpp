// Building a form in code: DropOn, PlaceControl and TAmpliform::Start, their
// errors, and what Start takes as the form's design.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include <ampliform/geometry/composition.h>
#include "sim_fixture.h"

namespace ampliform {
namespace {

class CodeApiTest : public SimDesktopTest {
 protected:
  void SetUp() override {
    ResetCompositionForTesting(FALSE);
    form = std::make_unique<vcl::TForm>(nullptr);
    form->SetName("Form1");
    form->SetClientWidth(400);
    form->SetClientHeight(300);
  }

  // Sizes the form's client area, as a user or the program would.
  void Resize(int width, int height) {
    form->SetClientWidth(width);
    form->SetClientHeight(height);
  }

  static std::vector<int> BoundsOf(const vcl::TControl& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
  }

  std::unique_ptr<vcl::TForm> form;
};

TEST_F(CodeApiTest, DropOnNamesTheComponentAndDeclaresTheFormsField) {
  TAmpliform& amp = DropOn(*form, "Scaler");
  EXPECT_EQ(amp.Name(), "Scaler");
  EXPECT_EQ(amp.Owner(), form.get());
  EXPECT_EQ(form->FindComponent("Scaler"), &amp);
  void* field = form->FieldAddress("Scaler");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(form->ReadField(field), &amp);
}

TEST_F(CodeApiTest, DropOnWithABadNameRaisesAndLeavesTheFormAsItWas) {
  PlaceControl<vcl::TButton>(*form, "Taken", 0, 0, 10, 10);
  for (const char* name : {"Taken", "1st", "has space"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(DropOn(*form, name), vcl::EComponentError);
    EXPECT_EQ(form->ComponentCount(), 1);
  }
}

TEST_F(CodeApiTest, PlaceControlParentsAndOwnsAsAFormFileWould) {
  auto& panel = PlaceControl<vcl::TPanel>(*form, "Panel1", 10, 10, 200, 100);
  auto& inPanel = PlaceControl<vcl::TEdit>(panel, "Edit1", 5, 6, 70, 20);
  auto& frame = PlaceControl<vcl::TFrame>(*form, "Frame1", 10, 120, 200, 100);
  auto& framePanel = PlaceControl<vcl::TPanel>(frame, "Inner", 0, 0, 100, 50);
  auto& inFrame = PlaceControl<vcl::TButton>(framePanel, "Button1", 1, 2, 30, 20);

  EXPECT_EQ(inPanel.Parent(), &panel);
  EXPECT_EQ(inPanel.Owner(), form.get());
  EXPECT_NE(form->FieldAddress("Edit1"), nullptr);
  EXPECT_EQ(framePanel.Owner(), &frame);
  EXPECT_EQ(inFrame.Owner(), &frame);
  EXPECT_EQ(inFrame.Parent(), &framePanel);
  EXPECT_NE(frame.FieldAddress("Button1"), nullptr);
  EXPECT_EQ(BoundsOf(inPanel), (std::vector{5, 6, 70, 20}));
  EXPECT_EQ(inPanel.GetText(), "") << "an edit made in code shows no name";
  EXPECT_EQ(inFrame.GetText(), "");
}

TEST_F(CodeApiTest, PlaceControlRefusesAParentOnNoFormAndATakenName) {
  vcl::TPanel loose(nullptr);
  EXPECT_THROW(PlaceControl<vcl::TButton>(loose, "Button1", 0, 0, 10, 10), vcl::EInvalidOperation);
  EXPECT_EQ(loose.ControlCount(), 0);

  PlaceControl<vcl::TButton>(*form, "Button1", 0, 0, 10, 10);
  EXPECT_THROW(PlaceControl<vcl::TEdit>(*form, "button1", 0, 0, 10, 10), vcl::EComponentError);
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(form->ControlCount(), 1);
}

// Start takes the design it is given; a 0 size is the form's size at Start.
struct DesignCase {
  const char* name;
  TDesign design;
  int clientWidth;
  int clientHeight;
  std::vector<int> expected;  // the button's bounds after the resize
};

class StartDesignTest : public CodeApiTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(StartDesignTest, ScalesFromTheDesign) {
  const DesignCase& c = GetParam();
  auto& button = PlaceControl<vcl::TButton>(*form, "Button1", 100, 100, 80, 24);
  TAmpliform& amp = DropOn(*form);
  int passes = 0;
  amp.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
  amp.Start(c.design);
  Resize(c.clientWidth, c.clientHeight);
  EXPECT_GT(passes, 0);
  EXPECT_EQ(BoundsOf(button), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, StartDesignTest,
    ::testing::Values(DesignCase{"FormAsItIs", TDesign{}, 800, 600, {200, 200, 160, 48}},
                      DesignCase{"Given", TDesign{200, 150, 96, 96}, 800, 600, {400, 400, 320, 96}},
                      DesignCase{
                          "WidthOnly", TDesign{200, 0, 96, 96}, 800, 600, {400, 200, 320, 48}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

TEST_F(CodeApiTest, StartCorrectsFontsDesignedForAnotherResolution) {
  form->Font().SetSize(10);
  auto& button = PlaceControl<vcl::TButton>(*form, "Button1", 100, 100, 80, 24);
  DropOn(*form).Start(TDesign{0, 0, 120, 120});  // the simulated screen runs at 96 dpi
  EXPECT_EQ(form->Font().Size(), 8);
  EXPECT_EQ(button.Font().Size(), 8);
}

TEST_F(CodeApiTest, StartRefusesWhatCannotWork) {
  TAmpliform& started = DropOn(*form);
  started.Start();
  EXPECT_THROW(started.Start(), vcl::EInvalidOperation);

  auto other = std::make_unique<vcl::TForm>(nullptr);
  TAmpliform& noField = vcl::Make<TAmpliform>(*other);
  noField.SetName("Ampliform1");
  EXPECT_THROW(noField.Start(), vcl::EInvalidOperation);

  auto third = std::make_unique<vcl::TForm>(nullptr);
  EXPECT_THROW(DropOn(*third).Start(TDesign{-1, 0, 96, 96}), vcl::EInvalidOperation);
  EXPECT_THROW(DropOn(*third, "Second").Start(TDesign{0, 0, 96, -96}), vcl::EInvalidOperation);

  vcl::TComponent notAForm(nullptr);
  TAmpliform& onComponent = vcl::Make<TAmpliform>(notAForm);
  EXPECT_THROW(onComponent.Start(), vcl::EInvalidOperation);
}

TEST_F(CodeApiTest, AComponentThatWasNotStartedLeavesTheFormAlone) {
  auto& button = PlaceControl<vcl::TButton>(*form, "Button1", 100, 100, 80, 24);
  DropOn(*form);
  Resize(800, 600);
  EXPECT_EQ(BoundsOf(button), (std::vector{100, 100, 80, 24}));
}

}  // namespace
}  // namespace ampliform
