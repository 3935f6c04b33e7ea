// The order form built in code (examples/code_form) against its form file:
// the preview tool runs code_form.dfm through a list of steps, and the same
// steps and snapshots run on the code-built form on a desktop configured the
// same way. Both must give the same form and controls after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "code_form.h"
#include <ampliform/os/sim/sim_desktop.h>
#include "preview_desktop.h"
#include "preview_options.h"
#include "preview_session.h"
#include "preview_snapshot.h"
#include "preview_steps.h"

namespace ampliform::preview {
// Readable failures: the bounds and the font instead of the bytes.
void PrintTo(const FormState& f, std::ostream* os) {
  *os << f.name << " '" << f.caption << "' " << f.left << ',' << f.top << ' ' << f.width << 'x'
      << f.height << " client " << f.clientWidth << 'x' << f.clientHeight << " at " << f.clientLeft
      << ',' << f.clientTop << " font " << f.fontSize << (f.maximized ? " maximized" : "")
      << (f.minimized ? " minimized" : "");
}
void PrintTo(const ScreenRect& r, std::ostream* os) {
  *os << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}
}  // namespace ampliform::preview

namespace ampliform {
namespace {

using preview::Options;
using preview::ScaleState;
using preview::StepState;

// Shuts the component unit down while no component lives, so that the run
// starts it on its own desktop, as the preview tool's session does.
void FinishUnitIfIdle() {
  if (unit::InstanceCount() == 0) unit::Finalize();
}

// The code-built form through the options' steps, snapshot after each.
std::vector<StepState> RunCodeForm(const Options& options) {
  os::sim::Desktop desktop;
  preview::ConfigureDesktop(desktop, options.desktop);
  const os::ScopedBackend installed(desktop);
  FinishUnitIfIdle();
  std::optional<ScaleState> scale;
  std::vector<StepState> states;
  {
    auto form = examples::MakeCodeForm([&scale](vcl::TObject*, double x, double y) {
      scale = ScaleState{x, y};
    });
    auto* component = dynamic_cast<TAmpliform*>(form->FindComponent("Ampliform1"));
    const preview::StepContext context{*form, &desktop, component};
    states.push_back(preview::TakeSnapshot(*form, "load", std::nullopt));
    for (const preview::Step& step : options.steps) {
      scale.reset();
      preview::RunStep(context, step);
      states.push_back(preview::TakeSnapshot(*form, step.text, scale));
    }
  }
  FinishUnitIfIdle();
  return states;
}

Options OptionsFor(const std::vector<std::string>& steps) {
  std::vector<std::string> args{AMPLIFORM_CODE_FORM_FILE};
  args.insert(args.end(), steps.begin(), steps.end());
  return preview::ParseOptions(args);
}

struct StepsCase {
  const char* name;
  std::vector<std::string> steps;
};

class CodeFormMatchesFile : public ::testing::TestWithParam<StepsCase> {};

TEST_P(CodeFormMatchesFile, SameFormAndControlsAfterEveryStep) {
  const Options options = OptionsFor(GetParam().steps);
  const std::vector<StepState> fromFile = preview::RunSession(options).states;
  const std::vector<StepState> fromCode = RunCodeForm(options);

  ASSERT_EQ(fromFile.size(), fromCode.size());
  for (std::size_t i = 0; i < fromFile.size(); ++i) {
    SCOPED_TRACE("after " + fromFile[i].step);
    if (i == 0) {
      // Before its first showing a form lies where its window happened to be
      // created (the reader creates it before the client size is applied);
      // the component places it when it is shown. Compare sizes only.
      EXPECT_EQ((std::vector{fromFile[0].form.width, fromFile[0].form.height,
                             fromFile[0].form.clientWidth, fromFile[0].form.clientHeight}),
                (std::vector{fromCode[0].form.width, fromCode[0].form.height,
                             fromCode[0].form.clientWidth, fromCode[0].form.clientHeight}));
      for (std::size_t c = 0; c < fromFile[0].controls.size() && c < fromCode[0].controls.size();
           ++c) {
        const auto& f = fromFile[0].controls[c];
        const auto& k = fromCode[0].controls[c];
        EXPECT_EQ((std::vector{f.left, f.top, f.width, f.height}),
                  (std::vector{k.left, k.top, k.width, k.height}))
            << f.name;
      }
      continue;
    }
    EXPECT_EQ(fromFile[i].form, fromCode[i].form);
    EXPECT_EQ(fromFile[i].scale, fromCode[i].scale);
    ASSERT_EQ(fromFile[i].controls.size(), fromCode[i].controls.size());
    for (std::size_t c = 0; c < fromFile[i].controls.size(); ++c) {
      const auto& f = fromFile[i].controls[c];
      const auto& k = fromCode[i].controls[c];
      SCOPED_TRACE(f.name);
      EXPECT_EQ(f.name, k.name);
      EXPECT_EQ((std::vector{f.left, f.top, f.width, f.height}),
                (std::vector{k.left, k.top, k.width, k.height}));
      EXPECT_EQ(f.fontSize, k.fontSize);
      EXPECT_EQ(f.screen, k.screen);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CodeFormMatchesFile,
    ::testing::Values(
        StepsCase{"GrowWider", {"--show", "--client", "800x450"}},
        StepsCase{"GrowThenShrink", {"--show", "--client", "1000x700", "--client", "500x400"}},
        StepsCase{"DragBelowTheMinimum", {"--show", "--drag", "200x150"}},
        StepsCase{"MaximizeAndRestore", {"--show", "--maximize", "--restore"}},
        StepsCase{"ControlAddedAtRunTime",
                  {"--show", "--add-control", "NotesPanel:TButton:MoreButton:500,8,90,24",
                   "--client", "960x720"}}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// The README's worked example: the form designed at 640 x 480 shown with a
// client area of 800 x 450 scales X by 1.25, Y and fonts by 0.9375.
TEST(CodeForm, FollowsTheWorkedExampleOfTheReadme) {
  const std::vector<StepState> states = RunCodeForm(OptionsFor({"--show", "--client", "800x450"}));
  ASSERT_EQ(states.size(), 3U);
  const StepState& grown = states.back();
  ASSERT_TRUE(grown.scale.has_value());
  EXPECT_DOUBLE_EQ(grown.scale->x, 1.25);
  EXPECT_DOUBLE_EQ(grown.scale->y, 0.9375);
  const auto edit = std::find_if(grown.controls.begin(), grown.controls.end(),
                                 [](const auto& c) { return c.name == "NameEdit"; });
  ASSERT_NE(edit, grown.controls.end());
  EXPECT_EQ((std::vector{edit->left, edit->top, edit->width, edit->height}),
            (std::vector{13, 19, 125, 28}));
  EXPECT_EQ(edit->fontSize, 8);
}

}  // namespace
}  // namespace ampliform
