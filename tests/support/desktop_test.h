// A GoogleTest fixture that runs each test on the backend the run chose
// (AMPLIFORM_BACKEND, see backend_choice.h): a fresh simulated desktop, or
// the real Windows API. Every ampliform::os:: call of the test, and of the
// code under test, reaches that backend for the test's duration.
//
// A test that needs a condition only the simulated desktop can be put into
// (its settings, its recording, a user drag it performs) starts with
// SIM_ONLY("why"), which skips it on real windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "backend_choice.h"
#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::testing {

class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest();
  ~DesktopTest() override;

  // The simulated desktop in force; nullptr on real windows.
  [[nodiscard]] os::sim::Desktop* Sim() { return sim_.get(); }
  [[nodiscard]] bool OnRealWindows() const { return sim_ == nullptr; }

  // The usable area of the screen: the screen less the taskbar unless it
  // hides itself (as the backend reports them), in screen coordinates.
  [[nodiscard]] static RECT WorkArea();
  // A user drag of the edge to `proposed`: the simulated desktop performs
  // it; on real windows the form is sent WM_SIZING as Windows sends it during
  // a drag, then moved to the rectangle the window procedure left.
  void Drag(HWND hwnd, WPARAM edge, RECT proposed);

 private:
  std::unique_ptr<os::sim::Desktop> sim_;
  std::unique_ptr<os::Backend> real_;
  std::optional<os::ScopedBackend> scope_;
};

}  // namespace ampliform::testing

// Skips the test on real windows, saying why it needs the simulated desktop.
#define SIM_ONLY(reason)                                                     \
  do {                                                                       \
    if (Sim() == nullptr) GTEST_SKIP() << "simulated desktop only: " reason; \
  } while (false)
