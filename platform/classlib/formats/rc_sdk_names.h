// The names the Windows SDK's resource headers give (windows.h, winres.h,
// commctrl.h, richedit.h, dlgs.h, verrsrc.h ...), as far as resource scripts
// use them: window, dialog and control styles, the common controls' styles
// and window classes, the standard IDs, languages and version constants. A
// script that includes one of these headers gets the names without the SDK.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ampliform::vcl {

// A name's value: a number, or for the window-class names a string.
struct SdkName {
  std::string_view name;
  std::uint32_t number = 0;
  std::string_view text;  // not empty for a string
};

// The name of the table, or nullopt for a name it does not hold.
std::optional<SdkName> FindSdkName(std::string_view name);

// Whether an include of that name (in any case, '\' or '/' between folders
// and a leading "sys/" folder not counted) stands for the table when no file
// of that name is found.
bool IsSdkHeader(std::string_view name);

}  // namespace ampliform::vcl
