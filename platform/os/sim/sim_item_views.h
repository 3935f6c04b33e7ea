// The item views of the simulated desktop, list views and tree views: the
// columns, items and texts they keep, by their messages. Internal.
#pragma once

#include <ampliform/os/control_types.h>
#include "sim/sim_control_state.h"

namespace ampliform::os::sim {

// A list view's (LVM_*) or tree view's (TVM_*) handling of a message that
// reads or changes its items; handled false for any other message.
LRESULT ListViewMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT TreeViewMessage(ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);

}  // namespace ampliform::os::sim
