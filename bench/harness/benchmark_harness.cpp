// The harness: timing loop, registry, flags, aggregates and the two outputs.
#include "harness/benchmark_harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace benchmark {
namespace {

double CpuNow() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double UnitsPerSecond(TimeUnit unit) {
  switch (unit) {
    case kSecond:
      return 1.0;
    case kMillisecond:
      return 1e3;
    case kMicrosecond:
      return 1e6;
    case kNanosecond:
      break;
  }
  return 1e9;
}

const char* UnitName(TimeUnit unit) {
  switch (unit) {
    case kSecond:
      return "s";
    case kMillisecond:
      return "ms";
    case kMicrosecond:
      return "us";
    case kNanosecond:
      break;
  }
  return "ns";
}

std::vector<std::unique_ptr<internal::Benchmark>>& Registry() {
  static std::vector<std::unique_ptr<internal::Benchmark>> registry;
  return registry;
}

// JSON string contents: quotes, backslashes and control characters escaped.
std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
      out += buffer;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Number(double value) {
  if (!std::isfinite(value)) return "0";
  std::ostringstream out;
  out << std::setprecision(12) << value;
  return out.str();
}

std::string ValueAfter(const std::string& arg, const std::string& flag) {
  return arg.substr(flag.size() + 1);
}

// One measurement of a benchmark at an argument, iterations chosen so that
// the timed part lasts at least minSeconds (as Google Benchmark does).
Report Measure(const internal::Benchmark& b, std::int64_t arg, double minSeconds) {
  std::int64_t iterations = 1;
  for (;;) {
    State state(arg, iterations);
    b.Run(state);
    const double seconds = state.RealSeconds();
    const bool enough = seconds >= minSeconds || iterations >= 1'000'000'000 || state.Skipped();
    if (enough) {
      Report r;
      r.iterations = state.Iterations();
      const double scale =
          UnitsPerSecond(b.Unit()) / static_cast<double>(std::max<std::int64_t>(1, iterations));
      r.realTime = state.RealSeconds() * scale;
      r.cpuTime = state.CpuSeconds() * scale;
      r.unit = b.Unit();
      r.counters = state.counters;
      r.error = state.Skipped();
      r.errorMessage = state.ErrorMessage();
      return r;
    }
    // Aim 40% past the target from what this run took, at most 10 times more.
    const double factor = seconds > 0 ? std::min(10.0, 1.4 * minSeconds / seconds) : 10.0;
    iterations = std::max(iterations + 1,
                          static_cast<std::int64_t>(static_cast<double>(iterations) * factor));
  }
}

}  // namespace

State::State(std::int64_t arg, std::int64_t iterations) : arg_(arg), iterations_(iterations) {}

std::int64_t State::range(std::size_t index) const {
  if (index != 0) throw std::out_of_range("this harness passes one argument");
  return arg_;
}

void State::StartTimer() {
  running_ = true;
  realStart_ = std::chrono::steady_clock::now();
  cpuStart_ = CpuNow();
}

void State::StopTimer() {
  if (!running_) return;
  running_ = false;
  realSeconds_ +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
  cpuSeconds_ += CpuNow() - cpuStart_;
}

void State::PauseTiming() {
  StopTimer();
}
void State::ResumeTiming() {
  StartTimer();
}

void State::SkipWithError(const std::string& message) {
  StopTimer();
  skipped_ = true;
  error_ = message;
}

State::Iterator State::begin() {
  if (skipped_) return end();
  StartTimer();
  return {this, iterations_};
}

bool State::Iterator::operator!=(const Iterator&) const {
  if (left_ > 0 && !state_->skipped_) return true;
  state_->StopTimer();
  return false;
}

