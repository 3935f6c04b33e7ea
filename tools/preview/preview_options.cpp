// Parsing of the preview tool's command line.
#include "preview_options.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace ampliform::preview {
namespace {

// Window sizes travel in the 16-bit halves of WM_SIZE, so larger values
// cannot be reported back faithfully.
constexpr int kMaxWindowSize = 65535;

[[noreturn]] void Fail(const std::string& option, const std::string& expected,
                       std::string_view got) {
  throw UsageError(option + ": expected " + expected + ", got '" + std::string(got) + "'");
}

// A whole decimal number filling the whole text, or nullopt.
std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// "WxH" with both numbers in [low, high].
std::optional<Size> ToSize(std::string_view text, int low, int high) {
  std::size_t at = text.find_first_of("xX");
  if (at == std::string_view::npos) return std::nullopt;
  const auto w = ToInt(text.substr(0, at));
  const auto h = ToInt(text.substr(at + 1));
  if (!w || !h || *w < low || *w > high || *h < low || *h > high) return std::nullopt;
  return Size{*w, *h};
}

Size ParseSize(const std::string& option, std::string_view text, int low, int high) {
  if (auto size = ToSize(text, low, high)) return *size;
  Fail(option,
       "WxH, two whole numbers from " + std::to_string(low) + " to " + std::to_string(high) +
           " such as 800x600",
       text);
}

void ParseDpi(std::string_view text, DesktopOptions& desktop) {
  const std::string expected = "N or NxM, whole numbers from " + std::to_string(kMinDpi) + " to " +
                               std::to_string(kMaxDpi) + " such as 120 or 144x96";
  if (text.find_first_of("xX") != std::string_view::npos) {
    const auto size = ToSize(text, kMinDpi, kMaxDpi);
    if (!size) Fail("--dpi", expected, text);
    desktop.dpiX = size->width;
    desktop.dpiY = size->height;
    return;
  }
  const auto dpi = ToInt(text);
  if (!dpi || *dpi < kMinDpi || *dpi > kMaxDpi) Fail("--dpi", expected, text);
  desktop.dpiX = desktop.dpiY = *dpi;
}

TaskbarOption ParseTaskbar(std::string_view text) {
  const std::string expected =
      "EDGE[:THICKNESS][:autohide] with EDGE bottom, top, left, right or none and THICKNESS "
      "from 0 to the screen's side, such as bottom:48";
  const std::vector<std::string_view> parts = Split(text, ':');
  TaskbarOption taskbar;
  const std::string_view edge = parts[0];
  if (edge == "bottom") {
    taskbar.edge = TaskbarEdge::Bottom;
  } else if (edge == "top") {
    taskbar.edge = TaskbarEdge::Top;
  } else if (edge == "left") {
    taskbar.edge = TaskbarEdge::Left;
  } else if (edge == "right") {
    taskbar.edge = TaskbarEdge::Right;
  } else if (edge == "none" && parts.size() == 1) {
    taskbar.edge = TaskbarEdge::None;
    taskbar.thickness = 0;
    return taskbar;
  } else {
    Fail("--taskbar", expected, text);
  }
  std::size_t next = 1;
  if (next < parts.size() && parts[next] != "autohide") {
    const auto thickness = ToInt(parts[next]);
    if (!thickness || *thickness < 0 || *thickness > kMaxScreenSide) {
      Fail("--taskbar", expected, text);
    }
    taskbar.thickness = *thickness;
    ++next;
  }
  if (next < parts.size() && parts[next] == "autohide") {
    taskbar.autoHide = true;
    ++next;
  }
  if (next != parts.size()) Fail("--taskbar", expected, text);
  return taskbar;
}

CompositionOption ParseComposition(std::string_view text) {
  const std::string expected =
      "L,T,HT,VT: the left and top invisible borders and their horizontal and vertical totals, "
      "whole numbers from 0 to " +
      std::to_string(kMaxInvisibleBorder) + " with HT >= L and VT >= T, such as 7,0,14,7";
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 4) Fail("--composition", expected, text);
  int values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = ToInt(parts[i]);
    if (!v || *v < 0 || *v > kMaxInvisibleBorder) Fail("--composition", expected, text);
    values[i] = *v;
  }
  const CompositionOption c{values[0], values[1], values[2], values[3]};
  if (c.horizontal < c.left || c.vertical < c.top) Fail("--composition", expected, text);
  return c;
}

