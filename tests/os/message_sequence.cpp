// The checking helper of the message-sequence tables.
#include "message_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/os/sim/sim_message_names.h"

namespace ampliform::os::simtest {
namespace {

// An lParam as a number and, since most messages here pack two 16-bit
// values into it, as that pair too.
std::string DescribeLParam(LPARAM lParam) {
  std::ostringstream out;
  const auto bits = static_cast<std::uintptr_t>(lParam);
  // The halves go through short so that negative coordinates read as such: an lParam of 0xFFF6000A
  // shows as (10, -10), not (10, 65526).
  out << lParam << " (" << static_cast<short>(LOWORD(bits)) << ", "
      << static_cast<short>(HIWORD(bits)) << ")";
  return out.str();
}

std::string Describe(const sim::Message& m) {
  std::ostringstream out;
  out << sim::MessageName(m.msg) << " (wParam " << m.wParam << ", lParam "
      << DescribeLParam(m.lParam) << ")";
  return out.str();
}

}  // namespace

// Walks both lists with one cursor each, i in the table and j in the messages, and never steps
// back. An optional entry therefore takes the first message of its kind, even if a required entry
// for the same message follows.
void CheckSequence(const std::vector<sim::Message>& got, std::span<const ExpectedMessage> expected,
                   const char* what, const char* file, int line) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < expected.size() && j < got.size()) {
    const ExpectedMessage& want = expected[i];
    const sim::Message& have = got[j];
    if (want.message != have.msg) {
      if ((want.flags & kOptional) != 0) {
        // Only i advances, so the same message is tried against the next entry: with an optional A
        // then B in the table, a lone B skips A and matches at i = 1.
        ++i;
        continue;
      }
      ADD_FAILURE_AT(file, line) << what << "[" << i << "]: expected "
                                 << sim::MessageName(want.message) << ", got " << Describe(have);
      // ADD_FAILURE_AT doesn't leave the function, so without the return the walk would go on out
      // of step and report follow-on differences.
      return;
    }
    // Optional entries get no second chance here: once the message matches, a wrong parameter
    // fails instead of skipping the entry.
    if ((want.flags & kWParam) != 0 && want.wParam != have.wParam) {
      ADD_FAILURE_AT(file, line) << what << "[" << i << "]: expected "
                                 << sim::MessageName(want.message) << " with wParam " << want.wParam
                                 << ", got wParam " << have.wParam;
      return;
    }
    if ((want.flags & kLParam) != 0 && want.lParam != have.lParam) {
      ADD_FAILURE_AT(file, line) << what << "[" << i << "]: expected "
                                 << sim::MessageName(want.message) << " with lParam "
                                 << DescribeLParam(want.lParam) << ", got lParam "
                                 << DescribeLParam(have.lParam);
      return;
    }
    ++i;
    ++j;
  }
  // Does work only when the messages ran out first; entries still left must then all be optional.
  for (; i < expected.size(); ++i) {
    if ((expected[i].flags & kOptional) == 0) {
      ADD_FAILURE_AT(file, line) << what << "[" << i << "]: expected "
                                 << sim::MessageName(expected[i].message) << ", got nothing";
      return;
    }
  }
  if (j < got.size()) {
    ADD_FAILURE_AT(file, line) << what << ": expected nothing more, got " << Describe(got[j]);
  }
}

}  // namespace ampliform::os::simtest
