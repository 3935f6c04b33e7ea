// The fit rule for a control's text.
#include "preview_fit.h"

#include <algorithm>
#include <vector>

#include <ampliform/classlib/strings.h>

namespace ampliform::preview {
namespace {

// The margins a kind of control keeps around its text, at 96 dpi.
struct Margins {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

Margins MarginsOf(TextRoom room) {
  switch (room) {
    case TextRoom::PushButton:
      return {4, 4, 2, 2};
    case TextRoom::CheckBox:
      return {17, 0, 0, 0};
    case TextRoom::GroupBox:
      return {8, 8, 0, 0};
    case TextRoom::Panel:
      return {2, 2, 2, 2};
    case TextRoom::Edit:
      return {0, 0, 3, 3};
    case TextRoom::None:
    case TextRoom::Label:
    case TextRoom::WrappedLabel:
      break;
  }
  return {};
}

// A margin at the control's resolution, rounded.
int AtDpi(int pixels, int dpi) {
  const int at = dpi > 0 ? dpi : 96;
  return (pixels * at + 48) / 96;
}

// The lines of a text: broken at line ends, and, when wrapping, at the last
// space before a line would be wider than width (a word wider than that
// stays whole on its own line, as the system draws it).
std::vector<std::u16string> LinesOf(std::u16string_view text, bool wrap, int width,
                                    const LineMeasure& measure) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(u'\n', start);
    std::u16string_view paragraph = text.substr(
        start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.remove_suffix(1);
    if (!wrap) {
      lines.emplace_back(paragraph);
    } else {
      std::u16string line;
      std::size_t at = 0;
      while (at <= paragraph.size()) {
        std::size_t space = paragraph.find(u' ', at);
        if (space == std::u16string_view::npos) space = paragraph.size();
        const std::u16string_view word = paragraph.substr(at, space - at);
        std::u16string candidate =
            line.empty() ? std::u16string(word) : line + u' ' + std::u16string(word);
        if (line.empty() || measure(candidate).width <= width) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          line = std::u16string(word);
        }
        at = space + 1;
      }
      lines.push_back(std::move(line));
    }
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::u16string DisplayedText(std::u16string_view text, bool prefixes) {
  if (!prefixes) return std::u16string(text);
  std::u16string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size()) shown += text[++i];  // a trailing '&' is not drawn
      continue;
    }
    shown += text[i];
  }
  return shown;
}

TextRoom TextRoomOfWindow(std::string_view windowClass, std::uint32_t style) {
  if (vcl::SameText(windowClass, "Edit")) return TextRoom::Edit;
  if (vcl::SameText(windowClass, "Button")) {
    // The button's type: the low four bits of its style (BS_TYPEMASK).
    switch (style & 0xFU) {
      case 0x0:  // BS_PUSHBUTTON
      case 0x1:  // BS_DEFPUSHBUTTON
      case 0xA:  // BS_PUSHBOX
        return TextRoom::PushButton;
      case 0x2:  // BS_CHECKBOX
      case 0x3:  // BS_AUTOCHECKBOX
      case 0x4:  // BS_RADIOBUTTON
      case 0x5:  // BS_3STATE
      case 0x6:  // BS_AUTO3STATE
      case 0x9:  // BS_AUTORADIOBUTTON
        return TextRoom::CheckBox;
      case 0x7:  // BS_GROUPBOX
        return TextRoom::GroupBox;
      default:
        return TextRoom::None;  // drawn by its owner or by the user's code
    }
  }
  if (vcl::SameText(windowClass, "Static")) {
    // The static control's type: the low five bits (SS_TYPEMASK).
    switch (style & 0x1FU) {
      case 0x0:  // SS_LEFT
      case 0x1:  // SS_CENTER
      case 0x2:  // SS_RIGHT
        return TextRoom::WrappedLabel;
      case 0xB:  // SS_SIMPLE
      case 0xC:  // SS_LEFTNOWORDWRAP
        return TextRoom::Label;
      default:
        return TextRoom::None;  // icons, pictures, frames, owner-drawn
    }
  }
  return TextRoom::None;
}

std::optional<TextFit> CheckTextFit(TextRoom room, std::u16string_view shown, int width, int height,
                                    int dpi, const LineMeasure& measure) {
  if (room == TextRoom::None) return std::nullopt;
  if (shown.empty() && room != TextRoom::Edit) return std::nullopt;
  const Margins m = MarginsOf(room);
  TextFit fit;
  fit.room.width = std::max(0, width - AtDpi(m.left, dpi) - AtDpi(m.right, dpi));
  fit.room.height = std::max(0, height - AtDpi(m.top, dpi) - AtDpi(m.bottom, dpi));
  if (room == TextRoom::Edit) {
    // One line of the edit's font; its width scrolls.
    const TextSize line = measure(shown.substr(0, shown.find(u'\n')));
    fit.text = line;
    fit.fits = line.height <= fit.room.height;
    return fit;
  }
  const std::vector<std::u16string> lines =
      LinesOf(shown, room == TextRoom::WrappedLabel, fit.room.width, measure);
  for (const std::u16string& line : lines) {
    const TextSize size = measure(line);
    fit.text.width = std::max(fit.text.width, size.width);
    fit.text.height += size.height;
  }
  fit.fits = fit.text.width <= fit.room.width && fit.text.height <= fit.room.height;
  return fit;
}

}  // namespace ampliform::preview
