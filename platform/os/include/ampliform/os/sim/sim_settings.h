// The settings of a simulated desktop: screen, resolution, taskbar, desktop
// composition, locale, OS version and the process's DPI awareness, with
// their defaults. Plain data; the
// Desktop validates what its setters store here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::os::sim {

inline constexpr int kDefaultScreenWidth = 1920;
inline constexpr int kDefaultScreenHeight = 1080;
inline constexpr int kDefaultDpi = 96;
inline constexpr int kDefaultTaskbarThickness = 40;
inline constexpr int kDefaultOsMajor = 10;
inline constexpr int kDefaultOsMinor = 0;
inline constexpr const char* kDefaultLocaleName = "ENU";

// The taskbar as the user has docked it.
struct TaskbarSettings {
  UINT edge = ABE_BOTTOM;
  int thickness = kDefaultTaskbarThickness;
  bool autoHide = false;
};

// What the shell reports instead of the values derived from TaskbarSettings,
// so that a test can feed a rectangle off the screen, an unknown edge, any
// state word, or no taskbar at all (ABM_GETTASKBARPOS then fails and leaves
// the record as it was).
struct TaskbarReport {
  bool present = true;
  std::optional<UINT> edge;
  std::optional<RECT> rect;
  std::optional<UINT> state;
};

// Invisible borders of the Desktop Window Manager around a visible frame:
// the distance on each side from the window rectangle inwards.
struct InvisibleBorders {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A monitor beside the primary one, in virtual-screen coordinates: its
// rectangle, its work area (inside the rectangle) and its resolution.
struct MonitorSettings {
  RECT rect;
  RECT work;
  int dpiX = kDefaultDpi;
  int dpiY = kDefaultDpi;
};

struct Settings {
  // The primary monitor: at 0, 0, this size, at dpiX x dpiY, its work area
  // following the taskbar.
  SIZE screen{kDefaultScreenWidth, kDefaultScreenHeight};
  int dpiX = kDefaultDpi;
  int dpiY = kDefaultDpi;
  TaskbarSettings taskbar;
  TaskbarReport taskbarReport;
  bool composition = false;
  InvisibleBorders frameInsets;
  bool frameBoundsQueryFails = false;
  std::string localeName = kDefaultLocaleName;
  bool localeQueryFails = false;
  int osMajor = kDefaultOsMajor;
  int osMinor = kDefaultOsMinor;
  // The process's DPI awareness, and whether it is fixed: declared by the
  // executable's manifest (the project's executables declare per-monitor v2)
  // or set once by SetProcessDpiAwarenessContext.
  DPI_AWARENESS_CONTEXT dpiAwareness = DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2;
  bool dpiAwarenessFixed = true;
  // The other monitors, in the order they were added (monitor 1, 2, ...).
  std::vector<MonitorSettings> monitors;
};

}  // namespace ampliform::os::sim

AMPLIFORM_PUBLIC_END
