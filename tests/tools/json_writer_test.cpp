// The JSON writer: layout, string escapes, numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "preview_json_writer.h"

namespace ampliform::preview {
namespace {

TEST(PreviewJsonWriter, BlockAndInlineContainers) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("a");
  json.Int(1);
  json.Key("list");
  json.BeginArray();
  json.BeginObject(JsonWriter::Layout::Inline);
  json.Key("x");
  json.Bool(true);
  json.Key("y");
  json.BeginArray();  // inside an inline container: inline too
  json.Null();
  json.Int(-2);
  json.EndArray();
  json.EndObject();
  json.EndArray();
  json.Key("empty");
  json.BeginArray();
  json.EndArray();
  json.EndObject();
  EXPECT_EQ(out,
            "{\n"
            "  \"a\": 1,\n"
            "  \"list\": [\n"
            "    {\"x\": true, \"y\": [null, -2]}\n"
            "  ],\n"
            "  \"empty\": []\n"
            "}\n");
}

TEST(PreviewJsonWriter, StringsAreEscapedAndKeptValidUtf8) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {"a\nb\tc\r\b\f", "\"a\\nb\\tc\\r\\b\\f\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\"\xE6\x97\xA5\xE6\x9C\xAC\""},  // kept as UTF-8
      {"bad\xFF", "\"bad\xEF\xBF\xBD\""},                            // stray byte
      {"cut\xE6\x97", "\"cut\xEF\xBF\xBD\xEF\xBF\xBD\""},            // truncated sequence
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(JsonQuote(c.text), c.quoted);
  }
}

TEST(PreviewJsonWriter, DoublesRoundTripAndStayFloatingPoint) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.0, "2.0"},
      {0.0, "0.0"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {474.0 / 400.0 * 0.8, "0.9480000000000001"},
      {1e300, "1e+300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortestDouble(c.value), c.text);
    EXPECT_EQ(std::stod(ShortestDouble(c.value)), c.value);
  }
  std::string out;
  JsonWriter json(out);
  json.BeginArray(JsonWriter::Layout::Inline);
  json.Double(std::numeric_limits<double>::quiet_NaN());
  json.Double(std::numeric_limits<double>::infinity());
  json.Double(0.5);
  json.EndArray();
  EXPECT_EQ(out, "[null, null, 0.5]\n");
}

}  // namespace
}  // namespace ampliform::preview
