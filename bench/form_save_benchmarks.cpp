// Benchmarks of saving a form read from a file: a form of many unnamed
// components (designers allow objects without a name), saved unchanged and
// with one value changed. Each read object is matched to its component once,
// so the time grows with the number of objects, not with its square.
#include "bench_api.h"

#include <string>

#include <ampliform/ampliform.h>
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::bench {
namespace {

// A form of count unnamed labels, each with the lines a designer writes.
std::string UnnamedForm(int count) {
  std::string text = "object Form1: TForm\r\n  ClientWidth = 800\r\n  ClientHeight = 600\r\n";
  for (int i = 0; i < count; ++i) {
    text += "  object TLabel\r\n    Left = " + std::to_string(i % 700) +
            "\r\n    Top = " + std::to_string(i % 500) + "\r\n    Caption = 'Label " +
            std::to_string(i) + "'\r\n  end\r\n";
  }
  return text + "end\r\n";
}

void SaveUnnamed(benchmark::State& state, bool change) {
  os::sim::Desktop desktop;
  os::ScopedBackend scope(desktop);
  const int count = static_cast<int>(state.range(0));
  const std::string text = UnnamedForm(count);
  auto form = vcl::ReadForm(text, "bench.dfm");
  if (change) form->Controls(count / 2)->SetLeft(750);
  for (auto _ : state) {
    std::string saved = vcl::WriteForm(*form);
    benchmark::DoNotOptimize(saved.data());
  }
  state.counters["objects"] = count;
}

void BM_FormSaveUnnamedUnchanged(benchmark::State& state) {
  SaveUnnamed(state, false);
}
BENCHMARK(BM_FormSaveUnnamedUnchanged)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

void BM_FormSaveUnnamedOneChanged(benchmark::State& state) {
  SaveUnnamed(state, true);
}
BENCHMARK(BM_FormSaveUnnamedOneChanged)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ampliform::bench
