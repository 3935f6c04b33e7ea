// Tables for the arithmetic of resolution changes.
#include <ampliform/core/dpi_math.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace ampliform::core {
namespace {

struct ConvertCase {
  int value, from, to, expected;
};

constexpr std::array kConvertCases{
    ConvertCase{100, 96, 120, 125},  // the load's worked example: 100 / 0.8
    ConvertCase{9, 96, 120, 11},     // 11.25
    ConvertCase{441, 96, 120, 551},  // 551.25
    ConvertCase{13, 96, 144, 20},    // 19.5, halves up
    ConvertCase{20, 144, 96, 13},    // 13.33
    ConvertCase{-9, 96, 144, -13},   // -13.5 moves toward zero
    ConvertCase{-9, 96, 96, -9},     // the same resolution is the value itself
    ConvertCase{100, 0, 144, 100},   // an unknown resolution converts nothing
    ConvertCase{100, 144, 0, 100},
    ConvertCase{0, 96, 192, 0},
    ConvertCase{2000000000, 96, 192, 2147483647},  // saturates
};

static_assert([] {
  for (const ConvertCase& c : kConvertCases) {
    if (ConvertForDpi(c.value, c.from, c.to) != c.expected) return false;
  }
  return true;
}());

TEST(ConvertForDpiTest, TheLoadsRuleFromTheCapturedResolution) {
  for (const ConvertCase& c : kConvertCases) {
    EXPECT_EQ(ConvertForDpi(c.value, c.from, c.to), c.expected)
        << c.value << " from " << c.from << " to " << c.to;
  }
}

TEST(AnchorAtLoadTest, TheDesignedValueUnlessTheResolutionsAgree) {
  struct Case {
    int designed, shown, designDpi, runDpi;
    DpiAnchor expected;
  };
  const Case cases[] = {
      // Corrected at load (96 -> 120): the capture is the designed value at 96.
      {100, 125, 96, 120, {100, 96, 125}},
      // Designed where it runs: the load still rounds (-9 shows as -8), and
      // that is what a change back must give.
      {-9, -8, 96, 96, {-8, 96, -8}},
      // No design resolution: captured where it runs.
      {10, 10, 0, 144, {10, 144, 10}},
  };
  for (const Case& c : cases) {
    const DpiAnchor a = AnchorAtLoad(c.designed, c.shown, c.designDpi, c.runDpi);
    EXPECT_EQ(a.value, c.expected.value);
    EXPECT_EQ(a.dpi, c.expected.dpi);
    EXPECT_EQ(a.last, c.expected.last);
  }
}

// Following a path of resolutions always from the capture: any path back to
// the first resolution gives the first value.
TEST(FollowDpiTest, EveryPathBackGivesTheFirstValue) {
  const std::vector<std::vector<int>> paths = {
      {144, 96}, {144, 120, 192, 96}, {120, 144, 120, 96}, {97, 98, 99, 96}};
  for (const int start : {13, 17, 441, 555, -9}) {
    for (const auto& path : paths) {
      DpiAnchor anchor = AnchorAtLoad(start, start, 96, 96);
      int value = start;
      int dpi = 96;
      for (const int next : path) {
        value = FollowDpi(anchor, value, dpi, next);
        dpi = next;
      }
      EXPECT_EQ(value, start) << start << " along " << ::testing::PrintToString(path);
    }
  }
}

TEST(FollowDpiTest, AValueSetMeanwhileBecomesTheCapture) {
  DpiAnchor anchor = AnchorAtLoad(400, 400, 96, 96);
  EXPECT_EQ(FollowDpi(anchor, 400, 96, 144), 600);
  // The application sets 700 at 144: it is taken there.
  EXPECT_EQ(FollowDpi(anchor, 700, 144, 96), 467);
  EXPECT_EQ(FollowDpi(anchor, 467, 96, 144), 700);
  // Nothing captured yet: the live value at its resolution is the capture.
  DpiAnchor fresh;
  EXPECT_EQ(FollowDpi(fresh, 30, 144, 96), 20);
  EXPECT_EQ(FollowDpi(fresh, 20, 96, 144), 30);
}

struct ExtentCase {
  int size, from, to, expected;
};

constexpr std::array kExtentCases{
    ExtentCase{640, 96, 144, 960},  // the rectangle Windows suggests
    ExtentCase{441, 96, 144, 662},  // 661.5, halves up
    ExtentCase{1374, 144, 96, 916},
    ExtentCase{2, 96, 120, 3},  // 2.5 exactly: no rounding error below it
    ExtentCase{1, 96, 120, 1},  // 1.25
    ExtentCase{1145, 120, 96, 916},
    ExtentCase{100, 96, 96, 100},  // the same resolution is the size itself
    ExtentCase{100, 0, 144, 100},  // an unknown resolution converts nothing
    ExtentCase{100, 144, -1, 100},
    ExtentCase{0, 96, 192, 0},
    ExtentCase{-5, 96, 144, 0},             // a negative size is none
    ExtentCase{INT_MAX, 96, 192, INT_MAX},  // saturates
    ExtentCase{INT_MAX, 65535, 1, 32768},   // 32768.49999, in 64 bits
    ExtentCase{1000000000, 1, 65535, INT_MAX},
};

static_assert([] {
  for (const ExtentCase& c : kExtentCases) {
    if (ScaleWindowExtent(c.size, c.from, c.to) != c.expected) return false;
  }
  return true;
}());

TEST(ScaleWindowExtentTest, ExactLinearScalingHalvesUp) {
  for (const ExtentCase& c : kExtentCases) {
    EXPECT_EQ(ScaleWindowExtent(c.size, c.from, c.to), c.expected)
        << c.size << " from " << c.from << " to " << c.to;
  }
}

// One change of resolution as the component sees it: the window as it stands
// (`live`, at the resolution it has), the size that the change asks for, and
// the size the system lets the window take (its clamp), which is settled.
struct ChangeStep {
  WindowSize live;
  int liveX, liveY, toX, toY;
  WindowSize asked;
  WindowSize taken;
};

struct ChangeScript {
  const char* what;
  std::vector<ChangeStep> steps;
};

TEST(WindowSizeForDpiTest, ScriptsOfChanges) {
  const ChangeScript scripts[] = {
      {"clamped at 192, unclamped back at 96",
       {{{916, 639}, 96, 96, 144, 144, {1374, 959}, {1374, 959}},
        {{1374, 959}, 144, 144, 120, 120, {1145, 799}, {1145, 799}},
        {{1145, 799}, 120, 120, 192, 192, {1832, 1278}, {1832, 1040}},
        {{1832, 1040}, 192, 192, 96, 96, {916, 639}, {916, 639}}}},
      {"a resize by the user at 192 is the new start",
       {{{916, 639}, 96, 96, 192, 192, {1832, 1278}, {1832, 1040}},
        {{1500, 900}, 192, 192, 96, 96, {750, 450}, {750, 450}},
        {{750, 450}, 96, 96, 192, 192, {1500, 900}, {1500, 900}}}},
      {"the axes follow their own resolution",
       {{{641, 481}, 96, 96, 144, 120, {962, 601}, {962, 601}},
        {{962, 601}, 144, 120, 96, 96, {641, 481}, {641, 481}}}},
      {"a size the system changed on a change that asked for none",
       {{{916, 639}, 96, 96, 144, 144, {1374, 959}, {1374, 959}},
        {{1374, 959}, 144, 144, 96, 96, {916, 639}, {900, 600}},
        {{900, 600}, 96, 96, 144, 144, {1374, 959}, {1374, 959}}}},
  };
  for (const ChangeScript& script : scripts) {
    SCOPED_TRACE(script.what);
    WindowSizeAnchor anchor;
    int index = 0;
    for (const ChangeStep& step : script.steps) {
      SCOPED_TRACE(index++);
      const WindowSize asked =
          WindowSizeForDpi(anchor, step.live, step.liveX, step.liveY, step.toX, step.toY);
      EXPECT_EQ(asked.width, step.asked.width);
      EXPECT_EQ(asked.height, step.asked.height);
      SettleWindowSize(anchor, step.taken);
    }
  }
}

// Any number of changes there and back, clamped or not, ends at the first
// size, and every change there asks for the same size: the first one's.
TEST(WindowSizeForDpiTest, TwoHundredFiftyCyclesEndAtTheFirstSize) {
  for (const int there : {120, 144, 168, 192, 97}) {
    for (const WindowSize first : {WindowSize{916, 639}, WindowSize{641, 481}, WindowSize{1, 1}}) {
      WindowSizeAnchor anchor;
      WindowSize window = first;
      for (int cycle = 0; cycle < 250; ++cycle) {
        const WindowSize asked = WindowSizeForDpi(anchor, window, 96, 96, there, there);
        EXPECT_EQ(asked.width, ScaleWindowExtent(first.width, 96, there));
        // The system clamps the window to 1000 x 700 wherever it is.
        window = WindowSize{std::min(asked.width, 1000), std::min(asked.height, 700)};
        SettleWindowSize(anchor, window);
        window = WindowSizeForDpi(anchor, window, there, there, 96, 96);
        SettleWindowSize(anchor, window);
        ASSERT_EQ(window, first) << "cycle " << cycle << " to " << there;
      }
    }
  }
}

struct BindingCase {
  int capture, run;
  bool boundsFollow;
  int expected;
};

constexpr std::array kBindingCases{
    BindingCase{96, 144, true, 96},  // sizes corrected like boxes: bound where designed
    BindingCase{96, 96, true, 96},
    BindingCase{144, 96, true, 144},  // a run-time control made at 144
    BindingCase{96, 144, false, 64},  // a fixed dialog: text keeps its boxes' pixel height
    BindingCase{96, 120, false, 77},  // 76.8
    BindingCase{96, 96, false, 96},
    BindingCase{0, 144, true, 0},  // no resolution: bound to the screen
    BindingCase{96, 0, false, 96},
};

TEST(FontBindingDpiTest, TableOfBindings) {
  for (const BindingCase& c : kBindingCases) {
    EXPECT_EQ(FontBindingDpi(c.capture, c.run, c.boundsFollow), c.expected)
        << c.capture << " at " << c.run << (c.boundsFollow ? " following" : " fixed");
  }
}

}  // namespace
}  // namespace ampliform::core
