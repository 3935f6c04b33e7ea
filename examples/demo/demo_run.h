// What the demo programs do with their window once it is on the screen: run
// until it is closed, or size it for each screenshot and save it.
#pragma once

#include <windows.h>

#include "demo_options.h"

namespace ampliform::demo {

// Sizes the window so that its client area is `size`, keeping its place.
void ResizeClient(HWND hwnd, ClientSize size);

// Sizes the client area to each of options.clients in turn and saves the
// window after each as PREFIX-1.png, PREFIX-2.png, ..., printing each file's
// name and the client size it got. Returns the exit code (0); throws
// std::runtime_error when a capture or an encoding fails.
int TakeScreenshots(HWND hwnd, const DemoOptions& options);

// How the message loop treats the keyboard: as any window, or as a modeless
// dialog (IsDialogMessage: Tab, Enter, Esc and the mnemonics).
enum class Keyboard { Plain, Dialog };

// Runs the message loop until the window is gone; returns the exit code (0).
int RunUntilClosed(HWND hwnd, Keyboard keyboard = Keyboard::Plain);

}  // namespace ampliform::demo
