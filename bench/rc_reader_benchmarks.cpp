// Benchmarks of the resource-script reader: a script whose headers include
// one another many times behind include guards, read from files.
#include "bench_api.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include <ampliform/classlib/resource_script.h>

namespace ampliform::bench {
namespace {

// A folder of its own in the temporary folder, removed with what it holds.
class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("ampliform-bench-rc-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  [[nodiscard]] std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Four guarded headers, h1.h to h4.h, each including the next range(0)
// times, and a script that includes the first: the includes a guard skips
// cost nothing, so the time does not grow with the count.
void BM_RcGuardedIncludeChain(benchmark::State& state) {
  const auto times = static_cast<int>(state.range(0));
  const TempFolder folder;
  for (int h = 1; h <= 4; ++h) {
    const std::string guard = "H" + std::to_string(h) + "_H";
    std::string text = "#ifndef " + guard + "\n#define " + guard + "\n";
    text += "#define IDC_H" + std::to_string(h) + " " + std::to_string(1000 + h) + "\n";
    if (h < 4) {
      for (int i = 0; i < times; ++i) text += "#include \"h" + std::to_string(h + 1) + ".h\"\n";
    }
    text += "#endif\n";
    folder.Write("h" + std::to_string(h) + ".h", text);
  }
  folder.Write("main.rc",
               "#include \"h1.h\"\nD DIALOG 0, 0, 100, 50\nBEGIN\n"
               "  LTEXT \"x\", IDC_H4, 1, 1, 10, 10\nEND\n");
  const std::string script = folder.File("main.rc");
  for (auto _ : state) {
    const vcl::TDialogTemplate t = vcl::ReadDialogFile(script, "D");
    if (t.items.size() != 1 || t.items[0].id != 1004) {
      state.SkipWithError("the dialog did not read");
      return;
    }
    benchmark::DoNotOptimize(t.items.data());
  }
}
BENCHMARK(BM_RcGuardedIncludeChain)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// A script read from memory whose time is the lexer's: range(0) dialogs of
// 40 controls each, with comments, strings (one with escapes and a multibyte
// character), styles, hexadecimal numbers and CRLF line ends, all lexed to
// find the one dialog asked for, the last, which is then read.
void BM_RcLexLargeScript(benchmark::State& state) {
  const auto dialogs = static_cast<int>(state.range(0));
  std::string script = "// Generated\r\n#define IDC_BASE 1000\r\n";
  for (int d = 0; d < dialogs; ++d) {
    script += "D" + std::to_string(d) + " DIALOGEX 0, 0, 300, 200\r\n";
    script += "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION /* the frame */\r\n";
    script += "CAPTION \"Caf\xC3\xA9 \\\"settings\\\"\"\r\nBEGIN\r\n";
    for (int c = 0; c < 40; ++c) {
      script += "  CONTROL \"Item " + std::to_string(c) + "\", " + std::to_string(2000 + c) +
                ", \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP | 0x00010000L, 7, " +
                std::to_string(7 + c * 12) + ", 120, 10  // a box\r\n";
    }
    script += "END\r\n";
  }
  const std::string last = "D" + std::to_string(dialogs - 1);
  const auto noIncludes = [](const std::string&) -> std::optional<std::string> {
    return std::nullopt;
  };
  for (auto _ : state) {
    const vcl::TDialogTemplate t = vcl::ReadDialog(script, "large.rc", last, noIncludes);
    if (t.items.size() != 40) {
      state.SkipWithError("the dialog did not read");
      return;
    }
    benchmark::DoNotOptimize(t.items.data());
  }
  state.counters["bytes"] = static_cast<double>(script.size());
}
BENCHMARK(BM_RcLexLargeScript)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ampliform::bench
