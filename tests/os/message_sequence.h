// Expected message sequences as constexpr tables, checked against what the
// simulated desktop delivered. A table is headed by the call that produces
// it; an entry names the message and, with flags, what else must match.
#pragma once

#include <span>
#include <vector>

#include "platform/os/sim/sim_desktop.h"

namespace ampliform::os::simtest {

enum SequenceFlags : unsigned {
  kAny = 0,             // the message only
  kOptional = 1u << 0,  // may be missing
  kWParam = 1u << 1,    // wParam must match
  kLParam = 1u << 2,    // lParam must match
};

struct ExpectedMessage {
  UINT message;
  unsigned flags;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Reports the first difference between got and expected as a failure at
// file:line: "expected WM_SIZE, got WM_MOVE", a wrong wParam or lParam, a
// message missing at the end, or one left over.
void CheckSequence(const std::vector<sim::Message>& got, std::span<const ExpectedMessage> expected,
                   const char* what, const char* file, int line);

}  // namespace ampliform::os::simtest

#define EXPECT_SEQUENCE(got, table) \
  ::ampliform::os::simtest::CheckSequence((got), (table), #table, __FILE__, __LINE__)
