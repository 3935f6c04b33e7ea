// What the tool says when it cannot run: one line on standard error, exit
// status 2, nothing on standard output and no output file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <ampliform/os/os.h>
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

void ExpectFailure(const ToolRun& run, const std::string& line) {
  EXPECT_EQ(run.status, preview::kExitError);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, line + "\n");
}

// The failure's line starts with prefix (the rest names what was expected).
void ExpectFailureStartingWith(const ToolRun& run, const std::string& prefix) {
  EXPECT_EQ(run.status, preview::kExitError);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

class PreviewErrors : public ::testing::Test {
 protected:
  // A form file written for the test; the path keeps a "./" so that its
  // spelling, not a normalised one, has to come back in the message.
  std::string WriteForm(const std::string& name, const std::string& text) {
    WriteText(dir_.File(name), text);
    return dir_.File(".") + "/" + name;
  }

  ScratchDir dir_;
};

TEST_F(PreviewErrors, AMalformedFormFileIsNamedAsGivenWithLineAndColumn) {
  const std::string path = WriteForm("broken.dfm",
                                     "object BrokenForm: TForm\n"
                                     "  ClientWidth = 200\n"
                                     "  NoSuchProperty = 1\n"
                                     "end\n");
  // Read strictly: read leniently, the property is kept and noted.
  const ToolRun run = RunTool({path, "--json", "--strict"});
  EXPECT_EQ(run.status, preview::kExitError);
  EXPECT_EQ(run.out, "");
  const std::string prefix = path + ":3:";
  ASSERT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
  EXPECT_TRUE(std::regex_match(run.err.substr(prefix.size()), std::regex(R"(\d+: [^\n]+\n)")))
      << run.err;
}

TEST_F(PreviewErrors, AnInvalidValueInTheFileCarriesTheComponentsMessage) {
  const std::string path = WriteForm("negative.dfm",
                                     "object SmallForm: TForm\n"
                                     "  ClientWidth = 200\n"
                                     "  ClientHeight = 100\n"
                                     "  object Ampliform1: TAmpliform\n"
                                     "    FormWidth = -1\n"
                                     "  end\n"
                                     "end\n");
  ExpectFailure(
      RunTool({path}),
      path + ":5:17: Ampliform1.FormWidth = -1: Set this value equal to or greater than 0");
}

TEST_F(PreviewErrors, AMissingFileIsNamed) {
  const std::string path = dir_.File("absent.dfm");
  const ToolRun run = RunTool({path});
  ExpectFailureStartingWith(run, path + ": cannot open: ");
}

// What is not a form file is refused before it is read, however it is named.
TEST_F(PreviewErrors, OnlyRegularFilesWithinTheLimitAreRead) {
  ExpectFailure(RunTool({dir_.File(".")}), dir_.File(".") + ": is a directory");
#ifndef _WIN32
  ExpectFailure(RunTool({"/dev/zero"}), "/dev/zero: not a regular file");
#endif
  const std::string form = Example("data_entry.dfm");
  const auto size = std::to_string(std::filesystem::file_size(form));
  ExpectFailure(RunTool({form, "--max-form-size", "1K"}),
                form + ": larger than the limit of 1024 bytes (" + size + " bytes)");
  EXPECT_EQ(RunTool({form, "--max-form-size", size}).status, preview::kExitOk);
}

TEST_F(PreviewErrors, InvalidSetValuesGiveTheComponentsOwnText) {
  const std::string form = Example("data_entry.dfm");
  const std::string tool = "ampliform-preview: Ampliform1.";
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"--set", "FormWidth=-1"},
       tool + "FormWidth = -1: Set this value equal to or greater than 0"},
      {{"--locale", "JPN", "--set", "FormWidth=-1"},
       tool + "FormWidth = -1: 0 以上の値を入れてください"},
      {{"--locale", "jpn", "--set", "FormMaxHeight=-5"},
       tool + "FormMaxHeight = -5: 0 以上の値を入れてください"},
      {{"--locale", "ENG", "--set", "FormWidth=-1"},
       tool + "FormWidth = -1: Set this value equal to or greater than 0"},
      {{"--set", "FormMinWidth=900", "--set", "FormWidth=800"},
       tool + "FormWidth = 800: Set this value equal to or greater than the FormMinWidth"},
      {{"--locale", "JPN", "--set", "FormMaxWidth=500", "--set", "FormMinWidth=600"},
       tool + "FormMinWidth = 600: FormMaxWidth 以下の値を入れてください"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> args = {form};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--json");
    ExpectFailure(RunTool(args), c.line);
  }
}

