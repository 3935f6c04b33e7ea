// Parsing of the preview tool's command line. One table declares every
// option: its name, its value, its help text and its default; CLI11 reads
// the command line with it and prints --help from it.
#include "preview_options.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string_view>
#include <utility>

#include "preview_help_format.h"
#include "preview_option_values.h"

namespace ampliform::preview {
namespace {

enum class Group { Desktop, Step, Output };

const char* GroupTitle(Group group) {
  switch (group) {
    case Group::Desktop:
      return "Desktop options (defaults in brackets)";
    case Group::Step:
      return "Steps, run in the order given after the form has been loaded";
    case Group::Output:
      return "Output options";
  }
  return "";
}

// One occurrence of an option on the command line.
struct Given {
  std::string option;  // "--client"
  std::string value;   // empty for a flag
  std::string text;    // as written: "--client 800x600" or "--client=800x600"
};

// What the command line has said so far.
struct Reading {
  Options options;
  OutputFiles outputs;
  bool taskbarGiven = false;
  bool screenGiven = false;
  bool dpiGiven = false;
  // The first option given that sets up the simulated desktop, which real
  // windows do not use: --backend real refuses it.
  std::string simulatedOnly;
};

// The desktop options that real windows take as well; every other one
// describes the simulated desktop.
bool TakenByRealWindows(std::string_view option) {
  return option == "--max-form-size" || option == "--drop" || option == "--dialog" ||
         option == "--backend" || option == "--strict" || option == "--ancestor" ||
         option == "--include-dir" || option == "--define" || option == "--undefine" ||
         option == "--skip-missing-includes" || option == "--language" ||
         option == "--list-dialogs";
}

struct OptionSpec {
  Group group;
  std::string_view name;
  std::string_view valueName;  // empty for a flag, which takes no value
  std::string_view help;
  std::string_view shown;  // the default, shown in brackets after the help
  void (*take)(Reading& reading, const Given& given);
};

void AddStep(Reading& reading, const Given& given, StepAction action) {
  reading.options.steps.push_back({given.text, std::move(action)});
}

// Every option of the tool, in the order --help lists them.
constexpr OptionSpec kOptions[] = {
    {Group::Desktop, "--screen", "WxH", "primary screen size, 1 to 65535 each", "1920x1080",
     [](Reading& r, const Given& g) {
       r.options.desktop.screen = ParseSize(g.option, g.value, 1, kMaxScreenSide);
       r.screenGiven = true;
     }},
    {Group::Desktop, "--dpi", "N|NxM",
     "running resolution, one for both axes or horizontal x vertical, 48 to 960", "96",
     [](Reading& r, const Given& g) {
       ParseDpi(g.value, r.options.desktop);
       r.dpiGiven = true;
     }},
    {Group::Desktop, "--monitor", "L,T,W,H[:DPI][:work=L,T,R,B]",
     "a monitor (repeatable): at L,T (-32767 to 32767 each), W x H, at DPI, with its work "
     "area; the first is the primary one, at 0,0, its work area following --taskbar (not with "
     "--screen or --dpi)",
     "one 1920x1080 monitor",
     [](Reading& r, const Given& g) {
       r.options.desktop.monitors.push_back(ParseMonitor(g.value));
     }},
    {Group::Desktop, "--taskbar", "EDGE[:T][:autohide]",
     "EDGE is bottom, top, left, right or none; T its thickness, up to the screen's side",
     "bottom:40",
     [](Reading& r, const Given& g) {
       r.options.desktop.taskbar = ParseTaskbar(g.value);
       r.taskbarGiven = true;
     }},
    {Group::Desktop, "--composition", "L,T,HT,VT",
     "composition on, with these invisible borders (left, top, horizontal total, vertical "
     "total; 0 to 512) around every top-level window",
     "off",
     [](Reading& r, const Given& g) { r.options.desktop.composition = ParseComposition(g.value); }},
    {Group::Desktop, "--locale", "NAME", "abbreviated language name of the user's locale", "ENU",
     [](Reading& r, const Given& g) { r.options.desktop.locale = ParseLocale(g.value); }},
    {Group::Desktop, "--max-form-size", "BYTES",
     "refuse a form file, or a resource script with its headers, larger than this (K, M and G "
     "are units of 1024); --save writes no larger form",
     "64M",
     [](Reading& r, const Given& g) {
       r.options.maxFormBytes = ParseByteCount(g.option, g.value);
     }},
    {Group::Desktop, "--drop", "",
     "put a TAmpliform on a form that has none, named Ampliform1 (or the next free AmpliformN), "
     "with its defaults and, as its design metrics, the form's client size and resolution "
     "(the file's DesignTimePPI or PixelsPerInch, else 96)",
     "", [](Reading& r, const Given&) { r.options.drop = true; }},
    {Group::Desktop, "--strict", "",
     "refuse a form file holding a class or property the class library does not have (the "
     "root's own class aside), instead of keeping it and noting it",
     "", [](Reading& r, const Given&) { r.options.strictForm = true; }},
    {Group::Desktop, "--ancestor", "FILE",
     "the form file of a base form of an inherited FILE, or of the frame of an inline "
     "object in it (repeatable), taken before the form files beside it",
     "", [](Reading& r, const Given& g) { r.options.ancestorFiles.push_back(g.value); }},
    {Group::Desktop, "--dialog", "ID",
     "FILE is a resource script: run its dialog ID (a #define'd name, a number, or the "
     "dialog's own name), attached, instead of a form file",
     "",
     [](Reading& r, const Given& g) {
       if (g.value.empty()) throw UsageError("--dialog: expected ID, got ''");
       r.options.dialog = g.value;
     }},
    {Group::Desktop, "--include-dir", "DIR",
     "with --dialog: a folder the script's includes are looked for in (repeatable; -I DIR), "
     "after the including file's folder for \"name\", alone for <name>",
     "",
     [](Reading& r, const Given& g) {
       if (g.value.empty()) throw UsageError("--include-dir: expected DIR, got ''");
       r.options.includeDirs.push_back(g.value);
     }},
    {Group::Desktop, "--define", "NAME[=VALUE]",
     "with --dialog: define the macro NAME (as 1 without a VALUE) before the script is read "
     "(repeatable; -D NAME[=VALUE])",
     "",
     [](Reading& r, const Given& g) {
       const std::string name = g.value.substr(0, g.value.find('='));
       if (name.empty()) throw UsageError("--define: expected NAME[=VALUE], got '" + g.value + "'");
       r.options.defines.push_back(g.value);
     }},
    {Group::Desktop, "--undefine", "NAME",
     "with --dialog: undefine the macro NAME, RC_INVOKED among them (repeatable; -U NAME)", "",
     [](Reading& r, const Given& g) {
       if (g.value.empty()) throw UsageError("--undefine: expected NAME, got ''");
       r.options.undefines.push_back(g.value);
     }},
    {Group::Desktop, "--skip-missing-includes", "",
     "with --dialog: an include that is not found (a generated header) is noted and skipped, "
     "and the names it would define read as 0",
     "", [](Reading& r, const Given&) { r.options.skipMissingIncludes = true; }},
    {Group::Desktop, "--backend", "sim|real",
     "the simulated desktop or real windows (Windows builds; with real, none of the options "
     "above but --max-form-size, --drop, --strict, --ancestor, --dialog, --include-dir, "
     "--define, --undefine and --skip-missing-includes)",
     "sim", [](Reading& r, const Given& g) { r.options.desktop.backend = ParseBackend(g.value); }},
    {Group::Desktop, "--language", "LANG[,SUB]",
     "with --dialog, the dialog's language, for a dialog the script writes in several: "
     "LANG_GERMAN,SUBLANG_GERMAN, 7,1, 0x0407 or a locale, DEU or de-DE (LANG alone: any of its "
     "sublanguages)",
     "the user's (--locale), then LANG_NEUTRAL, then the first",
     [](Reading& r, const Given& g) { r.options.dialogLanguage = ParseDialogLanguage(g.value); }},
    {Group::Desktop, "--list-dialogs", "",
     "FILE is a resource script: print one line per dialog and language (NAME, a tab, its "
     "language as 0xLLLL, a tab, its size in dialog units WxH) and run nothing",
     "", [](Reading& r, const Given&) { r.options.listDialogs = true; }},

    {Group::Step, "--show", "", "the form's first showing", "",
     [](Reading& r, const Given& g) { AddStep(r, g, ShowStep{}); }},
    {Group::Step, "--client", "WxH", "size the form so that its client area is W x H", "",
     [](Reading& r, const Given& g) {
       AddStep(r, g, ClientStep{ParseWindowSize(g.option, g.value)});
     }},
    {Group::Step, "--outer", "WxH", "size the form's window to W x H", "",
     [](Reading& r, const Given& g) {
       AddStep(r, g, OuterStep{ParseWindowSize(g.option, g.value)});
     }},
    {Group::Step, "--drag", "WxH",
     "the user drags the lower-right corner to make the window W x H, within the limits the "
     "form allows",
     "",
     [](Reading& r, const Given& g) {
       AddStep(r, g, DragStep{ParseWindowSize(g.option, g.value)});
     }},
    {Group::Step, "--maximize", "", "maximize the window", "",
     [](Reading& r, const Given& g) { AddStep(r, g, WindowCommandStep{WindowCommand::Maximize}); }},
    {Group::Step, "--minimize", "", "minimize the window", "",
     [](Reading& r, const Given& g) { AddStep(r, g, WindowCommandStep{WindowCommand::Minimize}); }},
    {Group::Step, "--restore", "", "restore the window to its normal size", "",
     [](Reading& r, const Given& g) { AddStep(r, g, WindowCommandStep{WindowCommand::Restore}); }},
    {Group::Step, "--set", "NAME=VALUE",
     "assign a published property of the component (FormPos=rpTopLeft, FormMaxWidth=800, "
     "Enabled=False)",
     "", [](Reading& r, const Given& g) { AddStep(r, g, ParseSetProperty(g.value)); }},
    {Group::Step, "--add-control", "PARENT:CLASS:NAME:L,T,W,H",
     "create a control at run time on the form or on a frame (an empty NAME makes an unnamed "
     "control), then call DynamicAdd",
     "", [](Reading& r, const Given& g) { AddStep(r, g, ParseAddControl(g.value)); }},
    {Group::Step, "--delete-control", "NAME",
     "destroy a control (FRAME.NAME for a frame's), then call DynamicDelete", "",
     [](Reading& r, const Given& g) { AddStep(r, g, ParseDeleteControl(g.value)); }},
    {Group::Step, "--move", "X,Y",
     "the user drags the form by its caption until its outer top-left corner is at X,Y "
     "(-32767 to 32767 each; onto a monitor of another resolution, the form gets "
     "WM_DPICHANGED)",
     "", [](Reading& r, const Given& g) { AddStep(r, g, ParseMove(g.value)); }},
    {Group::Step, "--dpi-change", "DPI",
     "the resolution of the form's monitor changes to DPI (N or NxM): the form gets "
     "WM_DPICHANGED with the rectangle Windows suggests",
     "",
     [](Reading& r, const Given& g) {
       AddStep(r, g, DpiChangeStep{ParseDpiValue(g.option, g.value)});
     }},

    {Group::Output, "--json", "",
     "print the states after loading and after each step as one JSON document", "",
     [](Reading& r, const Given&) { r.options.output.json = true; }},
    {Group::Output, "--table", "",
     "print the final state as a table (the default when no other output is asked for)", "",
     [](Reading& r, const Given&) { r.options.output.table = true; }},
    {Group::Output, "--check-fit", "",
     "print one line for each control whose text does not fit, in every state, and exit with "
     "status 1 when there is one (0 and nothing printed when every text fits)",
     "", [](Reading& r, const Given&) { r.options.output.checkFit = true; }},
    {Group::Output, "--svg", "FILE", "draw the final state as an SVG picture", "",
     [](Reading& r, const Given& g) {
       r.outputs.Take(g.option, g.value, r.options.output.svgPath);
     }},
    {Group::Output, "--svg-states", "FILE", "draw every state side by side as an SVG picture", "",
     [](Reading& r, const Given& g) {
       r.outputs.Take(g.option, g.value, r.options.output.svgStatesPath);
     }},
    {Group::Output, "--png", "FILE", "draw the final state as a PNG picture (builds with cairo)",
     "",
     [](Reading& r, const Given& g) {
       r.outputs.Take(g.option, g.value, r.options.output.pngPath);
     }},
    {Group::Output, "--save", "FILE", "write the form file as the designer saves it", "",
     [](Reading& r, const Given& g) {
       r.outputs.Take(g.option, g.value, r.options.output.savePath);
     }},
    {Group::Output, "--notes", "",
     "print one line on standard error for each thing in the form file that was not understood "
     "(FILE:LINE:COLUMN: note); the JSON lists them as \"notes\" always",
     "", [](Reading& r, const Given&) { r.options.printNotes = true; }},
    {Group::Output, "--version", "", "print the version", "",
     [](Reading& r, const Given&) { r.options.version = true; }},
    {Group::Output, "--help", "", "print this text", "",
     [](Reading& r, const Given&) { r.options.help = true; }},
};

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// Whether an argument that is not an option's value reads as an option: the
// form file is any other argument, "-" and the empty one included.
bool LooksLikeOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

[[noreturn]] void FailUnknownOption(const std::string& arg) {
  if (arg.compare(0, 2, "--") == 0) {
    throw UsageError("unknown option '" + arg +
                     "'; expected a desktop option, a step or an output option (see --help)");
  }
  throw UsageError("unknown option '" + arg +
                   "'; expected an option starting with -- (see --help)");
}

// The command line read by CLI11 with the table. The options' callbacks
// refer to this object, so it stays where it was made.
class CommandLine {
 public:
  explicit CommandLine(std::span<const std::string> args)
      : args_(args), pending_(args.rbegin(), args.rend()) {
    app_.set_help_flag();  // --help is in the table, and read as the others are
    // Unknown options and stray arguments are left over, for Read to refuse
    // in the tool's words.
    app_.allow_extras();
    // CLI11 reads "/x" as an option on Windows; there it is a form file on
    // the current drive, as everywhere else.
    app_.allow_windows_style_options(false);
    app_.formatter(
        std::make_shared<HelpFormatter>("FORM [desktop options] [steps] [output options]"));
    app_.footer(
        "Errors go to standard error as one line, and the exit status is then 2; with "
        "--check-fit it is 1 when a text does not fit.");
    form_ = app_.add_option("FORM");
    for (const OptionSpec& spec : kOptions) {
      CLI::Option* option = app_.add_option(
          std::string(spec.name),
          [this, &spec](const CLI::results_t& results) {
            Take(spec, results);
            return true;
          },
          std::string(spec.help));
      if (spec.valueName.empty()) {
        option->expected(0);
      } else {
        option->option_text(std::string(spec.valueName));
      }
      // Each occurrence is taken as soon as it is read, so that the steps
      // keep their order across options and a later desktop option wins.
      option->default_str(std::string(spec.shown))
          ->group(GroupTitle(spec.group))
          ->trigger_on_parse();
    }
  }
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  Options Read();
  [[nodiscard]] std::string Help() const { return app_.help(); }

