// Benchmarks of the preview tool's JSON report alone: the text of states of
// many controls, without the session that records them, so that the cost of
// the writer itself shows.
#include "bench_api.h"

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "preview_report.h"
#include "preview_state.h"

namespace ampliform::bench {
namespace {

// A state of n controls, a tenth of them in a frame, every fifth without a
// font, with a scale that needs all seventeen digits.
preview::StepState WideState(int n) {
  preview::StepState state;
  state.step = "--client 900x600";
  state.form = {"BigForm", "Big form", 240, 160, 916, 639, 900, 600, 248, 183, 9, false, false};
  state.scale = preview::ScaleState{900.0 / 640.0, 600.0 / 441.0};
  state.controls.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    preview::ControlState c;
    c.name = "Button" + std::to_string(i);
    if (i % 10 == 0) c.frame = "Frame" + std::to_string(i / 10);
    c.className = "TButton";
    c.left = 4 + (i % 100) * 10;
    c.top = 4 + (i / 100) * 7;
    c.width = 9;
    c.height = 6;
    if (i % 5 != 0) c.fontSize = 9;
    state.controls.push_back(std::move(c));
  }
  return state;
}

// A stream buffer that counts the bytes it is given and keeps none, so
// that only the writer is measured.
class CountingBuffer : public std::streambuf {
 public:
  [[nodiscard]] std::size_t Count() const { return count_; }

 protected:
  std::streamsize xsputn(const char* /*text*/, std::streamsize n) override {
    count_ += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type ch) override {
    ++count_;
    return ch;
  }

 private:
  std::size_t count_ = 0;
};

// Ten states of n controls each through JsonStatesStream, each state let go
// as soon as it is written.
void BM_JsonReportOfStates(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<preview::StepState> states(10, WideState(n));
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    preview::JsonStatesStream json(out, 0);
    for (const preview::StepState& s : states) json.Add(s);
    json.Finish();
    bytes = buffer.Count();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["json_KiB"] = static_cast<double>(bytes) / 1024;
  state.SetComplexityN(n);
}
BENCHMARK(BM_JsonReportOfStates)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ampliform::bench
