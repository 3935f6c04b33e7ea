// What the preview tool records about the form after loading and after each
// step: plain values, so that the reports are pure functions of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "preview_fit.h"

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

// The kinds of control the picture tells apart, decided from the control's
// window (its class and style) wherever it has one, so that a dialog's
// controls and a form's look alike; from the library's class for a control
// without a window. A group box is a button window of the group-box style:
// an outline with a caption, showing what lies inside it.
enum class ControlKind {
  Button,
  Edit,
  Label,
  Panel,
  Frame,
  GroupBox,
  Other,
  CheckBox,
  RadioButton,
  Memo,
  ComboBox,
  ListBox,
  ListView,
  TreeView,
  TabControl,
  TabSheet,
  StatusBar,
  ProgressBar,
  TrackBar,
  Icon,
  Bevel,
  Shape,
  Splitter,
};

// A check box's or radio button's state, as BM_GETCHECK reports it.
enum class CheckState { Unchecked, Checked, Indeterminate };

// One line of a control's text as the control draws it: without the '&'
// of a mnemonic, measured with the control's font.
struct DrawnLine {
  std::string text;  // UTF-8
  int width = 0;     // pixels
  // The mnemonic character's place on the line, in pixels from its start;
  // nullopt for a line without one.
  std::optional<int> mnemonicLeft;
  int mnemonicWidth = 0;
  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// An item of a list, a list view's row (its first column), a tree node, a
// tab or a status bar part.
struct ItemState {
  std::string text;
  int indent = 0;  // a tree node's depth below the roots
  // A list view's row: the texts of its other columns; a status bar part:
  // nothing.
  std::vector<std::string> subItems;
  // A status bar part's or list view column's right edge, in pixels from
  // the control's left (-1: to the end); 0 elsewhere.
  int right = 0;
  friend bool operator==(const ItemState&, const ItemState&) = default;
};

struct ControlState {
  std::string name;
  std::optional<std::string> frame;  // the owning frame's name, for a frame's control
  std::string className;
  ControlKind kind = ControlKind::Other;
  // A stand-in for a class nobody has here (a dialog's control of a class
  // no program registered, a form file's class the library lacks): drawn as
  // a labelled box and never judged by the fit check.
  bool standIn = false;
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
  // The place in StepState::controls of the control its window lies in;
  // nullopt for a control on the form itself.
  std::optional<std::size_t> parentIndex;
  // Where the control's client area lies on the screen: what it holds shows
  // only there (a control without a window of its own: its bounds).
  ScreenRect client;
  // Its place in the stacking order among the controls of its parent,
  // counted from the bottom: a lower one is drawn first, under the higher
  // ones. Controls without a window of their own are painted on the
  // parent's surface and so lie under every window beside them.
  int stackOrder = 0;
  // Whether the control's text fits its box; nullopt for a control without
  // text and wherever that is not known.
  std::optional<bool> fits;
  // The control's texts that have to fit, measured with its font: its own
  // first (when it has one to fit), then its parts'. fits is whether all of
  // them do.
  std::vector<TextCase> texts;
  // The window's style bits (GWL_STYLE, GWL_EXSTYLE); 0 for a control
  // without a window.
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  // Whether the control shows: it and every window it lies in up to the
  // form have WS_VISIBLE (a control without a window: its Visible and its
  // parent's window). A hidden control is neither drawn nor checked.
  bool visible = true;
  // The font the control draws with (its window's, WM_GETFONT).
  bool bold = false;
  bool italic = false;
  CheckState check = CheckState::Unchecked;  // check boxes and radio buttons
  // The text as the control draws it, line by line (wrapped for a label
  // that wraps, one line per line of a memo); the pixel height of one line.
  std::vector<DrawnLine> lines;
  int lineHeight = 0;
  // Items of lists, combo boxes, list and tree views, tabs, status parts;
  // only as many as the box can show. A list view's report columns.
  std::vector<ItemState> items;
  std::vector<ItemState> columns;
  // The selected item (a tab control's active tab, a combo box's choice);
  // nullopt for none.
  std::optional<int> selected;
  // A progress or track bar's range and position.
  int rangeLow = 0;
  int rangeHigh = 0;
  int position = 0;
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
