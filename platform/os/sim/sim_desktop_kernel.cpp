// kernel32 and run-time library services of the simulated desktop.
#include <cstring>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"

namespace ampliform::os::sim {
namespace {

// The flag that asks for the system's value instead of the user's; the
// simulation has only one.
constexpr LCTYPE kLocaleNoUserOverride = 0x80000000;

}  // namespace

// Every LCID answers with the desktop's one locale. The data is written only
// when it fits whole; the result counts the terminating NUL.
int Desktop::GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int size) {
  Record("GetLocaleInfoA", nullptr, {locale, type, size});
  if (settings_.localeQueryFails) {
    lastError_ = kErrorInvalidParameter;
    return 0;
  }
  if ((type & ~kLocaleNoUserOverride) != LOCALE_SABBREVLANGNAME) {
    lastError_ = kErrorInvalidFlags;
    return 0;
  }
  if (size < 0 || (size > 0 && data == nullptr)) {
    lastError_ = kErrorInvalidParameter;
    return 0;
  }
  const std::string& name = settings_.localeName;
  const int needed = static_cast<int>(name.size()) + 1;
  if (size == 0) return needed;
  if (size < needed) {
    lastError_ = kErrorInsufficientBuffer;
    return 0;
  }
  std::memcpy(data, name.c_str(), name.size() + 1);
  return needed;
}

// The sign of a byte-wise comparison; a null string sorts before any other.
int Desktop::lstrcmpA(LPCSTR a, LPCSTR b) {
  Record("lstrcmpA", nullptr, {});
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
  const int c = std::strcmp(a, b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

DWORD Desktop::GetLastError() {
  Record("GetLastError", nullptr, {});
  return lastError_;
}

void Desktop::SetLastError(DWORD error) {
  Record("SetLastError", nullptr, {error});
  lastError_ = error;
}

// Only the process's own module is known.
HINSTANCE Desktop::GetModuleHandleW(LPCWSTR moduleName) {
  Record("GetModuleHandleW", nullptr, {});
  if (moduleName == nullptr) return HandleFrom<HINSTANCE>(kModuleInstance);
  lastError_ = kErrorModNotFound;
  return nullptr;
}

bool Desktop::CheckWin32Version(int major, int minor) {
  Record("CheckWin32Version", nullptr, {major, minor});
  return settings_.osMajor > major || (settings_.osMajor == major && settings_.osMinor >= minor);
}

}  // namespace ampliform::os::sim
