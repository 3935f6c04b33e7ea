// The reports' JSON text: a document built with nlohmann-json, laid out as
// the tool prints it, and the number format all the reports share.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace ampliform::preview {

// Appends value to out, as a member at nesting depth (0 for a document). A
// container of scalars alone stays on one line, {"x": 1, "y": 2}; any other
// puts each member on a line of its own, two spaces deeper than the
// container. Strings are escaped by nlohmann-json (invalid UTF-8 becomes
// U+FFFD), doubles are written by ShortestDouble, and a NaN or an infinity,
// which JSON cannot hold, as null.
void AppendJson(std::string& out, const nlohmann::ordered_json& value, int depth = 0);

// value printed with the fewest digits that read back to the same double,
// always with a fraction or an exponent (2.0, not 2).
std::string ShortestDouble(double value);

}  // namespace ampliform::preview
