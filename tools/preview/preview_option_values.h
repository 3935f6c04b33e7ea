// The values of the preview tool's options, read from their text. Each
// reader throws UsageError naming the option, what it expects and what it
// got; none of them accepts an empty text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "preview_options.h"

namespace ampliform::preview {

// "OPTION: expected EXPECTED, got 'GOT'".
[[noreturn]] void FailValue(const std::string& option, const std::string& expected,
                            std::string_view got);

// "WxH" with both numbers in [low, high].
Size ParseSize(const std::string& option, std::string_view text, int low, int high);
// The size a step gives a window, 0 to 65535 each.
Size ParseWindowSize(const std::string& option, std::string_view text);
// "N" for both axes or "NxM", within [kMinDpi, kMaxDpi].
void ParseDpi(std::string_view text, DesktopOptions& desktop);
// The same value for another option (--dpi-change): horizontal and vertical.
Size ParseDpiValue(const std::string& option, std::string_view text);
TaskbarOption ParseTaskbar(std::string_view text);
// "L,T,W,H[:DPI][:work=L,T,R,B]": L and T within kMaxPosition either way, W
// and H from 1 to 65535, DPI as --dpi takes it, the work area inside the
// monitor.
MonitorOption ParseMonitor(std::string_view text);
// "X,Y", each within kMaxPosition either way.
MoveStep ParseMove(std::string_view text);
// The first --monitor is the primary one: at 0,0 and without a work area of
// its own (the taskbar decides it); and --screen and --dpi, which describe
// the primary monitor too, are not given with it.
void CheckMonitors(const DesktopOptions& desktop, bool screenGiven, bool dpiGiven);
CompositionOption ParseComposition(std::string_view text);
std::string ParseLocale(std::string_view text);
// --language: a language as resource scripts write it (vcl::ParseLanguage).
std::uint16_t ParseDialogLanguage(std::string_view text);
BackendChoice ParseBackend(std::string_view text);
SetPropertyStep ParseSetProperty(std::string_view text);
AddControlStep ParseAddControl(std::string_view text);
DeleteControlStep ParseDeleteControl(std::string_view text);
// A whole number of bytes from 1, optionally followed by K, M or G (units of
// 1024).
std::uint64_t ParseByteCount(const std::string& option, std::string_view text);

// The taskbar lies along one side of the screen and is no thicker than the
// screen across that side; checked once the whole command line is read, as
// --screen may come after --taskbar.
void CheckTaskbarFits(const DesktopOptions& desktop);

// The output files asked for: each option once, each file for one output.
class OutputFiles {
 public:
  // Stores value in slot, or throws when the option or the file was given
  // before.
  void Take(const std::string& option, std::string_view value, std::optional<std::string>& slot);

 private:
  std::vector<std::pair<std::string, std::filesystem::path>> taken_;
};

}  // namespace ampliform::preview
