// A small benchmark harness for the Windows build, where no Google Benchmark
// package exists. It offers the part of Google Benchmark's interface the
// benchmarks here use (State, BENCHMARK, Arg/Apply/Unit/Complexity, pausing
// the timer, counters, SkipWithError, DoNotOptimize, BENCHMARK_MAIN), takes
// the flags --benchmark_format=console|json, --benchmark_filter=REGEX and
// --benchmark_repetitions=N, and prints Google Benchmark's JSON shape. It
// fits no complexity: Complexity() is accepted and ignored.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

class State {
 public:
  State(std::int64_t arg, std::int64_t iterations);

  [[nodiscard]] std::int64_t range(std::size_t index = 0) const;
  void PauseTiming();
  void ResumeTiming();
  void SetComplexityN(std::int64_t n) { complexityN_ = n; }
  // Ends the measurement; the run is reported with the message.
  void SkipWithError(const std::string& message);

  std::map<std::string, double> counters;

  // The range-for loop over a State runs the body once per iteration, with
  // the timer running from the first iteration to the end of the last.
  struct [[maybe_unused]] Value {};  // the loop variable is never used
  class Iterator {
   public:
    Iterator(State* state, std::int64_t left) : state_(state), left_(left) {}
    Value operator*() const { return {}; }
    Iterator& operator++() {
      --left_;
      return *this;
    }
    bool operator!=(const Iterator&) const;

   private:
    State* state_;
    std::int64_t left_;
  };
  Iterator begin();
  Iterator end() { return {this, 0}; }

  // Read by the runner.
  [[nodiscard]] double RealSeconds() const { return realSeconds_; }
  [[nodiscard]] double CpuSeconds() const { return cpuSeconds_; }
  [[nodiscard]] std::int64_t Iterations() const { return iterations_; }
  [[nodiscard]] bool Skipped() const { return skipped_; }
  [[nodiscard]] const std::string& ErrorMessage() const { return error_; }

 private:
  friend class Iterator;
  void StartTimer();
  void StopTimer();

  std::int64_t arg_;
  std::int64_t iterations_;
  std::int64_t complexityN_ = 0;
  bool running_ = false;
  bool skipped_ = false;
  std::string error_;
  std::chrono::steady_clock::time_point realStart_;
  double cpuStart_ = 0;
  double realSeconds_ = 0;
  double cpuSeconds_ = 0;
};

namespace internal {

// One registered benchmark: a function and the arguments to run it with.
class Benchmark {
 public:
  Benchmark(std::string name, std::function<void(State&)> fn)
      : name_(std::move(name)), fn_(std::move(fn)) {}
  Benchmark* Arg(std::int64_t arg) {
    args_.push_back(arg);
    return this;
  }
  Benchmark* Apply(void (*apply)(Benchmark*)) {
    apply(this);
    return this;
  }
  Benchmark* Unit(TimeUnit unit) {
    unit_ = unit;
    return this;
  }
  Benchmark* Complexity() { return this; }

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::vector<std::int64_t>& Args() const { return args_; }
  [[nodiscard]] TimeUnit Unit() const { return unit_; }
  void Run(State& state) const { fn_(state); }

 private:
  std::string name_;
  std::function<void(State&)> fn_;
  std::vector<std::int64_t> args_;
  TimeUnit unit_ = kNanosecond;
};

Benchmark* Register(const std::string& name, void (*fn)(State&));

}  // namespace internal

// Keeps the compiler from dropping a value that is computed and not used.
template <class T>
void DoNotOptimize(T&& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

// The command line of a run, parsed; throws std::invalid_argument for a flag
// it does not know or a bad value.
struct Options {
  bool json = false;
  std::string filter = ".*";
  int repetitions = 1;
  double minSeconds = 0.5;
};
Options ParseOptions(const std::vector<std::string>& args);

// One reported line: a run, or an aggregate of the repetitions of a run.
struct Report {
  std::string name;
  std::string runName;
  std::string runType;        // "iteration" or "aggregate"
  std::string aggregateName;  // "mean", "median", "stddev" for aggregates
  int repetitions = 1;
  int repetitionIndex = 0;
  std::int64_t iterations = 0;
  double realTime = 0;  // per iteration, in unit
  double cpuTime = 0;
  TimeUnit unit = kNanosecond;
  std::map<std::string, double> counters;
  bool error = false;
  std::string errorMessage;
};

// The mean, median and standard deviation of the repetitions of one run.
std::vector<Report> Aggregates(const std::vector<Report>& repetitions);
// Writes the reports as Google Benchmark's JSON document.
void WriteJson(std::ostream& out, const std::vector<Report>& reports,
               const std::string& executable);
// Writes the reports as a table.
void WriteConsole(std::ostream& out, const std::vector<Report>& reports);

// Runs the registered benchmarks the options select; returns the exit code.
int RunSpecifiedBenchmarks(const Options& options, const std::string& executable);
int Main(int argc, char** argv);

}  // namespace benchmark

#define AMPLIFORM_BENCH_CONCAT2(a, b) a##b
#define AMPLIFORM_BENCH_CONCAT(a, b) AMPLIFORM_BENCH_CONCAT2(a, b)
#define BENCHMARK(fn)                                                               \
  [[maybe_unused]] static ::benchmark::internal::Benchmark* AMPLIFORM_BENCH_CONCAT( \
      ampliform_bench_registered_, __LINE__) = ::benchmark::internal::Register(#fn, fn)
#define BENCHMARK_MAIN()                  \
  int main(int argc, char** argv) {       \
    return ::benchmark::Main(argc, argv); \
  }
