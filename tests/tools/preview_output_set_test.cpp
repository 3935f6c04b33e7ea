// The output files of one run appear together or not at all: one that
// cannot be written, or a report that cannot go out, leaves every other as
// it was; and one file asked for under two names is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "preview_png.h"
#include "scratch_dir.h"
#include "tool_runner.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ampliform::testing_support {
namespace {

using Names = std::vector<std::string>;

// A stream buffer that takes nothing, as standard output on a full disk.
class RefusingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*text*/, std::streamsize /*n*/) override { return 0; }
  int_type overflow(int_type /*ch*/) override { return traits_type::eof(); }
};

// Makes path a file nobody may write (the mode bits on POSIX, the
// read-only attribute on Windows).
void MakeReadOnly(const std::string& path) {
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
}

class PreviewOutputSet : public ::testing::Test {
 protected:
  // Every file output of the tool, each with its option.
  struct Output {
    std::string option;
    std::string name;
  };
  static std::vector<Output> Outputs() {
    std::vector<Output> outputs = {
        {"--save", "saved.dfm"}, {"--svg", "final.svg"}, {"--svg-states", "states.svg"}};
    if (preview::PngSupported()) outputs.push_back({"--png", "final.png"});
    return outputs;
  }

  std::vector<std::string> Args(const std::vector<Output>& outputs) const {
    std::vector<std::string> args = {Example("data_entry.dfm"), "--show", "--client", "700x500"};
    for (const Output& o : outputs) args.insert(args.end(), {o.option, dir_.File(o.name)});
    return args;
  }

  ~PreviewOutputSet() override {
    // A read-only file cannot be removed on Windows, not even by the
    // folder's cleanup.
    for (const std::string& name : dir_.Entries())
      std::filesystem::permissions(dir_.File(name), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add);
  }

  ScratchDir dir_;
};

TEST_F(PreviewOutputSet, AllOutputsTogetherAreWrittenAndNoTemporaryFileStays) {
  const std::vector<Output> outputs = Outputs();
  const ToolRun run = RunTool(Args(outputs));
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  Names expected;
  for (const Output& o : outputs) {
    EXPECT_FALSE(ReadText(dir_.File(o.name)).empty()) << o.option;
    expected.push_back(o.name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir_.Entries(), expected);
}

// Each output in turn is a read-only file: the run fails naming it, and no
// other output appears, wherever the failing one stands among them.
TEST_F(PreviewOutputSet, OneOutputThatCannotBeWrittenLeavesEveryOtherUnwritten) {
  for (const Output& failing : Outputs()) {
    SCOPED_TRACE(failing.option);
    const std::string path = dir_.File(failing.name);
    WriteText(path, "old");
    MakeReadOnly(path);
    const ToolRun run = RunTool(Args(Outputs()));
    EXPECT_EQ(run.status, preview::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "ampliform-preview: " + path + ": the file is read-only\n");
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(dir_.Entries(), Names{failing.name});
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove(path);
  }
}

// The reports on standard output (the JSON, the table) failing to go out:
// no file is written.
TEST_F(PreviewOutputSet, AReportThatCannotBeWrittenLeavesEveryFileUnwritten) {
  for (const std::vector<std::string>& report : {std::vector<std::string>{"--json"}, {"--table"}}) {
    SCOPED_TRACE(report.front());
    std::vector<std::string> args = Args(Outputs());
    args.insert(args.end(), report.begin(), report.end());
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(preview::RunPreview(args, out, err), preview::kExitError);
    EXPECT_EQ(err.str(), "ampliform-preview: cannot write the report to standard output\n");
    EXPECT_TRUE(dir_.Entries().empty());
  }
}

#ifndef _WIN32

// One file under two names, made in turn by the case's make: the run is
// refused as for one name given twice, and nothing is written.
TEST_F(PreviewOutputSet, OneFileUnderTwoNamesIsRefused) {
  const struct {
    const char* label;
    std::string first;   // --save
    std::string second;  // --svg
    void (*make)(const ScratchDir& dir);
    bool firstExists;
  } cases[] = {
      {"a symbolic link to the other", "same.out", "alias.out",
       [](const ScratchDir& d) {
         WriteText(d.File("same.out"), "form");
         std::filesystem::create_symlink("same.out", d.File("alias.out"));
       },
       true},
      {"a chain of links", "same.out", "far.out",
       [](const ScratchDir& d) {
         WriteText(d.File("same.out"), "form");
         std::filesystem::create_symlink("same.out", d.File("near.out"));
         std::filesystem::create_symlink("near.out", d.File("far.out"));
       },
       true},
      {"a hard link", "same.out", "hard.out",
       [](const ScratchDir& d) {
         WriteText(d.File("same.out"), "form");
         std::filesystem::create_hard_link(d.File("same.out"), d.File("hard.out"));
       },
       true},
      {"a new file, its folder reached through a link", "real/new.out", "via/new.out",
       [](const ScratchDir& d) {
         std::filesystem::create_directory(d.File("real"));
         std::filesystem::create_directory_symlink("real", d.File("via"));
       },
       false},
      {"a new file, its folder reached through a link to a parent", "real/new.out",
       "real/sub/up/new.out",
       [](const ScratchDir& d) {
         std::filesystem::create_directories(d.File("real/sub"));
         std::filesystem::create_directory_symlink("..", d.File("real/sub/up"));
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    c.make(dir);
    const Names before = dir.Entries();
    const std::string first = dir.File(c.first), second = dir.File(c.second);
    const ToolRun run =
        RunTool({Example("data_entry.dfm"), "--save", first, "--svg", second, "--table"});
    EXPECT_EQ(run.status, preview::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "ampliform-preview: --svg: '" + second + "' is also the file of --save ('" +
                           first + "'), under another name; expected a file of its own\n");
    EXPECT_EQ(dir.Entries(), before);
    if (c.firstExists) {
      EXPECT_EQ(ReadText(first), "form");
    } else {
      EXPECT_FALSE(std::filesystem::exists(first));
    }
  }
}

// Two files of the same name in two folders are two files.
TEST_F(PreviewOutputSet, TheSameNameInTwoFoldersIsTwoFiles) {
  std::filesystem::create_directory(dir_.File("a"));
  std::filesystem::create_directory(dir_.File("b"));
  const ToolRun run = RunTool(
      {Example("data_entry.dfm"), "--save", dir_.File("a/out"), "--svg", dir_.File("b/out")});
  ASSERT_EQ(run.status, preview::kExitOk) << run.err;
  EXPECT_EQ(ReadText(dir_.File("a/out")).rfind("object ", 0), 0u);
  EXPECT_EQ(ReadText(dir_.File("b/out")).rfind("<?xml", 0), 0u);
}

#endif  // !_WIN32

}  // namespace
}  // namespace ampliform::testing_support
