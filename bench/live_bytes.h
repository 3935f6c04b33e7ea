// Bytes currently held on the heap by the benchmark process, counted by the
// replacement global operator new and delete of live_bytes.cpp.
#pragma once

#include <cstddef>

namespace ampliform::bench {

[[nodiscard]] std::size_t LiveHeapBytes();

}  // namespace ampliform::bench
