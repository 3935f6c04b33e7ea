// Setting up the simulated desktop from the desktop options.
#pragma once

#include <ampliform/os/sim/sim_desktop.h>
#include "preview_options.h"

namespace ampliform::preview {

// Applies screen size, resolution, taskbar, composition with its invisible
// borders, and locale to a fresh desktop.
void ConfigureDesktop(os::sim::Desktop& desktop, const DesktopOptions& options);

}  // namespace ampliform::preview
