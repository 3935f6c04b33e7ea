// A hint to the processor to start loading memory that a walk reads soon.
#pragma once

namespace ampliform::core {

// Walks over thousands of controls read a record and a component for each,
// objects scattered over the heap: asking for the ones a few places on while
// the current ones are compared overlaps the waits for memory. A hint only:
// it never faults and changes no result.
inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address, 0, 3);
#else
  (void)address;
#endif
}

// How many places ahead the walks ask for.
inline constexpr int kPrefetchAhead = 6;

}  // namespace ampliform::core
