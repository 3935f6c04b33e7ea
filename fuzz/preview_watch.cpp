// The preview fuzzer's checks on the live form.
#include "preview_watch.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>

#include "fuzz_desktop.h"
#include "preview_command_line.h"

namespace ampliform::fuzz {

preview::StepObserver PreviewWatch::Observer() {
  return [this](const preview::StepContext& context, const preview::Step* step) {
    Observe(context, step);
  };
}

void PreviewWatch::Observe(const preview::StepContext& context, const preview::Step* step) {
  ++observations_;
  // AMPLIFORM_FUZZ_TRACE=1 prints the steps of a reproduced input.
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  if (trace) {
    std::fprintf(stderr, "%s: %d passes\n", step != nullptr ? step->text.c_str() : "load", passes_);
  }
  if (context.desktop == nullptr) Finding("the preview ran off the simulated desktop");
  if (step == nullptr) {
    Loaded(context);
  } else {
    AfterStep(context, *step);
  }
  if (context.component != nullptr)
    framesWithRecord_ = FramesWithRecord(context.form, *context.component);
  passes_ = 0;
  if (pictureAsked_) StopWhenTooLargeToDraw(context);
}

// Counts the passes from here on: the tool's own handler stays and is called
// after the count.
void PreviewWatch::Loaded(const preview::StepContext& context) {
  CheckUnlocked(*context.desktop);
  for (const vcl::TControl* c : FormControls(context.form)) parentFont_.Expect(*c);
  TAmpliform* component = context.component;
  if (component == nullptr) return;
  CheckRecordsMatchControls(context.form, *component, false);
  TExitResizeEvent tools = std::move(component->OnExitResize);
  component->OnExitResize = [this, tools](vcl::TObject* sender, double x, double y) {
    ++passes_;
    passScales_ = {x, y, 0.0};
    if (tools) tools(sender, x, y);
  };
}

void PreviewWatch::AfterStep(const preview::StepContext& context, const preview::Step& step) {
  CheckUnlocked(*context.desktop);
  parentFont_.Check(FormControls(context.form));
  TAmpliform* component = context.component;
  if (component == nullptr) return;
  CheckRecordsMatchControls(context.form, *component, passes_ > 0);
  if (std::holds_alternative<preview::AddControlStep>(step.action))
    CheckAddedRecords(context.form, *component, framesWithRecord_);
  if (std::holds_alternative<preview::DeleteControlStep>(step.action))
    CheckDeletedRecords(context.form, *component);
  // After one pass the form shows its result; after a second one (a pass
  // that moved the window, as at maximising) the last reported scales are
  // the outer pass's, not those of the bounds the controls hold.
  if (passes_ == 1) CheckThePass(context);
}

// The pass worked from the client size the window has now and set every
// recorded control to what its arithmetic gives. A minimised window has no
// client area and runs no pass on its way down.
void PreviewWatch::CheckThePass(const preview::StepContext& context) {
  const HWND window = context.form.Handle();
  if (os::IsIconic(window)) return;
  RECT client{};
  os::GetClientRect(window, &client);
  // The client size as WM_SIZE carries it to the pass: in 16 bits each.
  const auto width = static_cast<unsigned>(client.right - client.left) & 0xFFFFu;
  const auto height = static_cast<unsigned>(client.bottom - client.top) & 0xFFFFu;
  const core::Scales expected = PassScales(*context.component, width, height);
  if (expected.x != passScales_.x || expected.y != passScales_.y) {
    Finding("a pass at client " + std::to_string(width) + "x" + std::to_string(height) +
            " reported scales " + std::to_string(passScales_.x) + " x " +
            std::to_string(passScales_.y) + ", the arithmetic gives " + std::to_string(expected.x) +
            " x " + std::to_string(expected.y));
  }
  CheckPassArithmetic(context.form, *context.component, expected);
}

// A PNG picture holds the whole window: a form grown past kMaxPictureSide
// would make one input take seconds and hundreds of megabytes.
void PreviewWatch::StopWhenTooLargeToDraw(const preview::StepContext& context) {
  RECT window{};
  os::GetWindowRect(context.form.Handle(), &window);
  const long long width = static_cast<long long>(window.right) - window.left;
  const long long height = static_cast<long long>(window.bottom) - window.top;
  if (width <= kMaxPictureSide && height <= kMaxPictureSide) return;
  stopped_ = true;
  throw RunStopped("the fuzzer stopped a run whose form grew to " + std::to_string(width) + "x" +
                   std::to_string(height) + " with a PNG picture asked for");
}

}  // namespace ampliform::fuzz
