// The consumer application: builds an elastic form with the installed
// headers and library, grows it, and checks that its control grew along.
// Exits 0 when the form behaved, 1 with a message otherwise.
// The application's own core/ and platform/ headers come first on its include
// path (own_headers/): Ampliform's headers must not pick them up.
#include "core/scaling_math.h"
#include "platform/os/os.h"

// The chief header under both of its names.
#include <Ampliform.h>
#include <ampliform/ampliform.h>
#include <ampliform/version.h>

#include <iostream>
#include <string_view>

namespace {

int Fail(const char* what) {
  std::cerr << "consumer: " << what << '\n';
  return 1;
}

}  // namespace

int main() {
  using namespace ampliform;
  if (consumer::OwnScaling() != 2 || consumer::OwnPlatform() != 3) {
    return Fail("the application's own headers were not the ones included");
  }
  if (std::string_view(kVersionString) != EXPECTED_VERSION) {
    return Fail("the header's version differs from the package's");
  }

  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetName("ConsumerForm");
  form->SetText("Ampliform consumer");
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  auto& button = PlaceControl<vcl::TButton>(*form, "OkButton", 100, 100, 80, 24);
  button.SetText("OK");

  int passes = 0;
  TAmpliform& ampliform = DropOn(*form);
  ampliform.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
  ampliform.Start();
  form->Show();

  form->SetClientWidth(800);
  form->SetClientHeight(600);
  std::cout << "Ampliform " << kVersionString << " on the " << os::Current().Name()
            << " backend: OkButton at " << button.Left() << ',' << button.Top() << ' '
            << button.Width() << 'x' << button.Height() << " after " << passes << " passes\n";
  if (passes == 0) return Fail("no resize pass ran");
  if (button.Left() != 200 || button.Top() != 200 || button.Width() != 160 ||
      button.Height() != 48) {
    return Fail("the button did not double with the client area");
  }
  return 0;
}
