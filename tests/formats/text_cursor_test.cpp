/*
 * Checks that the cursor keeps byte offset, line and column in step while it moves through a text.
 * Positions count from 1, a column is a code point rather than a byte, and LF, CRLF and a lone CR
 * each end one line. One table walks texts byte by byte; the other tests cover saved states,
 * peeking and skipping line ends.
 */
#include "formats/text_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ampliform::formats {
namespace {

struct CursorCase {
  const char* name;
  std::string text;
  // The position of each byte, in order, then of the end.
  std::vector<TextPosition> positions;
};

class TextCursorPositions : public ::testing::TestWithParam<CursorCase> {};

// The loop also visits the end position, so its last Advance is made at the end and must leave the
// cursor there.
TEST_P(TextCursorPositions, EveryByteHasItsLineAndColumn) {
  const CursorCase& c = GetParam();
  TextCursor cursor(c.text);
  ASSERT_EQ(c.positions.size(), c.text.size() + 1);
  for (std::size_t i = 0; i < c.positions.size(); ++i) {
    EXPECT_EQ(cursor.Offset(), i);
    EXPECT_EQ(cursor.Position().line, c.positions[i].line) << "byte " << i;
    EXPECT_EQ(cursor.Position().column, c.positions[i].column) << "byte " << i;
    cursor.Advance();
  }
  EXPECT_TRUE(cursor.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCursorPositions,
    ::testing::Values(CursorCase{"Lf", "a\nb", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
                      CursorCase{"CrLf", "a\r\nb", {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
                      CursorCase{"LoneCr", "a\rb", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
                      CursorCase{"CrCrLf", "\r\r\n", {{1, 1}, {2, 1}, {2, 2}, {3, 1}}},
                      // é is two bytes, € three: each is one column.
                      CursorCase{"CodePoints",
                                 "\xC3\xA9\xE2\x82\xAC"
                                 "x",
                                 {{1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 3}, {1, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextCursor, StartsAtTheGivenPositionAndComesBackToASavedState) {
  TextCursor cursor("ab\ncd", {5, 7});
  EXPECT_EQ(cursor.Position().line, 5);
  EXPECT_EQ(cursor.Position().column, 7);
  cursor.Advance();
  const TextCursor::State saved = cursor.Save();
  cursor.Advance(3);
  EXPECT_EQ(cursor.Position().line, 6);
  EXPECT_EQ(cursor.Peek(), 'd');
  cursor.Restore(saved);
  EXPECT_EQ(cursor.Offset(), 1u);
  EXPECT_EQ(cursor.Position().column, 8);
  EXPECT_EQ(cursor.Peek(1), '\n');
  // Peeking past the end gives a NUL instead of reading outside the text.
  EXPECT_EQ(cursor.Peek(10), '\0');
}

TEST(TextCursor, MeasuresAndSkipsLineEnds) {
  TextCursor cursor("\r\n\n\rx");
  EXPECT_EQ(cursor.SkipLineEnd(), 2u);
  EXPECT_EQ(cursor.SkipLineEnd(), 1u);
  EXPECT_EQ(cursor.SkipLineEnd(), 1u);
  // At x there is nothing to skip, so the cursor stays put.
  EXPECT_EQ(cursor.SkipLineEnd(), 0u);
  EXPECT_EQ(cursor.Position().line, 4);
  EXPECT_EQ(cursor.Rest(), "x");
}

}  // namespace
}  // namespace ampliform::formats