std::string ParseLocale(std::string_view text) {
  const bool letters =
      !text.empty() && text.size() <= 8 &&
      text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
          std::string_view::npos;
  if (!letters)
    Fail("--locale", "an abbreviated language name of 1 to 8 letters such as ENU or JPN", text);
  return std::string(text);
}

SetPropertyStep ParseSetProperty(std::string_view text) {
  const std::size_t at = text.find('=');
  if (at == std::string_view::npos || at == 0) {
    Fail("--set", "NAME=VALUE such as FormPos=rpTopLeft", text);
  }
  return SetPropertyStep{std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

AddControlStep ParseAddControl(std::string_view text) {
  const std::string expected =
      "PARENT:CLASS:NAME:L,T,W,H (NAME may be empty; W and H from 0) such as "
      "MainForm:TButton:HelpButton:8,8,75,25";
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 4 || parts[0].empty() || parts[1].empty())
    Fail("--add-control", expected, text);
  const std::vector<std::string_view> bounds = Split(parts[3], ',');
  if (bounds.size() != 4) Fail("--add-control", expected, text);
  int values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = ToInt(bounds[i]);
    if (!v || (i >= 2 && *v < 0)) Fail("--add-control", expected, text);
    values[i] = *v;
  }
  return AddControlStep{std::string(parts[0]),
                        std::string(parts[1]),
                        std::string(parts[2]),
                        values[0],
                        values[1],
                        values[2],
                        values[3]};
}

// A size in bytes: a whole number, optionally followed by K, M or G (units
// of 1024).
std::uint64_t ParseByteCount(const std::string& option, std::string_view text) {
  const std::string expected =
      "a number of bytes from 1, optionally followed by K, M or G, such as 128M";
  std::uint64_t unit = 1;
  std::string_view digits = text;
  if (!digits.empty()) {
    switch (digits.back()) {
      case 'K':
        unit = std::uint64_t{1} << 10;
        break;
      case 'M':
        unit = std::uint64_t{1} << 20;
        break;
      case 'G':
        unit = std::uint64_t{1} << 30;
        break;
      default:
        break;
    }
    if (unit != 1) digits.remove_suffix(1);
  }
  std::uint64_t count = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, count);
  if (digits.empty() || ec != std::errc{} || ptr != end || count == 0 ||
      count > UINT64_MAX / unit) {
    Fail(option, expected, text);
  }
  return count * unit;
}

// The taskbar lies along one side of the screen and is no thicker than the
// screen across that side.
void CheckTaskbarFits(const DesktopOptions& desktop) {
  const TaskbarOption& taskbar = desktop.taskbar;
  const bool across = taskbar.edge == TaskbarEdge::Left || taskbar.edge == TaskbarEdge::Right;
  const int side = across ? desktop.screen.width : desktop.screen.height;
  if (taskbar.edge != TaskbarEdge::None && taskbar.thickness > side) {
    throw UsageError("--taskbar: expected a thickness from 0 to the screen's " +
                     std::string(across ? "width " : "height ") + std::to_string(side) + ", got " +
                     std::to_string(taskbar.thickness));
  }
}

// The output files asked for: each option once, each file for one output.
class OutputFiles {
 public:
  void Take(const std::string& option, std::string_view value, std::optional<std::string>& slot) {
    if (value.empty()) Fail(option, "FILE", value);
    if (slot) {
      throw UsageError(option + ": given twice ('" + *slot + "' and '" + std::string(value) +
                       "'); expected one file");
    }
    // Two spellings of one path ("a.svg", "./a.svg") are the same file.
    const std::filesystem::path normal = std::filesystem::path(value).lexically_normal();
    for (const auto& [other, otherPath] : taken_) {
      if (otherPath == normal) {
        throw UsageError(option + ": '" + std::string(value) + "' is also the file of " + other +
                         "; expected a file of its own");
      }
    }
    taken_.emplace_back(option, normal);
    slot = std::string(value);
  }

