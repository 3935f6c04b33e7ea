// Malformed form files: each gives an EReadError with the file name, line,
// column and message, and leaves nothing behind.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"
#include "classlib/test_components.h"

namespace vcl = ampliform::vcl;
using classlib_test::TProbe;

namespace {

struct BrokenForm {
  const char* what;
  const char* text;
  int line;
  int column;
  const char* message;
  // Read strictly: classes and properties the library does not have are
  // refused (read leniently, they are kept and noted: formfile_real_test).
  bool strict = false;
};

constexpr BrokenForm kBroken[] = {
    {"EmptyFile", "", 1, 1, "Unexpected end of file: expected 'object', 'inherited' or 'inline'"},
    {"RootNotAForm", "object B: TButton\nend\n", 1, 11,
     "The root object must be a form, not TButton"},
    {"MissingClassName", "object F: 5\nend\n", 1, 11, "Expected a class name but found integer 5"},
    {"UnknownChildClass", "object F: TForm\n  object X: TWidget\n  end\nend\n", 2, 13,
     "Class TWidget not found", true},
    {"NestedForm", "object F: TForm\n  object G: TForm\n  end\nend\n", 2, 13,
     "A form cannot be nested in another object"},
    {"ControlInAShape",
     "object F: TForm\n  object S: TShape\n    object B: TButton\n    end\n  end\nend\n", 3, 15,
     "TShape cannot hold controls"},
    {"DuplicateName",
     "object F: TForm\n  object Button1: TButton\n  end\n  object button1: TButton\n  end\nend\n",
     4, 10, "A component named button1 already exists"},
    {"UnknownProperty", "object F: TForm\n  Colour = 5\nend\n", 2, 3,
     "Unknown property Colour of TForm", true},
    {"UnknownPropertyOfAChild",
     "object F: TForm\n  object B: TButton\n    Text = 'x'\n  end\nend\n", 3, 5,
     "Unknown property Text of TButton", true},
    {"UnknownSubProperty", "object F: TForm\n  Font.Weight = 5\nend\n", 2, 3,
     "Unknown property Font.Weight of TForm", true},
    {"SubPropertyOfAnInteger", "object F: TForm\n  Left.X = 1\nend\n", 2, 3,
     "Unknown property Left.X of TForm", true},
    {"StringForInteger", "object F: TForm\n  Left = 'ten'\nend\n", 2, 10, "Invalid property value"},
    {"IntegerForString", "object F: TForm\n  Caption = 5\nend\n", 2, 13, "Invalid property value"},
    {"UnknownEnumValue", "object F: TForm\n  BorderStyle = bsRound\nend\n", 2, 17,
     "Invalid property value"},
    {"NotABoolean", "object F: TForm\n  object B: TButton\n    ParentFont = Maybe\n  end\nend\n", 3,
     18, "Invalid property value"},
    {"UnknownSetElement", "object F: TForm\n  Font.Style = [fsBold, fsShadow]\nend\n", 2, 16,
     "Invalid property value"},
    {"SetForInteger", "object F: TForm\n  Left = [fsBold]\nend\n", 2, 10, "Invalid property value"},
    {"ValueForSubObject", "object F: TForm\n  Font = 5\nend\n", 2, 10, "Invalid property value"},
    {"IntegerTooLarge", "object F: TForm\n  Left = 2147483648\nend\n", 2, 10,
     "Integer value out of range"},
    {"IntegerTooSmall", "object F: TForm\n  Left = -2147483649\nend\n", 2, 10,
     "Integer value out of range"},
    {"NumberWithUnit", "object F: TForm\n  Left = 12px\nend\n", 2, 10, "Invalid number '12px'"},
    {"InvalidUtf8InString",
     "object F: TForm\n  Caption = 'ab\xFF"
     "cd'\nend\n",
     2, 16, "Invalid UTF-8 in string"},
    {"InvalidUtf8AfterAccent", "object F: TForm\n  Caption = '\xC3\xA9\xC3('\nend\n", 2, 15,
     "Invalid UTF-8 in string"},
    {"SurrogateCharacterCode", "object F: TForm\n  Caption = 'a'#55296\nend\n", 2, 16,
     "Invalid character code: half of a surrogate pair without its other half"},
    {"UnterminatedString", "object F: TForm\n  Caption = 'abc\nend\n", 2, 13,
     "Unterminated string: its closing quote is not on its line"},
    {"TruncatedBody", "object F: TForm\n  Left = 1\n", 3, 1,
     "Unexpected end of file: expected 'end' of the object begun at line 1"},
    {"TruncatedValue", "object F: TForm\n  Left =", 2, 9,
     "Unexpected end of file: expected a value"},
    {"TruncatedNested", "object F: TForm\n  object P: TPanel\n    Left = 1\n  end\n", 5, 1,
     "Unexpected end of file: expected 'end' of the object begun at line 1"},
    {"MissingEquals", "object F: TForm\n  Left 5\nend\n", 2, 8, "Expected '=' but found integer 5"},
    {"InvalidCharacter", "object F: TForm\n  Left = 1;\nend\n", 2, 11,
     "Expected a property, 'object' or 'end' but found ';'"},
    {"TextAfterTheForm", "object F: TForm\nend\nobject\n", 3, 1,
     "Expected end of file after the form's 'end' but found 'object'"},
    {"StrayValue", "object F: TForm\n  'loose'\nend\n", 2, 3,
     "Expected a property, 'object' or 'end' but found a string"},
    {"SetterRefuses", "object F: TForm\n  object P: TProbe\n    Value = -1\n  end\nend\n", 3, 13,
     "Value must not be negative"},
    {"DefinedPropertyOfWrongKind",
     "object F: TForm\n  object P: TProbe\n    Hidden = 'seven'\n  end\nend\n", 3, 14,
     "Invalid property value"},
};

class BrokenFormTest : public SimDesktopTest, public ::testing::WithParamInterface<BrokenForm> {
 protected:
  void SetUp() override { classlib_test::RegisterTestClasses(); }
};

TEST_P(BrokenFormTest, ReportsFileLineColumnAndMessageAndLeavesNothingBehind) {
  const BrokenForm& c = GetParam();
  try {
    vcl::TFormReadOptions options;
    options.strict = c.strict;
    (void)vcl::ReadForm(c.text, "forms/broken.dfm", options, nullptr);
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), "forms/broken.dfm");
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Column(), c.column);
    EXPECT_EQ(e.Message(), c.message);
    EXPECT_EQ(std::string(e.what()), "forms/broken.dfm:" + std::to_string(c.line) + ":" +
                                         std::to_string(c.column) + ": " + c.message);
  }
  EXPECT_EQ(desktop.WindowCount(), 0U);
  EXPECT_EQ(desktop.LiveFontCount(), 0U);
  EXPECT_EQ(TProbe::Alive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenFormTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.what); });

