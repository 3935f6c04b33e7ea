// What the text form reader's messages say it found at a place.
#include "formats/form_text_found.h"

#include <gtest/gtest.h>

#include <string>

namespace ampliform::formats {
namespace {

// The text from the place of an error to the end of the input, and the phrase a message should use
// for what begins there. Only the beginning counts: "object B: TB" gives just the word 'object'.
struct FoundCase {
  const char* name;
  std::string rest;
  std::string found;
};

class DescribeFoundTest : public ::testing::TestWithParam<FoundCase> {};

TEST_P(DescribeFoundTest, NamesWhatBeginsTheRestOfTheText) {
  EXPECT_EQ(DescribeFound(GetParam().rest), GetParam().found);
}

// A word ends at the first character that cannot belong to it, so "_a1_b2.c" stops at the dot. The
// cut is made by code points and not by bytes: 39 letters and one two-byte character are 40 code
// points in 41 bytes and are kept whole, while the next character is replaced by "...".
INSTANTIATE_TEST_SUITE_P(
    Cases, DescribeFoundTest,
    ::testing::Values(
        FoundCase{"EndOfFile", "", "end of file"}, FoundCase{"Lf", "\nend", "end of line"},
        FoundCase{"Cr", "\r\nend", "end of line"}, FoundCase{"Word", "object B: TB", "'object'"},
        FoundCase{"WordOfDigitsAndUnderscores", "_a1_b2.c = 1", "'_a1_b2'"},
        FoundCase{"WordOfUtf8", "\xC3\x89t\xC3\xA9 = 1", "'\xC3\x89t\xC3\xA9'"},
        FoundCase{"WordOfInvalidUtf8", "a\xFF", "a name that is not valid UTF-8"},
        FoundCase{"LongWordIsCutAtACodePoint", std::string(39, 'a') + "\xC3\xA9\xC3\xA9 = 1",
                  "'" + std::string(39, 'a') + "\xC3\xA9...'"},
        FoundCase{"WordOfFortyIsWhole", std::string(40, 'w'), "'" + std::string(40, 'w') + "'"},
        FoundCase{"Integer", "5\n", "integer 5"}, FoundCase{"Negative", "-12 ", "integer -12"},
        FoundCase{"Fraction", "1.5)", "number 1.5"}, FoundCase{"Hex", "$FF]", "number $FF"},
        FoundCase{"NumberWithLetters", "12px", "number 12px"}, FoundCase{"SignAlone", "- 5", "'-'"},
        FoundCase{"String", "'abc'", "a string"}, FoundCase{"CharacterCode", "#13#10", "a string"},
        FoundCase{"Symbol", ";", "';'"}, FoundCase{"Tab", "\t", "character #9"},
        FoundCase{"Delete", "\x7F", "character #127"}),
    [](const auto& info) { return std::string(info.param.name); });

// The dots stand inside the closing quote and appear only when something was cut; empty text gives
// a pair of quotes.
TEST(QuotedExcerptTest, QuotesAndCutsAfterFortyCodePoints) {
  EXPECT_EQ(QuotedExcerpt("12px"), "'12px'");
  EXPECT_EQ(QuotedExcerpt(""), "''");
  EXPECT_EQ(QuotedExcerpt(std::string(41, '9')), "'" + std::string(40, '9') + "...'");
}

}  // namespace
}  // namespace ampliform::formats