 private:
  std::vector<std::pair<std::string, std::filesystem::path>> taken_;
};

// One option and the value that comes with it, whether given as
// "--opt value" or as "--opt=value".
struct ArgCursor {
  std::span<const std::string> args;
  std::size_t index = 0;

  // The value of the option at args[index]; advances past it.
  std::string_view Value(const std::string& option, std::optional<std::string_view> inlineValue,
                         const std::string& expected) {
    if (inlineValue) return *inlineValue;
    if (index + 1 >= args.size()) throw UsageError(option + ": expected " + expected + " after it");
    return args[++index];
  }
};

}  // namespace

Options ParseOptions(std::span<const std::string> args) {
  Options options;
  bool haveForm = false;
  OutputFiles outputs;
  bool taskbarGiven = false;
  ArgCursor cursor{args};
  for (; cursor.index < args.size(); ++cursor.index) {
    const std::string& arg = args[cursor.index];
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      if (arg.size() > 1 && arg[0] == '-') {
        throw UsageError("unknown option '" + arg +
                         "'; expected an option starting with -- (see --help)");
      }
      if (haveForm) throw UsageError("expected one form file, got a second one '" + arg + "'");
      options.formPath = arg;
      haveForm = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const std::string option = arg.substr(0, eq);
    const std::optional<std::string_view> inlineValue =
        eq == std::string::npos
            ? std::nullopt
            : std::optional<std::string_view>(std::string_view(arg).substr(eq + 1));
    const auto noValue = [&] {
      if (inlineValue) throw UsageError(option + ": takes no value, got '" + arg + "'");
    };
    // The step's text: the option as given, with its value.
    const auto stepText = [&](std::string_view value) {
      return inlineValue ? arg : option + " " + std::string(value);
    };
    const auto value = [&](const std::string& expected) {
      return cursor.Value(option, inlineValue, expected);
    };

    if (option == "--help") {
      noValue();
      options.help = true;
    } else if (option == "--screen") {
      options.desktop.screen = ParseSize(option, value("WxH"), 1, kMaxScreenSide);
    } else if (option == "--max-form-size") {
      options.maxFormBytes = ParseByteCount(option, value("BYTES"));
    } else if (option == "--dpi") {
      ParseDpi(value("N or NxM"), options.desktop);
    } else if (option == "--taskbar") {
      options.desktop.taskbar = ParseTaskbar(value("EDGE[:THICKNESS][:autohide]"));
      taskbarGiven = true;
    } else if (option == "--composition") {
      options.desktop.composition = ParseComposition(value("L,T,HT,VT"));
    } else if (option == "--locale") {
      options.desktop.locale = ParseLocale(value("NAME"));
    } else if (option == "--backend") {
      const std::string_view v = value("sim or real");
      if (v == "sim") {
        options.desktop.backend = BackendChoice::Sim;
      } else if (v == "real") {
        options.desktop.backend = BackendChoice::Real;
      } else {
        Fail(option, "sim or real", v);
      }
    } else if (option == "--show") {
      noValue();
      options.steps.push_back({option, ShowStep{}});
    } else if (option == "--maximize" || option == "--minimize" || option == "--restore") {
      noValue();
      const WindowCommand command = option == "--maximize"   ? WindowCommand::Maximize
                                    : option == "--minimize" ? WindowCommand::Minimize
                                                             : WindowCommand::Restore;
      options.steps.push_back({option, WindowCommandStep{command}});
    } else if (option == "--client" || option == "--outer" || option == "--drag") {
      const std::string_view v = value("WxH");
      const Size size = ParseSize(option, v, 0, kMaxWindowSize);
      StepAction action = option == "--client"  ? StepAction{ClientStep{size}}
                          : option == "--outer" ? StepAction{OuterStep{size}}
                                                : StepAction{DragStep{size}};
      options.steps.push_back({stepText(v), std::move(action)});
    } else if (option == "--set") {
      const std::string_view v = value("NAME=VALUE");
      options.steps.push_back({stepText(v), ParseSetProperty(v)});
    } else if (option == "--add-control") {
      const std::string_view v = value("PARENT:CLASS:NAME:L,T,W,H");
      options.steps.push_back({stepText(v), ParseAddControl(v)});
    } else if (option == "--delete-control") {
      const std::string_view v = value("NAME or FRAME.NAME");
      if (v.empty()) Fail(option, "NAME or FRAME.NAME", v);
      options.steps.push_back({stepText(v), DeleteControlStep{std::string(v)}});
    } else if (option == "--json") {
      noValue();
      options.output.json = true;
    } else if (option == "--svg") {
      outputs.Take(option, value("FILE"), options.output.svgPath);
    } else if (option == "--svg-states") {
      outputs.Take(option, value("FILE"), options.output.svgStatesPath);
    } else if (option == "--png") {
      outputs.Take(option, value("FILE"), options.output.pngPath);
    } else if (option == "--save") {
      outputs.Take(option, value("FILE"), options.output.savePath);
    } else {
      throw UsageError("unknown option '" + arg +
                       "'; expected a desktop option, a step or an output option (see --help)");
    }
  }
  if (!options.help && !haveForm) {
    throw UsageError("expected a form file: ampliform-preview FORM [options] (see --help)");
  }
  if (taskbarGiven) CheckTaskbarFits(options.desktop);
  return options;
}

