// The tokens of a text form file, with their line and column (columns count
// code points from 1; LF, CRLF and a lone CR each end a line). The lexer
// looks at the text where it is, without a copy, and finds every position in
// constant time, so reading is linear in the text whatever its line
// structure. Errors are EReadError with the file name given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ampliform::vcl {

struct SourcePos {
  int line = 1;
  int column = 1;
  // Which of the files read together the position is in (a form merged
  // with its bases' and its frames' files); 0 for the file read.
  int file = 0;
};

struct FormToken {
  enum class Kind { Identifier, Integer, String, Symbol, End };
  Kind kind = Kind::End;
  std::string text;  // identifier, symbol character, or the string's UTF-8 value
  int integer = 0;
  SourcePos pos;
};

class FormLexer {
 public:
  FormLexer(std::string_view text, std::string fileName);

  const FormToken& Peek();
  FormToken Next();

  [[noreturn]] void Fail(SourcePos pos, const std::string& message) const;
  [[nodiscard]] const std::string& FileName() const { return fileName_; }

 private:
  FormToken Scan();
  void SkipBlanksAndComments();
  FormToken ScanIdentifier();
  FormToken ScanInteger();
  FormToken ScanString();
  void ScanQuoted(std::string& value);
  void ScanCharCode(std::string& value);
  [[nodiscard]] SourcePos Here() const { return {line_, column_, 0}; }
  [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
  [[nodiscard]] char Current() const { return text_[pos_]; }
  [[nodiscard]] char At(std::size_t offset) const {
    return offset < text_.size() ? text_[offset] : '\0';
  }
  void Step();

  std::string_view text_;
  std::string fileName_;
  std::size_t pos_ = 0;
  int line_ = 1;    // of the byte at pos_
  int column_ = 1;  // of the byte at pos_, in code points
  std::optional<FormToken> peeked_;
};

// A description of a token for messages: "end of file", "'end'", "'='",
// "integer 5", "string 'abc'".
std::string DescribeToken(const FormToken& token);

}  // namespace ampliform::vcl
