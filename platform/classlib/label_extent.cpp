// The size an auto-sized label takes for its text.
#include "label_extent.h"

#include <algorithm>

namespace ampliform::vcl::label_text {

std::u16string WithoutMnemonics(std::u16string_view text) {
  std::u16string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        shown.push_back(u'&');
        ++i;
      }
      continue;
    }
    shown.push_back(text[i]);
  }
  return shown;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

std::vector<std::u16string> WrapLine(std::u16string_view line, int width,
                                     const MeasureLine& measure) {
  std::vector<std::u16string> lines;
  std::u16string current;
  std::size_t i = 0;
  while (i < line.size()) {
    // The next word with the spaces before it.
    std::size_t wordStart = i;
    while (wordStart < line.size() && line[wordStart] == u' ') ++wordStart;
    std::size_t wordEnd = wordStart;
    while (wordEnd < line.size() && line[wordEnd] != u' ') ++wordEnd;
    const std::u16string_view spaces = line.substr(i, wordStart - i);
    const std::u16string_view word = line.substr(wordStart, wordEnd - wordStart);
    i = wordEnd;
    if (word.empty()) {
      current.append(spaces);  // trailing spaces take no new line
      break;
    }
    if (current.empty() && lines.empty()) {
      current.append(spaces);
      current.append(word);
      continue;
    }
    std::u16string candidate = current;
    candidate.append(spaces);
    candidate.append(word);
    if (current.empty() || measure(candidate) <= width) {
      current = std::move(candidate);
    } else {
      lines.push_back(std::move(current));
      current.assign(word);
    }
  }
  lines.push_back(std::move(current));
  return lines;
}

Extent LabelExtent(std::u16string_view text, bool showMnemonics, bool wordWrap, int width,
                   int lineHeight, const MeasureLine& measure) {
  const std::u16string shown = showMnemonics ? WithoutMnemonics(text) : std::u16string(text);
  Extent extent;
  int lineCount = 0;
  for (const std::u16string& line : SplitLines(shown)) {
    if (wordWrap) {
      lineCount += static_cast<int>(WrapLine(line, width, measure).size());
      continue;
    }
    ++lineCount;
    extent.width = std::max(extent.width, measure(line.empty() ? std::u16string(u" ") : line));
  }
  if (wordWrap) extent.width = std::max(0, width);
  extent.height = lineCount * std::max(0, lineHeight);
  return extent;
}

}  // namespace ampliform::vcl::label_text
