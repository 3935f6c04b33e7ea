// Output files appear whole or not at all, and never replace what they must
// not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "preview_interrupt_cleanup.h"
#include "preview_output_file.h"
#include "scratch_dir.h"

#ifdef _WIN32
#include "preview_windows.h"
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace ampliform::preview {
namespace {

using testing_support::ReadText;
using testing_support::ScratchDir;
using testing_support::WriteText;
using Names = std::vector<std::string>;

// The message of the OutputError that writing contents to path throws; fails
// the test when nothing (or something else) is thrown.
std::string OutputErrorOf(const std::string& path, const std::string& contents,
                          const WriteSeams& seams = {}) {
  try {
    WriteFileAtomically(path, contents, seams);
  } catch (const OutputError& e) {
    return e.what();
  }
  ADD_FAILURE() << path << ": written without an error";
  return {};
}

// A name source that hands out the given suffixes in turn, the last one for
// ever after; counts the calls.
struct Suffixes {
  std::vector<std::string> names;
  int calls = 0;
  std::function<std::string()> Source() {
    return [this] { return names[std::min<std::size_t>(calls++, names.size() - 1)]; };
  }
};

TEST(PreviewOutputFile, WritesAndReplacesLeavingNoTemporaryFile) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteFileAtomically(path, "first");
  EXPECT_EQ(ReadText(path), "first");
  WriteFileAtomically(path, std::string("second\0with nul", 15));
  EXPECT_EQ(ReadText(path), std::string("second\0with nul", 15));
  EXPECT_EQ(dir.Entries(), Names{"out.txt"});
}

TEST(PreviewOutputFile, WritesLargeContentsPieceByPiece) {
  const ScratchDir dir;
  const std::string path = dir.File("big.bin");
  std::string contents(5 * 1024 * 1024 / 2, '\0');
  for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 7 % 251);
  std::vector<std::size_t> progress;
  WriteFileAtomically(path, contents, {[&](std::size_t n) { progress.push_back(n); }, {}, {}});
  EXPECT_EQ(ReadText(path), contents);
  ASSERT_GT(progress.size(), 1u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), contents.size());
  EXPECT_EQ(dir.Entries(), Names{"big.bin"});
}

TEST(PreviewOutputFile, AFolderThatDoesNotExistIsAnErrorNamingTheFile) {
  const ScratchDir dir;
  const std::string path = dir.File("no/such/folder/out.svg");
  EXPECT_EQ(OutputErrorOf(path, "x").rfind(path + ": ", 0), 0u);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(PreviewOutputFile, AFolderInTheWayKeepsItAndLeavesNothingBehind) {
  const ScratchDir dir;
  const std::string path = dir.File("taken");
  std::filesystem::create_directories(path + "/inside");
  EXPECT_EQ(OutputErrorOf(path, "x"), path + ": is a folder, not a file");
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
  EXPECT_EQ(dir.Entries(), Names{"taken"});
}

TEST(PreviewOutputFile, AFileAtTheOldTemporaryNameIsLeftAlone) {
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "replacing a file" : "a new file");
    const ScratchDir dir;
    const std::string path = dir.File("out.dfm");
    if (targetExists) WriteText(path, "old");
    WriteText(path + ".partial", "precious");
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(ReadText(path + ".partial"), "precious");
    EXPECT_EQ(dir.Entries(), (Names{"out.dfm", "out.dfm.partial"}));
  }
}

TEST(PreviewOutputFile, ATakenTemporaryNameIsLeftAloneAndAnotherTried) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(dir.File(".out.txt.taken.tmp"), "someone else's");
  Suffixes suffixes{{"taken", "free"}};
  WriteFileAtomically(path, "new", {{}, suffixes.Source(), {}});
  EXPECT_EQ(suffixes.calls, 2);
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(ReadText(dir.File(".out.txt.taken.tmp")), "someone else's");
  EXPECT_EQ(dir.Entries(), (Names{".out.txt.taken.tmp", "out.txt"}));
}

