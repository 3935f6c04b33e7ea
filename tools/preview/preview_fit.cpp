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
    case TextRoom::BareEdit:
    case TextRoom::ListItem:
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

}  // namespace

std::u16string DisplayedText(std::u16string_view text, bool prefixes) {
  return ShowMnemonic(text, prefixes).text;
}

ShownText ShowMnemonic(std::u16string_view text, bool prefixes) {
  ShownText shown;
  if (!prefixes) {
    shown.text = std::u16string(text);
    return shown;
  }
  shown.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      shown.text += text[i];
      continue;
    }
    if (i + 1 >= text.size()) break;  // a trailing '&' is not drawn
    ++i;
    if (text[i] != u'&' && !shown.mnemonic) shown.mnemonic = shown.text.size();
    shown.text += text[i];
  }
  return shown;
}

std::vector<LineSpan> LineSpans(std::u16string_view text, bool wrap, int width,
                                const LineMeasure& measure) {
  std::vector<LineSpan> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(u'\n', start);
    std::size_t paragraphEnd = end == std::u16string_view::npos ? text.size() : end;
    if (paragraphEnd > start && text[paragraphEnd - 1] == u'\r') --paragraphEnd;
    if (!wrap) {
      lines.push_back({start, paragraphEnd - start});
    } else {
      // The line so far is text[lineStart, lineEnd); empty until it has a word.
      std::size_t lineStart = start;
      std::size_t lineEnd = start;
      std::size_t at = start;
      while (at <= paragraphEnd) {
        std::size_t space = text.find(u' ', at);
        if (space == std::u16string_view::npos || space > paragraphEnd) space = paragraphEnd;
        if (lineEnd == lineStart) {
          lineStart = at;
          lineEnd = space;
        } else if (measure(text.substr(lineStart, space - lineStart)).width <= width) {
          lineEnd = space;
        } else {
          lines.push_back({lineStart, lineEnd - lineStart});
          lineStart = at;
          lineEnd = space;
        }
        at = space + 1;
      }
      lines.push_back({lineStart, lineEnd - lineStart});
    }
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TextRoom TextRoomOfWindow(std::string_view windowClass, std::uint32_t style) {
  constexpr std::uint32_t kClientEdge = 0x200;  // WS_EX_CLIENTEDGE
  return TextRoomOfWindow(windowClass, style, kClientEdge);
}

TextRoom TextRoomOfWindow(std::string_view windowClass, std::uint32_t style,
                          std::uint32_t exStyle) {
  if (vcl::SameText(windowClass, "Edit")) {
    constexpr std::uint32_t kBorder = 0x00800000;  // WS_BORDER
    constexpr std::uint32_t kReadOnly = 0x800;     // ES_READONLY
    constexpr std::uint32_t kClientEdge = 0x200;   // WS_EX_CLIENTEDGE
    const bool framed = (style & kBorder) != 0 || (exStyle & kClientEdge) != 0;
    return framed && (style & kReadOnly) == 0 ? TextRoom::Edit : TextRoom::BareEdit;
  }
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
  const bool edit = room == TextRoom::Edit || room == TextRoom::BareEdit;
  if (shown.empty() && !edit) return std::nullopt;
  const Margins m = MarginsOf(room);
  TextFit fit;
  fit.room.width = std::max(0, width - AtDpi(m.left, dpi) - AtDpi(m.right, dpi));
  fit.room.height = std::max(0, height - AtDpi(m.top, dpi) - AtDpi(m.bottom, dpi));
  if (room == TextRoom::ListItem) {
    // One row of the list, as tall as its font.
    fit.text = measure(shown.substr(0, shown.find(u'\n')));
    fit.room.height = fit.text.height;
    fit.fits = fit.text.width <= fit.room.width;
    return fit;
  }
  if (room == TextRoom::Edit || room == TextRoom::BareEdit) {
    // One line of the edit's font; its width scrolls.
    const TextSize line = measure(shown.substr(0, shown.find(u'\n')));
    fit.text = line;
    fit.fits = line.height <= fit.room.height;
    return fit;
  }
  for (const LineSpan& line :
       LineSpans(shown, room == TextRoom::WrappedLabel, fit.room.width, measure)) {
    const TextSize size = measure(shown.substr(line.start, line.length));
    fit.text.width = std::max(fit.text.width, size.width);
    fit.text.height += size.height;
  }
  fit.fits = fit.text.width <= fit.room.width && fit.text.height <= fit.room.height;
  return fit;
}

}  // namespace ampliform::preview
