// The --check-fit listing: one line for each text that does not fit.
#include <string>

#include "preview_report.h"
#include "preview_text.h"

namespace ampliform::preview {
namespace {

std::string SizeText(const TextSize& size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The control as the listing names it: FRAME.NAME for a frame's control,
// its class in brackets when it has no name, .PART for a part's text.
std::string CaseName(const ControlState& control, const TextCase& text) {
  std::string name = control.name.empty() ? "(" + control.className + ")" : control.name;
  if (control.frame) name = *control.frame + "." + name;
  if (!text.part.empty()) name += "." + text.part;
  return name;
}

}  // namespace

std::string FitListing(const StepState& state) {
  std::string lines;
  for (const ControlState& control : state.controls) {
    for (const TextCase& text : control.texts) {
      if (text.fit.fits) continue;
      lines += SanitizeUtf8(state.step + ": " + CaseName(control, text) + ": '" + text.text + "' " +
                            SizeText(text.fit.text) + " in " + SizeText(text.fit.room)) +
               "\n";
    }
  }
  return lines;
}

}  // namespace ampliform::preview
