// The preview fuzzer's command lines.
#include "preview_command_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "fuzz_desktop.h"

namespace ampliform::fuzz {
namespace {

// The files of the output options known today; another option that names a
// file writes <name>.out.
struct KnownOutput {
  std::string_view option;
  std::string_view file;
};
constexpr KnownOutput kKnownOutputs[] = {
    {"--save", "saved.dfm"},
    {"--svg", "picture.svg"},
    {"--svg-states", "states.svg"},
    {"--png", "picture.png"},
};

// As the parser tells them apart: "--..." is an option, another "-x" an
// error, anything else (the empty text and "-" included) the form.
bool IsOption(const std::string& arg) {
  return arg.size() >= 2 && arg.compare(0, 2, "--") == 0;
}
bool IsFormArgument(const std::string& arg) {
  return !IsOption(arg) && !(arg.size() > 1 && arg[0] == '-');
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view input) {
  std::vector<std::string> args;
  if (input.empty()) return args;
  if (input.back() == '\0') input.remove_suffix(1);
  std::size_t start = 0;
  while (true) {
    const std::size_t at = input.find('\0', start);
    args.emplace_back(input.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return args;
    start = at + 1;
  }
}

// --help lists each option at the start of a line, indented by two spaces,
// with its value, "  --screen WxH", "  --svg FILE", or without one and then
// two spaces or more (or the end of the line), "  --show   the ...". Options
// named in the help texts ("with --check-fit it is 1") are not read.
ScratchCommandLine::ScratchCommandLine(const PreviewScratch& scratch) : scratch_(scratch) {
  const std::string_view usage = preview::UsageText();
  constexpr std::string_view kHead = "\n  --";
  std::size_t at = usage.find(kHead);
  while (at != std::string_view::npos) {
    const std::size_t name = at + 3;
    std::size_t end = name + 2;
    while (end < usage.size() &&
           (std::islower(static_cast<unsigned char>(usage[end])) != 0 || usage[end] == '-')) {
      ++end;
    }
    const std::string option(usage.substr(name, end - name));
    if (end + 1 < usage.size() && usage[end] == ' ' && usage[end + 1] != ' ' &&
        usage[end + 1] != '-') {
      withValue_.insert(option);
      if (usage.substr(end + 1, 4) == "FILE") withFile_.insert(option);
    }
    at = usage.find(kHead, end);
  }
  for (const KnownOutput& known : kKnownOutputs) {
    if (!withFile_.contains(std::string(known.option)))
      Finding("--help does not list " + std::string(known.option) + " FILE any more");
  }
  // Flags read as taking a value would leave the next argument unconfined.
  for (const char* flag : {"--show", "--json", "--table", "--check-fit", "--help"}) {
    if (withValue_.contains(flag))
      Finding(std::string("--help read as if ") + flag + " took a value");
  }
}

std::string ScratchCommandLine::FileOf(const std::string& option) {
  for (const KnownOutput& known : kKnownOutputs) {
    if (known.option == option) return std::string(known.file);
  }
  return option.substr(2) + ".out";
}

template <class ValueVisitor, class FormVisitor>
void ScratchCommandLine::Walk(std::vector<std::string>& args, ValueVisitor&& visit,
                              FormVisitor&& forms) const {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string& arg = args[i];
    if (IsFormArgument(arg)) {
      forms(arg);
      continue;
    }
    if (!IsOption(arg)) continue;
    const std::size_t eq = arg.find('=');
    const std::string option = arg.substr(0, eq);
    if (!withValue_.contains(option)) continue;
    if (eq != std::string::npos) {
      std::string value = arg.substr(eq + 1);
      visit(option, value);
      arg = option + "=" + value;
      continue;
    }
    if (i + 1 >= args.size()) continue;
    ++i;  // the value, whatever it looks like: never a form argument
    visit(option, args[i]);
  }
}

void ScratchCommandLine::Confine(std::vector<std::string>& args) const {
  // With --dialog anywhere, the form argument before it too is a script.
  bool dialog = false;
  std::vector<std::string> copy = args;
  Walk(
      copy, [&](const std::string& option, const std::string&) { dialog |= option == "--dialog"; },
      [](const std::string&) {});
  Walk(
      args,
      [&](const std::string& option, std::string& value) {
        // An empty value is refused by the parser: it stays, for that error.
        if (withFile_.contains(option) && !value.empty()) value = scratch_.File(FileOf(option));
      },
      [&](std::string& form) { form = scratch_.FormFor(form, dialog); });
}

std::vector<std::string> ScratchCommandLine::AskedFiles(
    const std::vector<std::string>& args) const {
  std::vector<std::string> copy = args;
  std::set<std::string> names;
  Walk(
      copy,
      [&](const std::string& option, const std::string& value) {
        if (withFile_.contains(option) && !value.empty()) names.insert(FileOf(option));
      },
      [](const std::string&) {});
  return {names.begin(), names.end()};
}

void ScratchCommandLine::CheckConfined(const preview::Options& options) const {
  if (!options.help && !options.version && !scratch_.IsFixedForm(options.formPath))
    Finding("the command line reads a form outside the scratch folder: " + options.formPath);
  const preview::OutputOptions& o = options.output;
  for (const std::optional<std::string>& path :
       {o.savePath, o.svgPath, o.svgStatesPath, o.pngPath}) {
    if (path && !scratch_.IsRunFile(*path))
      Finding("the command line writes a file outside the scratch folder: " + *path);
  }
}

std::optional<preview::Options> ParseIfValid(const std::vector<std::string>& args) {
  try {
    return preview::ParseOptions(args);
  } catch (const preview::UsageError&) {
    return std::nullopt;
  }
}

bool WithinBudget(const std::vector<std::string>& args,
                  const std::optional<preview::Options>& options) {
  if (args.size() > kMaxArguments) return false;
  if (!options) return true;
  // The real backend would open windows on this machine's desktop (where
  // there is one): the fuzzer stays on the simulated desktop.
  if (options->desktop.backend == preview::BackendChoice::Real) return false;
  const auto added = std::count_if(options->steps.begin(), options->steps.end(), [](const auto& s) {
    return std::holds_alternative<preview::AddControlStep>(s.action);
  });
  return added <= kMaxAddedControls;
}

}  // namespace ampliform::fuzz
