// A fresh simulated desktop per fuzz input, in force while it lives, with the
// message log off so that long inputs do not grow memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::fuzz {

class FuzzDesktop {
 public:
  FuzzDesktop();
  FuzzDesktop(const FuzzDesktop&) = delete;
  FuzzDesktop& operator=(const FuzzDesktop&) = delete;

  os::sim::Desktop desktop;

 private:
  os::ScopedBackend scope_{desktop};
};

// Reports a broken invariant and stops the run, so libFuzzer keeps the input.
[[noreturn]] void Finding(const std::string& what);

}  // namespace ampliform::fuzz