// The same form with each kind of line end, or on one line: errors count
// lines and code-point columns the same way. A lone CR ends a line, CRLF is
// one line end, and LF CR is two.
struct LineEnds {
  const char* what;
  const char* separator;
  int valueLine;  // of the refused value x
  int valueColumn;
  int endLine;  // of the end of the file that has no final 'end'
  int endColumn;
};

constexpr LineEnds kLineEnds[] = {
    {"Lf", "\n", 3, 10, 3, 1},
    {"CrLf", "\r\n", 3, 10, 3, 1},
    {"CrOnly", "\r", 3, 10, 3, 1},
    {"LfCr", "\n\r", 5, 10, 5, 1},
    {"CrCrLf", "\r\r\n", 5, 10, 5, 1},
    // "object F: TForm " + "  Caption = '\xC3\xA9\xE2\x82\xAC' " (17 code points) + "  Left = "
    {"OneLine", " ", 1, 43, 1, 28},
    {"OneLineOfTabs", "\t", 1, 43, 1, 28},
};

class LineEndTest : public SimDesktopTest, public ::testing::WithParamInterface<LineEnds> {
 protected:
  static std::string Joined(std::initializer_list<const char*> lines, const char* separator) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + separator;
    return text;
  }
  static void ExpectError(const std::string& text, int line, int column, const char* message) {
    try {
      (void)vcl::ReadForm(text, "ends.dfm");
      ADD_FAILURE() << "read without error";
    } catch (const vcl::EReadError& e) {
      EXPECT_EQ(e.Message(), message);
      EXPECT_EQ(e.Line(), line);
      EXPECT_EQ(e.Column(), column);
    }
  }
};

