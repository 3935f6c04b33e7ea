// Readable names of window messages, for traces, logs and test failures.
#pragma once

#include <string>

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os {

// The name of a window message ("WM_SIZE"): every WM_ message the OS layer
// declares, and the ones real windows receive besides (activation, focus,
// painting, IME). Any other number comes back in hexadecimal ("0x0093").
std::string MessageName(UINT msg);

}  // namespace ampliform::os

AMPLIFORM_PUBLIC_END