namespace internal {

Benchmark* Register(const std::string& name, void (*fn)(State&)) {
  Registry().push_back(std::make_unique<Benchmark>(name, fn));
  return Registry().back().get();
}

}  // namespace internal

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (const std::string& arg : args) {
    if (arg.rfind("--benchmark_format=", 0) == 0) {
      const std::string v = ValueAfter(arg, "--benchmark_format");
      if (v != "json" && v != "console") throw std::invalid_argument("unknown format '" + v + "'");
      o.json = v == "json";
    } else if (arg.rfind("--benchmark_filter=", 0) == 0) {
      o.filter = ValueAfter(arg, "--benchmark_filter");
      try {
        const std::regex check(o.filter);
      } catch (const std::regex_error& e) {
        throw std::invalid_argument("bad filter '" + o.filter + "': " + e.what());
      }
    } else if (arg.rfind("--benchmark_repetitions=", 0) == 0) {
      const std::string v = ValueAfter(arg, "--benchmark_repetitions");
      std::size_t used = 0;
      int n = 0;
      try {
        n = std::stoi(v, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != v.size() || n < 1)
        throw std::invalid_argument("bad repetition count '" + v + "'");
      o.repetitions = n;
    } else if (arg.rfind("--benchmark_min_time=", 0) == 0) {
      std::string v = ValueAfter(arg, "--benchmark_min_time");
      if (!v.empty() && v.back() == 's') v.pop_back();
      std::size_t used = 0;
      double s = -1;
      try {
        s = std::stod(v, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != v.size() || !(s >= 0))
        throw std::invalid_argument("bad minimum time '" + v + "'");
      o.minSeconds = s;
    } else {
      throw std::invalid_argument("unknown flag '" + arg + "'");
    }
  }
  return o;
}

std::vector<Report> Aggregates(const std::vector<Report>& reps) {
  if (reps.size() < 2 || reps.front().error) return {};
  const auto stat = [&](const char* name, auto pick) {
    Report a = reps.front();
    a.name = a.runName + "_" + name;
    a.runType = "aggregate";
    a.aggregateName = name;
    a.repetitionIndex = 0;
    a.realTime = pick([](const Report& r) { return r.realTime; });
    a.cpuTime = pick([](const Report& r) { return r.cpuTime; });
    for (auto& [key, value] : a.counters) {
      // A structured binding cannot be captured before C++20 in clang 14.
      const std::string& counter = key;
      value = pick([&counter](const Report& r) {
        const auto it = r.counters.find(counter);
        return it == r.counters.end() ? 0.0 : it->second;
      });
    }
    return a;
  };
  const auto values = [&](auto field) {
    std::vector<double> v;
    for (const Report& r : reps) v.push_back(field(r));
    return v;
  };
  const auto mean = [&](auto field) {
    const std::vector<double> v = values(field);
    return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
  };
  const auto median = [&](auto field) {
    std::vector<double> v = values(field);
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
  };
  const auto stddev = [&](auto field) {
    const std::vector<double> v = values(field);
    const double mu = mean(field);
    double sum = 0;
    for (const double x : v) sum += (x - mu) * (x - mu);
    return std::sqrt(sum / static_cast<double>(v.size() - 1));
  };
  return {stat("mean", mean), stat("median", median), stat("stddev", stddev)};
}

void WriteJson(std::ostream& out, const std::vector<Report>& reports,
               const std::string& executable) {
  char date[64] = "";
  const std::time_t now = std::time(nullptr);
  if (const std::tm* local = std::localtime(&now))
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", local);
  out << "{\n  \"context\": {\n"
      << "    \"date\": \"" << date << "\",\n"
      << "    \"executable\": \"" << Escape(executable) << "\",\n"
      << "    \"num_cpus\": " << std::max(1u, std::thread::hardware_concurrency()) << ",\n"
      << "    \"mhz_per_cpu\": 0,\n"
      << "    \"library_build_type\": \"release\",\n"
      << "    \"harness\": \"ampliform\"\n"
      << "  },\n  \"benchmarks\": [";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const Report& r = reports[i];
    out << (i == 0 ? "\n" : ",\n") << "    {\n"
        << "      \"name\": \"" << Escape(r.name) << "\",\n"
        << "      \"run_name\": \"" << Escape(r.runName) << "\",\n"
        << "      \"run_type\": \"" << r.runType << "\",\n"
        << "      \"repetitions\": " << r.repetitions << ",\n"
        << "      \"repetition_index\": " << r.repetitionIndex << ",\n";
    if (r.runType == "aggregate")
      out << "      \"aggregate_name\": \"" << r.aggregateName << "\",\n";
    out << "      \"threads\": 1,\n";
    if (r.error) {
      out << "      \"error_occurred\": true,\n"
          << "      \"error_message\": \"" << Escape(r.errorMessage) << "\",\n";
    }
    out << "      \"iterations\": " << r.iterations << ",\n"
        << "      \"real_time\": " << Number(r.realTime) << ",\n"
        << "      \"cpu_time\": " << Number(r.cpuTime) << ",\n"
        << "      \"time_unit\": \"" << UnitName(r.unit) << "\"";
    for (const auto& [key, value] : r.counters)
      out << ",\n      \"" << Escape(key) << "\": " << Number(value);
    out << "\n    }";
  }
  out << "\n  ]\n}\n";
}

void WriteConsole(std::ostream& out, const std::vector<Report>& reports) {
  out << std::left << std::setw(40) << "Benchmark" << std::right << std::setw(16) << "Time"
      << std::setw(16) << "CPU" << std::setw(12) << "Iterations"
      << "\n";
  for (const Report& r : reports) {
    out << std::left << std::setw(40) << r.name << std::right;
    if (r.error) {
      out << "  ERROR OCCURRED: '" << r.errorMessage << "'\n";
      continue;
    }
    out << std::setw(13) << std::fixed << std::setprecision(1) << r.realTime << " " << std::setw(2)
        << UnitName(r.unit) << std::setw(13) << r.cpuTime << " " << std::setw(2) << UnitName(r.unit)
        << std::setw(12) << r.iterations;
    for (const auto& [key, value] : r.counters) out << " " << key << "=" << value;
    out << "\n";
    out.unsetf(std::ios::fixed);
  }
}

int RunSpecifiedBenchmarks(const Options& options, const std::string& executable) {
  const std::regex filter(options.filter);
  std::vector<Report> reports;
  for (const auto& b : Registry()) {
    std::vector<std::int64_t> args = b->Args();
    if (args.empty()) args.push_back(0);
    for (const std::int64_t arg : args) {
      const std::string runName =
          b->Args().empty() ? b->Name() : b->Name() + "/" + std::to_string(arg);
      if (!std::regex_search(runName, filter)) continue;
      std::vector<Report> reps;
      for (int k = 0; k < options.repetitions; ++k) {
        Report r = Measure(*b, arg, options.minSeconds);
        r.name = r.runName = runName;
        r.runType = "iteration";
        r.repetitions = options.repetitions;
        r.repetitionIndex = k;
        reps.push_back(r);
        if (r.error) break;  // a skipped benchmark is reported once
      }
      const std::vector<Report> aggregates = Aggregates(reps);
      reports.insert(reports.end(), reps.begin(), reps.end());
      reports.insert(reports.end(), aggregates.begin(), aggregates.end());
    }
  }
  if (options.json) {
    WriteJson(std::cout, reports, executable);
  } else {
    WriteConsole(std::cout, reports);
  }
  return 0;
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  try {
    const Options options = ParseOptions(args);
    return RunSpecifiedBenchmarks(options, argc > 0 ? argv[0] : "");
  } catch (const std::exception& e) {
    std::cerr << (argc > 0 ? argv[0] : "ampliform-bench") << ": " << e.what() << "\n";
    return 2;
  }
}

}  // namespace benchmark
