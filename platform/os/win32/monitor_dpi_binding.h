// shcore's GetDpiForMonitor, bound on first use.
//
// The entry point exists only from Windows 8.1 on, so the module must not
// import it: shcore.dll is looked up once, on the first call, and the outcome
// is kept for the life of the object. The call says when the entry point is
// missing, and the backend falls back on the screen's resolution.
#pragma once

#include <optional>
#include <string>

#include "win32/loaded_module.h"
#include <ampliform/os/win32_types.h>

namespace ampliform::os::win32 {

class MonitorDpiBinding {
 public:
  enum class State {
    kUnbound,  // nothing tried yet
    kBound,    // the library is loaded (the entry point may still be absent)
    kMissing,  // the library could not be loaded
  };

  // `library` names the DLL to bind; another name than the default stands
  // for a system without the entry point (kernel32 does not export it).
  explicit MonitorDpiBinding(std::wstring library = L"shcore.dll");

  // The entry point's answer, or nullopt when it is missing. `type` is one
  // of the MonitorDpiType values (MDT_* on Windows).
  std::optional<HRESULT> DpiForMonitor(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY);

  [[nodiscard]] State CurrentState() const { return state_; }
  [[nodiscard]] const std::wstring& LibraryName() const { return library_; }

 private:
  // MONITOR_DPI_TYPE is a C enum: an int on the ABI.
  using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

  void BindOnce();

  std::wstring library_;
  State state_ = State::kUnbound;
  LoadedModule module_;
  DpiForMonitorFn dpiForMonitor_ = nullptr;
};

}  // namespace ampliform::os::win32
