// The sequence checker must itself catch a wrong sequence, or the sequence
// tables prove nothing: each case is a recording, a table, and the failures
// the check must report (none for a sequence that holds).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "message_sequence.h"

namespace ampliform::testing {
namespace {

RecordedMessage Got(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0,
                    Delivery delivery = Delivery::kSent, int depth = 0) {
  RecordedMessage m;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.delivery = delivery;
  m.depth = depth;
  return m;
}

Recording Real(std::vector<RecordedMessage> messages) {
  return Recording{false, std::move(messages)};
}
Recording Simulated(std::vector<RecordedMessage> messages) {
  return Recording{true, std::move(messages)};
}

struct Failure {
  std::string message;
  std::string file;
  int line;
};

// The failures `check` adds, caught instead of reported.
std::vector<Failure> FailuresOf(const std::function<void()>& check) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter catcher(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check();
  }
  std::vector<Failure> failures;
  for (int i = 0; i < results.size(); ++i) {
    const ::testing::TestPartResult& r = results.GetTestPartResult(i);
    failures.push_back(
        {r.message(), r.file_name() == nullptr ? "" : r.file_name(), r.line_number()});
  }
  return failures;
}

constexpr ExpectedMessage kMoveThenSize[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_GETMINMAXINFO, kOptional},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam, SIZE_MAXIMIZED},
};

constexpr ExpectedMessage kMoveAt[] = {
    {WM_MOVE, kLParam, 0, MAKELPARAM(8, 31)},
};

// WM_NCCALCSIZE marked: the simulated desktop sends none.
constexpr ExpectedMessage kWithKnownDifference[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_NCCALCSIZE, kWParam | kKnownDifference, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
};

// The size marked: the simulated desktop reports another one.
constexpr ExpectedMessage kSizeKnownToDiffer[] = {
    {WM_SIZE, kLParam | kKnownDifference, 0, MAKELPARAM(100, 50)},
    {WM_MOVE, kAny},
};

// Windows reports the size first; the simulated desktop the place.
constexpr ExpectedMessage kSizeThenMoveKnownToDiffer[] = {
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kKnownDifference},
    {WM_MOVE, kKnownDifference},
};

constexpr ExpectedMessage kSizeFromDefProc[] = {
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kFromDefProc},
};

constexpr ExpectedMessage kSizeFromCall[] = {
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kFromCall},
};

constexpr ExpectedMessage kSizeFromBoth[] = {
    {WM_SIZE, kFromDefProc | kFromCall},
};

constexpr ExpectedMessage kPostedPing[] = {
    {WM_USER, kPosted},
};

constexpr ExpectedMessage kSentAndPosted[] = {
    {WM_USER, kSent | kPosted},
};

constexpr ExpectedMessage kOptionalNcCalcSize[] = {
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_NCCALCSIZE, kOptional | kWParam, TRUE},
    {WM_WINDOWPOSCHANGED, kAny},
};

struct Case {
  const char* name;
  Recording got;
  std::span<const ExpectedMessage> table;
  MessageFilter compared;
  // What each failure must say, in order; none for a sequence that holds.
  std::vector<std::string> failures;
};

