#include "backend_choice.h"

#include <cstdlib>
#include <stdexcept>

#include <ampliform/os/os.h>

namespace ampliform::testing {

std::optional<BackendChoice> ParseBackendChoice(std::string_view value) {
  if (value.empty() || value == "sim") return BackendChoice::Sim;
  if (value == "real") return BackendChoice::Real;
  return std::nullopt;
}

BackendChoice ChosenBackend() {
  const char* raw = std::getenv("AMPLIFORM_BACKEND");
  const std::string value = raw == nullptr ? "" : raw;
  const auto choice = ParseBackendChoice(value);
  if (!choice) {
    throw std::invalid_argument("AMPLIFORM_BACKEND must be 'sim' or 'real', not '" + value + "'");
  }
  if (*choice == BackendChoice::Real && !os::HasRealBackend()) {
    throw std::invalid_argument("AMPLIFORM_BACKEND=real: this build has no real Windows backend");
  }
  return *choice;
}

const char* BackendName(BackendChoice choice) {
  return choice == BackendChoice::Real ? "real" : "sim";
}

}  // namespace ampliform::testing
