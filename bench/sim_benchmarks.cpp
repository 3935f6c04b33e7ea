// Benchmarks of the component on the simulated desktop: a resize pass,
// Loaded, SyncCtrls after a frame is added, DynamicAdd and DynamicDelete, at
// 10 to 10,000 controls, with the complexity fit over the sizes.
#include "bench_api.h"

#include <memory>

#include "ampliform_peer.h"
#include "live_bytes.h"
#include "sim_form.h"

namespace ampliform::bench {
namespace {

// The two client sizes a pass alternates between, so every control moves.
constexpr unsigned kWideW = 800, kWideH = 560;
constexpr unsigned kNarrowW = 560, kNarrowH = 400;

void SizeArgs(benchmark::internal::Benchmark* b) {
  for (const int n : {10, 100, 1000, 10000}) b->Arg(n);
  b->Complexity()->Unit(benchmark::kMicrosecond);
}

void BM_ResizePass(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SimForm sim(n);
  const std::size_t fontBytes = [] {
    const std::size_t before = LiveHeapBytes();
    auto font = std::make_unique<vcl::TFont>();
    return LiveHeapBytes() - before;
  }();
  const std::size_t before = LiveHeapBytes();
  sim.Component().Loaded();
  const std::size_t after = LiveHeapBytes();
  TAmpliformTestPeer peer(sim.Component());
  const int records = peer.Ctrls().Count() + peer.ChildCtrls().Count();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    benchmark::DoNotOptimize(
        peer.ResizeControls(wide ? kWideW : kNarrowW, wide ? kWideH : kNarrowH));
  }
  state.SetComplexityN(n);
  // What one record costs on the heap beyond its font snapshot (the names of
  // these controls fit in the string itself).
  if (records > 0) {
    state.counters["bytes_per_record"] =
        static_cast<double>(after - before) / records - static_cast<double>(fontBytes);
  }
}
BENCHMARK(BM_ResizePass)->Apply(SizeArgs);

void BM_Loaded(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SimForm sim(n);
  for (auto _ : state) {
    state.PauseTiming();
    TAmpliform& amp = sim.NewComponent();
    state.ResumeTiming();
    amp.Loaded();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_Loaded)->Apply(SizeArgs);

void BM_SyncCtrls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SimForm sim(n);
  sim.Component().Loaded();
  TAmpliformTestPeer peer(sim.Component());
  for (auto _ : state) {
    state.PauseTiming();
    vcl::TControl& frame = sim.AddFrame();
    state.ResumeTiming();
    peer.SyncCtrls();
    state.PauseTiming();
    frame.Free();
    peer.SyncCtrls();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SyncCtrls)->Apply(SizeArgs);

void BM_DynamicAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SimForm sim(n);
  sim.Component().Loaded();
  for (auto _ : state) {
    state.PauseTiming();
    vcl::TControl& added = sim.AddButton();
    state.ResumeTiming();
    sim.Component().DynamicAdd();
    state.PauseTiming();
    added.Free();
    sim.Component().DynamicDelete();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_DynamicAdd)->Apply(SizeArgs);

void BM_DynamicDelete(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SimForm sim(n);
  sim.Component().Loaded();
  for (auto _ : state) {
    state.PauseTiming();
    vcl::TControl& added = sim.AddButton();
    sim.Component().DynamicAdd();
    added.Free();
    state.ResumeTiming();
    sim.Component().DynamicDelete();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_DynamicDelete)->Apply(SizeArgs);

}  // namespace
}  // namespace ampliform::bench

BENCHMARK_MAIN();
