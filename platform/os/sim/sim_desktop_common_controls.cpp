// The common controls of the simulated desktop (list and tree views, tabs,
// up-downs, progress bars, track bars, status bars, toolbars, date pickers,
// links): the items, texts, ranges and parts they keep and the sizes and
// places they give themselves.
#include <algorithm>

#include <ampliform/os/control_types.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "sim/sim_control_layout.h"
#include "sim/sim_control_text.h"
#include "sim/sim_handles.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {

LRESULT Desktop::CommonControlMessage(const SystemClass& cls, Window& w, UINT msg, WPARAM wParam,
                                      LPARAM lParam, bool& handled) {
  (void)cls;
  (void)w;
  (void)msg;
  (void)wParam;
  (void)lParam;
  handled = false;
  return 0;
}

}  // namespace ampliform::os::sim
