// Every state of a run side by side: one panel per state, each with the
// step, the client size and the scales over the form as it was then, all at
// the same scale so that the panels compare directly.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "preview_picture.h"
#include "preview_report.h"

namespace ampliform::preview {
namespace {

constexpr int kMargin = 16;
constexpr int kHeadlineHeight = 22;
constexpr int kPanelGap = 16;
constexpr int kPanelPadding = 12;
constexpr int kPanelHeaderHeight = 40;  // the step and the summary line
constexpr int kMinPanelFormWidth = 200;
constexpr int kLegendHeight = 26;
constexpr int kMinCanvasWidth = 420;

constexpr Rgba kInk{26, 32, 44};

std::string FourDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// "client 800x450, scale X 1.25, Y 0.9375, 96 dpi", or "no resize pass"
// without scales; ", monitor N" off the primary monitor.
std::string PanelSummary(const StepState& state) {
  const FormState& f = state.form;
  std::string line =
      "client " + std::to_string(f.clientWidth) + "x" + std::to_string(f.clientHeight) + ", ";
  line += state.scale
              ? "scale X " + FourDigits(state.scale->x) + ", Y " + FourDigits(state.scale->y)
              : std::string("no resize pass");
  line += ", " + std::to_string(f.dpi) + " dpi";
  if (f.monitor != 0) line += ", monitor " + std::to_string(f.monitor);
  if (f.maximized) line += ", maximized";
  if (f.minimized) line += ", minimized";
  return line;
}

int PanelWidth(const StepState& state) {
  return std::max(state.form.width, kMinPanelFormWidth) + 2 * kPanelPadding;
}

int PanelHeight(const StepState& state) {
  return kPanelHeaderHeight + std::max(state.form.height, 0) + kPanelPadding;
}

TextShape Line(int x, int y, double size, bool bold, std::string role, std::string text) {
  TextShape line;
  line.x = x;
  line.y = y;
  line.size = size;
  line.color = kInk;
  line.bold = bold;
  line.role = std::move(role);
  line.text = std::move(text);
  return line;
}

Group Panel(const StepState& state, int x, int y) {
  Group panel;
  panel.role = "state";
  panel.title = StateHeadline(state, true);
  RectShape frame;
  frame.x = x;
  frame.y = y;
  frame.width = PanelWidth(state);
  frame.height = PanelHeight(state);
  frame.fill = Rgba{255, 255, 255};
  frame.stroke = Rgba{203, 213, 224};
  frame.radius = 6;
  panel.shapes.emplace_back(frame);
  panel.shapes.emplace_back(Line(x + kPanelPadding, y + 18, 12.0, true, "step", state.step));
  panel.shapes.emplace_back(
      Line(x + kPanelPadding, y + 33, 11.0, false, "summary", PanelSummary(state)));
  panel.groups.push_back(FormDrawing(state, x + kPanelPadding, y + kPanelHeaderHeight));
  return panel;
}

// The picture without its panels: its size, headline, background and legend.
Picture Frame(std::int64_t rowWidth, int rowHeight, std::size_t count, std::string formName,
              bool textMarked) {
  if (formName.empty()) formName = "(unnamed form)";
  const std::string headline =
      formName + ": " + std::to_string(count) + (count == 1 ? " state" : " states");
  Picture picture;
  const std::int64_t canvas = std::max({rowWidth, std::int64_t{kMinCanvasWidth},
                                        static_cast<std::int64_t>(KindLegendWidth(textMarked))}) +
                              2 * kMargin;
  picture.width = static_cast<int>(std::min<std::int64_t>(canvas, INT_MAX));
  picture.height = kHeadlineHeight + rowHeight + kPanelGap + kLegendHeight + 2 * kMargin;
  picture.title = headline;
  RectShape background;
  background.width = picture.width;
  background.height = picture.height;
  background.fill = Rgba{237, 240, 244};
  picture.root.shapes.emplace_back(background);
  picture.root.shapes.emplace_back(Line(kMargin, kMargin + 12, 12.0, true, "header", headline));
  return picture;
}

Group Legend(const Picture& frame, bool textMarked) {
  return KindLegend(kMargin, frame.height - kMargin - 12, textMarked);
}

}  // namespace

Picture StatesPicture(const std::vector<StepState>& states) {
  std::int64_t rowWidth = 0;
  int rowHeight = 0;
  for (const StepState& state : states) {
    rowWidth += (rowWidth > 0 ? kPanelGap : 0) + PanelWidth(state);
    rowHeight = std::max(rowHeight, PanelHeight(state));
  }
  const bool textMarked = std::any_of(states.begin(), states.end(), AnyTextDoesNotFit);
  Picture picture = Frame(rowWidth, rowHeight, states.size(),
                          states.empty() ? std::string() : states.front().form.name, textMarked);
  int x = kMargin;
  for (const StepState& state : states) {
    picture.root.groups.push_back(Panel(state, x, kMargin + kHeadlineHeight));
    x += PanelWidth(state) + kPanelGap;
  }
  picture.root.groups.push_back(Legend(picture, textMarked));
  return picture;
}

std::string StatesToSvg(const std::vector<StepState>& states) {
  return PictureToSvg(StatesPicture(states));
}

StatesSvgStream::StatesSvgStream(std::function<void(std::string_view)> body)
    : body_(std::move(body)) {}

void StatesSvgStream::Add(const StepState& state) {
  if (count_ == 0) formName_ = state.form.name;
  const std::int64_t x = kMargin + rowWidth_ + (rowWidth_ > 0 ? kPanelGap : 0);
  rowWidth_ += (rowWidth_ > 0 ? kPanelGap : 0) + PanelWidth(state);
  rowHeight_ = std::max(rowHeight_, PanelHeight(state));
  textMarked_ = textMarked_ || AnyTextDoesNotFit(state);
  ++count_;
  body_(SvgRootGroup(
      Panel(state, static_cast<int>(std::min<std::int64_t>(x, INT_MAX)), kMargin + kHeadlineHeight),
      clipCount_));
}

std::string StatesSvgStream::Head() {
  const Picture frame = Frame(rowWidth_, rowHeight_, count_, formName_, textMarked_);
  height_ = frame.height;
  // The start's shapes hold no clip path: the panels' numbers stay as they
  // were given.
  int noClips = 0;
  return SvgDocumentStart(frame, noClips);
}

std::string StatesSvgStream::Tail() {
  Picture frame;
  frame.height = height_;
  return SvgRootGroup(Legend(frame, textMarked_), clipCount_) + SvgDocumentEnd();
}

}  // namespace ampliform::preview
