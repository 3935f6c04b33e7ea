// Conversions between the desktop's integer keys and Win32 handle types, and
// of handles to the integers a recorded call carries. Internal.
#pragma once

#include <cstdint>

namespace ampliform::os::sim {

template <class Handle>
std::uintptr_t KeyOf(Handle handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}

template <class Handle>
Handle HandleFrom(std::uintptr_t key) {
  return reinterpret_cast<Handle>(key);
}

template <class Handle>
long long ArgOf(Handle handle) {
  return static_cast<long long>(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace ampliform::os::sim
