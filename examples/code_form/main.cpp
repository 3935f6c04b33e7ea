// ampliform-code-form: builds the order form in code, shows it, resizes it
// twice and prints what the component did.
//
//   ampliform-code-form            # on the simulated desktop (real windows on Windows)
#include <iostream>
#include <utility>

#include "code_form.h"

namespace {

using ampliform::vcl::TControl;

void PrintControl(const TControl& control) {
  std::cout << "  " << control.Name() << ": " << control.Left() << ',' << control.Top() << ' '
            << control.Width() << 'x' << control.Height() << " font " << control.Font().Size()
            << '\n';
}

}  // namespace

int main() {
  auto form =
      ampliform::examples::MakeCodeForm([](ampliform::vcl::TObject*, double xScale, double yScale) {
        std::cout << "OnExitResize: x " << xScale << ", y " << yScale << '\n';
      });
  form->Show();

  for (const auto& [width, height] : {std::pair{800, 450}, std::pair{1000, 700}}) {
    std::cout << "client " << width << 'x' << height << '\n';
    form->SetClientWidth(width);
    form->SetClientHeight(height);
    for (int i = 0; i < form->ComponentCount(); ++i) {
      if (const auto* control = dynamic_cast<const TControl*>(form->Components(i))) {
        PrintControl(*control);
      }
    }
  }
  return 0;
}
