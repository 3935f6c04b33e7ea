// Reading the values of the preview tool's options.
#include "preview_option_values.h"

#include <charconv>
#include <climits>

#include <ampliform/classlib/resource_script.h>

namespace ampliform::preview {
namespace {

// A whole decimal number filling the whole text, or nullopt.
std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused while "-5" is
  // read. The test of ptr against end refuses trailing text such as "5px", and ec also covers a
  // number too large for int.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// text cut at every separator; one empty part for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // Empty parts are kept: "a::b" gives "a", "" and "b", and a separator at the end gives a last
    // empty part. Callers can therefore tell a missing field from an empty one. The parts are
    // views into text and live no longer than its characters.
    parts.push_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// "WxH" with both numbers in [low, high], or nullopt.
std::optional<Size> ToSize(std::string_view text, int low, int high) {
  // Only the first x separates. In "800x600x2" the height text is "600x2", which ToInt refuses.
  std::size_t at = text.find_first_of("xX");
  if (at == std::string_view::npos) return std::nullopt;
  const auto w = ToInt(text.substr(0, at));
  const auto h = ToInt(text.substr(at + 1));
  if (!w || !h || *w < low || *w > high || *h < low || *h > high) return std::nullopt;
  return Size{*w, *h};
}

}  // namespace

// Since this never returns, callers may dereference an optional right after a failed check and may
// end a function with this call instead of a return.
[[noreturn]] void FailValue(const std::string& option, const std::string& expected,
                            std::string_view got) {
  throw UsageError(option + ": expected " + expected + ", got '" + std::string(got) + "'");
}

Size ParseSize(const std::string& option, std::string_view text, int low, int high) {
  if (auto size = ToSize(text, low, high)) return *size;
  FailValue(option,
            "WxH, two whole numbers from " + std::to_string(low) + " to " + std::to_string(high) +
                " such as 800x600",
            text);
}

// Window sizes travel in the 16-bit halves of WM_SIZE, so larger values
// cannot be reported back faithfully.
Size ParseWindowSize(const std::string& option, std::string_view text) {
  return ParseSize(option, text, 0, 65535);
}

Size ParseDpiValue(const std::string& option, std::string_view text) {
  const std::string expected = "N or NxM, whole numbers from " + std::to_string(kMinDpi) + " to " +
                               std::to_string(kMaxDpi) + " such as 120 or 144x96";
  // The presence of an x picks the form, so a malformed pair such as "144x" fails here and is
  // never retried as a single number.
  if (text.find_first_of("xX") != std::string_view::npos) {
    const auto size = ToSize(text, kMinDpi, kMaxDpi);
    if (!size) FailValue(option, expected, text);
    return *size;
  }
  // One number serves both axes: "120" becomes 120 by 120.
  const auto dpi = ToInt(text);
  if (!dpi || *dpi < kMinDpi || *dpi > kMaxDpi) FailValue(option, expected, text);
  return Size{*dpi, *dpi};
}

void ParseDpi(std::string_view text, DesktopOptions& desktop) {
  // The value is read completely before either field is written, so a refused text leaves desktop
  // as it was.
  const Size dpi = ParseDpiValue("--dpi", text);
  desktop.dpiX = dpi.width;
  desktop.dpiY = dpi.height;
}

// Reads the parts from left to right, with next as the index of the first part not yet used. For
// "bottom:48:autohide" it goes from 1 to 2 after the thickness and to 3 after the flag, which
// equals the number of parts. The thickness is checked here only against the largest screen side;
// CheckTaskbarFits compares it with the actual screen.
TaskbarOption ParseTaskbar(std::string_view text) {
  const std::string expected =
      "EDGE[:THICKNESS][:autohide] with EDGE bottom, top, left, right or none and THICKNESS "
      "from 0 to the screen's side, such as bottom:48";
  const std::vector<std::string_view> parts = Split(text, ':');
  TaskbarOption taskbar;
  // Split returns at least one part, so this index is valid even for an empty text, which then
  // matches no edge and is refused.
  const std::string_view edge = parts[0];
  if (edge == "bottom") {
    taskbar.edge = TaskbarEdge::Bottom;
  } else if (edge == "top") {
    taskbar.edge = TaskbarEdge::Top;
  } else if (edge == "left") {
    taskbar.edge = TaskbarEdge::Left;
  } else if (edge == "right") {
    // "none" stands alone: with a thickness or autohide after it, the text falls through to the
    // failure below.
    taskbar.edge = TaskbarEdge::Right;
  } else if (edge == "none" && parts.size() == 1) {
    taskbar.edge = TaskbarEdge::None;
    taskbar.thickness = 0;
    return taskbar;
  } else {
    FailValue("--taskbar", expected, text);
  }
  std::size_t next = 1;
  // A second part other than "autohide" has to be a thickness, so "bottom:" fails on its empty
  // part. When the thickness is left out, the default of TaskbarOption stays.
  if (next < parts.size() && parts[next] != "autohide") {
    const auto thickness = ToInt(parts[next]);
    if (!thickness || *thickness < 0 || *thickness > kMaxScreenSide) {
      FailValue("--taskbar", expected, text);
    }
    taskbar.thickness = *thickness;
    ++next;
  }
  if (next < parts.size() && parts[next] == "autohide") {
    taskbar.autoHide = true;
    ++next;
  }
  // Anything left over is an error. This also fixes the order: in "bottom:autohide:48" the flag is
  // taken first and "48" remains unused.
  if (next != parts.size()) FailValue("--taskbar", expected, text);
  return taskbar;
}

namespace {

// "A,B,C,D" of whole numbers each in [low, high] (per position), or nullopt.
std::optional<std::vector<int>> ToNumbers(std::string_view text, std::size_t count, const int* low,
                                          const int* high) {
  const std::vector<std::string_view> parts = Split(text, ',');
  // The count is checked before the loop indexes parts, low and high. Both arrays must hold at
  // least count elements.
  if (parts.size() != count) return std::nullopt;
  std::vector<int> values;
  for (std::size_t i = 0; i < count; ++i) {
    const auto v = ToInt(parts[i]);
    if (!v || *v < low[i] || *v > high[i]) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

// "from -32767 to 32767": the range of --monitor's L and T and --move's X and Y.
std::string PositionRange() {
  return "from " + std::to_string(-kMaxPosition) + " to " + std::to_string(kMaxPosition);
}

}  // namespace

MonitorOption ParseMonitor(std::string_view text) {
  const std::string expected = "L,T,W,H[:DPI][:work=L,T,R,B] with L and T " + PositionRange() +
                               ", W and H from 1 to " + std::to_string(kMaxScreenSide) +
                               ", DPI as --dpi takes it and the work area inside the monitor, "
                               "such as 1920,0,1280,1024:144:work=1920,0,3200,984";
  const std::vector<std::string_view> parts = Split(text, ':');
  constexpr int kLow[] = {-kMaxPosition, -kMaxPosition, 1, 1};
  constexpr int kHigh[] = {kMaxPosition, kMaxPosition, kMaxScreenSide, kMaxScreenSide};
  // Split never returns an empty list, so parts[0] exists. Width and height start at 1, which
  // rules out a monitor without area, while left and top may be negative for monitors to the left
  // of or above the primary one.
  const auto rect = ToNumbers(parts[0], 4, kLow, kHigh);
  if (!rect || parts.size() > 3) FailValue("--monitor", expected, text);
  MonitorOption m;
  m.left = (*rect)[0];
  m.top = (*rect)[1];
  m.size = Size{(*rect)[2], (*rect)[3]};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    // rfind with position 0 tests only the start of the part, so this is a prefix test.
    if (part.rfind("work=", 0) == 0) {
      // Any edge of any monitor; whether it is inside this one is checked
      // below.
      constexpr int kEdge = kMaxPosition + kMaxScreenSide;
      // The largest right or bottom edge a monitor can have is its largest position plus its
      // largest side. The bounds only keep the numbers in a sensible range before the exact test
      // below.
      constexpr int kAnyLow[] = {-kEdge, -kEdge, -kEdge, -kEdge};
      constexpr int kAnyHigh[] = {kEdge, kEdge, kEdge, kEdge};
      const auto work = ToNumbers(part.substr(5), 4, kAnyLow, kAnyHigh);
      // A second work= part is refused as well as a malformed one.
      if (!work || m.work) FailValue("--monitor", expected, text);
      const MonitorOption::Area a{(*work)[0], (*work)[1], (*work)[2], (*work)[3]};
      // Right and bottom are edges, not sizes. For 1920,0,1280,1024 the monitor's right edge is
      // 1920 + 1280 = 3200, so a work area ending at 3200,984 just fits across and leaves 40 below
      // it. An area of zero width or height passes.
      const bool inside = a.left >= m.left && a.top >= m.top && a.right >= a.left &&
                          a.bottom >= a.top && a.right <= m.left + m.size.width &&
                          a.bottom <= m.top + m.size.height;
      if (!inside) FailValue("--monitor", expected, text);
      m.work = a;
    } else {
      // The DPI must come before work= and only once, so it is refused when either is already set.
      if (m.dpi || m.work) FailValue("--monitor", expected, text);
      // An invalid DPI is reported with ParseDpiValue's own expectation and quotes this part
      // alone, not the whole monitor text.
      m.dpi = ParseDpiValue("--monitor", part);
    }
  }
  return m;
}

MoveStep ParseMove(std::string_view text) {
  constexpr int kLow[] = {-kMaxPosition, -kMaxPosition};
  constexpr int kHigh[] = {kMaxPosition, kMaxPosition};
  const auto at = ToNumbers(text, 2, kLow, kHigh);
  if (!at)
    FailValue("--move", "X,Y, two whole numbers " + PositionRange() + " such as 1920,100", text);
  return MoveStep{(*at)[0], (*at)[1]};
}

void CheckMonitors(const DesktopOptions& desktop, bool screenGiven, bool dpiGiven) {
  // Without --monitor there is nothing to conflict with, and front() below needs a list that is
  // not empty.
  if (desktop.monitors.empty()) return;
  if (screenGiven || dpiGiven) {
    // When both options were given, only --screen is named.
    throw UsageError(std::string(screenGiven ? "--screen" : "--dpi") +
                     ": not with --monitor, whose first monitor is the primary one");
  }
  const MonitorOption& primary = desktop.monitors.front();
  if (primary.left != 0 || primary.top != 0) {
    throw UsageError("--monitor: the first monitor is the primary one and lies at 0,0, got " +
                     std::to_string(primary.left) + "," + std::to_string(primary.top));
  }
  if (primary.work) {
    throw UsageError(
        "--monitor: the primary monitor's work area follows --taskbar; expected no work= on the "
        "first monitor");
  }
}

CompositionOption ParseComposition(std::string_view text) {
  const std::string expected =
      "L,T,HT,VT: the left and top invisible borders and their horizontal and vertical totals, "
      "whole numbers from 0 to " +
      std::to_string(kMaxInvisibleBorder) + " with HT >= L and VT >= T, such as 7,0,14,7";
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 4) FailValue("--composition", expected, text);
  int values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = ToInt(parts[i]);
    if (!v || *v < 0 || *v > kMaxInvisibleBorder) FailValue("--composition", expected, text);
    values[i] = *v;
  }
  const CompositionOption c{values[0], values[1], values[2], values[3]};
  // Each total includes the border on its first side, so it cannot be smaller than that border. In
  // 7,0,14,7 the total 14 less the left 7 leaves 7 on the right, and 7 less the top 0 leaves 7 at
  // the bottom.
  if (c.horizontal < c.left || c.vertical < c.top) FailValue("--composition", expected, text);
  return c;
}