const char* UsageText() {
  return R"(Usage: ampliform-preview FORM [desktop options] [steps] [output options]

Loads the form file FORM on a simulated desktop, as an application would, runs
the steps in order and reports the form and its controls after each of them.

Desktop options (defaults in brackets):
  --screen WxH                 primary screen size, 1 to 65535 each [1920x1080]
  --dpi N | --dpi NxM          running resolution, horizontal x vertical, 48 to
                               960 [96]
  --taskbar EDGE[:T][:autohide]
                               EDGE is bottom, top, left, right or none; T its
                               thickness [bottom:40]
  --composition L,T,HT,VT      composition on, with these invisible borders (left,
                               top, horizontal total, vertical total; 0 to 512)
                               around every top-level window [off]
  --locale NAME                abbreviated language name of the user's locale [ENU]
  --max-form-size BYTES        refuse a form file larger than this (K, M and G
                               are units of 1024) [64M]
  --backend sim|real           the simulated desktop [sim] or real windows (Windows)

Steps, run in the order given after the form has been loaded:
  --show                       the form's first showing
  --client WxH                 size the form so that its client area is W x H
  --outer WxH                  size the form's window to W x H
  --drag WxH                   the user drags the lower-right corner to make the
                               window W x H, within the limits the form allows
  --maximize  --minimize  --restore
  --set NAME=VALUE             assign a published property of the component
                               (FormPos=rpTopLeft, FormMaxWidth=800, Enabled=False)
  --add-control PARENT:CLASS:NAME:L,T,W,H
                               create a control at run time on the form or on a
                               frame (an empty NAME makes an unnamed control), then
                               call DynamicAdd
  --delete-control NAME        destroy a control (FRAME.NAME for a frame's), then
                               call DynamicDelete

Output options:
  --json                       print the states after loading and after each step
                               as one JSON document
  --svg FILE                   draw the final state as an SVG picture
  --svg-states FILE            draw every state side by side as an SVG picture
  --png FILE                   draw the final state as a PNG picture (builds
                               with cairo)
  --save FILE                  write the form file as the designer saves it
  --help                       print this text

Errors go to standard error as one line, and the exit status is then 2.
)";
}

}  // namespace ampliform::preview
