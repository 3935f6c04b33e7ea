// The picture of one state as primitives: the form's window, its client area
// and every control drawn the way its kind looks on screen.
#include "preview_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "preview_control_drawing.h"
#include "preview_json_writer.h"
#include "preview_report.h"

namespace ampliform::preview {
namespace {

constexpr int kMargin = 16;
constexpr int kHeaderHeight = 22;
constexpr int kLegendHeight = 26;
constexpr int kMinCanvasWidth = 420;
constexpr int kLegendSpacing = 66;

constexpr Rgba kInk{26, 32, 44};
constexpr Rgba kMutedInk{107, 114, 128};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kDoesNotFit{220, 38, 38};
constexpr int kFitsLegendWidth = 120;  // the red mark and its words

constexpr std::array<ControlKind, 6> kKinds = {ControlKind::Button, ControlKind::Edit,
                                               ControlKind::Label,  ControlKind::Panel,
                                               ControlKind::Frame,  ControlKind::Other};

// The intersection of two rectangles; an empty one where they do not meet.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  const long long left = std::max<long long>(a.x, b.x);
  const long long top = std::max<long long>(a.y, b.y);
  const long long right =
      std::min(static_cast<long long>(a.x) + a.width, static_cast<long long>(b.x) + b.width);
  const long long bottom =
      std::min(static_cast<long long>(a.y) + a.height, static_cast<long long>(b.y) + b.height);
  return {static_cast<int>(left), static_cast<int>(top),
          static_cast<int>(std::max(right - left, 0LL)),
          static_cast<int>(std::max(bottom - top, 0LL))};
}

// The order the controls are painted in, each with what it is cut at: a
// control right after its parent, before the parent's later children, so
// that the parent lies under everything it holds; siblings from the bottom
// of the stacking order up (ties in list order). The cut of a control on
// the form is the form's client area, of any other the intersection of its
// parent's cut and client area.
struct Painting {
  std::size_t index = 0;
  ClipRect clip;
};
std::vector<Painting> PaintingOrder(const std::vector<ControlState>& controls, int dx, int dy,
                                    const ClipRect& formClient) {
  const std::size_t n = controls.size();
  // children[n] holds the form's own controls.
  std::vector<std::vector<std::size_t>> children(n + 1);
  const auto parentOf = [&](std::size_t i) {
    const auto& p = controls[i].parentIndex;
    return p && *p < n && *p != i ? *p : n;
  };
  for (std::size_t i = 0; i < n; ++i) children[parentOf(i)].push_back(i);
  for (auto& list : children) {
    std::stable_sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
      return controls[a].stackOrder < controls[b].stackOrder;
    });
  }
  std::vector<Painting> order;
  order.reserve(n);
  std::vector<bool> painted(n, false);
  std::vector<Painting> pending;  // a stack: the next to paint on top
  const auto pushChildren = [&](std::size_t parent, const ClipRect& clip) {
    const auto& list = children[parent];
    // The lowest goes on the stack last, to be painted first.
    pending.insert(pending.end(), list.size(), Painting{});
    std::transform(list.begin(), list.end(), pending.rbegin(), [&](std::size_t child) {
      return Painting{child, clip};
    });
  };
  const auto drain = [&] {
    while (!pending.empty()) {
      const Painting next = pending.back();
      pending.pop_back();
      if (painted[next.index]) continue;
      painted[next.index] = true;
      order.push_back(next);
      const ScreenRect& client = controls[next.index].client;
      pushChildren(next.index, Intersect(next.clip, ClipRect{client.left + dx, client.top + dy,
                                                             std::max(client.width, 0),
                                                             std::max(client.height, 0)}));
    }
  };
  pushChildren(n, formClient);
  drain();
  // Controls whose parents run in a circle are reached from no control of
  // the form: each such chain is painted as if it stood on the form.
  for (std::size_t i = 0; i < n; ++i) {
    if (painted[i]) continue;
    pending.push_back({i, formClient});
    drain();
  }
  return order;
}

