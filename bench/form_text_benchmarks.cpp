// Benchmarks of the text form grammar's document model: a 1.6 MB form of
// 600 objects, each with the values designers' files hold (metrics, a
// string list, a collection, a picture's hex data), read into the model and
// written back unchanged.
#include "bench_api.h"

#include <cstdint>
#include <string>

#include <ampliform/formats/form_text.h>

namespace ampliform::bench {
namespace {

constexpr int kObjects = 600;
constexpr std::size_t kFormBytes = 1600 * 1000;

// One object of the form, with about bytes bytes of picture data lines.
std::string DesignedObject(int i, std::size_t pictureLines) {
  const std::string n = std::to_string(i);
  std::string text = "  object Panel" + n + ": TPanel\r\n";
  text += "    Left = " + std::to_string(i % 700) + "\r\n";
  text += "    Top = " + std::to_string(i % 500) + "\r\n";
  text += "    Width = 185\r\n    Height = 41\r\n";
  text += "    Anchors = [akLeft, akTop, akRight]\r\n";
  text += "    Caption = 'Panel " + n + " '#8211' Gr'#246#223'e' +\r\n      ' and more'\r\n";
  text += "    Font.Height = -11\r\n    Font.Name = 'Tahoma'\r\n    Scale = 1.25E0\r\n";
  text += "    OnClick = Panel" + n + "Click\r\n";
  text += "    Items.Strings = (\r\n      'first'\r\n      'second'\r\n      'third')\r\n";
  text +=
      "    Columns = <\r\n      item\r\n        Width = 64\r\n      end\r\n"
      "      item [1]\r\n        Caption = 'Name'\r\n      end>\r\n";
  text += "    Picture.Data = {\r\n";
  for (std::size_t line = 0; line < pictureLines; ++line) {
    text += "      0954506E67496D61676589504E470D0A1A0A0000000D49484452000000200000";
    text += line + 1 < pictureLines ? "\r\n" : "}\r\n";
  }
  text += "  end\r\n";
  return text;
}

std::string DesignedForm() {
  std::string text = "object Form1: TForm1\r\n  Caption = 'Benchmark'\r\n  TextHeight = 13\r\n";
  const std::size_t perObject = kFormBytes / kObjects;
  const std::size_t fixed = DesignedObject(0, 1).size();
  const std::size_t pictureLines = perObject > fixed ? (perObject - fixed) / 72 + 1 : 1;
  for (int i = 0; i < kObjects; ++i) text += DesignedObject(i, pictureLines);
  return text + "end\r\n";
}

void BM_FormTextParse(benchmark::State& state) {
  const std::string text = DesignedForm();
  for (auto _ : state) {
    formats::FormDocument document = formats::ParseFormText(text, "bench.dfm");
    benchmark::DoNotOptimize(document.root.children.size());
  }
#if defined(AMPLIFORM_OWN_BENCH_HARNESS)
  state.counters["bytes_per_iteration"] = static_cast<double>(text.size());
#else
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
#endif
  state.counters["objects"] = kObjects;
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FormTextParse)->Unit(benchmark::kMillisecond);

void BM_FormTextWriteUnchanged(benchmark::State& state) {
  const std::string text = DesignedForm();
  const formats::FormDocument document = formats::ParseFormText(text, "bench.dfm");
  for (auto _ : state) {
    std::string written = formats::WriteFormText(document);
    benchmark::DoNotOptimize(written.data());
  }
#if defined(AMPLIFORM_OWN_BENCH_HARNESS)
  state.counters["bytes_per_iteration"] = static_cast<double>(text.size());
#else
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
#endif
}
BENCHMARK(BM_FormTextWriteUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ampliform::bench
