// Bytes currently held on the heap by the benchmark process (and the peak), counted by the
// replacement global operator new and delete of live_bytes.cpp.
#pragma once

#include <cstddef>

namespace ampliform::bench {

[[nodiscard]] std::size_t LiveHeapBytes();
// The most bytes held at once since the last ResetPeakHeapBytes().
[[nodiscard]] std::size_t PeakHeapBytes();
void ResetPeakHeapBytes();

}  // namespace ampliform::bench
