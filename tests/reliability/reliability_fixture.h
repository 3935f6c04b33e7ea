// The component suite's fixture, with the window lock the simulated desktop
// reports (nobody holds it on real windows, as far as a test can tell).
#pragma once

#include "component_fixture.h"

namespace ampliform::testing {

class ReliabilityTest : public ComponentTest {
 protected:
  [[nodiscard]] HWND LockHolder() { return Sim() != nullptr ? Sim()->LockHolder() : nullptr; }
};

}  // namespace ampliform::testing
