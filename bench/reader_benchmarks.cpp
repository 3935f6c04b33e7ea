// Benchmarks of the form-file reader: bytes per second for 1 MB forms that
// differ only in their line structure (one line, or one statement a line),
// and the heap the text takes while ReadFormFile reads a file of comments;
// a form of many inline frames merged with their frame's file.
#include "bench_api.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <ampliform/ampliform.h>
#include "live_bytes.h"
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::bench {
namespace {

constexpr std::size_t kFormBytes = 1 << 20;

// A form of buttons with the properties a designer leaves in a file, at
// least minBytes long. Each statement ends with separator.
std::string ButtonForm(std::size_t minBytes, char separator) {
  std::string text = "object Form1: TForm";
  text += separator;
  for (int i = 1; text.size() < minBytes; ++i) {
    const std::string n = std::to_string(i);
    const std::string lines[] = {"  object Button" + n + ": TButton",
                                 "    Left = " + std::to_string(i % 600),
                                 "    Top = " + std::to_string(i % 400),
                                 "    Width = 75",
                                 "    Height = 25",
                                 "    Caption = 'Button " + n + "'",
                                 "    Font.Name = 'Tahoma'",
                                 "    Font.Size = 9",
                                 "  end"};
    for (const std::string& line : lines) {
      text += line;
      text += separator;
    }
  }
  return text + "end" + separator;
}

// Reads text as a form once per iteration, on a simulated desktop of its own.
void ReadText(benchmark::State& state, const std::string& text) {
  os::sim::Desktop desktop;
  os::ScopedBackend scope(desktop);
  for (auto _ : state) {
    auto form = vcl::ReadForm(text, "bench.dfm");
    benchmark::DoNotOptimize(form.get());
  }
#if defined(AMPLIFORM_OWN_BENCH_HARNESS)
  // The project's harness has no byte rate; it reports the bytes an
  // iteration reads, to divide by its time.
  state.counters["bytes_per_iteration"] = static_cast<double>(text.size());
#else
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
#endif
}

// The same statements on one line and one a line: the cost per byte must be
// the same, whatever the length of the lines.
void BM_ReadOneLineForm(benchmark::State& state) {
  ReadText(state, ButtonForm(kFormBytes, ' '));
}
BENCHMARK(BM_ReadOneLineForm)->Unit(benchmark::kMillisecond);

void BM_ReadMultiLineForm(benchmark::State& state) {
  ReadText(state, ButtonForm(kFormBytes, '\n'));
}
BENCHMARK(BM_ReadMultiLineForm)->Unit(benchmark::kMillisecond);

// A frame of 20 labels, and a form of 200 inline objects of it, each
// changing one label's caption and adding an edit: the frame's file is
// merged 200 times (4,400 controls in all), given as a text.
void BM_ReadInlineFrames(benchmark::State& state) {
  std::string frame = "object fraRow: TfraRow\n  Width = 400\n  Height = 30\n";
  for (int i = 1; i <= 20; ++i) {
    const std::string n = std::to_string(i);
    frame += "  object Label" + n + ": TLabel\n    Left = " + std::to_string(i * 20) +
             "\n    Top = 4\n    Width = 18\n    Height = 13\n    Caption = 'L" + n + "'\n  end\n";
  }
  frame += "end\n";
  std::string form = "object Form1: TForm1\n  ClientWidth = 420\n  ClientHeight = 6000\n";
  for (int i = 1; i <= 200; ++i) {
    const std::string n = std::to_string(i);
    form += "  inline fraRow" + n + ": TfraRow\n    Top = " + std::to_string(i * 30) +
            "\n    inherited Label1: TLabel\n      Caption = 'Row " + n +
            "'\n    end\n    object Edit1: TEdit\n      Left = 2\n    end\n  end\n";
  }
  form += "end\n";
  vcl::TFormReadOptions options;
  options.ancestorTexts = {{"Row.dfm", frame}};
  os::sim::Desktop desktop;
  os::ScopedBackend scope(desktop);
  int components = 0;
  for (auto _ : state) {
    auto read = vcl::ReadForm(form, "bench.dfm", options, nullptr);
    components = read->ComponentCount();
    benchmark::DoNotOptimize(read.get());
  }
  state.counters["frames"] = components;
}
BENCHMARK(BM_ReadInlineFrames)->Unit(benchmark::kMillisecond);

// A component that notes the heap in use when it is Loaded, which is while
// ReadFormFile still holds the text of the file.
class THeapProbe : public vcl::TComponent {
 public:
  explicit THeapProbe(vcl::TComponent* owner) : TComponent(owner) {}
  static const vcl::TClassInfo& StaticClassInfo() {
    static const vcl::TClassInfo info{
        "THeapProbe", &vcl::TComponent::StaticClassInfo(), {}, vcl::ComponentFactory<THeapProbe>()};
    return info;
  }
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  void Loaded() override {
    heapWhenLoaded = LiveHeapBytes();
    TComponent::Loaded();
  }
  std::size_t heapWhenLoaded = 0;
};

// A file in the temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& text)
      : path_((std::filesystem::temp_directory_path() /
               ("ampliform-bench-" + std::to_string(std::random_device{}()) + ".dfm"))
                  .string()) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// ReadFormFile on 8 MB of comments around a small form: the heap held while
// the form is read, per byte of the file (1.0 is the text itself, once).
void BM_ReadFormFileHeldBytes(benchmark::State& state) {
  vcl::RegisterClass(THeapProbe::StaticClassInfo());
  std::string text = "object Form1: TForm\n  object Probe1: THeapProbe\n  end\n";
  const std::string comment = "// " + std::string(76, 'c') + "\n";
  while (text.size() < (8u << 20)) text += comment;
  text += "end\n";
  const TempFile file(text);
  os::sim::Desktop desktop;
  os::ScopedBackend scope(desktop);
  double held = 0;
  for (auto _ : state) {
    const std::size_t before = LiveHeapBytes();
    auto form = vcl::ReadFormFile(file.Path());
    const auto* probe = dynamic_cast<const THeapProbe*>(form->FindComponent("Probe1"));
    if (probe == nullptr) {
      state.SkipWithError("the probe was not read");
      return;
    }
    held = static_cast<double>(probe->heapWhenLoaded - before);
  }
  state.counters["held_bytes_per_file_byte"] = held / static_cast<double>(text.size());
#if !defined(AMPLIFORM_OWN_BENCH_HARNESS)
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
#endif
}
BENCHMARK(BM_ReadFormFileHeldBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ampliform::bench
