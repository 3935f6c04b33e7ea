// The columns of resource-script errors where the text holds bytes that
// continue a code point with no code point begun before them (stray
// continuation bytes): a column counts the bytes that start a code point
// before it on its line, as it always has, so a stray byte adds none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <ampliform/classlib/classes.h>

namespace vcl = ampliform::vcl;

namespace {

struct ColumnCase {
  const char* what;
  const char* text;
  int line;
  int column;
  const char* message;
};

const ColumnCase kColumns[] = {
    // Well-formed: the two bytes of é are one column.
    {"CharacterInAComment", "/* \xC3\xA9 */ END", 1, 9, "'END' without BEGIN"},
    // A stray byte that opens a line inside a comment takes no column.
    {"StrayOpeningALine", "/*\n\x80*/ END", 2, 4, "'END' without BEGIN"},
    {"StraysOpeningALine", "/*\n\x80\xBF\x80*/ END", 2, 4, "'END' without BEGIN"},
    // A stray byte after a character stands one column after it.
    {"StrayAfterABlank", "D DIALOG 0,0,1,1 \x80", 1, 18, "Invalid UTF-8"},
    {"StrayAfterACharacterInAString", "D DIALOG 0,0,1,1\nCAPTION \"\xC3\xA9\x80\"", 2, 11,
     "Invalid UTF-8 in string"},
    // Both at once: an opening stray, then a stray after a character.
    {"StrayOpeningThenStrayAfter", "/*\n\x80*/ \x80", 2, 4, "Invalid UTF-8"},
};

class ResourceScriptStrayColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(ResourceScriptStrayColumns, CountTheBytesThatStartACodePoint) {
  const ColumnCase& c = GetParam();
  try {
    vcl::ReadDialog(c.text, "test.rc", "D",
                    [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    FAIL() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Column(), c.column);
    EXPECT_EQ(e.Message(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptStrayColumns, testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
