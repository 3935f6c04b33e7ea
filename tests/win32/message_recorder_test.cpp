// The sequence checker must itself catch a wrong sequence, or the sequence
// tables prove nothing.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "message_recorder.h"

namespace ampliform::os::win32::testing {
namespace {

// lParam and the two records stay empty because the checker looks only at the message and its
// wParam.
RecordedMessage Got(UINT msg, WPARAM wParam = 0) {
  return {msg, wParam, 0, {}, {}};
}

// Covers the three kinds of step: required, optional, and required with a given wParam.
constexpr ExpectedMessage kMoveThenSize[] = {
    {WM_WINDOWPOSCHANGING, kRequired, 0},
    {WM_GETMINMAXINFO, kOptional, 0},
    {WM_WINDOWPOSCHANGED, kRequired, 0},
    {WM_SIZE, kWParam, SIZE_MAXIMIZED},
};

// Recordings are static: the failure-expecting macros accept no locals.
const std::vector<RecordedMessage> kExact = {Got(WM_WINDOWPOSCHANGING), Got(WM_GETMINMAXINFO),
                                             Got(WM_WINDOWPOSCHANGED),
                                             Got(WM_SIZE, SIZE_MAXIMIZED)};
// The three paint messages are filtered out, leaving three entries. Step 1, the optional
// WM_GETMINMAXINFO, is skipped with g still 1, and steps 2 and 3 then match entries 1 and 2.
const std::vector<RecordedMessage> kWithNoise = {Got(WM_WINDOWPOSCHANGING),    Got(WM_NCPAINT),
                                                 Got(WM_WINDOWPOSCHANGED),     Got(WM_ERASEBKGND),
                                                 Got(WM_SIZE, SIZE_MAXIMIZED), Got(WM_PAINT)};
// Steps 0 and 2 use up both entries, so step 3 finds nothing to compare with.
const std::vector<RecordedMessage> kMissingSize = {Got(WM_WINDOWPOSCHANGING),
                                                   Got(WM_WINDOWPOSCHANGED)};
const std::vector<RecordedMessage> kWrongWParam = {
    Got(WM_WINDOWPOSCHANGING), Got(WM_WINDOWPOSCHANGED), Got(WM_SIZE, SIZE_RESTORED)};
// WM_SIZING is a geometry message, so it survives the filter and is left over once the table is
// finished.
const std::vector<RecordedMessage> kExtraSizing = {Got(WM_WINDOWPOSCHANGING),
                                                   Got(WM_WINDOWPOSCHANGED),
                                                   Got(WM_SIZE, SIZE_MAXIMIZED), Got(WM_SIZING)};

// Needs no assertion of its own: a mismatch adds a failure to this very test.
TEST(SequenceCheckTest, AcceptsTheSequenceWithOrWithoutOptionalAndNoise) {
  CheckSequence(kExact, kMoveThenSize, "exact", __FILE__, __LINE__);
  CheckSequence(kWithNoise, kMoveThenSize, "noise", __FILE__, __LINE__);
}

// The macro demands exactly one nonfatal failure containing the given text, so these cases also
// hold the checker to a single report per call. SIZE_MAXIMIZED is 2 and SIZE_RESTORED is 0, hence
// the numbers in the texts.
TEST(SequenceCheckTest, ReportsWhatWasExpectedAndWhatCame) {
  EXPECT_NONFATAL_FAILURE(CheckSequence(kMissingSize, kMoveThenSize, "t", __FILE__, __LINE__),
                          "expected WM_SIZE (wParam 2), got nothing");
  EXPECT_NONFATAL_FAILURE(CheckSequence(kWrongWParam, kMoveThenSize, "t", __FILE__, __LINE__),
                          "expected WM_SIZE (wParam 2), got WM_SIZE (wParam 0)");
  EXPECT_NONFATAL_FAILURE(CheckSequence(kExtraSizing, kMoveThenSize, "t", __FILE__, __LINE__),
                          "expected nothing more, got WM_SIZING");
}

}  // namespace
}  // namespace ampliform::os::win32::testing
