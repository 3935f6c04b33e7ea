// A GoogleTest fixture that puts a fresh simulated desktop in force for the
// duration of each test: every ampliform::os:: call of the test, and of the
// code under test, reaches `desktop`. The desktop outlives the scope, so the
// previous backend is back before the desktop goes away.
#pragma once

#include <gtest/gtest.h>

#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>

struct SimDesktopTest : ::testing::Test {
  ampliform::os::sim::Desktop desktop;
  ampliform::os::ScopedBackend scope{desktop};
};
