// The SVG picture of one state.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "preview_json_writer.h"
#include "preview_report.h"
#include "preview_text.h"

namespace ampliform::preview {
namespace {

constexpr int kMargin = 16;
constexpr int kHeaderHeight = 22;
constexpr int kLegendHeight = 26;
constexpr int kMinCanvasWidth = 420;

constexpr std::array<ControlKind, 6> kKinds = {ControlKind::Button, ControlKind::Edit,
                                               ControlKind::Label,  ControlKind::Panel,
                                               ControlKind::Frame,  ControlKind::Other};

constexpr const char* kStyle = R"(
    .window { fill: #d9dde3; stroke: #4a5568; stroke-width: 1; }
    .client { fill: #ffffff; stroke: #a0aec0; stroke-width: 1; }
    .control rect { stroke-width: 1; }
    .button rect { fill: #cfe2ff; stroke: #2b6cb0; }
    .edit rect { fill: #f7fffa; stroke: #2f855a; }
    .label rect { fill: none; stroke: #718096; stroke-dasharray: 3 2; }
    .panel rect { fill: #edf2f7; stroke: #4a5568; }
    .frame rect { fill: #fefcbf; fill-opacity: 0.5; stroke: #b7791f; stroke-dasharray: 6 3; }
    .other rect { fill: #fed7e2; stroke: #b83280; }
    text { font-family: sans-serif; font-size: 10px; fill: #1a202c; }
    .header { font-size: 12px; font-weight: bold; }
    .caption { font-size: 11px; fill: #2d3748; }
)";

// Text for XML content and attribute values.
std::string XmlEscape(std::string_view text) {
  std::string escaped;
  for (const char ch : SanitizeUtf8(text)) {
    switch (ch) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default:
        // XML 1.0 allows no control characters but tab, newline and return.
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') {
          escaped += ' ';
        } else {
          escaped += ch;
        }
    }
  }
  return escaped;
}

std::string Attr(const char* name, int value) {
  return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

std::string RectElement(const char* cssClass, int x, int y, int width, int height) {
  std::string element = "<rect";
  if (cssClass != nullptr) element += std::string(" class=\"") + cssClass + "\"";
  return element + Attr("x", x) + Attr("y", y) + Attr("width", std::max(width, 0)) +
         Attr("height", std::max(height, 0)) + "/>";
}

std::string TextElement(const char* cssClass, int x, int y, std::string_view content) {
  std::string element = "<text";
  if (cssClass != nullptr) element += std::string(" class=\"") + cssClass + "\"";
  return element + Attr("x", x) + Attr("y", y) + ">" + XmlEscape(content) + "</text>";
}

std::string ControlLabel(const ControlState& c) {
  std::string label = c.name.empty() ? "(unnamed)" : c.name;
  if (c.fontSize) label += " " + std::to_string(*c.fontSize) + "pt";
  return label;
}

std::string ControlTooltip(const ControlState& c) {
  std::string tip = (c.frame ? *c.frame + "." : std::string()) + (c.name.empty() ? "(unnamed)" : c.name) +
                    " (" + c.className + ") " + std::to_string(c.left) + "," + std::to_string(c.top) +
                    " " + std::to_string(c.width) + "x" + std::to_string(c.height);
  tip += c.fontSize ? ", font " + std::to_string(*c.fontSize) : ", no font";
  return tip;
}

// A scale for the eye: four significant digits.
std::string ShortScale(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// The line above the picture; the document's title keeps the full scales.
std::string Header(const StepState& state, bool fullScales) {
  const FormState& f = state.form;
  std::string header = (f.name.empty() ? std::string("(unnamed form)") : f.name) + " after " + state.step +
                       ": window " + std::to_string(f.width) + "x" + std::to_string(f.height) +
                       ", client " + std::to_string(f.clientWidth) + "x" + std::to_string(f.clientHeight) +
                       ", font " + std::to_string(f.fontSize);
  if (state.scale) {
    const auto format = fullScales ? ShortestDouble : ShortScale;
    header += ", scale " + format(state.scale->x) + " x " + format(state.scale->y);
  }
  if (f.maximized) header += ", maximized";
  if (f.minimized) header += ", minimized";
  return header;
}

}  // namespace

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Edit: return "edit";
    case ControlKind::Label: return "label";
    case ControlKind::Panel: return "panel";
    case ControlKind::Frame: return "frame";
    case ControlKind::Other: break;
  }
  return "other";
}

std::string StateToSvg(const StepState& state) {
  const FormState& form = state.form;
  const int canvasWidth = std::max(form.width, kMinCanvasWidth) + 2 * kMargin;
  const int canvasHeight = kHeaderHeight + std::max(form.height, 0) + kLegendHeight + 2 * kMargin;
  // Screen coordinates to picture coordinates: the window's corner goes to
  // the top-left margin, under the header.
  const int dx = kMargin - form.left;
  const int dy = kMargin + kHeaderHeight - form.top;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attr("width", canvasWidth) +
         Attr("height", canvasHeight) + " viewBox=\"0 0 " + std::to_string(canvasWidth) + " " +
         std::to_string(canvasHeight) + "\">\n";
  svg += "  <title>" + XmlEscape(Header(state, true)) + "</title>\n";
  svg += std::string("  <style>") + kStyle + "  </style>\n";
  svg += "  " + TextElement("header", kMargin, kMargin + 12, Header(state, false)) + "\n";

  svg += "  " + RectElement("window", kMargin, kMargin + kHeaderHeight, form.width, form.height) + "\n";
  const int clientX = form.clientLeft + dx;
  const int clientY = form.clientTop + dy;
  // The caption goes into the frame above the client area when it fits.
  if (clientY - (kMargin + kHeaderHeight) >= 14 && !form.caption.empty()) {
    svg += "  " + TextElement("caption", clientX + 4, clientY - 4, form.caption) + "\n";
  }
  svg += "  " + RectElement("client", clientX, clientY, form.clientWidth, form.clientHeight) + "\n";

  // Containers first, so that what they hold is drawn over them.
  std::vector<const ControlState*> order;
  for (const ControlState& c : state.controls) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(),
                   [](const ControlState* a, const ControlState* b) { return a->depth < b->depth; });
  for (const ControlState* c : order) {
    const int x = c->screen.left + dx;
    const int y = c->screen.top + dy;
    svg += std::string("  <g class=\"control ") + KindName(c->kind) + "\">\n";
    svg += "    <title>" + XmlEscape(ControlTooltip(*c)) + "</title>\n";
    svg += "    " + RectElement(nullptr, x, y, c->screen.width, c->screen.height) + "\n";
    svg += "    " + TextElement(nullptr, x + 3, y + std::clamp(c->screen.height - 3, 9, 12), ControlLabel(*c)) +
           "\n";
    svg += "  </g>\n";
  }

  // The legend names the kinds by their look.
  const int legendY = canvasHeight - kMargin - 12;
  int legendX = kMargin;
  for (const ControlKind kind : kKinds) {
    svg += std::string("  <g class=\"control ") + KindName(kind) + "\">" +
           RectElement(nullptr, legendX, legendY, 14, 10) +
           TextElement(nullptr, legendX + 18, legendY + 9, KindName(kind)) + "</g>\n";
    legendX += 66;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace ampliform::preview