TEST(PreviewOutputFile, GivesUpWhenEveryTemporaryNameIsTaken) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(path, "old");
  WriteText(dir.File(".out.txt.taken.tmp"), "someone else's");
  Suffixes suffixes{{"taken"}};
  EXPECT_EQ(OutputErrorOf(path, "new", {{}, suffixes.Source(), {}})
                .rfind(path + ": cannot create the file", 0),
            0u);
  EXPECT_GT(suffixes.calls, 1);
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(ReadText(dir.File(".out.txt.taken.tmp")), "someone else's");
  EXPECT_EQ(dir.Entries(), (Names{".out.txt.taken.tmp", "out.txt"}));
}

TEST(PreviewOutputFile, AFailureDuringTheWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "replacing a file" : "a new file");
    const ScratchDir dir;
    const std::string path = dir.File("out.txt");
    if (targetExists) WriteText(path, "old");
    const auto fail = [](std::size_t) { throw std::runtime_error("the write fails here"); };
    EXPECT_THROW(WriteFileAtomically(path, "new", {fail, {}, {}}), std::runtime_error);
    EXPECT_EQ(dir.Entries(), targetExists ? Names{"out.txt"} : Names{});
    if (targetExists) {
      EXPECT_EQ(ReadText(path), "old");
    }
  }
}

// What an interrupt does first, done while the file is half written: the
// write then cannot finish, and says so.
TEST(PreviewOutputFile, TheInterruptCleanupRemovesTheFileBeingWritten) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(path, "old");
  Names seen;
  const auto interrupt = [&](std::size_t) {
    seen = dir.Entries();
    RemovePendingTemporaryFile();
  };
  EXPECT_EQ(OutputErrorOf(path, "new", {interrupt, {}, {}})
                .rfind(path + ": cannot replace the file: ", 0),
            0u);
  EXPECT_EQ(seen.size(), 2u) << "the temporary file exists during the write";
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(dir.Entries(), Names{"out.txt"});
}

TEST(PreviewOutputFile, PrependPutsTheHeadBeforeEverythingWritten) {
  // Bodies of none, one and several copy pieces (1 MiB each).
  for (const std::size_t bodySize : {std::size_t{0}, std::size_t{10}, std::size_t{5} << 19}) {
    SCOPED_TRACE(bodySize);
    const ScratchDir dir;
    const std::string path = dir.File("out.svg");
    WriteText(path, "old");
    std::string body(bodySize, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 23);
    Names during;
    {
      PendingOutputs outputs({[&](std::size_t) { during = dir.Entries(); }, {}, {}});
      OutputSink& sink = outputs.Add(path, "--svg-states");
      sink.Write(body);
      sink.Prepend("head|");
      sink.Write("|tail");
      EXPECT_EQ(ReadText(path), "old");
      outputs.Commit();
    }
    EXPECT_EQ(ReadText(path), "head|" + body + "|tail");
    EXPECT_EQ(during.size(), 2u) << "one temporary file beside the target";
    EXPECT_EQ(dir.Entries(), Names{"out.svg"});
  }
}

// Files written and a failure (or no Commit) before the renames: every
// target keeps its old contents and no temporary file stays.
TEST(PreviewOutputFile, PendingOutputsAppearTogetherOrNotAtAll) {
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "a failure in the last write" : "no commit");
    const ScratchDir dir;
    WriteText(dir.File("a.txt"), "old a");
    int writes = 0;
    const auto failThird = [&](std::size_t) {
      if (commit && ++writes == 3) throw OutputError("the write fails here");
    };
    try {
      PendingOutputs outputs({failThird, {}, {}});
      outputs.Add(dir.File("a.txt"), "--save").Write("new a");
      outputs.Add(dir.File("b.txt"), "--svg").Write("new b");
      outputs.Add(dir.File("c.txt"), "--png").Write("new c");
      if (commit) outputs.Commit();
    } catch (const OutputError&) {
    }
    EXPECT_EQ(ReadText(dir.File("a.txt")), "old a");
    EXPECT_EQ(dir.Entries(), Names{"a.txt"});
  }
}

