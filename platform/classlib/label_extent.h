// The size an auto-sized label takes for its text, over plain values: the
// lines it shows (a mnemonic's '&' not drawn, CR LF, LF or CR ending a
// line), each broken at spaces to a width when the label wraps its words,
// measured by a function the caller gives (the OS layer, with the label's
// font). Nothing here touches a window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ampliform::vcl::label_text {

// The width in pixels one line of text takes.
using MeasureLine = std::function<int(std::u16string_view line)>;

// The text as drawn: "&&" is one '&', another '&' marks the next character
// as the mnemonic and is not drawn.
[[nodiscard]] std::u16string WithoutMnemonics(std::u16string_view text);

// The lines of the text, split at CR LF, LF and CR. An empty text is one
// empty line.
[[nodiscard]] std::vector<std::u16string> SplitLines(std::u16string_view text);

// The line broken into the lines a label of that width shows: each as many
// words as fit, the spaces between words kept within a line and dropped
// where it breaks; a word wider than the width stands alone on its line
// (a static control breaks only between words).
[[nodiscard]] std::vector<std::u16string> WrapLine(std::u16string_view line, int width,
                                                   const MeasureLine& measure);

struct Extent {
  int width = 0;
  int height = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

// The size the label takes: without wrapping, the widest line by the number
// of lines times the line height; wrapping, the width given (the label
// keeps it) by the number of wrapped lines times the line height. An empty
// line is measured as one space, as a label keeps one line's room for it.
[[nodiscard]] Extent LabelExtent(std::u16string_view text, bool showMnemonics, bool wordWrap,
                                 int width, int lineHeight, const MeasureLine& measure);

}  // namespace ampliform::vcl::label_text
