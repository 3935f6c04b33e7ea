// The OS layer's helpers for the process's DPI awareness.
#include <ampliform/os/os.h>

// Qualified calls: on Windows the system headers declare the same names.
namespace ampliform::os {

bool IsPerMonitorDpiAware() {
  const DPI_AWARENESS_CONTEXT awareness = os::GetProcessDpiAwarenessContext();
  return awareness == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE ||
         awareness == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2;
}

// v2 first; a system older than Windows 10 1703 refuses it as an invalid
// value and may still take v1. Once the awareness is fixed both calls are
// refused, and the answer is what it was fixed to.
bool DeclarePerMonitorDpiAwareness() {
  if (IsPerMonitorDpiAware()) return true;
  if (os::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) == FALSE) {
    os::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  }
  return IsPerMonitorDpiAware();
}

}  // namespace ampliform::os