// A scale for the eye: four significant digits.
std::string ShortScale(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace

RectShape Rect(int x, int y, int width, int height, std::optional<Rgba> fill,
               std::optional<Rgba> stroke) {
  RectShape rect;
  rect.x = x;
  rect.y = y;
  rect.width = std::max(width, 0);
  rect.height = std::max(height, 0);
  rect.fill = fill;
  rect.stroke = stroke;
  return rect;
}

TextShape Text(int x, int y, double size, Rgba color, TextAnchor anchor, std::string role,
               std::string text) {
  TextShape shape;
  shape.x = x;
  shape.y = y;
  shape.size = size;
  shape.color = color;
  shape.anchor = anchor;
  shape.role = std::move(role);
  shape.text = std::move(text);
  return shape;
}

double FontPixels(int points) {
  return points * 96.0 / 72.0;
}

std::string ControlTag(const ControlState& control) {
  std::string tag = control.name.empty() ? "(unnamed)" : control.name;
  if (control.fontSize) {
    tag += ' ';
    tag += std::to_string(*control.fontSize);
    tag += "pt";
  }
  return tag;
}

std::string StateHeadline(const StepState& state, bool fullScales) {
  const FormState& f = state.form;
  std::string line = (f.name.empty() ? std::string("(unnamed form)") : f.name) + " after " +
                     state.step + ": window " + std::to_string(f.width) + "x" +
                     std::to_string(f.height) + ", client " + std::to_string(f.clientWidth) + "x" +
                     std::to_string(f.clientHeight) + ", font " + std::to_string(f.fontSize);
  if (state.scale) {
    const auto format = fullScales ? ShortestDouble : ShortScale;
    line += ", scale " + format(state.scale->x) + " x " + format(state.scale->y);
  }
  if (f.maximized) line += ", maximized";
  if (f.minimized) line += ", minimized";
  return line;
}

Group FormDrawing(const StepState& state, int x, int y) {
  const FormState& form = state.form;
  // Screen coordinates to picture coordinates.
  const int dx = x - form.left;
  const int dy = y - form.top;
  Group group;
  group.role = "form";
  group.shapes.emplace_back(
      Rect(x, y, form.width, form.height, Rgba{217, 221, 227}, Rgba{74, 85, 104}));
  const int clientX = form.clientLeft + dx;
  const int clientY = form.clientTop + dy;
  // The caption goes into the frame above the client area when it fits.
  if (clientY - y >= 14 && !form.caption.empty()) {
    group.shapes.emplace_back(Text(clientX + 4, clientY - 5, 11.0, Rgba{45, 55, 72},
                                   TextAnchor::Start, "caption", form.caption));
  }
  group.shapes.emplace_back(Rect(clientX, clientY, form.clientWidth, form.clientHeight,
                                 Rgba{243, 244, 246}, Rgba{160, 174, 192}));

  // Controls show only inside the client area, as on screen; one inside
  // another control also only inside that one's client area.
  Group controls;
  controls.role = "controls";
  controls.clip =
      ClipRect{clientX, clientY, std::max(form.clientWidth, 0), std::max(form.clientHeight, 0)};
  // A hidden control is not drawn, nor is anything inside it: a parent is
  // painted before what it holds.
  std::vector<bool> hidden(state.controls.size(), false);
  for (const Painting& p : PaintingOrder(state.controls, dx, dy, *controls.clip)) {
    const ControlState& c = state.controls[p.index];
    const auto& parent = c.parentIndex;
    hidden[p.index] = !c.visible || (parent && *parent < hidden.size() && hidden[*parent]);
    if (hidden[p.index]) continue;
    Group drawing = ControlDrawing(c, dx, dy, form.dpi);
    // The client area's own cut is the group's already.
    if (!(p.clip == *controls.clip)) drawing.clip = p.clip;
    controls.groups.push_back(std::move(drawing));
  }
  group.groups.push_back(std::move(controls));
  return group;
}

bool AnyTextDoesNotFit(const StepState& state) {
  return std::any_of(state.controls.begin(), state.controls.end(),
                     [](const ControlState& c) { return c.fits == false; });
}

Group KindLegend(int x, int y, bool textMarked) {
  Group legend;
  legend.role = "legend";
  for (const ControlKind kind : kKinds) {
    Group sample;
    sample.role = std::string("legend ") + KindName(kind);
    AppendControlBody(sample.shapes, kind, x, y, 20, 12);
    sample.shapes.emplace_back(
        Text(x + 24, y + 10, 10.0, kInk, TextAnchor::Start, "", KindName(kind)));
    legend.groups.push_back(std::move(sample));
    x += kLegendSpacing;
  }
  if (textMarked) {
    Group sample;
    sample.role = "legend does-not-fit";
    sample.shapes.emplace_back(Rect(x, y, 12, 12, std::nullopt, kDoesNotFit));
    sample.shapes.emplace_back(Rect(x + 1, y + 1, 10, 10, std::nullopt, kDoesNotFit));
    sample.shapes.emplace_back(
        Text(x + 16, y + 10, 10.0, kInk, TextAnchor::Start, "", "text does not fit"));
    legend.groups.push_back(std::move(sample));
  }
  return legend;
}

int KindLegendWidth(bool textMarked) {
  return static_cast<int>(kKinds.size()) * kLegendSpacing + (textMarked ? kFitsLegendWidth : 0);
}

Picture StatePicture(const StepState& state) {
  const FormState& form = state.form;
  const bool textMarked = AnyTextDoesNotFit(state);
  Picture picture;
  picture.width =
      std::max({form.width, kMinCanvasWidth, KindLegendWidth(textMarked)}) + 2 * kMargin;
  picture.height = kHeaderHeight + std::max(form.height, 0) + kLegendHeight + 2 * kMargin;
  picture.title = StateHeadline(state, true);
  picture.root.shapes.emplace_back(Rect(0, 0, picture.width, picture.height, kWhite, std::nullopt));
  TextShape headline = Text(kMargin, kMargin + 12, 12.0, kInk, TextAnchor::Start, "header",
                            StateHeadline(state, false));
  headline.bold = true;
  picture.root.shapes.emplace_back(std::move(headline));
  picture.root.groups.push_back(FormDrawing(state, kMargin, kMargin + kHeaderHeight));
  picture.root.groups.push_back(KindLegend(kMargin, picture.height - kMargin - 12, textMarked));
  return picture;
}

}  // namespace ampliform::preview