std::string ParseLocale(std::string_view text) {
  // The empty text needs its own test, because find_first_not_of finds nothing wrong in it. The
  // letters keep the case they were given in.
  const bool letters =
      !text.empty() && text.size() <= 8 &&
      text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
          std::string_view::npos;
  if (!letters)
    FailValue("--locale", "an abbreviated language name of 1 to 8 letters such as ENU or JPN",
              text);
  return std::string(text);
}

std::uint16_t ParseDialogLanguage(std::string_view text) {
  const std::optional<WORD> language = vcl::ParseLanguage(text);
  // This tests whether a language was read, not its value, so a language number of 0 would count
  // as read.
  if (!language) {
    FailValue("--language",
              "a language such as LANG_GERMAN,SUBLANG_GERMAN, LANG_GERMAN, 7,1 or 0x0407", text);
  }
  return *language;
}

BackendChoice ParseBackend(std::string_view text) {
  if (text == "sim") return BackendChoice::Sim;
  if (text == "real") return BackendChoice::Real;
  FailValue("--backend", "sim or real", text);
}

SetPropertyStep ParseSetProperty(std::string_view text) {
  const std::size_t at = text.find('=');
  // Only the first equals sign separates, so the value may contain more of them: "Caption=a=b"
  // sets Caption to "a=b". The value may be empty, the name may not.
  if (at == std::string_view::npos || at == 0) {
    FailValue("--set", "NAME=VALUE such as FormPos=rpTopLeft", text);
  }
  return SetPropertyStep{std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

AddControlStep ParseAddControl(std::string_view text) {
  const std::string expected =
      "PARENT:CLASS:NAME:L,T,W,H (NAME may be empty; W and H from 0) such as "
      "MainForm:TButton:HelpButton:8,8,75,25";
  const std::vector<std::string_view> parts = Split(text, ':');
  // Exactly four parts are required, so none of the fields can contain a colon. An empty class or
  // parent is refused here, while an empty name goes through.
  if (parts.size() != 4 || parts[0].empty() || parts[1].empty())
    FailValue("--add-control", expected, text);
  const std::vector<std::string_view> bounds = Split(parts[3], ',');
  if (bounds.size() != 4) FailValue("--add-control", expected, text);
  int values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = ToInt(bounds[i]);
    // Positions 0 and 1 are left and top and may be negative; 2 and 3 are width and height and may
    // not.
    if (!v || (i >= 2 && *v < 0)) FailValue("--add-control", expected, text);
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

DeleteControlStep ParseDeleteControl(std::string_view text) {
  if (text.empty()) FailValue("--delete-control", "NAME or FRAME.NAME", text);
  return DeleteControlStep{std::string(text)};
}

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
    // A unit of 1 means that no suffix was found. A lower-case "k" is not a suffix either: it
    // stays among the digits and fails the test that the number fills them.
    if (unit != 1) digits.remove_suffix(1);
  }
  std::uint64_t count = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, count);
  // Dividing the limit by the unit finds an overflow before the multiplication could wrap. With G
  // the largest count is 17179869183, as one more would reach 2 to the 64th. A lone "M" leaves no
  // digits and is refused too.
  if (digits.empty() || ec != std::errc{} || ptr != end || count == 0 ||
      count > UINT64_MAX / unit) {
    FailValue(option, expected, text);
  }
  return count * unit;
}

void CheckTaskbarFits(const DesktopOptions& desktop) {
  const TaskbarOption& taskbar = desktop.taskbar;
  // A taskbar on the left or right takes its thickness from the screen's width, one at the top or
  // bottom from its height. A thickness equal to that side still passes.
  const bool across = taskbar.edge == TaskbarEdge::Left || taskbar.edge == TaskbarEdge::Right;
  const int side = across ? desktop.screen.width : desktop.screen.height;
  if (taskbar.edge != TaskbarEdge::None && taskbar.thickness > side) {
    throw UsageError("--taskbar: expected a thickness from 0 to the screen's " +
                     std::string(across ? "width " : "height ") + std::to_string(side) + ", got " +
                     std::to_string(taskbar.thickness));
  }
}

// Checks the value, then the option, then the path, and records the file only after all three
// pass, so a throw leaves both slot and taken_ unchanged.
void OutputFiles::Take(const std::string& option, std::string_view value,
                       std::optional<std::string>& slot) {
  if (value.empty()) FailValue(option, "FILE", value);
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
  // The normalized path serves for comparison only; slot receives the name as the user typed it.
  taken_.emplace_back(option, normal);
  slot = std::string(value);
}

}  // namespace ampliform::preview
