#include "demo_run.h"

#include <cstdio>
#include <string>

#include <ampliform/os/os.h>
#include "png_file.h"
#include "window_capture.h"

namespace ampliform::demo {

void ResizeClient(HWND hwnd, ClientSize size) {
  RECT window{}, client{};
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const int frameW = (window.right - window.left) - client.right;
  const int frameH = (window.bottom - window.top) - client.bottom;
  SetWindowPos(hwnd, nullptr, 0, 0, size.width + frameW, size.height + frameH,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TakeScreenshots(HWND hwnd, const DemoOptions& options) {
  for (std::size_t i = 0; i < options.clients.size(); ++i) {
    ResizeClient(hwnd, options.clients[i]);
    const std::string path = options.screenshotPrefix + "-" + std::to_string(i + 1) + ".png";
    WritePng(CaptureWindow(hwnd), os::Utf8ToWide(path));
    RECT client{};
    GetClientRect(hwnd, &client);
    std::printf("%s: client %ldx%ld\n", path.c_str(), client.right, client.bottom);
  }
  return 0;
}

int RunUntilClosed(HWND hwnd, Keyboard keyboard) {
  MSG msg;
  while (IsWindow(hwnd)) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    if (keyboard == Keyboard::Dialog && IsDialogMessageW(hwnd, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace ampliform::demo
