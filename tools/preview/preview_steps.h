// Carrying out one step on the loaded form.
#pragma once

#include <stdexcept>

#include <ampliform/ampliform.h>
#include <ampliform/attach.h>
#include "preview_options.h"

namespace ampliform::os::sim {
class Desktop;
}  // namespace ampliform::os::sim

namespace ampliform::preview {

// A step that cannot be carried out on this form; what() is one line.
class StepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StepContext {
  vcl::TCustomForm& form;
  os::sim::Desktop* desktop;  // nullptr on the real backend
  TAmpliform* component;      // the form's first TAmpliform, or nullptr
  // The attachment of a dialog (--dialog), or nullptr: its exclusion lists
  // take the children's identifiers as well as their names.
  const TAttachment* attachment = nullptr;
};

// Runs the step. Throws StepError for a step the form cannot take (no such
// control, class or parent; a property without a component), and lets the
// class library's and the component's own exceptions through.
void RunStep(const StepContext& context, const Step& step);

}  // namespace ampliform::preview
