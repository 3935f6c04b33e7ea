// Whether a control's text fits in the room the control gives it: the one
// place that decides it, for every kind of control.
//
// A text's height is its font's ascent plus descent (no external leading);
// its width is what the system measures for the text as drawn (a '&' that
// marks a mnemonic is not drawn). It fits when it is at most the room:
//
//   kind          room (margins at 96 dpi, scaled to the control's resolution)
//   label         the box                              one line
//   wrapped label the box, the text broken at spaces   lines x line height
//   push button   the box less 4 px each side, 2 px above and below
//   check box     the box less 17 px left (the 13 px box and a 4 px gap)
//   group box     the box less 8 px each side (the caption sits on the frame)
//   panel         the box less 2 px each side, 2 px above and below
//   edit          the box less 3 px above and below; the height of one line,
//                 also when the edit is empty, as its width scrolls
//   bare edit     the same without margins: an edit without a border or
//                 client edge, or a read-only one
//   list item     the list's width, one line
//
// A control without text (other than an edit) has nothing to fit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cstddef>
#include <cstdint>

namespace ampliform::preview {

// How a control gives its text room.
enum class TextRoom {
  None,
  Label,
  WrappedLabel,
  PushButton,
  CheckBox,
  GroupBox,
  Panel,
  Edit,
  BareEdit,
  ListItem,
};

struct TextSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

// Measures one line of text with the control's font: its width, and its
// font's ascent plus descent.
using LineMeasure = std::function<TextSize(std::u16string_view line)>;

struct TextFit {
  TextSize text;  // what the text needs: its widest line, and all its lines
  TextSize room;  // what the control gives it
  bool fits = true;
  friend bool operator==(const TextFit&, const TextFit&) = default;
};

// One text of a control that has to fit: the control's own, or a part's
// (a labelled edit's label is "EditLabel").
struct TextCase {
  std::string part;  // empty for the control's own text
  std::string text;  // as the control holds it, UTF-8
  TextFit fit;
  friend bool operator==(const TextCase&, const TextCase&) = default;
};

// The text as drawn: with prefixes, a '&' is not drawn and makes the next
// character the mnemonic ("&&" draws one '&').
[[nodiscard]] std::u16string DisplayedText(std::u16string_view text, bool prefixes);

// The text as drawn, with where its mnemonic lies: the index in text of
// the first character a single '&' marks; nullopt for none.
struct ShownText {
  std::u16string text;
  std::optional<std::size_t> mnemonic;
  friend bool operator==(const ShownText&, const ShownText&) = default;
};
[[nodiscard]] ShownText ShowMnemonic(std::u16string_view text, bool prefixes);

// A line of a text: where it starts in the text, and how many characters.
struct LineSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// The lines of a text as a static control draws it: broken at line ends
// ("\r\n" or "\n"), and, when wrapping, at the last space before a line
// would be wider than width (a word wider than that stays whole on its own
// line; the space a line is broken at is on neither line).
[[nodiscard]] std::vector<LineSpan> LineSpans(std::u16string_view text, bool wrap, int width,
                                              const LineMeasure& measure);

// The room a window of a system class gives its text, by its style:
// "Button" (push, check and radio buttons, group boxes), "Static" (text
// that wraps or not; icons, pictures and frames have none), "Edit" (with
// margins only inside a border or client edge, and not when read-only).
// Without exStyle an edit counts as having its client edge.
[[nodiscard]] TextRoom TextRoomOfWindow(std::string_view windowClass, std::uint32_t style);
[[nodiscard]] TextRoom TextRoomOfWindow(std::string_view windowClass, std::uint32_t style,
                                        std::uint32_t exStyle);

// Checks the text shown in a box of width x height at dpi; nullopt when the
// control has nothing to fit (no text, or a kind without text).
[[nodiscard]] std::optional<TextFit> CheckTextFit(TextRoom room, std::u16string_view shown,
                                                  int width, int height, int dpi,
                                                  const LineMeasure& measure);

}  // namespace ampliform::preview
