// The unit-level registry of live components (InstanceList). The windows
// that still carry the replacement window procedure after their component
// has gone are the procedure chain's (classlib/subclass_chain.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include <ampliform/os/os.h>

namespace ampliform {
class TAmpliform;

namespace registry {

// Enters a loaded component (its FSelfPointer) at the end of InstanceList.
void Add(TAmpliform& component);
// Removes the component's entry; nothing when it has none.
void Remove(const TAmpliform& component);

// The component that handles hWnd's messages: the first entry whose
// component's FOwnerHandle is hWnd and whose form field still holds that
// component. A field that holds something else no longer claims the window.
TAmpliform* FindHandler(HWND hWnd);

// The component of the entry with this serial, or nullptr once it is gone.
TAmpliform* FindBySerial(std::uint64_t serial);

// Serial numbers identify components across nested messages.
std::uint64_t NextSerial();

std::size_t Count();
void Clear();

// The registered components in registry order.
std::size_t EntryCount();
TAmpliform* EntryComponent(std::size_t index);

}  // namespace registry
}  // namespace ampliform
