// The size of the text WriteForm makes: the indentation of deeply nested
// objects, and the limit of the reader, which the writer never passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;

namespace {

using FormFileSizeTest = SimDesktopTest;

// Panels nested to the limit of 64 levels, written without indentation.
const std::string kNestedPanels = std::string(AMPLIFORM_CLASSLIB_TEST_FORMS) + "/nested_panels.dfm";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::size_t FileSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return static_cast<std::size_t>(in.tellg());
}

// Every line is indented two columns a level up to kMaxIndentLevels levels
// and no further, so the text of the 64 levels stays close to the size of
// what it says; it reads back as the same form.
TEST_F(FormFileSizeTest, DeepObjectsAreIndentedAtMostSixteenLevels) {
  const auto form = vcl::ReadFormFile(kNestedPanels);
  ASSERT_EQ(vcl::FormNestingDepth(*form), vcl::kMaxNesting);
  // Written as a form made in code: a form that keeps its file is written
  // back as that file.
  form->SetFormFile(nullptr);
  const std::string text = vcl::WriteForm(*form);
  int level = 0;  // the objects open around the line
  std::size_t widest = 0;
  for (const std::string& line : Lines(text)) {
    const std::size_t indent = line.find_first_not_of(' ');
    ASSERT_NE(indent, std::string::npos) << "a blank line";
    const std::string trimmed = line.substr(indent);
    if (trimmed == "end") --level;
    const bool opens = trimmed.rfind("object ", 0) == 0;
    EXPECT_EQ(indent, static_cast<std::size_t>(std::min(level, vcl::kMaxIndentLevels)) * 2) << line;
    widest = std::max(widest, indent);
    if (opens) ++level;
  }
  EXPECT_EQ(level, 0);
  EXPECT_EQ(widest, static_cast<std::size_t>(vcl::kMaxIndentLevels) * 2);
  // The file is 1,946 bytes; indenting every level wrote 29,283 (15 times
  // as much, 126 spaces on a line at level 64), sixteen levels write 15,267.
  EXPECT_LT(text.size(), FileSize(kNestedPanels) * 8);
  const auto read = vcl::ReadForm(text, "nested.dfm");
  EXPECT_EQ(vcl::FormNestingDepth(*read), vcl::kMaxNesting);
  EXPECT_EQ(vcl::WriteForm(*read), text);
}

// A form of a few levels is indented as it always was.
TEST_F(FormFileSizeTest, ShallowFormsKeepTwoColumnsALevel) {
  const char* const text =
      "object F: TForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  ClientWidth = 200\n"
      "  ClientHeight = 100\n"
      "  Font.Name = 'Tahoma'\n"
      "  Font.Size = 8\n"
      "  object P: TPanel\n"
      "    Left = 1\n"
      "    Top = 2\n"
      "    Width = 30\n"
      "    Height = 40\n"
      "    object B: TButton\n"
      "      Left = 3\n"
      "      Top = 4\n"
      "      Width = 5\n"
      "      Height = 6\n"
      "    end\n"
      "  end\n"
      "end\n";
  EXPECT_EQ(vcl::WriteForm(*vcl::ReadForm(text, "shallow.dfm")), text);
}

// Text longer than the limit the reader reads with is never returned: the
// writer stops once it passes the limit and says so. At exactly the limit
// the text is written, and ReadFormFile with that limit reads it.
TEST_F(FormFileSizeTest, TextLongerThanTheReadersLimitIsRefused) {
  const auto form = vcl::ReadFormFile(kNestedPanels);
  const std::string text = vcl::WriteForm(*form);
  const std::uint64_t exact = text.size();
  EXPECT_EQ(vcl::WriteForm(*form, exact), text);
  for (const std::uint64_t limit : {std::uint64_t{0}, std::uint64_t{1}, exact / 2, exact - 1}) {
    SCOPED_TRACE(limit);
    try {
      (void)vcl::WriteForm(*form, limit);
      ADD_FAILURE() << "text of " << exact << " bytes was written under a limit of " << limit;
    } catch (const vcl::EWriteError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("The text of the form is larger than the limit of " +
                                  std::to_string(limit) + " bytes a form file is read with (",
                              0),
                0u)
          << message;
      EXPECT_NE(message.find(" was written), so it is not written"), std::string::npos) << message;
    }
  }
  const std::string path = ::testing::TempDir() + "classlib_at_the_limit.dfm";
  {
    std::ofstream out(path, std::ios::binary);
    out << vcl::WriteForm(*form, exact);
  }
  EXPECT_EQ(vcl::FormNestingDepth(*vcl::ReadFormFile(path, exact)), vcl::kMaxNesting);
  EXPECT_THROW((void)vcl::ReadFormFile(path, exact - 1), vcl::EReadError);
  std::remove(path.c_str());
}

// The writer stops at the line that passes the limit: a form of thousands
// of buttons under a limit of 200 bytes is refused at its first button.
TEST_F(FormFileSizeTest, TheWriterStopsAtTheLineThatPassesTheLimit) {
  vcl::TForm form(nullptr);
  form.SetName("Many");
  for (int i = 0; i < 5000; ++i) {
    auto& button = vcl::Make<vcl::TButton>(form);
    button.SetName("Button" + std::to_string(i));
    button.SetParent(&form);
  }
  const std::size_t whole = vcl::WriteForm(form).size();
  ASSERT_GT(whole, 200'000u);
  try {
    (void)vcl::WriteForm(form, 200);
    ADD_FAILURE() << "written";
  } catch (const vcl::EWriteError& e) {
    const std::string message = e.what();
    // "(N bytes when Button1: TButton was written)": one line past 200.
    const std::size_t open = message.find('(');
    ASSERT_NE(open, std::string::npos) << message;
    const std::size_t held = std::stoul(message.substr(open + 1));
    EXPECT_GT(held, 200u) << message;
    EXPECT_LT(held, 240u) << message;
    EXPECT_NE(message.find("bytes when Button"), std::string::npos) << message;
  }
}

}  // namespace
