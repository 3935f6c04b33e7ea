// An order form built in code, without a form file: the same form as
// code_form.dfm beside this file.
#pragma once

#include <memory>

#include <ampliform/ampliform.h>

namespace ampliform::examples {

// The form's design: its client size at 96 dpi.
inline constexpr int kDesignClientWidth = 640;
inline constexpr int kDesignClientHeight = 480;

// Builds the form, drops a started TAmpliform named "Ampliform1" on it and
// hands onExitResize to the component. The form is not shown yet. The
// caller owns the form; the form owns its controls and the component.
std::unique_ptr<vcl::TForm> MakeCodeForm(TExitResizeEvent onExitResize);

}  // namespace ampliform::examples
