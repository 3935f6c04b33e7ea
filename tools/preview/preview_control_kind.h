// What kind of control a window is, from its class name and style bits, and
// what kind a control of the class library without a window is, from its
// class: pure functions, so that a dialog's windows and a form's controls
// are told apart by the same rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "preview_state.h"

namespace ampliform::preview {

// The kind of a window of that class (as GetClassNameW spells it, compared
// without case) and style (GWL_STYLE): a button by its type bits, an edit
// by ES_MULTILINE, a static by its type (text, icon or bitmap, frame or
// rectangle), the list and combo boxes and the common controls by class;
// Other for any other class.
[[nodiscard]] ControlKind KindOfWindow(std::string_view windowClass, std::uint32_t style);

// The kind of a control of the class library that the window does not
// tell (its own window classes, or none): by the name of its class.
[[nodiscard]] ControlKind KindOfLibraryClass(std::string_view className);

// Whether a window of that class and style draws '&' as the mark of a
// mnemonic: buttons always, statics unless SS_NOPREFIX; nothing else.
[[nodiscard]] bool DrawsMnemonics(std::string_view windowClass, std::uint32_t style);

// Whether a static of that style breaks its text into lines at the box's
// width (every text static but SS_SIMPLE and SS_LEFTNOWORDWRAP).
[[nodiscard]] bool WrapsText(std::string_view windowClass, std::uint32_t style);

}  // namespace ampliform::preview
