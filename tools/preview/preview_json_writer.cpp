// The JSON writer.
#include "preview_json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "preview_text.h"

namespace ampliform::preview {

std::string JsonQuote(std::string_view text) {
  const std::string clean = SanitizeUtf8(text);
  std::string quoted = "\"";
  for (const char ch : clean) {
    switch (ch) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\b':
        quoted += "\\b";
        break;
      case '\f':
        quoted += "\\f";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(ch));
          quoted += escape;
        } else {
          quoted += ch;
        }
    }
  }
  quoted += '"';
  return quoted;
}

std::string ShortestDouble(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Keep it recognisably a floating-point number.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_ += level.layout == Layout::Inline ? ", " : ",";
  if (level.layout == Layout::Block) NewLine();
  level.empty = false;
}

void JsonWriter::BeginObject(Layout layout) {
  BeforeValue();
  out_ += '{';
  // An inline container inside an inline one stays inline.
  const bool inlineParent = !levels_.empty() && levels_.back().layout == Layout::Inline;
  levels_.push_back({inlineParent ? Layout::Inline : layout});
}

void JsonWriter::BeginArray(Layout layout) {
  BeforeValue();
  out_ += '[';
  const bool inlineParent = !levels_.empty() && levels_.back().layout == Layout::Inline;
  levels_.push_back({inlineParent ? Layout::Inline : layout});
}

void JsonWriter::Close(char bracket) {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.layout == Layout::Block && !level.empty) NewLine();
  out_ += bracket;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::EndObject() {
  Close('}');
}
void JsonWriter::EndArray() {
  Close(']');
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ += JsonQuote(key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  out_ += JsonQuote(text);
}

void JsonWriter::Int(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  out_ += std::isfinite(value) ? ShortestDouble(value) : "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

}  // namespace ampliform::preview
