// Readable names of window messages, for logs and test failures.
#pragma once

#include <string>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

// "WM_SIZE" for the messages the system uses, "WM_USER+5" above WM_USER,
// otherwise the number in hexadecimal ("0x0093").
std::string MessageName(UINT msg);

}  // namespace ampliform::os::sim
