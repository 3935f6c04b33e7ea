// What the preview tool records about the form after loading and after each
// step: plain values, so that the reports are pure functions of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ampliform::preview {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct FormState {
  std::string name;
  std::string caption;
  // The window rectangle, invisible borders included, in screen coordinates.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  // Where the client area's origin lies on the screen.
  int clientLeft = 0;
  int clientTop = 0;
  int fontSize = 0;
  bool maximized = false;
  bool minimized = false;
  int dpi = 0;      // the resolution the form runs at
  int monitor = 0;  // the monitor that holds it, in the order the system lists them
  friend bool operator==(const FormState&, const FormState&) = default;
};

// The classes the picture tells apart.
enum class ControlKind { Button, Edit, Label, Panel, Frame, Other };

struct ControlState {
  std::string name;
  std::optional<std::string> frame;  // the owning frame's name, for a frame's control
  std::string className;
  ControlKind kind = ControlKind::Other;
  // Bounds relative to the parent, as the control reports them.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::optional<int> fontSize;  // nullopt when the class publishes no Font
  // The pixel height of the font the control's window has (|lfHeight|);
  // nullopt with fontSize.
  std::optional<int> fontHeight;
  std::string text;  // the window text (Caption or Text), drawn in the picture
  // Where the control lies on the screen, and how many controls contain it.
  ScreenRect screen;
  int depth = 0;
  friend bool operator==(const ControlState&, const ControlState&) = default;
};

struct ScaleState {
  double x = 1.0;
  double y = 1.0;
  friend bool operator==(const ScaleState&, const ScaleState&) = default;
};

struct StepState {
  std::string step;  // "load", or the step's option as given
  FormState form;
  std::optional<ScaleState> scale;  // the last OnExitResize of the step
  std::vector<ControlState> controls;
  friend bool operator==(const StepState&, const StepState&) = default;
};

}  // namespace ampliform::preview
