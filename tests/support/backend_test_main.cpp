// The main of the suites that run on either backend: checks AMPLIFORM_BACKEND
// before any test, names the backend, then runs GoogleTest.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "backend_choice.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  try {
    const auto choice = ampliform::testing::ChosenBackend();
    // On stderr: the test listing that CTest reads from stdout stays clean.
    std::fprintf(stderr, "OS layer backend: %s\n", ampliform::testing::BackendName(choice));
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  return RUN_ALL_TESTS();
}
