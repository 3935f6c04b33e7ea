// ampliform-demo: shows a form file as a real elastic window.
//
//   ampliform-demo [FORM.dfm]
//       shows the form (examples/data_entry.dfm by default) until it is closed;
//   ampliform-demo [FORM.dfm] --screenshot PREFIX --client WxH [--client WxH ...]
//       sizes the form's client area to each size in turn, saves the window
//       after each as PREFIX-1.png, PREFIX-2.png, ... and exits.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include "demo_options.h"
#include "demo_run.h"
#include "window_capture.h"

namespace {

constexpr const char* kUsage =
    "usage: ampliform-demo [FORM.dfm] [--screenshot PREFIX --client WxH [--client WxH ...]]\n";

}  // namespace

int main(int argc, char** argv) {
  ampliform::demo::DemoOptions options;
  try {
    options = ampliform::demo::ParseDemoOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                AMPLIFORM_EXAMPLES_DIR "/data_entry.dfm");
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "ampliform-demo: %s\n%s", e.what(), kUsage);
    return 2;
  }
  try {
    auto form = ampliform::vcl::ReadFormFile(options.formPath);
    form->Show();
    HWND hwnd = form->Handle();
    ampliform::demo::PumpMessages();
    return options.clients.empty() ? ampliform::demo::RunUntilClosed(hwnd)
                                   : ampliform::demo::TakeScreenshots(hwnd, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ampliform-demo: %s\n", e.what());
    return 1;
  }
}
