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
#include "png_file.h"
#include "window_capture.h"

namespace {

using ampliform::demo::ClientSize;

constexpr const char* kUsage =
    "usage: ampliform-demo [FORM.dfm] [--screenshot PREFIX --client WxH [--client WxH ...]]\n";

// Sizes the window so that its client area is `size`, keeping its place.
void ResizeClient(HWND hwnd, ClientSize size) {
  RECT window{}, client{};
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const int frameW = (window.right - window.left) - client.right;
  const int frameH = (window.bottom - window.top) - client.bottom;
  SetWindowPos(hwnd, nullptr, 0, 0, size.width + frameW, size.height + frameH,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Saves one PNG per client size; returns the exit code.
int TakeScreenshots(HWND hwnd, const ampliform::demo::DemoOptions& options) {
  for (std::size_t i = 0; i < options.clients.size(); ++i) {
    ResizeClient(hwnd, options.clients[i]);
    const std::string path = options.screenshotPrefix + "-" + std::to_string(i + 1) + ".png";
    ampliform::demo::WritePng(ampliform::demo::CaptureWindow(hwnd),
                              ampliform::os::Utf8ToWide(path));
    RECT client{};
    GetClientRect(hwnd, &client);
    std::printf("%s: client %ldx%ld\n", path.c_str(), client.right, client.bottom);
  }
  return 0;
}

// Runs the message loop until the form's window is gone.
int RunUntilClosed(HWND hwnd) {
  MSG msg;
  while (IsWindow(hwnd)) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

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
    return options.clients.empty() ? RunUntilClosed(hwnd) : TakeScreenshots(hwnd, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ampliform-demo: %s\n", e.what());
    return 1;
  }
}
