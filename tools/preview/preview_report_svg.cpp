// The SVG back end of the pictures: primitives to SVG elements.
#include <cstdio>
#include <string>
#include <variant>

#include "preview_picture.h"
#include "preview_report.h"
#include "preview_text.h"

namespace ampliform::preview {
namespace {

// Text for XML content and attribute values.
std::string XmlEscape(std::string_view text) {
  std::string escaped;
  for (const char ch : SanitizeUtf8(text)) {
    switch (ch) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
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

std::string Attr(const char* name, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return std::string(" ") + name + "=\"" + text + "\"";
}

std::string Attr(const char* name, std::string_view value) {
  return std::string(" ") + name + "=\"" + XmlEscape(value) + "\"";
}

std::string Hex(Rgba color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r, color.g, color.b);
  return text;
}

// fill="..." or stroke="...", with the opacity when it is not full.
std::string Paint(const char* name, const std::optional<Rgba>& color) {
  if (!color) return Attr(name, std::string_view("none"));
  std::string paint = Attr(name, std::string_view(Hex(*color)));
  if (color->a != 255) paint += Attr((std::string(name) + "-opacity").c_str(), color->a / 255.0);
  return paint;
}

std::string Element(const RectShape& r) {
  std::string e =
      "<rect" + Attr("x", r.x) + Attr("y", r.y) + Attr("width", r.width) + Attr("height", r.height);
  if (r.radius > 0) e += Attr("rx", r.radius);
  e += Paint("fill", r.fill) + Paint("stroke", r.stroke);
  if (r.dashed) e += " stroke-dasharray=\"6 3\"";
  return e + "/>";
}

// Through the centres of the pixels, so that the line covers exactly them.
std::string Element(const LineShape& l) {
  return "<line" + Attr("x1", l.x1 + 0.5) + Attr("y1", l.y1 + 0.5) + Attr("x2", l.x2 + 0.5) +
         Attr("y2", l.y2 + 0.5) + Paint("stroke", l.color) + " stroke-linecap=\"square\"/>";
}

std::string Element(const PolylineShape& p) {
  std::string points;
  for (const Point& at : p.points) {
    char pair[48];
    std::snprintf(pair, sizeof pair, "%s%.4g,%.4g", points.empty() ? "" : " ", at.x, at.y);
    points += pair;
  }
  return std::string(p.fill ? "<polygon" : "<polyline") + " points=\"" + points + "\"" +
         Paint("fill", p.fill) + Paint("stroke", p.color) + Attr("stroke-width", p.width) + "/>";
}

// The clip path of one rectangle, with the next free id; the attribute that
// refers to it goes into clipAttr.
std::string ClipPathOf(const ClipRect& c, int& clipCount, std::string& clipAttr) {
  const std::string id = "clip" + std::to_string(++clipCount);
  clipAttr = " clip-path=\"url(#" + id + ")\"";
  return "<clipPath id=\"" + id + "\"><rect" + Attr("x", c.x) + Attr("y", c.y) +
         Attr("width", c.width) + Attr("height", c.height) + "/></clipPath>";
}

// clipAttr: the text's clip path, or nothing.
std::string Element(const TextShape& t, const std::string& clipAttr = {}) {
  std::string e = "<text";
  if (!t.role.empty()) e += Attr("class", std::string_view(t.role));
  e += Attr("x", t.x) + Attr("y", t.y) + Attr("font-size", t.size) + Paint("fill", t.color);
  if (t.bold) e += " font-weight=\"bold\"";
  if (t.italic) e += " font-style=\"italic\"";
  if (t.anchor == TextAnchor::Middle) e += " text-anchor=\"middle\"";
  if (t.anchor == TextAnchor::End) e += " text-anchor=\"end\"";
  return e + clipAttr + ">" + XmlEscape(t.text) + "</text>";
}

void AppendGroup(std::string& svg, const Group& group, int depth, int& clipCount);

// A group inside another, as an element <g> at that depth.
void AppendInnerGroup(std::string& svg, const Group& inner, int depth, int& clipCount) {
  const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  std::string clipAttr;
  if (inner.clip) svg += indent + ClipPathOf(*inner.clip, clipCount, clipAttr) + "\n";
  svg += indent + "<g";
  if (!inner.role.empty()) svg += Attr("class", std::string_view(inner.role));
  svg += clipAttr + ">\n";
  if (!inner.title.empty()) svg += indent + "  <title>" + XmlEscape(inner.title) + "</title>\n";
  AppendGroup(svg, inner, depth + 1, clipCount);
  svg += indent + "</g>\n";
}

// A group's shapes, at that depth.
void AppendShapes(std::string& svg, const Group& group, int depth, int& clipCount) {
  const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  for (const Shape& shape : group.shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape)) {
      std::string clipAttr;
      if (text->clip) svg += indent + ClipPathOf(*text->clip, clipCount, clipAttr) + "\n";
      svg += indent + Element(*text, clipAttr) + "\n";
      continue;
    }
    svg += indent + std::visit([](const auto& s) { return Element(s); }, shape) + "\n";
  }
}

// clipCount numbers the clip paths, whose ids must be unique in a document.
void AppendGroup(std::string& svg, const Group& group, int depth, int& clipCount) {
  AppendShapes(svg, group, depth, clipCount);
  for (const Group& inner : group.groups) AppendInnerGroup(svg, inner, depth, clipCount);
}

}  // namespace

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return "button";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Label:
      return "label";
    case ControlKind::Panel:
      return "panel";
    case ControlKind::Frame:
      return "frame";
    case ControlKind::GroupBox:
      return "groupbox";
    case ControlKind::CheckBox:
      return "checkbox";
    case ControlKind::RadioButton:
      return "radiobutton";
    case ControlKind::Memo:
      return "memo";
    case ControlKind::ComboBox:
      return "combobox";
    case ControlKind::ListBox:
      return "listbox";
    case ControlKind::ListView:
      return "listview";
    case ControlKind::TreeView:
      return "treeview";
    case ControlKind::TabControl:
      return "tabcontrol";
    case ControlKind::TabSheet:
      return "tabsheet";
    case ControlKind::StatusBar:
      return "statusbar";
    case ControlKind::ProgressBar:
      return "progressbar";
    case ControlKind::TrackBar:
      return "trackbar";
    case ControlKind::Icon:
      return "icon";
    case ControlKind::Bevel:
      return "bevel";
    case ControlKind::Shape:
      return "shape";
    case ControlKind::Splitter:
      return "splitter";
    case ControlKind::Other:
      break;
  }
  return "other";
}

std::string SvgDocumentStart(const Picture& picture, int& clipCount) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attr("width", picture.width) +
         Attr("height", picture.height) + " viewBox=\"0 0 " + std::to_string(picture.width) + " " +
         std::to_string(picture.height) + "\">\n";
  svg += "  <title>" + XmlEscape(picture.title) + "</title>\n";
  svg += "  <style>text { font-family: sans-serif; }</style>\n";
  AppendShapes(svg, picture.root, 1, clipCount);
  return svg;
}

std::string SvgRootGroup(const Group& group, int& clipCount) {
  std::string svg;
  AppendInnerGroup(svg, group, 1, clipCount);
  return svg;
}

std::string SvgDocumentEnd() {
  return "</svg>\n";
}

std::string PictureToSvg(const Picture& picture) {
  int clipCount = 0;
  std::string svg = SvgDocumentStart(picture, clipCount);
  for (const Group& group : picture.root.groups) svg += SvgRootGroup(group, clipCount);
  return svg + SvgDocumentEnd();
}

std::string StateToSvg(const StepState& state) {
  return PictureToSvg(StatePicture(state));
}

}  // namespace ampliform::preview
