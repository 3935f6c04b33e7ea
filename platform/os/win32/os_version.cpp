// Version query of the running Windows.
#include "win32/os_version.h"

#include "win32/loaded_module.h"

namespace ampliform::os::win32 {
namespace {

// RtlGetVersion fills an OSVERSIONINFOW (its RTL_ twin has the same layout)
// and returns an NTSTATUS, 0 on success.
using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);

std::optional<OsVersion> FromNtdll() {
  // ntdll is mapped into every process, so no reference needs to be taken.
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr) return std::nullopt;
  const auto rtlGetVersion =
      LoadedModule::FunctionCast<RtlGetVersionFn>(::GetProcAddress(ntdll, "RtlGetVersion"));
  if (rtlGetVersion == nullptr) return std::nullopt;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (rtlGetVersion(&info) != 0) return std::nullopt;
  return OsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

std::optional<OsVersion> FromKernel32() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (::GetVersionExW(&info) == FALSE) return std::nullopt;
  return OsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

}  // namespace

std::optional<OsVersion> QueryOsVersion() {
  if (auto version = FromNtdll()) return version;
  return FromKernel32();
}

}  // namespace ampliform::os::win32
