// Lays out an in-memory dialog template (DLGTEMPLATE or DLGTEMPLATEEX) word
// by word, for the dialog tests of both backends.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <ampliform/os/win32_types.h>

namespace ampliform::testing {

class TemplateWriter {
 public:
  void Word(WORD w) { words_.push_back(w); }
  void Dword(DWORD d) {
    Word(static_cast<WORD>(d & 0xFFFF));
    Word(static_cast<WORD>(d >> 16));
  }
  void Short(short s) { Word(static_cast<WORD>(s)); }
  // A string and its terminating 0, as the template holds names and titles.
  void String(std::u16string_view s) {
    for (const char16_t c : s) Word(static_cast<WORD>(c));
    Word(0);
  }
  void AlignToDword() {
    if (words_.size() % 2 != 0) Word(0);
  }
  // DWORD-aligned storage of the template, as Windows wants it in memory
  // (the words in memory order on a little-endian machine).
  [[nodiscard]] std::vector<DWORD> Storage() const {
    std::vector<DWORD> out((words_.size() + 1) / 2, 0);
    for (std::size_t i = 0; i < words_.size(); ++i) {
      out[i / 2] |= static_cast<DWORD>(words_[i]) << (16 * (i % 2));
    }
    return out;
  }
  [[nodiscard]] std::size_t Bytes() const { return words_.size() * sizeof(WORD); }

 private:
  std::vector<WORD> words_;
};

}  // namespace ampliform::testing
