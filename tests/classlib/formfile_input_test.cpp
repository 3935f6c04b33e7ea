// Reading form files from disk: only a regular file within the size limit is
// read; anything else is refused before a byte is read, without waiting, with
// an error that names the file and says why and has no line or column.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;
using ampliform::testing_support::ScratchDir;
using ampliform::testing_support::WriteText;

namespace {

const char* const kForm = "object Form1: TForm\n  Left = 12\nend\n";

class FormFileInputTest : public SimDesktopTest {
 protected:
  // The what() of the EReadError that reading path gives; checks that the
  // error names path as given and has no position.
  static std::string Refusal(const std::string& path,
                             std::uint64_t maxBytes = vcl::kMaxFormFileBytes) {
    try {
      (void)vcl::ReadFormFile(path, maxBytes);
    } catch (const vcl::EReadError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_FALSE(e.HasPosition());
      EXPECT_EQ(e.Line(), 0);
      EXPECT_EQ(e.Column(), 0);
      EXPECT_EQ(std::string(e.what()), path + ": " + e.Message());
      return e.what();
    }
    ADD_FAILURE() << path << " was read";
    return {};
  }

  ScratchDir dir_;
};

TEST_F(FormFileInputTest, ADirectoryIsNamedAsOne) {
  EXPECT_EQ(Refusal(dir_.File(".")), dir_.File(".") + ": is a directory");
}

TEST_F(FormFileInputTest, AFileThatCannotBeOpenedGivesTheSystemsReason) {
  const std::string path = dir_.File("absent.dfm");
  const std::string what = Refusal(path);
  const std::string prefix = path + ": cannot open: ";
  ASSERT_EQ(what.rfind(prefix, 0), 0u) << what;
#if defined(_WIN32)
  EXPECT_GT(what.size(), prefix.size()) << what;  // FormatMessage's text, in the system's language
  EXPECT_EQ(what.find('\n'), std::string::npos) << what;
#else
  EXPECT_EQ(what, prefix + std::generic_category().message(ENOENT));
#endif
  // A folder on the way that does not exist is the same kind of error.
  const std::string deeper = dir_.File("no/such/dir/main.dfm");
  EXPECT_EQ(Refusal(deeper).rfind(deeper + ": cannot open: ", 0), 0u);
}

// The limit is on the size of the file in bytes, a byte order mark
// included; a file exactly at the limit is read, one byte more is refused
// before it is read.
TEST_F(FormFileInputTest, AFileAboveTheLimitIsRefusedAndOneAtTheLimitRead) {
  const std::string path = dir_.File("limit.dfm");
  const std::string text = std::string("\xEF\xBB\xBF") + kForm;
  WriteText(path, text);
  const std::uint64_t size = text.size();
  EXPECT_EQ(vcl::ReadFormFile(path, size)->Left(), 12);
  EXPECT_EQ(Refusal(path, size - 1), path + ": larger than the limit of " +
                                         std::to_string(size - 1) + " bytes (" +
                                         std::to_string(size) + " bytes)");
  // An empty file fits a limit of 0 and is read as an empty form file.
  WriteText(path, "");
  try {
    (void)vcl::ReadFormFile(path, 0);
    FAIL() << "an empty file gave a form";
  } catch (const vcl::EReadError& e) {
    EXPECT_STREQ(e.what(),
                 (path + ":1:1: Unexpected end of file: expected 'object', 'inherited' or "
                         "'inline'")
                     .c_str());
  }
}

TEST_F(FormFileInputTest, TheDefaultLimitIs64MiB) {
  EXPECT_EQ(vcl::kMaxFormFileBytes, 67108864u);
  const std::string path = dir_.File("default.dfm");
  WriteText(path, kForm);
  EXPECT_EQ(vcl::ReadFormFile(path)->Left(), 12);
}

// A path given as a u8"..." literal is the same UTF-8 path.
TEST_F(FormFileInputTest, AU8PathIsReadAsItsUtf8Bytes) {
  const std::string path = dir_.File(
      "\xC3\xBC"
      "bersicht.dfm");  // "übersicht.dfm"
  const std::u8string u8path(path.begin(), path.end());
  // Written by a path the system takes as UTF-8 on every host.
  std::ofstream(std::filesystem::path(u8path), std::ios::binary) << kForm;
  EXPECT_EQ(vcl::ReadFormFile(std::u8string_view(u8path))->Left(), 12);
  EXPECT_THROW((void)vcl::ReadFormFile(u8"no-such-form.dfm"), vcl::EReadError);
}

#if defined(_WIN32)

// A DOS device name names the device in any folder and, on the systems the
// tests run on, with any extension; a device can also be named by its path
// in the \\.\ namespace. None of them is read.
TEST_F(FormFileInputTest, DeviceNamesAreNotRegularFiles) {
  for (const std::string name : {"nul", "nul.dfm", "NUL.DFM", "con", "COM1", "\\\\.\\nul"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Refusal(name), name + ": not a regular file");
  }
  EXPECT_EQ(Refusal(dir_.File("nul.dfm")), dir_.File("nul.dfm") + ": not a regular file");
}

#else

TEST_F(FormFileInputTest, DevicesAreNotRegularFiles) {
  for (const std::string path : {"/dev/zero", "/dev/null", "/dev/urandom"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Refusal(path), path + ": not a regular file");
  }
}

// A FIFO that no one writes to is refused at once. Should the read wait for
// a writer after all, the test opens the writing end itself so that it ends.
TEST_F(FormFileInputTest, AFifoWithoutAWriterIsRefusedWithoutWaiting) {
  const std::string path = dir_.File("pipe.dfm");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::generic_category().message(errno);
  auto reading = std::async(std::launch::async, [&] { return Refusal(path); });
  if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    ADD_FAILURE() << "reading the FIFO waited for a writer";
  }
  EXPECT_EQ(reading.get(), path + ": not a regular file");
}

#endif

#if defined(__linux__)

// /proc files say they are empty and are not: what is read past the size
// given counts towards the limit as well, as for a file that grows while it
// is read.
TEST_F(FormFileInputTest, AFileThatGrowsPastItsSizeIsReadToTheLimit) {
  EXPECT_EQ(Refusal("/proc/self/status", 16),
            "/proc/self/status: larger than the limit of 16 bytes (it grew while it was read)");
  try {
    (void)vcl::ReadFormFile("/proc/self/status");
    FAIL() << "/proc/self/status gave a form";
  } catch (const vcl::EReadError& e) {
    // Read, then refused as text: its first word is not 'object'.
    EXPECT_STREQ(
        e.what(),
        "/proc/self/status:1:1: Expected 'object', 'inherited' or 'inline' but found 'Name'");
  }
}

#endif

}  // namespace
