// Lazy binding of shcore's per-monitor resolution entry point.
#include "win32/monitor_dpi_binding.h"

#include <utility>

namespace ampliform::os::win32 {

// Resolves one shcore function at run time and forwards calls to it, with BindOnce leaving the
// pointer null when the library or the export is missing.
MonitorDpiBinding::MonitorDpiBinding(std::wstring library) : library_(std::move(library)) {}

void MonitorDpiBinding::BindOnce() {
  if (state_ != State::kUnbound) return;
  module_ = LoadedModule(library_.c_str());
  if (!module_.Loaded()) {
    state_ = State::kMissing;
    return;
  }
  dpiForMonitor_ = module_.Find<DpiForMonitorFn>("GetDpiForMonitor");
  state_ = State::kBound;
}

std::optional<HRESULT> MonitorDpiBinding::DpiForMonitor(HMONITOR monitor, int type, UINT* dpiX,
                                                        UINT* dpiY) {
  BindOnce();
  if (dpiForMonitor_ == nullptr) return std::nullopt;
  // A failing HRESULT is still a value, so RealBackend::GetDpiForMonitor returns it and does not
  // fall back.
  return dpiForMonitor_(monitor, type, dpiX, dpiY);
}

}  // namespace ampliform::os::win32
