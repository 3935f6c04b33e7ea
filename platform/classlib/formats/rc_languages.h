// The languages of resources: the LANG_ and SUBLANG_ names a script writes
// after LANGUAGE, and the language a user's locale stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ampliform::vcl {

// The value of a LANG_ or SUBLANG_ name of the common languages, as the
// Windows headers give it; nullopt for any other name. The script reader
// asks it for a name no #define gave (the system's headers are not read).
std::optional<std::uint32_t> LanguageNameValue(std::string_view name);

}  // namespace ampliform::vcl
