#include <ampliform/geometry/composition.h>

#include <ampliform/os/os.h>

namespace ampliform {
namespace {

// The one process-wide composition flag. Written at unit start-up on the GUI
// thread, only read afterwards.
BOOL g_compositionEnabled = FALSE;

}  // namespace

BOOL CompositionEnabled() noexcept {
  return g_compositionEnabled;
}

void SetUpCompositionEnabled() {
  g_compositionEnabled = FALSE;
  // Before Vista there is no Desktop Window Manager to ask; the query is only
  // made from 6.0 on, so its library need not exist on older systems.
  if (os::CheckWin32Version(6, 0)) {
    os::DwmIsCompositionEnabled(&g_compositionEnabled);
  }
}

BOOL ResetCompositionForTesting(BOOL enabled) noexcept {
  const BOOL previous = g_compositionEnabled;
  g_compositionEnabled = enabled;
  return previous;
}

}  // namespace ampliform
