// Text and item-list helpers the controls of the simulated desktop share:
// copying a text into a caller's buffer, inserting into a sorted list.
// Internal.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include <ampliform/os/os.h>

namespace ampliform::os::sim {

// The text a caller passed, empty for a null pointer.
inline WString TextFrom(LPCWSTR text) {
  return text == nullptr ? WString{} : WString(text);
}

// Copies as much of text as a buffer of `capacity` characters holds, with
// its terminating 0; returns the characters copied (0 without a buffer).
inline int CopyText(const WString& text, LPWSTR buffer, int capacity) {
  if (buffer == nullptr || capacity <= 0) return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity) - 1);
  std::copy_n(text.begin(), n, buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

// Copies the whole text and its 0, as LB_GETTEXT does into a buffer the
// caller sized with LB_GETTEXTLEN; returns the length.
inline LRESULT CopyWholeText(const WString& text, LPWSTR buffer) {
  if (buffer == nullptr) return -1;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = 0;
  return static_cast<LRESULT>(text.size());
}

// Texts compare as a sorted list box sorts them: without case (ASCII
// letters), then as they are.
inline bool SortsBefore(const WString& a, const WString& b) {
  const auto fold = [](WCHAR c) {
    return c >= u'a' && c <= u'z' ? static_cast<WCHAR>(c - u'a' + u'A') : c;
  };
  const auto less = [&](WCHAR x, WCHAR y) { return fold(x) < fold(y); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
}

// Where a text goes in a list kept sorted: after the items equal to it.
inline std::size_t SortedPosition(const std::vector<WString>& items, const WString& text) {
  const auto it = std::upper_bound(items.begin(), items.end(), text, SortsBefore);
  return static_cast<std::size_t>(it - items.begin());
}

}  // namespace ampliform::os::sim
