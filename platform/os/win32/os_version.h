// The version of the running Windows, and the "this version or later" test.
#pragma once

#include <optional>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::win32 {

struct OsVersion {
  DWORD major = 0;
  DWORD minor = 0;
  DWORD build = 0;
};

// True when `actual` is major.minor or later: a later major version wins
// whatever its minor number; negative requests are met by every version.
constexpr bool VersionAtLeast(const OsVersion& actual, int major, int minor) {
  const long long haveMajor = actual.major;
  const long long haveMinor = actual.minor;
  if (haveMajor != major) return haveMajor > major;
  return haveMinor >= minor;
}

// Asks the system for its version. RtlGetVersion (ntdll, looked up at run
// time since it is not in the import libraries of every toolchain) reports
// the true version; GetVersionExW is the fallback, and it reports 6.2 for
// every release since Windows 8.1 to an executable without a compatibility
// manifest. nullopt when both fail.
std::optional<OsVersion> QueryOsVersion();

}  // namespace ampliform::os::win32