TEST(SequenceCheckTest, ReportsExactlyTheMismatches) {
  const Case cases[] = {
      {"exact",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_GETMINMAXINFO), Got(WM_WINDOWPOSCHANGED),
             Got(WM_SIZE, SIZE_MAXIMIZED)}),
       kMoveThenSize,
       &EveryMessage,
       {}},
      {"optional missing",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, SIZE_MAXIMIZED)}),
       kMoveThenSize,
       &EveryMessage,
       {}},
      {"noise left out by the geometry filter",
       Real({Got(WM_WINDOWPOSCHANGING), Got(0x0085 /* WM_NCPAINT */), Got(WM_WINDOWPOSCHANGED),
             Got(WM_ERASEBKGND), Got(WM_SIZE, SIZE_MAXIMIZED), Got(WM_PAINT)}),
       kMoveThenSize,
       &IsGeometryMessage,
       {}},
      {"noise compared without the filter",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED), Got(WM_ERASEBKGND),
             Got(WM_SIZE, SIZE_MAXIMIZED)}),
       kMoveThenSize,
       &EveryMessage,
       {"[3]: expected WM_SIZE (wParam 2), got WM_ERASEBKGND (wParam 0)"}},
      {"missing at the end",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED)}),
       kMoveThenSize,
       &EveryMessage,
       {"expected WM_SIZE (wParam 2), got nothing"}},
      {"wrong wParam",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, SIZE_RESTORED)}),
       kMoveThenSize,
       &EveryMessage,
       {"expected WM_SIZE (wParam 2), got WM_SIZE (wParam 0)"}},
      {"one left over",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, SIZE_MAXIMIZED),
             Got(WM_SIZING)}),
       kMoveThenSize,
       &IsGeometryMessage,
       {"expected nothing more, got WM_SIZING"}},
      {"wrong lParam",
       Real({Got(WM_MOVE, 0, MAKELPARAM(8, 32))}),
       kMoveAt,
       &EveryMessage,
       {"expected WM_MOVE (lParam 2031624 (8, 31)), got WM_MOVE (lParam 2097160 (8, 32))"}},
      {"an optional message with the wrong wParam is a mismatch",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_NCCALCSIZE, FALSE), Got(WM_WINDOWPOSCHANGED)}),
       kOptionalNcCalcSize,
       &EveryMessage,
       {"expected WM_NCCALCSIZE (wParam 1), got WM_NCCALCSIZE (wParam 0)"}},
      {"a known difference is an ordinary entry on real windows",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_NCCALCSIZE, TRUE), Got(WM_WINDOWPOSCHANGED)}),
       kWithKnownDifference,
       &EveryMessage,
       {}},
      {"and fails there like one",
       Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED)}),
       kWithKnownDifference,
       &EveryMessage,
       {"expected WM_NCCALCSIZE (wParam 1), got WM_WINDOWPOSCHANGED"}},
      {"a known difference that differs on the simulated desktop",
       Simulated({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED)}),
       kWithKnownDifference,
       &EveryMessage,
       {}},
      {"a known difference that matches on the simulated desktop",
       Simulated({Got(WM_WINDOWPOSCHANGING), Got(WM_NCCALCSIZE, TRUE), Got(WM_WINDOWPOSCHANGED)}),
       kWithKnownDifference,
       &EveryMessage,
       {"[1] WM_NCCALCSIZE (wParam 1): known difference now matches: remove the mark"}},
      {"a known difference in a parameter uses up the message",
       Simulated({Got(WM_SIZE, 0, MAKELPARAM(90, 50)), Got(WM_MOVE)}),
       kSizeKnownToDiffer,
       &EveryMessage,
       {}},
      {"the entries after a known difference are still checked",
       Simulated({Got(WM_SIZE, 0, MAKELPARAM(90, 50)), Got(WM_SIZE)}),
       kSizeKnownToDiffer,
       &EveryMessage,
       {"[1]: expected WM_MOVE, got WM_SIZE"}},
      {"another order on the simulated desktop",
       Simulated({Got(WM_WINDOWPOSCHANGED), Got(WM_MOVE), Got(WM_SIZE)}),
       kSizeThenMoveKnownToDiffer,
       &EveryMessage,
       {}},
      {"or none of the marked messages",
       Simulated({Got(WM_WINDOWPOSCHANGED)}),
       kSizeThenMoveKnownToDiffer,
       &EveryMessage,
       {}},
      {"but not more than one message for each mark",
       Simulated({Got(WM_WINDOWPOSCHANGED), Got(WM_MOVE), Got(WM_MOVE), Got(WM_SIZE)}),
       kSizeThenMoveKnownToDiffer,
       &EveryMessage,
       {"expected nothing more, got WM_SIZE"}},
      {"the order of Windows on the simulated desktop",
       Simulated({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE), Got(WM_MOVE)}),
       kSizeThenMoveKnownToDiffer,
       &EveryMessage,
       {"[1] WM_SIZE: known difference now matches: remove the mark",
        "[2] WM_MOVE: known difference now matches: remove the mark"}},
      {"the other order on real windows",
       Real({Got(WM_WINDOWPOSCHANGED), Got(WM_MOVE), Got(WM_SIZE)}),
       kSizeThenMoveKnownToDiffer,
       &EveryMessage,
       {"[1]: expected WM_SIZE, got WM_MOVE"}},
      {"from the default procedure",
       Real({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, 0, 0, Delivery::kSent, 1)}),
       kSizeFromDefProc,
       &EveryMessage,
       {}},
      {"sent directly instead",
       Real({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, 0, 0, Delivery::kSent, 0)}),
       kSizeFromDefProc,
       &EveryMessage,
       {"expected WM_SIZE (from the default procedure), got WM_SIZE (not from the default "
        "procedure)"}},
      {"the origin asked of a flat log",
       Simulated({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, 0, 0, Delivery::kSent, kDepthUnknown)}),
       kSizeFromDefProc,
       &EveryMessage,
       {"asks where the message came from, which the recording cannot tell"}},
      {"from the call itself",
       Real({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, 0, 0, Delivery::kSent, 0)}),
       kSizeFromCall,
       &EveryMessage,
       {}},
      {"from the default procedure instead",
       Real({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, 0, 0, Delivery::kSent, 1)}),
       kSizeFromCall,
       &EveryMessage,
       {"expected WM_SIZE (not from the default procedure), got WM_SIZE (from the default "
        "procedure)"}},
      {"the call asked of a flat log",
       Simulated({Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, 0, 0, Delivery::kSent, kDepthUnknown)}),
       kSizeFromCall,
       &EveryMessage,
       {"asks where the message came from, which the recording cannot tell"}},
      {"from the default procedure and the call at once",
       Real({Got(WM_SIZE)}),
       kSizeFromBoth,
       &EveryMessage,
       {"asks for a message both from the default procedure and from the call"}},
      {"posted", Real({Got(WM_USER, 0, 0, Delivery::kPosted)}), kPostedPing, &EveryMessage, {}},
      {"sent instead of posted",
       Real({Got(WM_USER, 0, 0, Delivery::kSent)}),
       kPostedPing,
       &EveryMessage,
       {"expected WM_USER (posted), got WM_USER (sent)"}},
      {"the delivery asked of a recording that does not know it",
       Real({Got(WM_USER, 0, 0, Delivery::kUnknown)}),
       kPostedPing,
       &EveryMessage,
       {"asks how the message was delivered, which the recording cannot tell"}},
      {"sent and posted at once",
       Real({Got(WM_USER)}),
       kSentAndPosted,
       &EveryMessage,
       {"asks for a message both sent and posted"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int line = __LINE__ + 1;
    const auto failures =
        FailuresOf([&] { CheckSequence(c.got, c.table, "t", __FILE__, line, c.compared); });
    std::string reported;
    for (const Failure& f : failures) reported += f.message + "\n";
    ASSERT_EQ(failures.size(), c.failures.size()) << reported;
    for (std::size_t i = 0; i < failures.size(); ++i) {
      EXPECT_NE(failures[i].message.find(c.failures[i]), std::string::npos) << failures[i].message;
      EXPECT_EQ(failures[i].file, __FILE__) << "reported at the check's own file";
      EXPECT_EQ(failures[i].line, line) << "and line";
    }
  }
}

