// Fuzzes the component's window procedure: a fixed form receives a random
// sequence of the routed messages, property changes, run-time control
// changes and window moves, and the invariants are checked after each step.
#include <cstddef>
#include <cstdint>

#include "message_session.h"

namespace {
// Long enough for deep sequences, short enough that one input stays fast.
constexpr int kMaxSteps = 200;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ampliform::fuzz::MessageSession session(input);
  for (int step = 0; step < kMaxSteps && input.remaining_bytes() > 0; ++step) session.Step();
  return 0;
}