#ifndef _WIN32

// How a forked child ended and what it wrote to the pipe it was given.
struct ChildOutcome {
  int status = 0;
  std::string report;
};

// Runs body in a forked child (so that limits and signals stay there) and
// collects its report. The child leaves with _exit, running no destructor of
// the parent's objects.
ChildOutcome RunInChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    close(pipeFds[0]);
    // A child that hangs (a handler raising its signal for ever) ends by
    // SIGALRM and fails the test instead of blocking the suite.
    alarm(10);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& e) {
      report = std::string("exception: ") + e.what();
    }
    const ssize_t ignored = write(pipeFds[1], report.data(), report.size());
    static_cast<void>(ignored);
    _exit(0);
  }
  close(pipeFds[1]);
  ChildOutcome outcome;
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    outcome.report.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  while (waitpid(child, &outcome.status, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}

// The file's permission bits.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return ~0u;
  return info.st_mode & 07777;
}

TEST(PreviewOutputFile, ALinkAtATemporaryNameIsNotFollowed) {
  const struct {
    const char* label;
    bool victimExists;
  } cases[] = {{"a link to a file", true}, {"a link to no file yet", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    const std::string path = dir.File("out.txt");
    const std::string victim = dir.File("victim.txt");
    if (c.victimExists) WriteText(victim, "victim");
    std::filesystem::create_symlink(victim, dir.File(".out.txt.trap.tmp"));
    Suffixes suffixes{{"trap", "free"}};
    WriteFileAtomically(path, "new", {{}, suffixes.Source(), {}});
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(".out.txt.trap.tmp")));
    if (c.victimExists) {
      EXPECT_EQ(ReadText(victim), "victim");
      EXPECT_EQ(dir.Entries(), (Names{".out.txt.trap.tmp", "out.txt", "victim.txt"}));
    } else {
      EXPECT_EQ(dir.Entries(), (Names{".out.txt.trap.tmp", "out.txt"}));
    }
  }
}

TEST(PreviewOutputFile, ALinkAsTargetReplacesTheFileItPointsToAndStays) {
  const ScratchDir dir;
  const std::string abs = dir.File("");
  const struct {
    const char* label;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it holds
    std::string file;                                        // the file at the end
  } cases[] = {
      {"relative", {{"out.txt", "real.txt"}}, "real.txt"},
      {"absolute", {{"out.txt", abs + "real.txt"}}, "real.txt"},
      {"a chain", {{"out.txt", "mid.txt"}, {"mid.txt", "sub/../real.txt"}}, "real.txt"},
      {"into another folder", {{"out.txt", "sub/real.txt"}}, "sub/real.txt"},
      {"from another folder", {{"sub/out.txt", "../real.txt"}}, "real.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::create_directory(dir.File("sub"));
    WriteText(dir.File(c.file), "old");
    chmod(dir.File(c.file).c_str(), 0640);
    for (const auto& [name, value] : c.links)
      std::filesystem::create_symlink(value, dir.File(name));
    const Names before = dir.Entries(), beforeSub = dir.Entries("sub");
    const std::string path = dir.File(c.links.front().first);

    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadText(dir.File(c.file)), "new");
    EXPECT_EQ(ModeOf(dir.File(c.file)), 0640u);
    for (const auto& [name, value] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(dir.File(name))) << name;
      EXPECT_EQ(std::filesystem::read_symlink(dir.File(name)).string(), value);
    }
    EXPECT_EQ(dir.Entries(), before);
    EXPECT_EQ(dir.Entries("sub"), beforeSub);
    for (const auto& name : before) std::filesystem::remove_all(dir.File(name));
  }
}

