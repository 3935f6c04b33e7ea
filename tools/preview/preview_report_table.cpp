// The human-readable table of one state.
#include <algorithm>
#include <string>

#include "preview_json_writer.h"
#include "preview_report.h"

namespace ampliform::preview {
namespace {

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string WindowState(const FormState& form) {
  if (form.minimized) return "minimized";
  if (form.maximized) return "maximized";
  return "normal";
}

}  // namespace

std::string StateToTable(const StepState& state) {
  const FormState& form = state.form;
  std::string text = "form " + (form.name.empty() ? std::string("(unnamed)") : form.name) +
                     " after " + state.step + "\n";
  text += "  window " + std::to_string(form.left) + "," + std::to_string(form.top) + " " +
          std::to_string(form.width) + "x" + std::to_string(form.height) + ", client " +
          std::to_string(form.clientWidth) + "x" + std::to_string(form.clientHeight) + ", font " +
          std::to_string(form.fontSize) + ", " + WindowState(form) + "\n";
  text += "  scale ";
  text += state.scale
              ? "x " + ShortestDouble(state.scale->x) + ", y " + ShortestDouble(state.scale->y)
              : std::string("(no resize pass)");
  text += "\n";
  if (state.controls.empty()) return text + "  no controls\n";

  const auto display = [](const ControlState& c) {
    const std::string name = c.name.empty() ? "(unnamed)" : c.name;
    return c.frame ? *c.frame + "." + name : name;
  };
  std::size_t nameWidth = 4;
  std::size_t classWidth = 5;
  for (const ControlState& c : state.controls) {
    nameWidth = std::max(nameWidth, display(c).size());
    classWidth = std::max(classWidth, c.className.size());
  }
  text += "  " + PadRight("NAME", nameWidth) + "  " + PadRight("CLASS", classWidth) +
          "   LEFT    TOP  WIDTH HEIGHT  FONT\n";
  for (const ControlState& c : state.controls) {
    text += "  " + PadRight(display(c), nameWidth) + "  " + PadRight(c.className, classWidth) +
            " " + PadLeft(std::to_string(c.left), 6) + " " + PadLeft(std::to_string(c.top), 6) +
            " " + PadLeft(std::to_string(c.width), 6) + " " + PadLeft(std::to_string(c.height), 6) +
            " " + PadLeft(c.fontSize ? std::to_string(*c.fontSize) : "-", 5) + "\n";
  }
  return text;
}

}  // namespace ampliform::preview
