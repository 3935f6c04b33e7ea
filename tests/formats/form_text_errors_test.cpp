// Broken text gives EReadError at the line and column of the fault.
#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_text.h>

#include <gtest/gtest.h>

#include <string>

namespace ampliform::formats {
namespace {

// One broken form text with the place and the words of the error it has to give. The parser is
// expected to stop at the first fault, so each text holds a single mistake or ends too early, and
// the four expectations describe the one EReadError thrown for it.
struct ErrorCase {
  // Becomes the last part of the test's name through the lambda at the end of the case list.
  // GoogleTest accepts only letters, digits and underscores there and needs each name to be unique
  // within the suite.
  const char* name;
  std::string text;
  int line;
  // A leading byte order mark takes up no column: in "NotAnObject" three bytes of mark and two
  // spaces come before the word, which is still at column 3.
  int column;
  // The message alone, without the file, line and column that what() puts in front of it. It is
  // compared whole, so rewording a message in the parser means changing its case here.
  std::string message;
};

class FormTextErrors : public ::testing::TestWithParam<ErrorCase> {};

// Parses the text and checks the exception's separate fields first, then that what() carries the
// same position. An exception of another type is not caught here, and GoogleTest reports it as a
// failure of the case.
TEST_P(FormTextErrors, NamesTheFileLineAndColumn) {
  const ErrorCase& c = GetParam();
  try {
    (void)ParseFormText(c.text, "broken.dfm");
    // Reached only when the parser accepts the text. Without it such a case would pass, since the
    // checks are all in the handler.
    FAIL() << "read without an error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), "broken.dfm");
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_EQ(e.Column(), c.column) << e.what();
    EXPECT_EQ(e.Message(), c.message);
    // rfind with a start position of 0 can match only at index 0, so this asks whether what()
    // begins with the prefix. For "NoEquals" the prefix is "broken.dfm:2:8: "; any other beginning
    // gives npos and fails.
    EXPECT_EQ(
        std::string(e.what()).rfind(
            "broken.dfm:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ", 0),
        0u)
        << e.what();
  }
}

// The position depends on the kind of fault. A missing or wrong token is reported where it was
// expected: in "  Left 1" the integer stands at column 8. An unclosed string, list, collection or
// binary block is reported at its opening character, as the end of the file would not show which
// one was left open. A value out of range is reported at its start: 1114112 is one above the last
// code point, and 9223372036854775808 one above the largest signed 64-bit integer. In
// "BinaryOddDigits" column 9 is the digit left without a partner.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormTextErrors,
    ::testing::Values(
        ErrorCase{"Empty", "", 1, 1,
                  "Unexpected end of file: expected 'object', 'inherited' or 'inline'"},
        ErrorCase{"NotAnObject", "\xEF\xBB\xBF  form A: TA\nend\n", 1, 3,
                  "Expected 'object', 'inherited' or 'inline' but found 'form'"},
        ErrorCase{"NoEnd", "object A: TA\n  Left = 1\n", 3, 1,
                  "Unexpected end of file: expected 'end' of the object begun at line 1"},
        ErrorCase{"NoEndOfTheInnerObject", "object A: TA\n  object B: TB\n    Left = 1\n", 4, 1,
                  "Unexpected end of file: expected 'end' of the object begun at line 2"},
        ErrorCase{"NoEquals", "object A: TA\n  Left 1\nend\n", 2, 8,
                  "Expected '=' but found integer 1"},
        ErrorCase{"NoValue", "object A: TA\n  Left = )\nend\n", 2, 10,
                  "Expected a value but found ')'"},
        ErrorCase{"NoValueAtTheEnd", "object A: TA\n  Left =", 2, 9,
                  "Unexpected end of file: expected a value"},
        ErrorCase{"NoClass", "object A: 5\nend\n", 1, 11,
                  "Expected a class name but found integer 5"},
        ErrorCase{"UnclosedString", "object A: TA\n  Caption = 'abc\nend\n", 2, 13,
                  "Unterminated string: its closing quote is not on its line"},
        ErrorCase{"UnclosedStringAtTheEnd", "object A: TA\n  Caption = 'it''s", 2, 13,
                  "Unterminated string: its closing quote is not on its line"},
        ErrorCase{"UnclosedStringOfInvalidUtf8", "object A: TA\n  C = 'a''b\xE2\x82", 2, 7,
                  "Invalid UTF-8 in an unterminated string (its closing quote is not on its line)"},
        ErrorCase{"PlusWithoutString", "object A: TA\n  Caption = 'a' + 5\nend\n", 2, 19,
                  "Expected a string after '+' but found integer 5"},
        ErrorCase{"CodeWithoutDigits", "object A: TA\n  C = #x\nend\n", 2, 8,
                  "Expected a character code after '#' but found 'x'"},
        ErrorCase{"CodeTooLarge", "object A: TA\n  C = #1114112\nend\n", 2, 7,
                  "Invalid character code: above 1114111"},
        ErrorCase{"HexCodeTooLarge", "object A: TA\n  C = #$110000\nend\n", 2, 7,
                  "Invalid character code: above $10FFFF"},
        ErrorCase{"LoneSurrogate", "object A: TA\n  C = 'x'#55357'y'\nend\n", 2, 10,
                  "Invalid character code: half of a surrogate pair without its other half"},
        ErrorCase{"IntegerTooLarge", "object A: TA\n  W = 9223372036854775808\nend\n", 2, 7,
                  "Integer value out of range: '9223372036854775808' is outside the 64-bit range"},
        ErrorCase{"HexTooLong", "object A: TA\n  W = $10000000000000000\nend\n", 2, 7,
                  "Integer value out of range: '$10000000000000000' has more than 64 bits"},
        ErrorCase{"HexWithoutDigits", "object A: TA\n  W = $\nend\n", 2, 8,
                  "Expected hexadecimal digits after '$' but found end of line"},
        ErrorCase{"SignWithoutDigits", "object A: TA\n  W = -x\nend\n", 2, 8,
                  "Expected digits after '-' but found 'x'"},
        ErrorCase{"DigitsThenLetters", "object A: TA\n  W = 12px\nend\n", 2, 7,
                  "Invalid number '12px'"},
        ErrorCase{"HexDigitsThenLetters", "object A: TA\n  W = -$1FG\nend\n", 2, 7,
                  "Invalid number '-$1FG'"},
        ErrorCase{"FractionThenLetters", "object A: TA\n  W = 1.5x\nend\n", 2, 7,
                  "Invalid number '1.5x'"},
        ErrorCase{"ExponentWithoutDigits", "object A: TA\n  W = 1.5E\nend\n", 2, 11,
                  "Expected the exponent's digits but found end of line"},
        ErrorCase{"NumberTooLarge", "object A: TA\n  W = 1E99999\nend\n", 2, 7,
                  "Number out of range: '1E99999'"},
        ErrorCase{"SetWithoutComma", "object A: TA\n  S = [a b]\nend\n", 2, 10,
                  "Expected ',' or ']' but found 'b'"},
        ErrorCase{"SetWithoutElement", "object A: TA\n  S = [a, ]\nend\n", 2, 11,
                  "Expected a set element but found ']'"},
        ErrorCase{"UnclosedList", "object A: TA\n  L = (1 2\n", 2, 7,
                  "Unterminated list: no ')' before the end of the file"},
        ErrorCase{"CollectionWithoutItem", "object A: TA\n  C = < x >\nend\n", 2, 9,
                  "Expected 'item' or '>' but found 'x'"},
        ErrorCase{"ObjectInACollectionItem",
                  "object A: TA\n  C = <\n    item\n      object B: TB\n      end\n    end>\nend\n",
                  4, 7, "Expected a property or the item's 'end' but found 'object'"},
        ErrorCase{"UnclosedCollectionItem", "object A: TA\n  C = <item\n", 2, 7,
                  "Unterminated collection: no 'end' of its item before the end of the file"},
        ErrorCase{"UnclosedCollection", "object A: TA\n  C = <item end\n", 2, 7,
                  "Unterminated collection: no '>' before the end of the file"},
        ErrorCase{"BinaryOddDigits", "object A: TA\n  B = {\n    0954F}\nend\n", 3, 9,
                  "Binary data with an odd number of hexadecimal digits"},
        ErrorCase{"BinaryNotHex", "object A: TA\n  B = {09G4}\nend\n", 2, 10,
                  "Expected a hexadecimal digit or '}' in binary data but found 'G'"},
        ErrorCase{"BinaryUnclosed", "object A: TA\n  B = {0954\n", 2, 7,
                  "Unterminated binary data: no '}' before the end of the file"},
        ErrorCase{"IndexNotInteger", "object A: TA [x]\nend\n", 1, 15,
                  "Expected an integer index but found 'x'"},
        ErrorCase{"IndexOfAFraction", "object A: TA [1.5]\nend\n", 1, 15,
                  "Expected an integer index but found number '1.5'"},
        ErrorCase{"IndexNotClosed", "object A: TA [1\nend\n", 2, 1, "Expected ']' but found 'end'"},
        ErrorCase{"TextAfterEnd", "object A: TA\nend\nobject B: TB\nend\n", 3, 1,
                  "Expected end of file after the form's 'end' but found 'object'"},
        ErrorCase{"ColumnsCountCodePoints", "object \xC3\x89t\xC3\xA9: TA\n  L = ?\nend\n", 2, 7,
                  "Expected a value but found '?'"},
        ErrorCase{"PropertyAfterChild", "object A: TA\n  object B: TB\n  end\n  Left = 1\nend\n", 4,
                  3,
                  "Property 'Left' after the object's child objects (an object's properties come "
                  "before its children)"},
        ErrorCase{"StrayCharacterAfterChild", "object A: TA\n  object B: TB\n  end\n  ;\nend\n", 4,
                  3, "Expected 'object' or 'end' but found ';'"},
        ErrorCase{"StrayCharacter", "object A: TA\n  ; = 1\nend\n", 2, 3,
                  "Expected a property, 'object' or 'end' but found ';'"},
        ErrorCase{"ControlCharacter", "object A: TA\n  \x01 = 1\nend\n", 2, 3,
                  "Expected a property, 'object' or 'end' but found character #1"},
        ErrorCase{"LongWordIsCut", "object A: TA\n  Left " + std::string(50, 'x') + "\nend\n", 2, 8,
                  "Expected '=' but found '" + std::string(40, 'x') + "...'"},
        ErrorCase{"WordOfInvalidUtf8", "object A: TA\n  Left \xFF\xFE\nend\n", 2, 8,
                  "Expected '=' but found a name that is not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "object A: TA\n";
  for (int i = 0; i < levels; ++i) text += "end\n";
  return text;
}

// Tests both sides of the default limit, as no limits are passed: 64 levels are read and 65 are
// refused.
TEST(FormTextLimits, ObjectsNestAsDeepAsTheLimitAndNoDeeper) {
  EXPECT_NO_THROW((void)ParseFormText(Nested(64), "deep.dfm"));
  try {
    (void)ParseFormText(Nested(65), "deep.dfm");
    FAIL() << "read 65 levels";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 65);
    EXPECT_EQ(e.Column(), 1);
    EXPECT_EQ(e.Message(), "Objects nested deeper than 64 levels");
  }
}

TEST(FormTextLimits, ListsAndCollectionsCountTowardsTheNesting) {
  FormTextLimits limits;
  // A small limit keeps the texts below short enough to count their levels by eye.
  limits.maxNesting = 4;
  // The object is one level; three lists make four.
  EXPECT_NO_THROW((void)ParseFormText("object A: TA\n  L = (((1)))\nend\n", "l.dfm", limits));
  // The value that passes the limit is refused where it opens.
  const auto refusal = [&](const std::string& text) {
    // Turns the outcome into a string, so that a text read without an error gives "read" and shows
    // up as a plain mismatch in the comparisons below.
    try {
      (void)ParseFormText(text, "l.dfm", limits);
    } catch (const vcl::EReadError& e) {
      return std::string(e.what());
    }
    return std::string("read");
  };
  // The object is level 1 and the lists at columns 7, 8 and 9 are levels 2 to 4, so the list at
  // column 10 would be the fifth.
  EXPECT_EQ(refusal("object A: TA\n  L = ((((1))))\nend\n"),
            "l.dfm:2:10: A list nested deeper than 4 levels");
  // The collection is level 2 and its item adds none: the lists at columns 17 and 18 are levels 3
  // and 4, and the one at column 19 is refused.
  EXPECT_EQ(refusal("object A: TA\n  C = <item L = (((1))) end>\nend\n"),
            "l.dfm:2:19: A list nested deeper than 4 levels");
  // An empty collection counts as well, and the message names the kind of value that passes the
  // limit, not the kind around it.
  EXPECT_EQ(refusal("object A: TA\n  L = (((<>)))\nend\n"),
            "l.dfm:2:10: A collection nested deeper than 4 levels");
  // A stack-deep input is refused at the limit, not by running out of stack.
  EXPECT_THROW(
      (void)ParseFormText("object A: TA\n  L = " + std::string(100000, '(') + "\nend\n", "l.dfm"),
      vcl::EReadError);
}

TEST(FormTextLimits, TextOverTheSizeLimitIsRefusedAsAWhole) {
  FormTextLimits limits;
  limits.maxBytes = 16;
  const std::string text = "object A: TA\nend\n";  // 17 bytes
  try {
    (void)ParseFormText(text, "big.dfm", limits);
    FAIL() << "read past the limit";
  } catch (const vcl::EReadError& e) {
    // The size is checked for the text as a whole, so there is no line or column to report and
    // what() has only the file name before the message.
    EXPECT_FALSE(e.HasPosition());
    EXPECT_EQ(std::string(e.what()), "big.dfm: larger than the limit of 16 bytes (17 bytes)");
  }
  // The limit itself is still allowed: 17 bytes pass with a limit of 17.
  limits.maxBytes = 17;
  EXPECT_NO_THROW((void)ParseFormText(text, "big.dfm", limits));
}

}  // namespace
}  // namespace ampliform::formats