TEST_F(PreviewErrors, MalformedStepsSayWhatWasExpected) {
  const std::string form = Example("data_entry.dfm");
  const std::string bare = WriteForm("bare.dfm",
                                     "object BareForm: TForm\n"
                                     "  ClientWidth = 200\n"
                                     "  ClientHeight = 100\n"
                                     "end\n");
  const struct {
    std::vector<std::string> args;
    std::string prefix;
  } cases[] = {
      {{form, "--frob"}, "ampliform-preview: unknown option '--frob'; expected"},
      {{form, "--client", "12"}, "ampliform-preview: --client: expected WxH"},
      {{"--show"}, "ampliform-preview: expected a form file"},
      {{form, "--set", "Bogus=1"},
       "ampliform-preview: --set Bogus=1: TAmpliform has no such property; expected one of "
       "FormPos, FormWidth,"},
      {{form, "--set", "FormWidth=abc"},
       "ampliform-preview: --set FormWidth=abc: expected a whole number from -2147483648 to "
       "2147483647"},
      {{form, "--set", "FormWidth=3000000000"},
       "ampliform-preview: --set FormWidth=3000000000: expected a whole number"},
      {{form, "--set", "FormPos=rpNowhere"},
       "ampliform-preview: --set FormPos=rpNowhere: expected one of rpDefault, rpTopLeft,"},
      {{form, "--set", "Enabled=yes"},
       "ampliform-preview: --set Enabled=yes: expected True or False"},
      {{bare, "--set", "FormWidth=5"},
       "ampliform-preview: --set FormWidth: the form BareForm holds no TAmpliform"},
      {{form, "--add-control", "Nowhere:TButton:B1:1,1,1,1"},
       "ampliform-preview: --add-control: expected PARENT to be the form DataEntryForm"},
      {{form, "--add-control", "DataEntryForm:TNoSuchClass:B1:1,1,1,1"},
       "ampliform-preview: --add-control: expected CLASS to be a registered control class"},
      {{form, "--add-control", "DataEntryForm:TForm:Inner:1,1,1,1"},
       "ampliform-preview: --add-control: expected CLASS to be a registered control class"},
      {{form, "--add-control", "DataEntryForm:TButton:NameEdit:1,1,1,1"},
       "ampliform-preview: A component named NameEdit already exists"},
      {{form, "--add-control", "DataEntryForm:TButton:9lives:1,1,1,1"}, "ampliform-preview: "},
      {{form, "--delete-control", "NoSuchControl"},
       "ampliform-preview: --delete-control: expected the name of a control of the form"},
      {{form, "--delete-control", "Ampliform1"},
       "ampliform-preview: --delete-control: expected the name of a control of the form"},
      {{form, "--delete-control", "AddressPanel.StreetEdit"},
       "ampliform-preview: --delete-control: expected the name of a control"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ExpectFailureStartingWith(RunTool(c.args), c.prefix);
  }
}

TEST_F(PreviewErrors, TheRealBackendExistsOnlyWhereTheBuildHasIt) {
  if (ampliform::os::HasRealBackend()) GTEST_SKIP() << "this build has real windows";
  ExpectFailureStartingWith(RunTool({Example("data_entry.dfm"), "--backend", "real"}),
                            "ampliform-preview: --backend real: this build has no real windows");
}

TEST_F(PreviewErrors, AFailedRunWritesNoOutputFile) {
  const std::string svg = dir_.File("keep.svg");
  const std::string saved = dir_.File("new.dfm");
  WriteText(svg, "old picture");
  const ToolRun run = RunTool({Example("data_entry.dfm"), "--show", "--svg", svg, "--save", saved,
                               "--client", "800x600", "--set", "FormWidth=-1", "--json"});
  ExpectFailure(run,
                "ampliform-preview: Ampliform1.FormWidth = -1: Set this value equal to or "
                "greater than 0");
  EXPECT_EQ(ReadText(svg), "old picture");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"keep.svg"});
}

// A form read within --max-form-size is never saved as text that the same
// limit would refuse: the saved text holds what the run added to it.
TEST_F(PreviewErrors, ASaveLargerThanTheReadLimitIsRefused) {
  const std::string text = "object Form1: TForm\nobject P: TPanel\nend\nend\n";
  const std::string form = WriteForm("small.dfm", text);
  const std::string saved = dir_.File("saved.dfm");
  const std::string limit = std::to_string(text.size());
  ExpectFailureStartingWith(
      RunTool({form, "--max-form-size", limit, "--add-control", "P:TButton:B:1,1,20,10", "--save",
               saved}),
      "ampliform-preview: The text of the form is larger than the limit of " + limit + " bytes");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"small.dfm"});

  const ToolRun roomy = RunTool({form, "--max-form-size", "1K", "--save", saved});
  EXPECT_EQ(roomy.status, preview::kExitOk) << roomy.err;
  EXPECT_EQ(RunTool({saved, "--max-form-size", "1K", "--json"}).status, preview::kExitOk);
}

TEST_F(PreviewErrors, AnUnwritableOutputFileIsAnError) {
  const ToolRun run =
      RunTool({Example("data_entry.dfm"), "--svg", dir_.File("no/such/dir/out.svg")});
  ExpectFailureStartingWith(run, "ampliform-preview: " + dir_.File("no/such/dir/out.svg") + ": ");
  EXPECT_TRUE(dir_.Entries().empty());
}

}  // namespace
}  // namespace ampliform::testing_support
