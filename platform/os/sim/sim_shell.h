// Taskbar geometry of the simulated desktop. Pure functions.
#pragma once

#include <ampliform/os/sim/sim_settings.h>
#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

// The taskbar's rectangle on a screen of the given size, docked at
// taskbar.edge with its thickness cut to the screen (auto-hidden or not: the
// shell reports where the taskbar shows when it slides in).
RECT TaskbarRect(SIZE screen, const TaskbarSettings& taskbar);

// The primary screen's work area: the screen less the taskbar, unless the
// taskbar hides itself (or is absent), when it is the whole screen.
RECT WorkArea(SIZE screen, const TaskbarSettings& taskbar, bool taskbarPresent);

}  // namespace ampliform::os::sim