// The macros name the table and report at the line they are written on.
TEST(SequenceCheckTest, TheMacrosReportTheTableAtTheirLine) {
  const Recording got = Real({Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED)});
  int line = 0;
  const auto failures = FailuresOf([&] {
    line = __LINE__ + 1;
    EXPECT_GEOMETRY_SEQUENCE(got, kMoveThenSize);
  });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].message.find("kMoveThenSize[3]: expected WM_SIZE"), std::string::npos)
      << failures[0].message;
  EXPECT_EQ(failures[0].line, line);
}

// A failure lists what was compared, so a wrong table can be put right from
// the failure alone.
TEST(SequenceCheckTest, AFailureListsTheComparedMessages) {
  const Recording got = Real({Got(WM_WINDOWPOSCHANGING), Got(WM_PAINT), Got(WM_MOVE, 0, 0)});
  const auto failures = FailuresOf(
      [&] { CheckSequence(got, kMoveThenSize, "t", __FILE__, __LINE__, &IsGeometryMessage); });
  ASSERT_EQ(failures.size(), 1u);
  const std::string& text = failures[0].message;
  EXPECT_NE(text.find("messages compared:"), std::string::npos) << text;
  EXPECT_NE(text.find("WM_WINDOWPOSCHANGING"), std::string::npos) << text;
  EXPECT_NE(text.find("WM_MOVE wParam=0x0 lParam=0x0 (0, 0)"), std::string::npos) << text;
  EXPECT_EQ(text.find("WM_PAINT"), std::string::npos) << "left out by the filter: " << text;
}

TEST(SequenceCheckTest, TheSimulatedDesktopsLogConverts) {
  const HWND a = reinterpret_cast<HWND>(std::uintptr_t{0x10});
  const std::vector<os::sim::Message> log = {{a, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(3, 4)},
                                             {a, WM_MOVE, 0, MAKELPARAM(5, 6)}};
  const Recording got = FromSimLog(log);
  EXPECT_TRUE(got.simulated);
  ASSERT_EQ(got.messages.size(), 2u);
  EXPECT_EQ(got.messages[0].hwnd, a);
  EXPECT_EQ(got.messages[0].message, WM_SIZE);
  EXPECT_EQ(got.messages[0].wParam, SIZE_MAXIMIZED);
  EXPECT_EQ(got.messages[0].lParam, MAKELPARAM(3, 4));
  EXPECT_EQ(got.messages[1].message, WM_MOVE);
  for (const RecordedMessage& m : got.messages) {
    EXPECT_EQ(m.delivery, Delivery::kSent) << "the simulated desktop only sends";
    EXPECT_EQ(m.depth, kDepthUnknown) << "the log is flat";
  }
  EXPECT_EQ(got.Count(WM_SIZE), 1u);
  ASSERT_NE(got.Last(WM_MOVE), nullptr);
  EXPECT_EQ(got.Last(WM_MOVE)->lParam, MAKELPARAM(5, 6));
  EXPECT_EQ(got.Last(WM_PAINT), nullptr);
}

}  // namespace
}  // namespace ampliform::testing
