// The demos' command line: the form file (taken or refused), screenshots and
// client sizes, and every way of getting it wrong.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "demo_options.h"

namespace ampliform::demo {
namespace {

using Args = std::vector<std::string>;

TEST(DemoOptions, DefaultFormAndInteractive) {
  const DemoOptions o = ParseDemoOptions({}, "default.dfm");
  EXPECT_EQ(o.formPath, "default.dfm");
  EXPECT_TRUE(o.screenshotPrefix.empty());
  EXPECT_TRUE(o.clients.empty());
}

TEST(DemoOptions, ScreenshotsInTheOrderGiven) {
  const DemoOptions o = ParseDemoOptions(
      {"--client", "640x480", "f.dfm", "--screenshot", "out/shot", "--client", "1x10000"},
      "default.dfm");
  EXPECT_EQ(o.formPath, "f.dfm");
  EXPECT_EQ(o.screenshotPrefix, "out/shot");
  ASSERT_EQ(o.clients.size(), 2u);
  EXPECT_EQ(o.clients[0].width, 640);
  EXPECT_EQ(o.clients[0].height, 480);
  EXPECT_EQ(o.clients[1].width, 1);
  EXPECT_EQ(o.clients[1].height, 10000);
}

TEST(DemoOptions, RefusedFormFileLeavesThePathEmpty) {
  const DemoOptions o = ParseDemoOptions({"--screenshot", "shot", "--client", "520x360"},
                                         "default.dfm", FormFile::Refused);
  EXPECT_TRUE(o.formPath.empty());
  EXPECT_EQ(o.screenshotPrefix, "shot");
  ASSERT_EQ(o.clients.size(), 1u);
  EXPECT_EQ(o.clients[0].width, 520);
  EXPECT_TRUE(ParseDemoOptions({}, "default.dfm", FormFile::Refused).formPath.empty());
}

struct BadCase {
  const char* what;
  Args args;
  const char* message;  // a part of the error message
  FormFile formFile = FormFile::Optional;
};

TEST(DemoOptions, BadCommandLinesSayWhatIsWrong) {
  const BadCase cases[] = {
      {"unknown option", {"--size"}, "unknown option '--size'"},
      {"missing value", {"--screenshot"}, "--screenshot wants a value"},
      {"empty prefix", {"--screenshot", "", "--client", "1x1"}, "non-empty prefix"},
      {"two forms", {"a.dfm", "b.dfm"}, "not also 'b.dfm'"},
      {"client without screenshot", {"--client", "10x10"}, "go together"},
      {"screenshot without client", {"--screenshot", "p"}, "go together"},
      {"no x", {"--screenshot", "p", "--client", "640"}, "not '640'"},
      {"zero side", {"--screenshot", "p", "--client", "0x480"}, "not '0x480'"},
      {"too large", {"--screenshot", "p", "--client", "10001x480"}, "not '10001x480'"},
      {"negative", {"--screenshot", "p", "--client", "640x-4"}, "not '640x-4'"},
      {"trailing text", {"--screenshot", "p", "--client", "640x480px"}, "not '640x480px'"},
      {"upper-case X", {"--screenshot", "p", "--client", "640X480"}, "not '640X480'"},
      {"form file refused", {"a.dfm"}, "options only, no form file", FormFile::Refused},
      {"argument after the options refused",
       {"--screenshot", "p", "--client", "1x1", "extra"},
       "argument: 'extra'",
       FormFile::Refused},
      {"empty argument refused", {""}, "argument: ''", FormFile::Refused},
      {"unknown option before the refusal",
       {"--form", "a.dfm"},
       "unknown option '--form'",
       FormFile::Refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseDemoOptions(c.args, "default.dfm", c.formFile);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ampliform::demo
