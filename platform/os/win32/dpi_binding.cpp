// Lazy binding of the user32 resolution and DPI awareness entry points.
#include "win32/dpi_binding.h"

#include <array>
#include <utility>

namespace ampliform::os::win32 {

DpiBinding::DpiBinding(std::wstring library) : library_(std::move(library)) {}

void DpiBinding::BindOnce() {
  if (state_ != State::kUnbound) return;
  module_ = LoadedModule(library_.c_str());
  if (!module_.Loaded()) {
    state_ = State::kMissing;
    return;
  }
  dpiForWindow_ = module_.Find<DpiForWindowFn>("GetDpiForWindow");
  dpiForSystem_ = module_.Find<DpiForSystemFn>("GetDpiForSystem");
  setProcessAwareness_ = module_.Find<SetProcessAwarenessFn>("SetProcessDpiAwarenessContext");
  threadAwareness_ = module_.Find<ThreadAwarenessFn>("GetThreadDpiAwarenessContext");
  processAwareness_ = module_.Find<ProcessAwarenessFn>("GetDpiAwarenessContextForProcess");
  contextsEqual_ = module_.Find<ContextsEqualFn>("AreDpiAwarenessContextsEqual");
  state_ = State::kBound;
}

std::optional<UINT> DpiBinding::DpiForWindow(HWND hwnd) {
  BindOnce();
  if (dpiForWindow_ == nullptr) return std::nullopt;
  return dpiForWindow_(hwnd);
}

std::optional<UINT> DpiBinding::DpiForSystem() {
  BindOnce();
  if (dpiForSystem_ == nullptr) return std::nullopt;
  return dpiForSystem_();
}

std::optional<BOOL> DpiBinding::SetProcessAwareness(DPI_AWARENESS_CONTEXT value) {
  BindOnce();
  if (setProcessAwareness_ == nullptr) return std::nullopt;
  return setProcessAwareness_(value);
}

// The process's own query where the system has it (1803), else the calling
// thread's awareness, which is the process's unless the thread changed its
// own. The handle the system gives equals one of the five values.
std::optional<DPI_AWARENESS_CONTEXT> DpiBinding::ProcessAwareness() {
  BindOnce();
  if (contextsEqual_ == nullptr) return std::nullopt;
  DPI_AWARENESS_CONTEXT context = nullptr;
  if (processAwareness_ != nullptr) {
    context = processAwareness_(::GetCurrentProcess());
  } else if (threadAwareness_ != nullptr) {
    context = threadAwareness_();
  } else {
    return std::nullopt;
  }
  const std::array known{DPI_AWARENESS_CONTEXT_UNAWARE, DPI_AWARENESS_CONTEXT_SYSTEM_AWARE,
                         DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE,
                         DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2,
                         DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED};
  for (DPI_AWARENESS_CONTEXT k : known) {
    if (contextsEqual_(context, k) != FALSE) return k;
  }
  return std::nullopt;
}

}  // namespace ampliform::os::win32
