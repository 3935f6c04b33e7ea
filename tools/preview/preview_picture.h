// A picture of recorded states as a list of drawing primitives, built once
// and handed to a back end (SVG text, or PNG through cairo). All geometry is
// decided here; a back end only translates primitives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "preview_state.h"

namespace ampliform::preview {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A rectangle covering the pixels x .. x+width-1, y .. y+height-1; its
// outline, when it has one, is one pixel wide.
struct RectShape {
  int x = 0;
  int y = 0;
  int width = 0;   // never negative
  int height = 0;  // never negative
  std::optional<Rgba> fill;
  std::optional<Rgba> stroke;
  int radius = 0;       // rounded corners
  bool dashed = false;  // a dashed outline
};

// A one-pixel line through the pixels (x1, y1) .. (x2, y2), horizontal or
// vertical.
struct LineShape {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  Rgba color;
};

struct Point {
  double x = 0;
  double y = 0;
};

// Straight lines through the points in turn (a check mark, an arrow),
// stroked width pixels wide; with a fill, closed and filled.
struct PolylineShape {
  std::vector<Point> points;
  Rgba color;
  double width = 1.0;
  std::optional<Rgba> fill;
};

enum class TextAnchor { Start, Middle, End };

struct ClipRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// One line of text; (x, y) is the anchor point on the baseline.
struct TextShape {
  int x = 0;
  int y = 0;
  double size = 10.0;  // pixels
  Rgba color;
  TextAnchor anchor = TextAnchor::Start;
  bool bold = false;
  bool italic = false;
  std::string role;  // what the text is ("tag", "caption", "step"); a class name in SVG
  std::string text;
  std::optional<ClipRect> clip;  // nothing of the text is drawn outside it
};

// A rectangle of that place and size (a negative size taken as 0).
RectShape Rect(int x, int y, int width, int height, std::optional<Rgba> fill,
               std::optional<Rgba> stroke);
// A line of text anchored at (x, y) on its baseline.
TextShape Text(int x, int y, double size, Rgba color, TextAnchor anchor, std::string role,
               std::string text);

using Shape = std::variant<RectShape, LineShape, PolylineShape, TextShape>;

// Shapes drawn in order, then the nested groups in order.
struct Group {
  std::string role;              // e.g. "control button", "state"; empty for none
  std::string title;             // a tooltip; empty for none
  std::optional<ClipRect> clip;  // nothing of the group is drawn outside it
  std::vector<Shape> shapes;
  std::vector<Group> groups;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::string title;
  Group root;
};

// Pixels of a font of that many points, at 96 pixels per inch.
double FontPixels(int points);

// The name and font size shown on a control: "OkButton 9pt", or only the
// name for a class without a font.
std::string ControlTag(const ControlState& control);

// The form of one state, its window's top-left corner at (x, y): window
// frame, caption, client area and every control as the user sees it. A
// control is drawn after its parent and over it, siblings from the bottom
// of their stacking order up, each control cut at its parent's client area
// (and its ancestors'), its text at its own box. A control whose text does
// not fit (fits == false) gets a red outline. A parent that is not in the
// list, or a chain of parents that runs in a circle, counts as the form.
Group FormDrawing(const StepState& state, int x, int y);

// Whether some control of the state is marked as its text not fitting.
bool AnyTextDoesNotFit(const StepState& state);

// A row of samples of every kind of control, starting at (x, y), and with
// textMarked the mark of a control whose text does not fit.
Group KindLegend(int x, int y, bool textMarked);

// How wide KindLegend draws.
int KindLegendWidth(bool textMarked);

// The line describing a state: form, step, window and client size, font,
// scale (four significant digits, or every digit when fullScales).
std::string StateHeadline(const StepState& state, bool fullScales);

// One state: a headline, the form, a legend.
Picture StatePicture(const StepState& state);

// Every state side by side, one panel each, with a legend below.
Picture StatesPicture(const std::vector<StepState>& states);

// The picture as a complete SVG document.
std::string PictureToSvg(const Picture& picture);

// The same document in parts, for one written as it is drawn: the start
// (the svg element, the title, the style and the root's own shapes, not its
// groups), each of the root's groups, and the end. clipCount numbers the
// clip paths across the parts (their ids are unique in a document); it
// starts at 0.
std::string SvgDocumentStart(const Picture& picture, int& clipCount);
std::string SvgRootGroup(const Group& group, int& clipCount);
std::string SvgDocumentEnd();

}  // namespace ampliform::preview
