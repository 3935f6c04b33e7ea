// The languages of resources: the LANG_ and SUBLANG_ names a script writes
// after LANGUAGE, and the language a user's locale stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ampliform::vcl {

// The value of a LANG_ or SUBLANG_ name among the SDK's names; nullopt for
// any other name. A LANGUAGE statement takes these names without the SDK's
// headers included.
std::optional<std::uint32_t> LanguageNameValue(std::string_view name);

}  // namespace ampliform::vcl
