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
#include <utility>

#include "source_pos.h"
#include "text_cursor.h"

namespace ampliform::vcl {

// The small members first: a script's tokens are kept in a vector, 64 bytes
// each.
struct RcToken {
  enum class Kind : std::uint8_t { Identifier, Number, String, Symbol, End };
  Kind kind = Kind::End;
  bool selfReferent = false;  // a macro's name met inside its own expansion
  std::uint32_t number = 0;
  std::string text;  // identifier or symbol as written, the string's UTF-8 value
  SourcePos pos;     // where it is written
  int endLine = 1;   // the line the token ends on (a string may span lines)
  // Set by the preprocessor: the file it is written in (an index of the
  // preprocessor's files), and the lines of the read it stands on, which
  // give statements their line structure (a macro's tokens stand on the
  // line of its use; endLine is then the read's too).
  int file = 0;
  int line = 1;
  // On the first token of a macro's expansion: the macro's name (an index
  // of the preprocessor's names), else -1.
  int macro = -1;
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
    formats::TextCursor::State cursor;
    bool lineStart = true;
    std::size_t openingRunEnd = std::string_view::npos;
  };
  [[nodiscard]] State Save() const;
  void Restore(const State& state);
  void SetDirectiveHandler(DirectiveHandler onDirective) { onDirective_ = std::move(onDirective); }
  // Off: '#' is a symbol wherever it stands (a macro's value, an #if's
  // expression are lexed so).
  void SetDirectives(bool on) { directives_ = on; }
  // On: everything but directive lines and comments is stepped over without
  // being lexed (a group an #if leaves out, or the C of a header); strings
  // and character constants end at their line. TakeCodeSeen() then tells
  // whether anything but blanks and comments was stepped over since it was
  // last asked.
  void SetSkipping(bool on) { skipping_ = on; }
  bool TakeCodeSeen() { return std::exchange(codeSeen_, false); }

  [[noreturn]] void Fail(SourcePos pos, const std::string& message) const;
  [[nodiscard]] const std::string& FileName() const { return fileName_; }

 private:
  RcToken Scan();
  void SkipBlanksAndComments();
  void ScanDirective();
  RcToken ScanNumber();
  RcToken ScanString();
  void ScanEscape(std::string& value);
  [[nodiscard]] SourcePos Here() const;
  [[nodiscard]] bool AtEnd() const { return cursor_.AtEnd(); }
  [[nodiscard]] bool AtLineEnd() const { return cursor_.LineEndLength() != 0; }
  [[nodiscard]] std::string_view Since(std::size_t start) const {
    return cursor_.Text().substr(start, cursor_.Offset() - start);
  }
  // Moves past the current byte; a line end starts a line where a directive
  // may begin. Inline: it runs for every byte.
  void Step() {
    const char c = cursor_.Peek();
    cursor_.Advance();
    if (c == '\n' || c == '\r') {
      lineStart_ = true;
      if (c == '\n' || cursor_.Peek() != '\n') NoteLineOpening();
    }
  }
  void StepLineEnd();
  void NoteLineOpening();
  void SkipText();

  std::string fileName_;
  DirectiveHandler onDirective_;
  formats::TextCursor cursor_;  // over the text after its byte order mark, if any
  bool lineStart_ = true;       // only blanks since the last line end
  bool directives_ = true;
  bool skipping_ = false;
  bool codeSeen_ = false;
  // Where the run of continuation bytes that opens this line ends, npos when
  // the line opens with none (see Here()).
  std::size_t openingRunEnd_ = std::string_view::npos;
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
