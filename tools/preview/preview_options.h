// The command line of ampliform-preview, parsed into plain values.
//
//   ampliform-preview FORM [desktop options] [steps] [output options]
//
// Parsing is pure: no file is opened and no desktop exists yet. A malformed
// command line throws UsageError with one line saying what was expected.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ampliform::preview {

// A command line that cannot be run; what() is the one-line explanation.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

enum class TaskbarEdge { Bottom, Top, Left, Right, None };

struct TaskbarOption {
  TaskbarEdge edge = TaskbarEdge::Bottom;
  int thickness = 40;
  bool autoHide = false;
  friend bool operator==(const TaskbarOption&, const TaskbarOption&) = default;
};

// Composition on, with the invisible borders around every top-level window:
// the left and top insets and the horizontal and vertical totals.
struct CompositionOption {
  int left = 0;
  int top = 0;
  int horizontal = 0;
  int vertical = 0;
  [[nodiscard]] int Right() const { return horizontal - left; }
  [[nodiscard]] int Bottom() const { return vertical - top; }
  friend bool operator==(const CompositionOption&, const CompositionOption&) = default;
};

enum class BackendChoice { Sim, Real };

// --monitor L,T,W,H[:DPI][:work=L,T,R,B]: a monitor at L,T of W x H pixels,
// its resolution, and its work area (the whole monitor when not given).
struct MonitorOption {
  int left = 0;
  int top = 0;
  Size size;
  std::optional<Size> dpi;
  struct Area {
    int left, top, right, bottom;
    friend bool operator==(const Area&, const Area&) = default;
  };
  std::optional<Area> work;
  friend bool operator==(const MonitorOption&, const MonitorOption&) = default;
};

struct DesktopOptions {
  Size screen{1920, 1080};
  int dpiX = 96;
  int dpiY = 96;
  TaskbarOption taskbar;
  std::optional<CompositionOption> composition;  // nullopt: composition off
  std::string locale = "ENU";
  BackendChoice backend = BackendChoice::Sim;
  // --monitor, in the order given: the first is the primary monitor (its
  // size and resolution are then screen and dpiX/dpiY above).
  std::vector<MonitorOption> monitors;
};

// The steps, run in the order given after the form has been loaded.
struct MoveStep {
  int x = 0;  // where the window's outer top-left corner lands
  int y = 0;
};
struct ShowStep {};
struct ClientStep {
  Size size;
};
struct OuterStep {
  Size size;
};
struct DragStep {
  Size size;
};
enum class WindowCommand { Maximize, Minimize, Restore };
struct WindowCommandStep {
  WindowCommand command;
};
struct SetPropertyStep {
  std::string name;
  std::string value;
};
struct AddControlStep {
  std::string parent;
  std::string className;
  std::string name;  // empty: an unnamed control
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
struct DeleteControlStep {
  std::string name;  // "Frame.Name" for a frame's control
};
struct DpiChangeStep {
  Size dpi;  // the new resolution of the form's monitor
};

using StepAction =
    std::variant<ShowStep, ClientStep, OuterStep, DragStep, WindowCommandStep, SetPropertyStep,
                 AddControlStep, DeleteControlStep, DpiChangeStep, MoveStep>;

struct Step {
  std::string text;  // the option as given, e.g. "--client 800x600"
  StepAction action;
};

struct OutputOptions {
  bool json = false;
  // The final state as a table on standard output: by default only when no
  // other output is asked for.
  bool table = false;
  // The controls whose text does not fit, listed on standard output; the
  // exit status says whether there were any.
  bool checkFit = false;
  std::optional<std::string> svgPath;
  std::optional<std::string> svgStatesPath;  // every state side by side
  std::optional<std::string> pngPath;        // the picture of svgPath, as PNG
  std::optional<std::string> savePath;
};

// The desktop options' ranges: a desktop beyond them is no desktop anyone
// has, and its arithmetic would leave the range of int.
inline constexpr int kMaxScreenSide = 65535;  // window sizes travel in 16 bits
inline constexpr int kMinDpi = 48;            // 50 %
inline constexpr int kMaxDpi = 960;           // 1000 %
inline constexpr int kMaxInvisibleBorder = 512;
// Where a monitor lies (--monitor L,T) and where the form is dragged to
// (--move X,Y), from -kMaxPosition to kMaxPosition each: the component takes
// no rectangle Windows suggests beyond the 16-bit coordinates WM_MOVE
// carries, so a form placed further out would follow a change of resolution
// with its fonts and never with its size.
inline constexpr int kMaxPosition = 32767;

struct Options {
  bool help = false;     // --help: print the usage and do nothing else
  bool version = false;  // --version: print the version and do nothing else
  std::string formPath;
  std::uint64_t maxFormBytes = 64ull << 20;  // --max-form-size
  // --strict: a class or property of the form file that the class library
  // does not have is an error, not a note.
  bool strictForm = false;
  // --ancestor FILE (repeatable): form files of the bases of an inherited
  // form file.
  std::vector<std::string> ancestorFiles;
  bool printNotes = false;  // --notes: one line on standard error per note
  // --dialog ID: formPath is a resource script, and its dialog ID is run,
  // attached, instead of a form file.
  std::optional<std::string> dialog;
  // --language: the language of the dialog run, MAKELANGID(primary, sub);
  // nullopt takes the user's.
  std::optional<std::uint16_t> dialogLanguage;
  // --list-dialogs: formPath is a resource script; its dialogs are listed.
  bool listDialogs = false;
  // With --dialog: --include-dir DIR (-I), --define NAME[=VALUE] (-D),
  // --undefine NAME (-U), repeatable, and --skip-missing-includes.
  std::vector<std::string> includeDirs;
  std::vector<std::string> defines;
  std::vector<std::string> undefines;
  bool skipMissingIncludes = false;
  // --drop: a TAmpliform is put on the form as the designer drops one, and
  // started with the design metrics the file gives (not with --dialog).
  bool drop = false;
  DesktopOptions desktop;
  std::vector<Step> steps;
  OutputOptions output;
};

// Parses the arguments after the program name. Options with a value take it
// as "--opt value" or "--opt=value". Desktop and output options may stand
// anywhere; a repeated desktop option takes its last value, an output file
// given twice (by one option or by two) is refused. Steps keep their order.
// Throws UsageError.
Options ParseOptions(std::span<const std::string> args);

// The text printed by --help, made from the same declarations the parser
// reads with.
const char* UsageText();

}  // namespace ampliform::preview