TEST_P(LineEndTest, ErrorsGiveTheLineAndCodePointColumnWhateverTheLineEnds) {
  const LineEnds& c = GetParam();
  ExpectError(Joined({"object F: TForm", "  Caption = '\xC3\xA9\xE2\x82\xAC'", "  Left = x", "end"},
                     c.separator),
              c.valueLine, c.valueColumn, "Invalid property value");
  ExpectError(Joined({"object F: TForm", "  Left = 1"}, c.separator), c.endLine, c.endColumn,
              "Unexpected end of file: expected 'end' of the object begun at line 1");
  // And the form without the fault reads.
  const auto form = vcl::ReadForm(
      Joined({"object F: TForm", "  Caption = '\xC3\xA9\xE2\x82\xAC'", "  Left = 7", "end"},
             c.separator),
      "ends.dfm");
  EXPECT_EQ(form->Left(), 7);
  EXPECT_EQ(form->GetText(), "\xC3\xA9\xE2\x82\xAC");
}

INSTANTIATE_TEST_SUITE_P(Table, LineEndTest, ::testing::ValuesIn(kLineEnds),
                         [](const auto& info) { return std::string(info.param.what); });

// A comment ends at the end of its line, whichever line end that is: with
// lone CRs it does not run on to the end of the file.
using CommentTest = SimDesktopTest;

TEST_F(CommentTest, ACommentEndsAtAnyLineEnd) {
  for (const char* separator : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(separator)));
    const std::string text = std::string("// first") + separator + "object F: TForm // the form" +
                             separator + "  Left = 5 // px" + separator + "end" + separator;
    EXPECT_EQ(vcl::ReadForm(text, "comments.dfm")->Left(), 5);
    try {
      (void)vcl::ReadForm(text.substr(0, text.find("end")) + "  Top = x", "comments.dfm");
      ADD_FAILURE() << "read without error";
    } catch (const vcl::EReadError& e) {
      // The end of the file right after the value.
      EXPECT_EQ(e.Line(), 4);
      EXPECT_EQ(e.Column(), 10);
    }
  }
}

using FormFileLimitTest = SimDesktopTest;

// A form with objects nested to the given depth (the form is level 1).
std::string Nested(int depth) {
  std::string text = "object Form1: TForm\n";
  for (int level = 2; level <= depth; ++level) {
    text += "object Panel" + std::to_string(level) + ": TPanel\n";
  }
  for (int level = 1; level <= depth; ++level) text += "end\n";
  return text;
}

TEST_F(FormFileLimitTest, NestingIsAllowedToTheLimitAndRefusedBeyond) {
  auto deepest = vcl::ReadForm(Nested(vcl::kMaxNesting), "deep.dfm");
  ASSERT_NE(deepest, nullptr);
  const vcl::TWinControl* c = deepest.get();
  int depth = 1;
  while (c->ControlCount() > 0) {
    c = dynamic_cast<const vcl::TWinControl*>(c->Controls(0));
    ++depth;
  }
  EXPECT_EQ(depth, vcl::kMaxNesting);
  deepest.reset();

  try {
    (void)vcl::ReadForm(Nested(vcl::kMaxNesting + 1), "deep.dfm");
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), vcl::kMaxNesting + 1);  // the 'object' of the level too many
    EXPECT_EQ(e.Column(), 1);
    EXPECT_EQ(e.Message(), "Objects nested deeper than 64 levels");
  }
  EXPECT_EQ(desktop.WindowCount(), 0U);
}

}  // namespace