TEST(PreviewOutputFile, LinksThatLeadNowhereAreRefusedAndKept) {
  const struct {
    const char* label;
    std::vector<std::pair<std::string, std::string>> links;
    std::string message;
  } cases[] = {
      {"dangling", {{"out.txt", "missing.txt"}}, "the link points to a file that does not exist"},
      {"dangling at the end of a chain",
       {{"out.txt", "mid.txt"}, {"mid.txt", "missing.txt"}},
       "the link points to a file that does not exist"},
      {"a loop",
       {{"out.txt", "mid.txt"}, {"mid.txt", "out.txt"}},
       "too many levels of symbolic links"},
      {"to itself", {{"out.txt", "out.txt"}}, "too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    for (const auto& [name, value] : c.links)
      std::filesystem::create_symlink(value, dir.File(name));
    const Names before = dir.Entries();
    const std::string path = dir.File("out.txt");
    EXPECT_EQ(OutputErrorOf(path, "new").rfind(path + ": " + c.message, 0), 0u);
    EXPECT_EQ(dir.Entries(), before);
    for (const auto& [name, value] : c.links) {
      EXPECT_EQ(std::filesystem::read_symlink(dir.File(name)).string(), value);
    }
  }
}

TEST(PreviewOutputFile, AFileWithOtherHardLinksIsReplacedAtItsNameOnly) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(path, "old");
  std::filesystem::create_hard_link(path, dir.File("other.txt"));
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(ReadText(dir.File("other.txt")), "old");
  EXPECT_EQ(std::filesystem::hard_link_count(path), 1u);
  EXPECT_EQ(dir.Entries(), (Names{"other.txt", "out.txt"}));
}

TEST(PreviewOutputFile, AnExistingFileKeepsItsPermissionBits) {
  for (const unsigned mode : {0640u, 0600u, 0604u, 0755u, 0664u, 02750u}) {
    SCOPED_TRACE(mode);
    const ScratchDir dir;
    const std::string path = dir.File("out.txt");
    WriteText(path, "old");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(ModeOf(path), mode);
  }
}

TEST(PreviewOutputFile, ANewFileGetsTheUsualPermissionBits) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    const ScratchDir dir;
    const std::string path = dir.File("out.txt");
    const mode_t previous = umask(mask);
    WriteFileAtomically(path, "new");
    umask(previous);
    EXPECT_EQ(ModeOf(path), 0666u & ~static_cast<unsigned>(mask));
  }
}

// Mode bits decide, root or not: the tests run as root, who may write any of
// these.
TEST(PreviewOutputFile, AReadOnlyFileIsRefusedAndKept) {
  for (const unsigned mode : {0444u, 0400u, 0500u, 0000u}) {
    SCOPED_TRACE(mode);
    const ScratchDir dir;
    const std::string path = dir.File("out.txt");
    WriteText(path, "old");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_EQ(OutputErrorOf(path, "new"), path + ": the file is read-only");
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(dir.Entries(), Names{"out.txt"});
  }
}

TEST(PreviewOutputFile, WhatIsNotARegularFileIsRefusedAndKept) {
  const struct {
    const char* label;
    std::function<void(const ScratchDir&)> make;
    std::string message;
  } cases[] = {
      {"a FIFO", [](const ScratchDir& d) { ASSERT_EQ(mkfifo(d.File("out").c_str(), 0644), 0); },
       "not a regular file"},
      {"a link to a folder",
       [](const ScratchDir& d) {
         std::filesystem::create_directory(d.File("folder"));
         std::filesystem::create_directory_symlink("folder", d.File("out"));
       },
       "is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    c.make(dir);
    const auto type = std::filesystem::symlink_status(dir.File("out")).type();
    const Names before = dir.Entries();
    const std::string path = dir.File("out");
    EXPECT_EQ(OutputErrorOf(path, "new").rfind(path + ": " + c.message, 0), 0u);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    EXPECT_EQ(dir.Entries(), before);
  }
}

TEST(PreviewOutputFile, AFileSizeLimitIsAnErrorThatKeepsTheOldFile) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(path, "old");
  const ChildOutcome child = RunInChild([&] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    std::string report;
    try {
      WriteFileAtomically(path, std::string(64 * 1024, 'x'));
      report = "written";
    } catch (const OutputError& e) {
      report = e.what();
    }
    struct sigaction after {};
    sigaction(SIGXFSZ, nullptr, &after);
    return report + (after.sa_handler == SIG_DFL ? "" : " (SIGXFSZ not restored)");
  });
  ASSERT_TRUE(WIFEXITED(child.status)) << "the child ended by signal " << WTERMSIG(child.status);
  EXPECT_EQ(child.report,
            path + ": cannot write the file: " + std::generic_category().message(EFBIG));
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(dir.Entries(), Names{"out.txt"});
}

