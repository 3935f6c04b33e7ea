// Captures what a window shows on the screen as 24-bit pixels.
#pragma once

#include <windows.h>

#include <vector>

namespace ampliform::demo {

// Rows top to bottom, each `stride` bytes (a multiple of 4) of B, G, R.
struct Picture {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<unsigned char> bgr;
};

// Lets the window and its children paint everything pending, then copies
// the window's rectangle (frame included) from the screen. Throws
// std::runtime_error when a GDI step fails.
Picture CaptureWindow(HWND hwnd);

// Dispatches the messages waiting for this thread.
void PumpMessages();

}  // namespace ampliform::demo
