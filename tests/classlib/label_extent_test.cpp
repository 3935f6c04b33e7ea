// The arithmetic of an auto-sized label's extent over plain values, measured
// here by a face whose every character is 5 px wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "label_extent.h"

namespace lt = ampliform::vcl::label_text;

namespace {

int FiveEach(std::u16string_view line) {
  return static_cast<int>(line.size()) * 5;
}

TEST(LabelExtentTest, MnemonicsAreNotDrawn) {
  const struct {
    std::u16string text;
    std::u16string drawn;
  } cases[] = {
      {u"&Name", u"Name"}, {u"Salt && pepper", u"Salt & pepper"},
      {u"a&&&b", u"a&b"},  {u"end&", u"end"},
      {u"&&", u"&"},       {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(lt::WithoutMnemonics(c.text), c.drawn);
}

TEST(LabelExtentTest, LinesEndAtCrLfLfAndCr) {
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(lt::SplitLines(u""), Lines{u""});
  EXPECT_EQ(lt::SplitLines(u"one"), Lines{u"one"});
  EXPECT_EQ(lt::SplitLines(u"a\r\nb"), (Lines{u"a", u"b"}));
  EXPECT_EQ(lt::SplitLines(u"a\nb\rc"), (Lines{u"a", u"b", u"c"}));
  EXPECT_EQ(lt::SplitLines(u"a\r\n\r\n"), (Lines{u"a", u"", u""}));
  EXPECT_EQ(lt::SplitLines(u"\n\r"), (Lines{u"", u"", u""})) << "LF then CR are two ends";
}

TEST(LabelExtentTest, WordsWrapAtTheWidthAndALongWordStandsAlone) {
  using Lines = std::vector<std::u16string>;
  const struct {
    std::u16string line;
    int width;
    Lines expected;
  } cases[] = {
      {u"aa bb cc", 40, {u"aa bb cc"}},      // 40 px: all of it
      {u"aa bb cc", 39, {u"aa bb", u"cc"}},  // one px less: the last word goes down
      {u"aa bb cc", 25, {u"aa bb", u"cc"}},  // "aa bb" is 25 px exactly
      {u"aa bb cc", 24, {u"aa", u"bb", u"cc"}},
      {u"abcdefgh ij", 20, {u"abcdefgh", u"ij"}},  // wider than the width, not cut
      {u"aa  bb", 30, {u"aa  bb"}},                // spaces within a line are kept
      {u"aa  bb", 20, {u"aa", u"bb"}},             // and dropped where it breaks
      {u"", 10, {u""}},
      {u"aa ", 10, {u"aa "}},  // trailing spaces take no line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()) + " at " + std::to_string(c.width));
    EXPECT_EQ(lt::WrapLine(c.line, c.width, FiveEach), c.expected);
  }
}

TEST(LabelExtentTest, TheExtentIsTheWidestLineByTheLines) {
  const struct {
    const char* what;
    std::u16string text;
    bool mnemonics;
    bool wrap;
    int width;
    lt::Extent expected;
  } cases[] = {
      {"one line", u"Name", true, false, 65, {20, 13}},
      {"the mark is not counted", u"&Name", true, false, 65, {20, 13}},
      {"counted without mnemonics", u"&Name", false, false, 65, {25, 13}},
      {"empty: one space's line", u"", true, false, 65, {5, 13}},
      {"a blank line counts", u"ab\r\n\r\nabcd", true, false, 65, {20, 39}},
      {"wrapping keeps the width", u"aa bb cc", true, true, 39, {39, 26}},
      {"wrapping each line", u"aa bb\r\ncc", true, true, 100, {100, 26}},
      {"a narrow box: a word a line", u"aa bb cc", true, true, 1, {1, 39}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lt::LabelExtent(c.text, c.mnemonics, c.wrap, c.width, 13, FiveEach), c.expected);
  }
}

}  // namespace