// The folder is swapped for a link to another folder right after the
// checks, as a racing program would: the write still goes to the folder
// checked, and the read-only file in the other folder stays.
TEST(PreviewOutputFile, TheFolderCheckedIsTheFolderWritten) {
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "replacing a file" : "a new file");
    const ScratchDir dir;
    std::filesystem::create_directory(dir.File("d"));
    std::filesystem::create_directory(dir.File("other"));
    if (targetExists) WriteText(dir.File("d/out.dfm"), "old");
    WriteText(dir.File("other/out.dfm"), "theirs");
    ASSERT_EQ(chmod(dir.File("other/out.dfm").c_str(), 0444), 0);
    int swaps = 0;
    const auto swap = [&](const std::string&) {
      std::filesystem::rename(dir.File("d"), dir.File("d.checked"));
      std::filesystem::create_directory_symlink("other", dir.File("d"));
      ++swaps;
    };
    WriteFileAtomically(dir.File("d/out.dfm"), "new", {{}, {}, swap});
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(ReadText(dir.File("d.checked/out.dfm")), "new");
    EXPECT_EQ(ReadText(dir.File("other/out.dfm")), "theirs");
    EXPECT_EQ(ModeOf(dir.File("other/out.dfm")), 0444u);
    EXPECT_EQ(dir.Entries("other"), Names{"out.dfm"});
    EXPECT_EQ(dir.Entries("d.checked"), Names{"out.dfm"});
  }
}

// A folder the user names through a link is the folder it points to, for
// the checks and the write alike.
TEST(PreviewOutputFile, AFolderNamedThroughALinkIsFollowed) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "a read-only file there" : "a writable file there");
    const ScratchDir dir;
    std::filesystem::create_directory(dir.File("other"));
    WriteText(dir.File("other/out.dfm"), "old");
    if (readOnly) {
      ASSERT_EQ(chmod(dir.File("other/out.dfm").c_str(), 0444), 0);
    }
    std::filesystem::create_directory_symlink("other", dir.File("d"));
    const std::string path = dir.File("d/out.dfm");
    if (readOnly) {
      EXPECT_EQ(OutputErrorOf(path, "new"), path + ": the file is read-only");
      EXPECT_EQ(ReadText(dir.File("other/out.dfm")), "old");
    } else {
      WriteFileAtomically(path, "new");
      EXPECT_EQ(ReadText(dir.File("other/out.dfm")), "new");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("d")));
    EXPECT_EQ(dir.Entries("other"), Names{"out.dfm"});
  }
}

