#include "fuzz_desktop.h"

#include <ampliform/geometry/composition.h>

namespace ampliform::fuzz {

FuzzDesktop::FuzzDesktop() {
  desktop.SetMessageLogging(false);
  // The composition state is read once per unit start; tests and fuzzers pin it.
  ResetCompositionForTesting(FALSE);
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace ampliform::fuzz
