// The layout of the reports' JSON, on top of nlohmann-json's documents and
// its escaping of strings. nlohmann's own dump() puts either every member or
// no member on a line of its own; the reports keep each control on one line.
#include "preview_json_writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace ampliform::preview {
namespace {

using Json = nlohmann::ordered_json;

bool IsContainer(const Json& value) {
  return value.is_object() || value.is_array();
}

// A container stays on one line when none of its members is a container.
bool IsInline(const Json& container) {
  for (const Json& member : container) {
    if (IsContainer(member)) return false;
  }
  return true;
}

// Whether nlohmann would write text between its quotes as it stands: no
// quote, backslash or control character, and ASCII alone, so that nothing
// needs checking as UTF-8.
bool IsPlain(const std::string& text) {
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte >= 0x80 || ch == '"' || ch == '\\') return false;
  }
  return true;
}

void AppendString(std::string& out, const std::string& text) {
  // The names of a form are mostly plain: they skip nlohmann's serializer,
  // which costs an allocation a call.
  if (IsPlain(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Replacing invalid UTF-8 rather than throwing: a form's names are the
  // user's bytes, and a report must not fail on them.
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendScalar(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      AppendString(out, value.get_ref<const std::string&>());
      return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      char digits[24];
      const auto result =
          value.is_number_unsigned()
              ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>())
              : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>());
      out.append(digits, result.ptr);
      return;
    }
    case Json::value_t::number_float: {
      // nlohmann writes 2.0 as 2.0 too, but picks the exponent form by other
      // rules than the shortest round trip the other reports print.
      const double number = value.get<double>();
      out += std::isfinite(number) ? ShortestDouble(number) : "null";
      return;
    }
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::null:
      out += "null";
      return;
    default:  // binary values and the like, which the reports never hold
      out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

void AppendKey(std::string& out, const std::string& key) {
  AppendString(out, key);
  out += ": ";
}

void NewLine(std::string& out, int depth) {
  out += '\n';
  out.append(static_cast<std::size_t>(2 * depth), ' ');
}

}  // namespace

void AppendJson(std::string& out, const Json& value, int depth) {
  if (!IsContainer(value)) {
    AppendScalar(out, value);
    return;
  }
  const bool object = value.is_object();
  const bool inlined = IsInline(value);
  out += object ? '{' : '[';
  bool first = true;
  for (auto member = value.begin(); member != value.end(); ++member) {
    if (!first) out += inlined ? ", " : ",";
    first = false;
    if (!inlined) NewLine(out, depth + 1);
    if (object) AppendKey(out, member.key());
    AppendJson(out, *member, depth + 1);
  }
  if (!inlined) NewLine(out, depth);
  out += object ? '}' : ']';
}

std::string ShortestDouble(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Keep it recognisably a floating-point number.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

}  // namespace ampliform::preview