// Every target is checked again once all files are ready and before the
// first rename: a target made read-only, or replaced, meanwhile stops them
// all.
TEST(PreviewOutputFile, ATargetChangedDuringTheWritesStopsEveryRename) {
  const struct {
    const char* label;
    void (*change)(const std::string& path);
    std::string message;
  } cases[] = {
      {"made read-only", [](const std::string& p) { chmod(p.c_str(), 0444); },
       "the file is read-only"},
      {"replaced",
       [](const std::string& p) {
         WriteText(p + ".another", "another");
         std::filesystem::rename(p + ".another", p);
       },
       "the file changed while the outputs were being made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    const std::string first = dir.File("first.txt");
    WriteText(first, "old");
    std::string message;
    try {
      PendingOutputs outputs;
      outputs.Add(first, "--save").Write("new first");
      outputs.Add(dir.File("second.txt"), "--svg").Write("new second");
      c.change(first);
      outputs.Commit();
    } catch (const OutputError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, first + ": " + c.message);
    EXPECT_NE(ReadText(first), "new first");
    EXPECT_EQ(dir.Entries(), Names{"first.txt"});
  }
}

void OwnHandler(int) {}

// No core file from the signals whose default action dumps one.
void NoCoreFiles() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

TEST(PreviewOutputFile, AnInterruptDuringTheWriteRemovesTheTemporaryFile) {
  enum class Before { Default, Ignored, OwnHandler };
  const struct {
    int signal;
    Before before;  // ignored or handled when the write starts: it stays so
  } cases[] = {
      {SIGTERM, Before::Default},    {SIGINT, Before::Default},   {SIGHUP, Before::Default},
      {SIGQUIT, Before::Default},    {SIGPIPE, Before::Default},  {SIGALRM, Before::Default},
      {SIGUSR1, Before::Default},    {SIGUSR2, Before::Default},  {SIGXCPU, Before::Default},
      {SIGVTALRM, Before::Default},  {SIGPROF, Before::Default},  {SIGABRT, Before::Default},
      {SIGSEGV, Before::Default},    {SIGRTMIN, Before::Default}, {SIGRTMAX, Before::Default},
      {SIGTERM, Before::Ignored},    {SIGPIPE, Before::Ignored},  {SIGUSR1, Before::OwnHandler},
      {SIGALRM, Before::OwnHandler},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << strsignal(c.signal) << " " << static_cast<int>(c.before));
    const ScratchDir dir;
    const std::string path = dir.File("out.txt");
    WriteText(path, "old");
    const ChildOutcome child = RunInChild([&] {
      NoCoreFiles();
      // Set either way: a shell starts a background job with SIGINT ignored.
      signal(c.signal, c.before == Before::Ignored      ? SIG_IGN
                       : c.before == Before::OwnHandler ? OwnHandler
                                                        : SIG_DFL);
      WriteFileAtomically(path, "new", {[&](std::size_t) { raise(c.signal); }, {}, {}});
      return std::string("written");
    });
    if (c.before != Before::Default) {
      EXPECT_TRUE(WIFEXITED(child.status));
      EXPECT_EQ(child.report, "written");
      EXPECT_EQ(ReadText(path), "new");
    } else {
      ASSERT_TRUE(WIFSIGNALED(child.status)) << "the child went on: " << child.report;
      EXPECT_EQ(WTERMSIG(child.status), c.signal);
      EXPECT_EQ(ReadText(path), "old");
    }
    EXPECT_EQ(dir.Entries(), Names{"out.txt"});
  }
}

// Several outputs pending at once: a signal removes every temporary file.
TEST(PreviewOutputFile, ASignalRemovesEveryPendingTemporaryFile) {
  const ScratchDir dir;
  WriteText(dir.File("a.txt"), "old a");
  const ChildOutcome child = RunInChild([&] {
    NoCoreFiles();
    signal(SIGQUIT, SIG_DFL);
    int writes = 0;
    PendingOutputs outputs({[&](std::size_t) {
                              if (++writes == 3) raise(SIGQUIT);
                            },
                            {},
                            {}});
    outputs.Add(dir.File("a.txt"), "--save").Write("new a");
    outputs.Add(dir.File("b.txt"), "--svg").Write("new b");
    outputs.Add(dir.File("c.txt"), "--png").Write("new c");
    outputs.Commit();
    return std::string("written");
  });
  ASSERT_TRUE(WIFSIGNALED(child.status)) << "the child went on: " << child.report;
  EXPECT_EQ(WTERMSIG(child.status), SIGQUIT);
  EXPECT_EQ(ReadText(dir.File("a.txt")), "old a");
  EXPECT_EQ(dir.Entries(), Names{"a.txt"});
}

