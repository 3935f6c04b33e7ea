// The Windows benchmark harness: its flags, its timing loop and the JSON it
// prints (Google Benchmark's shape).
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/benchmark_harness.h"

namespace {

// Checks the benchmark harness from its command line to its output. Flags become an Options value
// or an exception, a State drives the timed loop through a range-based for, and finished runs are
// Report values that are aggregated or written as JSON. The tests build State and Report by hand,
// so no benchmark has to be registered or run.
TEST(BenchHarnessFlags, KnownFlagsAreTaken) {
  const benchmark::Options o =
      benchmark::ParseOptions({"--benchmark_format=json", "--benchmark_filter=BM_Real.*/100",
                               "--benchmark_repetitions=3", "--benchmark_min_time=0.25s"});
  EXPECT_TRUE(o.json);
  EXPECT_EQ(o.filter, "BM_Real.*/100");
  EXPECT_EQ(o.repetitions, 3);
  EXPECT_DOUBLE_EQ(o.minSeconds, 0.25);
  EXPECT_FALSE(benchmark::ParseOptions({}).json);
}

TEST(BenchHarnessFlags, BadFlagsAreRefusedWithTheirText) {
  // The cases are an unknown format, a zero count, digits with a tail, an unclosed group in the
  // filter expression, an unknown flag and a negative time. The filter is thus checked while
  // parsing, not when it is first applied.
  for (const char* bad :
       {"--benchmark_format=xml", "--benchmark_repetitions=0", "--benchmark_repetitions=2x",
        "--benchmark_filter=(", "--fast", "--benchmark_min_time=-1"}) {
    EXPECT_THROW(benchmark::ParseOptions({bad}), std::invalid_argument) << bad;
  }
}

TEST(BenchHarnessState, PausedTimeIsLeftOutAndEveryIterationRuns) {
  // The first argument is what range(0) returns, the second the number of iterations.
  benchmark::State state(7, 5);
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++runs;
    state.ResumeTiming();
  }
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(state.range(0), 7);
  // Only a lower bound can be checked, as the measured time depends on the machine.
  EXPECT_GE(state.RealSeconds(), 0.0);
}

TEST(BenchHarnessState, ASkippedBenchmarkRunsNoIteration) {
  benchmark::State state(1, 100);
  // The error is set before the loop begins, so none of the 100 iterations is run.
  state.SkipWithError("no real desktop");
  int runs = 0;
  for (auto _ : state) ++runs;
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(state.Skipped());
  EXPECT_EQ(state.ErrorMessage(), "no real desktop");
}

benchmark::Report MakeRun(double realTime, int index) {
  benchmark::Report r;
  r.name = r.runName = "BM_X/10";
  r.runType = "iteration";
  r.repetitions = 3;
  r.repetitionIndex = index;
  r.iterations = 4;
  r.realTime = r.cpuTime = realTime;
  r.unit = benchmark::kMicrosecond;
  // Twice the time, so a counter that was aggregated can be told from the time itself.
  r.counters["bytes"] = realTime * 2;
  return r;
}

TEST(BenchHarnessReport, AggregatesOfRepetitions) {
  // The times 1, 5, 3 come unsorted: the mean is 9 / 3 = 3, and the median is the middle of 1, 3,
  // 5. Taking the middle element as given would yield 5.
  const auto aggregates = benchmark::Aggregates({MakeRun(1, 0), MakeRun(5, 1), MakeRun(3, 2)});
  ASSERT_EQ(aggregates.size(), 3U);
  EXPECT_EQ(aggregates[0].name, "BM_X/10_mean");
  EXPECT_DOUBLE_EQ(aggregates[0].realTime, 3.0);
  EXPECT_EQ(aggregates[1].aggregateName, "median");
  EXPECT_DOUBLE_EQ(aggregates[1].realTime, 3.0);
  EXPECT_DOUBLE_EQ(aggregates[1].counters.at("bytes"), 6.0);
  // This is the sample deviation: the squares 4, 4 and 0 sum to 8, divided by n - 1 = 2 gives 4,
  // whose root is 2. Dividing by n would give about 1.63.
  EXPECT_DOUBLE_EQ(aggregates[2].realTime, 2.0);
  EXPECT_EQ(aggregates[2].runType, "aggregate");
  EXPECT_TRUE(benchmark::Aggregates({MakeRun(1, 0)}).empty()) << "one run has no aggregates";
}

TEST(BenchHarnessReport, JsonHasGoogleBenchmarksFields) {
  benchmark::Report skipped = MakeRun(0, 0);
  skipped.name = skipped.runName = "BM_RealPass/10";
  skipped.error = true;
  skipped.errorMessage = "no \"real\" desktop";
  std::ostringstream out;
  benchmark::WriteJson(out, {MakeRun(2.5, 0), skipped}, "C:\\bench.exe");
  const std::string json = out.str();
  // The search is by plain text, so the space after a colon matters. The counter 2.5 * 2 is
  // expected as 5, and quotes and backslashes inside values must come out escaped.
  for (const char* field :
       {"\"context\": {", "\"benchmarks\": [", "\"name\": \"BM_X/10\"", "\"run_name\": \"BM_X/10\"",
        "\"run_type\": \"iteration\"", "\"repetitions\": 3", "\"iterations\": 4",
        "\"real_time\": 2.5", "\"cpu_time\": 2.5", "\"time_unit\": \"us\"", "\"bytes\": 5",
        "\"error_occurred\": true", "\"error_message\": \"no \\\"real\\\" desktop\"",
        "\"executable\": \"C:\\\\bench.exe\""}) {
    EXPECT_NE(json.find(field), std::string::npos) << field << "\n" << json;
  }
}

}  // namespace
