// Output files appear whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "preview_output_file.h"
#include "scratch_dir.h"

namespace ampliform::preview {
namespace {

using testing_support::ReadText;
using testing_support::ScratchDir;

TEST(PreviewOutputFile, WritesAndReplacesLeavingNoTemporaryFile) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteFileAtomically(path, "first");
  EXPECT_EQ(ReadText(path), "first");
  WriteFileAtomically(path, std::string("second\0with nul", 15));
  EXPECT_EQ(ReadText(path), std::string("second\0with nul", 15));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.txt"});
}

TEST(PreviewOutputFile, AFolderThatDoesNotExistIsAnErrorNamingTheFile) {
  const ScratchDir dir;
  const std::string path = dir.File("no/such/folder/out.svg");
  try {
    WriteFileAtomically(path, "x");
    ADD_FAILURE() << "written";
  } catch (const OutputError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
  }
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(PreviewOutputFile, AFolderInTheWayKeepsItAndLeavesNothingBehind) {
  const ScratchDir dir;
  const std::string path = dir.File("taken");
  std::filesystem::create_directories(path + "/inside");
  EXPECT_THROW(WriteFileAtomically(path, "x"), OutputError);
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"taken"});
}

}  // namespace
}  // namespace ampliform::preview
