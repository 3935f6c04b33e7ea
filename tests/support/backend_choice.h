// Which OS layer backend a test run uses, read from the environment variable
// AMPLIFORM_BACKEND: "sim" (the default) or "real" (Windows builds only).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ampliform::testing {

enum class BackendChoice { Sim, Real };

// The choice a value names; nullopt for anything but "sim", "real" or empty
// (empty or unset means sim).
std::optional<BackendChoice> ParseBackendChoice(std::string_view value);

// The choice of this run: AMPLIFORM_BACKEND, parsed. Throws
// std::invalid_argument for an unknown value or for "real" in a build
// without the real backend.
BackendChoice ChosenBackend();

// "sim" or "real".
const char* BackendName(BackendChoice choice);

}  // namespace ampliform::testing
