// The preview fuzzer's observer: RunPreview shows it the live form after
// loading and after each step, and it checks there the invariants the message
// fuzzer checks (session_invariants.h), with the passes of each step counted
// through OnExitResize.
#pragma once

#include <set>
#include <stdexcept>

#include "preview_run.h"
#include "session_invariants.h"

namespace ampliform::fuzz {

// Thrown by the observer to end a run that went past the fuzzer's budget; the
// tool reports it like any failure, as one line and status 2.
class RunStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreviewWatch {
 public:
  // pictureAsked: the run draws a PNG picture, whose size follows the form's.
  explicit PreviewWatch(bool pictureAsked) : pictureAsked_(pictureAsked) {}

  // The observer for RunPreview; refers to this watch, which must outlive it.
  [[nodiscard]] preview::StepObserver Observer();

  // How often the observer was called.
  [[nodiscard]] int Observations() const { return observations_; }
  // Whether the watch ended the run (RunStopped).
  [[nodiscard]] bool Stopped() const { return stopped_; }

 private:
  void Observe(const preview::StepContext& context, const preview::Step* step);
  void Loaded(const preview::StepContext& context);
  void AfterStep(const preview::StepContext& context, const preview::Step& step);
  void CheckThePass(const preview::StepContext& context);
  void StopWhenTooLargeToDraw(const preview::StepContext& context);

  bool pictureAsked_;
  bool stopped_ = false;
  int observations_ = 0;
  int passes_ = 0;  // passes of the first component during the current step
  core::Scales passScales_{};
  ParentFontLedger parentFont_;
  std::set<const vcl::TControl*> framesWithRecord_;  // as the last step left them
};

}  // namespace ampliform::fuzz
