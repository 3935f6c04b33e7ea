// Benchmarks of the preview tool: the snapshot of a chain of nested panels
// against as many panels side by side (each container is asked once, so both
// are linear), and the memory a long run of a large form needs with --json
// (the JSON goes out as it is made; only the last state is kept) and with
// --svg-states (each state's panel goes to the file as it is made).
#include "bench_api.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include "live_bytes.h"
#include <ampliform/os/sim/sim_desktop.h>
#include "preview_run.h"
#include "preview_snapshot.h"

namespace ampliform::bench {
namespace {

// A shown form on a fresh simulated desktop with n panels, each inside the
// previous one (nested) or all on the form (flat).
class PanelForm {
 public:
  PanelForm(int n, bool nested) {
    form_ = std::make_unique<vcl::TForm>(nullptr);
    form_->SetClientWidth(800);
    form_->SetClientHeight(600);
    vcl::TWinControl* parent = form_.get();
    for (int i = 0; i < n; ++i) {
      auto& panel = PlaceControl<vcl::TPanel>(*parent, "Panel" + std::to_string(i), 1, 1, 700, 500);
      if (nested) parent = &panel;
    }
    form_->Show();
  }
  vcl::TForm& Form() { return *form_; }

 private:
  os::sim::Desktop desktop_;
  os::ScopedBackend scope_{desktop_};
  std::unique_ptr<vcl::TForm> form_;
};

void PanelArgs(benchmark::internal::Benchmark* b) {
  for (const int n : {250, 500, 1000, 2000}) b->Arg(n);
  b->Complexity()->Unit(benchmark::kMillisecond);
}

void Snapshot(benchmark::State& state, bool nested) {
  const int n = static_cast<int>(state.range(0));
  PanelForm panels(n, nested);
  for (auto _ : state) {
    const preview::StepState snapshot = preview::TakeSnapshot(panels.Form(), "bench", {});
    benchmark::DoNotOptimize(snapshot.controls.data());
  }
  state.SetComplexityN(n);
}

void BM_SnapshotNestedPanels(benchmark::State& state) {
  Snapshot(state, true);
}
BENCHMARK(BM_SnapshotNestedPanels)->Apply(PanelArgs);

void BM_SnapshotFlatPanels(benchmark::State& state) {
  Snapshot(state, false);
}
BENCHMARK(BM_SnapshotFlatPanels)->Apply(PanelArgs);

// A form file of n buttons in rows, with the component.
std::string ButtonsForm(int n) {
  std::string text = "object BigForm: TForm\n  ClientWidth = 1000\n  ClientHeight = 700\n";
  for (int i = 0; i < n; ++i) {
    const int left = 4 + (i % 100) * 10;
    const int top = 4 + (i / 100) * 7;
    text += "  object B" + std::to_string(i) + ": TButton\n    Left = " + std::to_string(left) +
            "\n    Top = " + std::to_string(top) + "\n    Width = 9\n    Height = 6\n  end\n";
  }
  text +=
      "  object Ampliform1: TAmpliform\n    DesignFrmW = 1000\n    DesignFrmH = 700\n"
      "    DesignDpiW = 96\n    DesignDpiH = 96\n  end\nend\n";
  return text;
}

// FORM --show, then --client steps between two sizes.
std::vector<std::string> AlternatingClientArgs(const std::string& formPath, int sizes) {
  std::vector<std::string> args{formPath, "--show"};
  for (int i = 0; i < sizes; ++i) {
    args.emplace_back("--client");
    args.emplace_back(i % 2 == 0 ? "900x600" : "1100x800");
  }
  return args;
}

// Runs the tool once under the heap counter: the peak above what was live
// before, or nullopt (and the benchmark skipped) when the run failed.
std::optional<std::size_t> PeakHeapOfRun(benchmark::State& state,
                                         const std::vector<std::string>& args, std::ostream& out) {
  std::ostringstream err;
  const std::size_t before = LiveHeapBytes();
  ResetPeakHeapBytes();
  if (preview::RunPreview(args, out, err) != preview::kExitOk) {
    state.SkipWithError(err.str().c_str());
    return std::nullopt;
  }
  return PeakHeapBytes() - before;
}

// ampliform-preview FORM --show --client ... (400 sizes) --json > FILE with
// 10,000 controls: the peak of the heap during the run, in MiB.
void BM_PreviewJsonRunPeakMemory(benchmark::State& state) {
  const int controls = static_cast<int>(state.range(0));
  constexpr int sizes = 400;
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string formPath = (dir / "ampliform-bench-big.dfm").string();
  const std::string jsonPath = (dir / "ampliform-bench-big.json").string();
  { std::ofstream(formPath, std::ios::binary) << ButtonsForm(controls); }
  std::vector<std::string> args = AlternatingClientArgs(formPath, sizes);
  args.emplace_back("--json");
  std::size_t peak = 0;
  std::uintmax_t jsonBytes = 0;
  for (auto _ : state) {
    std::ofstream out(jsonPath, std::ios::binary);
    const std::optional<std::size_t> run = PeakHeapOfRun(state, args, out);
    if (!run) break;
    peak = *run;
    out.close();
    jsonBytes = std::filesystem::file_size(jsonPath);
  }
  state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["json_MiB"] = static_cast<double>(jsonBytes) / (1 << 20);
  std::error_code ignored;
  std::filesystem::remove(formPath, ignored);
  std::filesystem::remove(jsonPath, ignored);
}
// One run takes seconds, so Google Benchmark makes one iteration.
BENCHMARK(BM_PreviewJsonRunPeakMemory)->Arg(10000)->Unit(benchmark::kSecond);

// ampliform-preview FORM --show --client ... (sizes) --svg-states FILE with
// 10,000 controls: the peak of the heap during the run, in MiB, and the
// picture's size. Held whole, the states and their picture grew with every
// step; written state by state, the peak is about one state's panel.
void BM_PreviewSvgStatesRunPeakMemory(benchmark::State& state) {
  const int controls = static_cast<int>(state.range(0));
  const int sizes = static_cast<int>(state.range(1));
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string formPath = (dir / "ampliform-bench-states.dfm").string();
  const std::string svgPath = (dir / "ampliform-bench-states.svg").string();
  { std::ofstream(formPath, std::ios::binary) << ButtonsForm(controls); }
  std::vector<std::string> args = AlternatingClientArgs(formPath, sizes);
  args.insert(args.end(), {"--svg-states", svgPath});
  std::size_t peak = 0;
  std::uintmax_t svgBytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    const std::optional<std::size_t> run = PeakHeapOfRun(state, args, out);
    if (!run) break;
    peak = *run;
    svgBytes = std::filesystem::file_size(svgPath);
  }
  state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["svg_MiB"] = static_cast<double>(svgBytes) / (1 << 20);
  std::error_code ignored;
  std::filesystem::remove(formPath, ignored);
  std::filesystem::remove(svgPath, ignored);
}
BENCHMARK(BM_PreviewSvgStatesRunPeakMemory)
    ->Args({10000, 10})
    ->Args({10000, 40})
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ampliform::bench
