// The JSON writer: the layout of a document, string escapes, numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "preview_json_writer.h"

namespace ampliform::preview {
namespace {

using Json = nlohmann::ordered_json;

std::string Written(const Json& value, int depth = 0) {
  std::string out;
  AppendJson(out, value, depth);
  return out;
}

// Containers of scalars stay on one line; the others put each member on a
// line of its own. Members keep the order they were added in.
TEST(PreviewJsonWriter, ContainersOfScalarsStayOnOneLine) {
  Json doc = Json::object();
  doc["z"] = 1;
  doc["list"] = Json::array({Json{{"x", true}, {"y", nullptr}}, Json::array({-2, "s"})});
  doc["empty"] = Json::array();
  doc["none"] = Json::object();
  EXPECT_EQ(Written(doc),
            "{\n"
            "  \"z\": 1,\n"
            "  \"list\": [\n"
            "    {\"x\": true, \"y\": null},\n"
            "    [-2, \"s\"]\n"
            "  ],\n"
            "  \"empty\": [],\n"
            "  \"none\": {}\n"
            "}");
  // Written as a member deeper down, the indentation starts from there.
  EXPECT_EQ(Written(Json{{"a", Json::array({1})}}, 2), "{\n      \"a\": [1]\n    }");
  EXPECT_EQ(Written(Json(7)), "7");
}

TEST(PreviewJsonWriter, StringsAreEscapedAndKeptValidUtf8) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"\\/", "\"say \\\"hi\\\"\\\\/\""},
      {"a\nb\tc\r\b\f", "\"a\\nb\\tc\\r\\b\\f\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\"\xE6\x97\xA5\xE6\x9C\xAC\""},  // kept as UTF-8
      {"bad\xFF", "\"bad\xEF\xBF\xBD\""},                            // stray byte
      {"cut\xE6\x97", "\"cut\xEF\xBF\xBD\""},                        // truncated sequence
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(Written(Json(c.text)), c.quoted);
    // Keys go through the same escaping.
    EXPECT_EQ(Written(Json{{c.text, 0}}), "{" + c.quoted + ": 0}");
    EXPECT_TRUE(Json::accept(Written(Json(c.text))));
    // The writer's own path for plain text agrees with nlohmann's escaping.
    EXPECT_EQ(Written(Json(c.text)),
              Json(c.text).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

// Every scalar but a double is written as nlohmann writes it.
TEST(PreviewJsonWriter, ScalarsAreWrittenAsNlohmannWritesThem) {
  const Json cases[] = {true,
                        false,
                        nullptr,
                        0,
                        -5,
                        std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::uint64_t>::max(),
                        "",
                        "TButton"};
  for (const Json& c : cases) {
    SCOPED_TRACE(c.dump());
    EXPECT_EQ(Written(c), c.dump());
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
      {1e16, "1e+16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortestDouble(c.value), c.text);
    EXPECT_EQ(std::stod(ShortestDouble(c.value)), c.value);
    EXPECT_EQ(Written(Json(c.value)), c.text);
  }
  EXPECT_EQ(Written(Json::array({std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), 0.5, 3})),
            "[null, null, null, 0.5, 3]");
}

}  // namespace
}  // namespace ampliform::preview
