// The values AMPLIFORM_BACKEND may take.
#include <gtest/gtest.h>

#include "backend_choice.h"

namespace ampliform::testing {
namespace {

TEST(BackendChoice, NamesAndRefusals) {
  struct Case {
    const char* value;
    std::optional<BackendChoice> expected;
  };
  const Case cases[] = {
      {"", BackendChoice::Sim}, {"sim", BackendChoice::Sim}, {"real", BackendChoice::Real},
      {"Real", std::nullopt},   {"sim ", std::nullopt},      {"simulated", std::nullopt},
      {"1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ParseBackendChoice(c.value), c.expected);
  }
  EXPECT_STREQ(BackendName(BackendChoice::Sim), "sim");
  EXPECT_STREQ(BackendName(BackendChoice::Real), "real");
}

}  // namespace
}  // namespace ampliform::testing