// Sets the interrupt signals' actions for a test (a shell may have started
// the suite with some ignored) and puts the old ones back afterwards.
class SignalActions {
 public:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  explicit SignalActions(const std::vector<void (*)(int)>& handlers) {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction action {};
      action.sa_handler = handlers[i];
      sigemptyset(&action.sa_mask);
      sigaction(kSignals[i], &action, &saved_[i]);
    }
  }
  ~SignalActions() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &saved_[i], nullptr);
  }
  SignalActions(const SignalActions&) = delete;
  SignalActions& operator=(const SignalActions&) = delete;

  // The handlers in place now.
  static std::vector<void (*)(int)> Current() {
    std::vector<void (*)(int)> handlers;
    for (const int s : kSignals) {
      struct sigaction action {};
      sigaction(s, nullptr, &action);
      handlers.push_back(action.sa_handler);
    }
    return handlers;
  }

 private:
  struct sigaction saved_[std::size(kSignals)] = {};
};

void IgnoreHangup(int) {}

TEST(PreviewOutputFile, InterruptHandlersAreInPlaceOnlyWhileATemporaryFileExists) {
  // The defaults, and a handler of the program's own that must come back.
  const std::vector<void (*)(int)> before = {SIG_DFL, SIG_DFL, IgnoreHangup};
  const SignalActions set(before);
  const ScratchDir dir;
  std::vector<void (*)(int)> during;
  const auto look = [&](std::size_t) { during = SignalActions::Current(); };
  WriteFileAtomically(dir.File("out.txt"), "new", {look, {}, {}});
  EXPECT_EQ(SignalActions::Current(), before);
  ASSERT_EQ(during.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NE(during[i], before[i]) << strsignal(SignalActions::kSignals[i]);
  }
  // And after a failed write.
  const auto fail = [](std::size_t) { throw std::runtime_error("the write fails here"); };
  EXPECT_THROW(WriteFileAtomically(dir.File("out.txt"), "new", {fail, {}, {}}), std::runtime_error);
  EXPECT_EQ(SignalActions::Current(), before);
}

#else  // _WIN32

TEST(PreviewOutputFile, AFileWithTheReadOnlyAttributeIsRefusedAndKept) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(path, "old");
  const std::wstring wide = std::filesystem::path(path).wstring();
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(OutputErrorOf(path, "new"), path + ": the file is read-only");
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(dir.Entries(), Names{"out.txt"});
  EXPECT_NE(GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // A read-only file cannot be deleted, not even by the folder's cleanup.
  SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Making a link takes a privilege or developer mode on Windows, and not every
// system can: the test is skipped there.
TEST(PreviewOutputFile, ALinkAsTargetReplacesTheFileItPointsToAndStays) {
  const ScratchDir dir;
  const std::string path = dir.File("out.txt");
  WriteText(dir.File("real.txt"), "old");
  const std::wstring link = std::filesystem::path(path).wstring();
  const std::wstring real = std::filesystem::path(dir.File("real.txt")).wstring();
  const auto isLink = [&] {
    const DWORD attributes = GetFileAttributesW(link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  };
  CreateSymbolicLinkW(link.c_str(), real.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  if (!isLink()) GTEST_SKIP() << "this system makes no symbolic links here";
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadText(dir.File("real.txt")), "new");
  EXPECT_TRUE(isLink());
  EXPECT_EQ(dir.Entries(), (Names{"out.txt", "real.txt"}));
}

// NUL is a device in every folder; replacing it would fail anyway, the
// refusal comes first and says why.
TEST(PreviewOutputFile, ADeviceIsRefused) {
  EXPECT_EQ(OutputErrorOf("NUL", "new"), "NUL: not a regular file");
}

#endif  // _WIN32

}  // namespace
}  // namespace ampliform::preview
