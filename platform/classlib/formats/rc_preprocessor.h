// The preprocessor of resource scripts, as the resource compiler has it:
// #include (quoted: the including file's folder first; angled: the include
// folders only), #define with and without parameters, #undef, #if / #ifdef
// / #ifndef / #elif / #else / #endif, #error, #pragma once and
// code_page(N), line continuations and adjacent strings joined. RC_INVOKED
// is defined, APSTUDIO_INVOKED is not. A header of the SDK not found as a
// file stands for the built-in table of its names. The result is the
// script's tokens as the statement reader reads them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/classlib/resource_script.h>
#include "rc_includes.h"
#include "rc_lexer.h"

namespace ampliform::vcl {

inline constexpr int kMaxMacroDepth = 128;           // macros expanded inside one another
inline constexpr std::size_t kMaxExpansion = 65536;  // tokens one use of a macro gives
// The steps of macro expansion (a token of a macro's value or of an argument
// looked at) that a whole read may take: this many for each byte of the
// script and the headers read, and kMaxExpansionSteps more. It bounds the
// time of a read by its size where the limit of one use does not: many uses
// of a long macro, or macros that expand to many macros expanding to
// nothing.
inline constexpr std::uint64_t kExpansionStepsPerByte = 64;
inline constexpr std::uint64_t kMaxExpansionSteps = 4 * kMaxExpansion;

struct RcPreprocessorOptions {
  TScriptLimits limits;
  std::vector<std::string> defines;    // NAME or NAME=VALUE, as -D gives them
  std::vector<std::string> undefines;  // as -U gives them
  bool skipMissingIncludes = false;
  std::function<void(const std::string&)> onNote;
};

class RcPreprocessor {
 public:
  // includes: nullptr reads no include (each is skipped).
  RcPreprocessor(IncludeSource* includes, RcPreprocessorOptions options);
  ~RcPreprocessor();
  RcPreprocessor(const RcPreprocessor&) = delete;
  RcPreprocessor& operator=(const RcPreprocessor&) = delete;

  // The tokens of the script and what it includes, an End token last (at
  // the script's end). scriptBytes: what the script took of the byte
  // budget; unicode: its bytes had a byte order mark. Throws EReadError.
  std::vector<RcToken> Run(std::string_view text, const std::string& fileName,
                           std::uint64_t scriptBytes, bool unicode);

  // The name of a token's file, or of the macro a token's expansion is of
  // (files and macro names share one table).
  [[nodiscard]] const std::string& FileName(int file) const;
  // Whether a macro of that name is defined (at the end of the read).
  [[nodiscard]] bool IsDefined(const std::string& name) const;
  // The tokens the name stands for, expanded and folded; nullopt for a
  // name that is no macro without parameters. Throws EReadError.
  std::optional<std::vector<RcToken>> Expand(const std::string& name);
  // Where the macro's value is written: its file and position.
  [[nodiscard]] std::pair<int, SourcePos> Place(const std::string& name) const;
  // Whether an include was skipped as missing (skipMissingIncludes).
  [[nodiscard]] bool SkippedIncludes() const;
  // The macros without parameters that the script and its headers define
  // (not the command line's, not the SDK's), in the order first defined.
  [[nodiscard]] std::vector<std::string> DefinedNames() const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

// The preprocessor's tokens as the statement reader reads them, with the
// interface of the lexer: Peek, Next, Save and Restore, and errors in the
// file of the token at the position given.
class RcTokenStream {
 public:
  RcTokenStream(std::vector<RcToken> tokens, const RcPreprocessor& files)
      : tokens_(std::move(tokens)), files_(files) {}

  [[nodiscard]] const RcToken& Peek() const { return tokens_[std::min(next_, tokens_.size() - 1)]; }
  // The token stays where it is while the stream lives.
  const RcToken& Next() {
    const RcToken& t = Peek();
    if (next_ < tokens_.size() - 1) ++next_;
    return t;
  }
  void Reset(std::vector<RcToken> tokens) {
    tokens_ = std::move(tokens);
    next_ = 0;
  }
  using State = std::size_t;
  [[nodiscard]] State Save() const { return next_; }
  void Restore(State state) { next_ = state; }

  // The token as written: the name of the macro it is the expansion of, or
  // its text.
  [[nodiscard]] const std::string& Written(const RcToken& t) const {
    return t.macro >= 0 ? files_.FileName(t.macro) : t.text;
  }

  // Throws EReadError at pos in the file of the latest token read or
  // peeked there (the script's when none is).
  [[noreturn]] void Fail(SourcePos pos, const std::string& message) const;

 private:
  std::vector<RcToken> tokens_;  // never empty: an End token last
  std::size_t next_ = 0;
  const RcPreprocessor& files_;
};

}  // namespace ampliform::vcl
