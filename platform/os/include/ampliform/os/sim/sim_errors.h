// Win32 error codes the simulated desktop sets beyond those that
// win32_types.h declares, with their documented values. They carry their own
// names so that they never collide with the SDK's macros on Windows.
#pragma once

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os::sim {

inline constexpr DWORD kErrorSuccess = 0;
inline constexpr DWORD kErrorAccessDenied = 5;
inline constexpr DWORD kErrorInvalidHandle = 6;
inline constexpr DWORD kErrorNotEnoughMemory = 8;
inline constexpr DWORD kErrorInvalidParameter = 87;
inline constexpr DWORD kErrorInsufficientBuffer = 122;
inline constexpr DWORD kErrorModNotFound = 126;
inline constexpr DWORD kErrorInvalidFlags = 1004;
inline constexpr DWORD kErrorInvalidWindowHandle = 1400;
inline constexpr DWORD kErrorInvalidDwpHandle = 1405;
inline constexpr DWORD kErrorTopLevelWithChildStyle = 1406;
inline constexpr DWORD kErrorCannotFindClass = 1407;
inline constexpr DWORD kErrorClassAlreadyExists = 1410;
inline constexpr DWORD kErrorClassDoesNotExist = 1411;
inline constexpr DWORD kErrorClassHasWindows = 1412;
inline constexpr DWORD kErrorInvalidIndex = 1413;

}  // namespace ampliform::os::sim

AMPLIFORM_PUBLIC_END
