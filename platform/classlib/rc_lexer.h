// The tokens of a Windows resource script (.rc), with their line and column
// (columns count code points from 1; LF, CRLF and a lone CR each end a line).
// Comments (// and /* */) are skipped; a line that starts with '#' is a
// preprocessor directive, handed whole to the directive handler and not
// returned as tokens. Errors are EReadError with the file name given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form_lexer.h"

namespace ampliform::vcl {

struct RcToken {
  enum class Kind { Identifier, Number, String, Symbol, End };
  Kind kind = Kind::End;
  std::string text;  // identifier or symbol as written, the string's UTF-8 value
  std::uint32_t number = 0;
  SourcePos pos;
  int endLine = 1;  // the line the token ends on (a string may span lines)
};

// One directive line: "#define NAME value", "#include "x"" ...
struct RcDirective {
  std::string name;   // "define", "include", "pragma" ...
  std::string rest;   // the rest of the line, continuation lines joined
  SourcePos pos;      // of the '#'
  SourcePos restPos;  // of the first character of rest
};

class RcLexer {
 public:
  using DirectiveHandler = std::function<void(const RcDirective&)>;

  // start is the position of text's first character (a value lexed on its
  // own keeps the position it has in its file).
  RcLexer(std::string_view text, std::string fileName, SourcePos start = {},
          DirectiveHandler onDirective = {});

  const RcToken& Peek();
  RcToken Next();

  // Where the lexer stands, to come back to it later.
  struct State {
    std::size_t pos = 0;
    int line = 1;
    int column = 1;
    bool lineStart = true;
  };
  [[nodiscard]] State Save() const;
  void Restore(const State& state);
  void SetDirectiveHandler(DirectiveHandler onDirective) { onDirective_ = std::move(onDirective); }

  [[noreturn]] void Fail(SourcePos pos, const std::string& message) const;
  [[nodiscard]] const std::string& FileName() const { return fileName_; }

 private:
  RcToken Scan();
  void SkipBlanksAndComments();
  void ScanDirective();
  RcToken ScanNumber();
  RcToken ScanString();
  void ScanEscape(std::string& value);
  [[nodiscard]] SourcePos Here() const { return {line_, column_}; }
  [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
  [[nodiscard]] char Current() const { return text_[pos_]; }
  [[nodiscard]] char At(std::size_t offset) const {
    return offset < text_.size() ? text_[offset] : '\0';
  }
  void Step();

  std::string_view text_;
  std::string fileName_;
  DirectiveHandler onDirective_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  bool lineStart_ = true;  // only blanks since the last line end
  std::optional<RcToken> peeked_;
  State peekedFrom_;  // where the peeked token's scan began
};

// A description of a token for messages: "end of file", "'END'", "','",
// "number 5", "string \"abc\"".
std::string DescribeRcToken(const RcToken& token);

// Whether a and b are equal ignoring ASCII case (keywords of resource scripts
// are not case-sensitive).
bool EqualsNoCase(std::string_view a, std::string_view b);

// The value of a style name of the Windows headers (WS_CHILD, BS_AUTOCHECKBOX
// ...), or nullopt for a name not in the table.
std::optional<std::uint32_t> StyleValue(std::string_view name);

}  // namespace ampliform::vcl
