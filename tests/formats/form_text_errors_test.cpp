// Broken text gives EReadError at the line and column of the fault.
#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_text.h>

#include <gtest/gtest.h>

#include <string>

namespace ampliform::formats {
namespace {

struct ErrorCase {
  const char* name;
  std::string text;
  int line;
  int column;
  const char* message;  // what the message contains
};

class FormTextErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FormTextErrors, NamesTheFileLineAndColumn) {
  const ErrorCase& c = GetParam();
  try {
    (void)ParseFormText(c.text, "broken.dfm");
    FAIL() << "read without an error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), "broken.dfm");
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_EQ(e.Column(), c.column) << e.what();
    EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
    EXPECT_EQ(
        std::string(e.what()).rfind(
            "broken.dfm:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ", 0),
        0u)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormTextErrors,
    ::testing::Values(
        ErrorCase{"Empty", "", 1, 1, "expected 'object'"},
        ErrorCase{"NotAnObject", "\xEF\xBB\xBF  form A: TA\nend\n", 1, 3, "expected 'object'"},
        ErrorCase{"NoEnd", "object A: TA\n  Left = 1\n", 3, 1, "expected 'end'"},
        ErrorCase{"NoEquals", "object A: TA\n  Left 1\nend\n", 2, 8, "expected '='"},
        ErrorCase{"NoValue", "object A: TA\n  Left = )\nend\n", 2, 10, "expected a value"},
        ErrorCase{"NoClass", "object A: 5\nend\n", 1, 11, "class name"},
        ErrorCase{"UnclosedString", "object A: TA\n  Caption = 'abc\nend\n", 2, 13, "not closed"},
        ErrorCase{"PlusWithoutString", "object A: TA\n  Caption = 'a' + 5\nend\n", 2, 19,
                  "string after '+'"},
        ErrorCase{"CodeTooLarge", "object A: TA\n  C = #1114112\nend\n", 2, 7, "character code"},
        ErrorCase{"LoneSurrogate", "object A: TA\n  C = 'x'#55357'y'\nend\n", 2, 10, "surrogate"},
        ErrorCase{"IntegerTooLarge", "object A: TA\n  W = 9223372036854775808\nend\n", 2, 7,
                  "64-bit"},
        ErrorCase{"HexTooLong", "object A: TA\n  W = $10000000000000000\nend\n", 2, 7, "64 bits"},
        ErrorCase{"HexWithoutDigits", "object A: TA\n  W = $\nend\n", 2, 8, "hexadecimal"},
        ErrorCase{"DigitsThenLetters", "object A: TA\n  W = 12px\nend\n", 2, 9, "not a digit"},
        ErrorCase{"ExponentWithoutDigits", "object A: TA\n  W = 1.5E\nend\n", 2, 11, "exponent"},
        ErrorCase{"SetWithoutComma", "object A: TA\n  S = [a b]\nend\n", 2, 10, "',' or ']'"},
        ErrorCase{"UnclosedList", "object A: TA\n  L = (1 2\n", 2, 7, "not closed"},
        ErrorCase{"CollectionWithoutItem", "object A: TA\n  C = < x >\nend\n", 2, 9, "'item'"},
        ErrorCase{"BinaryOddDigits", "object A: TA\n  B = {\n    0954F}\nend\n", 3, 9, "odd"},
        ErrorCase{"BinaryNotHex", "object A: TA\n  B = {09G4}\nend\n", 2, 10, "hexadecimal"},
        ErrorCase{"BinaryUnclosed", "object A: TA\n  B = {0954\n", 2, 7, "not closed"},
        ErrorCase{"IndexNotInteger", "object A: TA [x]\nend\n", 1, 15, "expected a digit"},
        ErrorCase{"TextAfterEnd", "object A: TA\nend\nobject B: TB\nend\n", 3, 1, "after the end"},
        ErrorCase{"ColumnsCountCodePoints", "object \xC3\x89t\xC3\xA9: TA\n  L = ?\nend\n", 2, 7,
                  "expected a value"},
        ErrorCase{"PropertyAfterChild", "object A: TA\n  object B: TB\n  end\n  Left = 1\nend\n", 4,
                  3, "after the object's child objects"},
        ErrorCase{"StrayCharacter", "object A: TA\n  ; = 1\nend\n", 2, 3, "expected a property"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "object A: TA\n";
  for (int i = 0; i < levels; ++i) text += "end\n";
  return text;
}

TEST(FormTextLimits, ObjectsNestAsDeepAsTheLimitAndNoDeeper) {
  EXPECT_NO_THROW((void)ParseFormText(Nested(64), "deep.dfm"));
  try {
    (void)ParseFormText(Nested(65), "deep.dfm");
    FAIL() << "read 65 levels";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 65);
    EXPECT_NE(e.Message().find("nested deeper than 64"), std::string::npos) << e.what();
  }
}

TEST(FormTextLimits, ListsAndCollectionsCountTowardsTheNesting) {
  FormTextLimits limits;
  limits.maxNesting = 4;
  // The object is one level; three lists make four.
  EXPECT_NO_THROW((void)ParseFormText("object A: TA\n  L = (((1)))\nend\n", "l.dfm", limits));
  EXPECT_THROW((void)ParseFormText("object A: TA\n  L = ((((1))))\nend\n", "l.dfm", limits),
               vcl::EReadError);
  EXPECT_THROW(
      (void)ParseFormText("object A: TA\n  C = <item L = (((1))) end>\nend\n", "c.dfm", limits),
      vcl::EReadError);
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
    EXPECT_FALSE(e.HasPosition());
    EXPECT_EQ(std::string(e.what()), "big.dfm: larger than the limit of 16 bytes (17 bytes)");
  }
  limits.maxBytes = 17;
  EXPECT_NO_THROW((void)ParseFormText(text, "big.dfm", limits));
}

}  // namespace
}  // namespace ampliform::formats