 private:
  void Take(const OptionSpec& spec, const CLI::results_t& results);
  void RefuseLeftOvers() const;
  [[noreturn]] void RefuseEmptyValue(const OptionSpec& spec);
  [[noreturn]] void FailMissingValue();

  std::span<const std::string> args_;
  // The arguments in the reversed order CLI11 reads; it pops each one it
  // has read.
  std::vector<std::string> pending_;
  Reading reading_;
  CLI::App app_{
      "Loads the form file FORM on a simulated desktop, as an application would, runs the steps "
      "in order and reports the form and its controls after each of them.",
      "ampliform-preview"};
  CLI::Option* form_ = nullptr;
};

// CLI11 calls back as soon as it has read an option and its value, so the
// last argument read is the option itself (a flag, or "--opt=value") or its
// value. That tells how the option was written, which CLI11 does not say.
void CommandLine::Take(const OptionSpec& spec, const CLI::results_t& results) {
  RefuseLeftOvers();  // an error earlier on the command line comes first
  if (spec.group == Group::Desktop && !TakenByRealWindows(spec.name) &&
      reading_.simulatedOnly.empty()) {
    reading_.simulatedOnly = spec.name;
  }
  const std::size_t read = args_.size() - pending_.size();
  const std::string& last = args_[read - 1];
  const std::string name(spec.name);
  if (spec.valueName.empty()) {
    // CLI11 would take "--show=now" as a flag with a value.
    if (last != name) throw UsageError(name + ": takes no value, got '" + last + "'");
    spec.take(reading_, {name, "", name});
    return;
  }
  const std::string& value = results.at(0);
  if (last == name + "=" + value) {
    spec.take(reading_, {name, value, last});
  } else if (args_[read - 2] == name) {
    spec.take(reading_, {name, value, name + " " + value});
  } else {
    // "--opt=" and then another argument, which CLI11 reads as the value.
    RefuseEmptyValue(spec);
  }
}

// What CLI11 has left aside so far: an argument it took for the form that
// reads as an option ("-1", "---x"), options it does not know ("--" among
// them, which it takes for the end of the options) and arguments after the
// form.
void CommandLine::RefuseLeftOvers() const {
  const CLI::results_t& form = form_->results();
  if (!form.empty() && LooksLikeOption(form.front())) FailUnknownOption(form.front());
  // Not remaining_size(), which leaves "--" out.
  const std::vector<std::string> extras = app_.remaining();
  if (extras.empty()) return;
  const std::string& extra = extras.front();
  if (LooksLikeOption(extra)) FailUnknownOption(extra);
  throw UsageError("expected one form file, got a second one '" + extra + "'");
}

// "--opt=": every option refuses an empty value, in its own words.
void CommandLine::RefuseEmptyValue(const OptionSpec& spec) {
  const std::string name(spec.name);
  spec.take(reading_, {name, "", name + "="});
  throw UsageError(name + ": expected " + std::string(spec.valueName) + ", got ''");
}

// CLI11 found no value for the last argument, an option that needs one.
void CommandLine::FailMissingValue() {
  RefuseLeftOvers();
  if (args_.empty()) throw UsageError("expected a value");
  const std::string& last = args_.back();
  const OptionSpec* spec = FindOption(std::string_view(last).substr(0, last.find('=')));
  if (spec == nullptr || spec->valueName.empty()) throw UsageError(last + ": expected a value");
  if (last.find('=') != std::string::npos) RefuseEmptyValue(*spec);
  throw UsageError(last + ": expected " + std::string(spec->valueName) + " after it");
}

Options CommandLine::Read() {
  try {
    app_.parse(pending_);
  } catch (const CLI::ArgumentMismatch&) {
    FailMissingValue();
  } catch (const CLI::ParseError& e) {
    throw UsageError(e.what());
  }
  RefuseLeftOvers();
  Options& options = reading_.options;
  const CLI::results_t& form = form_->results();
  if (!form.empty()) options.formPath = form.front();
  if (!options.help && !options.version && form.empty()) {
    throw UsageError("expected a form file: ampliform-preview FORM [options] (see --help)");
  }
  if (options.dialog && options.output.savePath) {
    throw UsageError("--save: a dialog of a resource script has no form file to write (--dialog)");
  }
  if (options.dialogLanguage && !options.dialog) {
    throw UsageError("--language: picks the language of the dialog run (--dialog ID)");
  }
  if (options.listDialogs && options.dialog) {
    throw UsageError(
        "--list-dialogs: lists the dialogs of the script and runs none; not with "
        "--dialog");
  }
  if (options.dialog && options.drop) {
    throw UsageError(
        "--drop: a dialog of a resource script is attached, with its TAmpliform (--dialog)");
  }
  if (options.output.table && options.output.json) {
    throw UsageError("--table: not with --json, which also goes to standard output");
  }
  if (options.output.checkFit && (options.output.table || options.output.json)) {
    throw UsageError(std::string("--check-fit: not with ") +
                     (options.output.json ? "--json" : "--table") +
                     ", which also goes to standard output");
  }
  // Given the default value or another, such an option would be ignored.
  if (options.desktop.backend == BackendChoice::Real && !reading_.simulatedOnly.empty()) {
    throw UsageError("--backend real: " + reading_.simulatedOnly +
                     " sets up the simulated desktop; expected no desktop option but "
                     "--max-form-size, --drop, --strict, --ancestor, --dialog, --include-dir, "
                     "--define, --undefine and --skip-missing-includes");
  }
  CheckMonitors(options.desktop, reading_.screenGiven, reading_.dpiGiven);
  if (!options.desktop.monitors.empty()) {
    const MonitorOption& primary = options.desktop.monitors.front();
    options.desktop.screen = primary.size;
    const Size dpi = primary.dpi.value_or(Size{96, 96});
    options.desktop.dpiX = dpi.width;
    options.desktop.dpiY = dpi.height;
  }
  if (reading_.taskbarGiven) CheckTaskbarFits(options.desktop);
  return std::move(options);
}

}  // namespace

// The short forms of the resource-script options (-I DIR, -IDIR, -D NAME,
// -DNAME, -U NAME, -UNAME), as resource compilers take them, written long.
std::vector<std::string> LongForms(std::span<const std::string> args) {
  std::vector<std::string> out;
  out.reserve(args.size());
  bool value = false;  // the argument is the value of the one before
  for (const std::string& arg : args) {
    const char* name = nullptr;
    if (!value && arg.size() >= 2 && arg[0] == '-') {
      if (arg[1] == 'I') name = "--include-dir";
      if (arg[1] == 'D') name = "--define";
      if (arg[1] == 'U') name = "--undefine";
    }
    value = false;
    if (name == nullptr) {
      // A long option's value given apart is not an option itself.
      value = arg.rfind("--", 0) == 0 && arg.find('=') == std::string::npos &&
              (arg == "--include-dir" || arg == "--define" || arg == "--undefine");
      out.push_back(arg);
    } else if (arg.size() == 2) {
      out.emplace_back(name);
      value = true;
    } else {
      out.push_back(std::string(name) + "=" + arg.substr(2));
    }
  }
  return out;
}

Options ParseOptions(std::span<const std::string> args) {
  const std::vector<std::string> written = LongForms(args);
  return CommandLine(written).Read();
}

const char* UsageText() {
  // Made once and kept for the life of the process: callers hold on to the
  // pointer, and the text never changes.
  static const std::string text = CommandLine({}).Help();
  return text.c_str();
}

}  // namespace ampliform::preview
