// Reading a class's base out of the text of a Pascal unit or a C++ header:
// a small scanner that drops comments, strings and preprocessor lines, and a
// search for the class's declaration among its tokens.
#include "unit_ancestry.h"

#include <algorithm>
#include <cstddef>

#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {
namespace {

// Turns a unit's text into a flat token list and searches that list for the head of one class,
// from which it takes the first base. The language picks the scanner (PascalTokens or CppTokens)
// and the matching search (PascalBase or CppBase), so both halves must be given the same language.
// Tokens are views into the caller's text, which has to outlive them, while the names handed back
// are copies. BaseChainInUnit scans once and repeats the search on the same tokens, feeding each
// base found back in as the next class.
struct Token {
  bool identifier = false;
  std::string_view text;
};

bool IsIdentStart(char ch) {
  // Bytes from 0x80 up count as letters, so a UTF-8 name stays one token without being decoded.
  const auto byte = static_cast<unsigned char>(ch);
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' || byte >= 0x80;
}

bool IsIdentPart(char ch) {
  return IsIdentStart(ch) || (ch >= '0' && ch <= '9');
}

// Skips from pos to just past the first occurrence of end (or to the end).
std::size_t SkipPast(std::string_view text, std::size_t pos, std::string_view end) {
  const std::size_t found = text.find(end, pos);
  return found == std::string_view::npos ? text.size() : found + end.size();
}

// Expects pos on the opening quote and returns the position after the closing one. The flag
// selects the language's escape rule: a backslash hides the next character in C++, a doubled quote
// stands for itself in Pascal.
std::size_t SkipQuoted(std::string_view text, std::size_t pos, char quote, bool backslashEscapes) {
  for (++pos; pos < text.size(); ++pos) {
    if (backslashEscapes && text[pos] == '\\') {
      ++pos;
    } else if (text[pos] == quote) {
      // Pascal doubles a quote inside a string.
      if (!backslashEscapes && pos + 1 < text.size() && text[pos + 1] == quote) {
        // In 'it''s' this steps over the second of the two inner quotes, so the string ends at the
        // last one.
        ++pos;
        continue;
      }
      return pos + 1;
    } else if (text[pos] == '\n') {
      // Stops on the newline rather than after it, so that CppTokens still sees it and notes the
      // start of a line.
      return pos;  // an unclosed string ends with its line
    }
  }
  return pos;
}

// Compiler directives such as {$IFDEF X} go the way of brace comments, so the code of both
// branches of a conditional is scanned. Symbols become tokens of one character: ":=" gives ":" and
// "=", which keeps an assignment to a name from looking like "Name =".
std::vector<Token> PascalTokens(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char ch = text[pos];
    const std::string_view rest = text.substr(pos);
    if (ch == '{') {
      pos = SkipPast(text, pos + 1, "}");
    } else if (rest.starts_with("(*")) {
      pos = SkipPast(text, pos + 2, "*)");
    } else if (rest.starts_with("//")) {
      pos = SkipPast(text, pos, "\n");
    } else if (ch == '\'') {
      pos = SkipQuoted(text, pos, '\'', false);
    } else if (IsIdentStart(ch) ||
               (ch == '&' && pos + 1 < text.size() && IsIdentStart(text[pos + 1]))) {
      // The escaping ampersand is left out of the token, so &Type compares equal to Type.
      const std::size_t start = ch == '&' ? pos + 1 : pos;
      std::size_t end = start + 1;
      while (end < text.size() && IsIdentPart(text[end])) ++end;
      tokens.push_back({true, text.substr(start, end - start)});
      pos = end;
    } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      ++pos;
    } else {
      tokens.push_back({false, text.substr(pos, 1)});
      ++pos;
    }
  }
  return tokens;
}

std::vector<Token> CppTokens(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t pos = 0;
  // True while only blanks have been seen on the current line; a # starts a directive only then.
  bool lineStart = true;
  while (pos < text.size()) {
    const char ch = text[pos];
    const std::string_view rest = text.substr(pos);
    if (ch == '\n') {
      lineStart = true;
      ++pos;
      continue;
    }
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++pos;
      continue;
    }
    if (lineStart && ch == '#') {
      // A directive, continued by a backslash at the end of its lines.
      while (pos < text.size() && text[pos] != '\n') {
        // Steps onto the escaped newline, and the increment below moves past it, so the loop goes
        // on into the next line of the directive.
        if (text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
        ++pos;
      }
      continue;
    }
    lineStart = false;
    if (rest.starts_with("//")) {
      pos = SkipPast(text, pos, "\n");
      // SkipPast has already consumed the newline, so the branch for it above won't run; without
      // this a directive right after a // line would be read as code.
      lineStart = true;
    } else if (rest.starts_with("/*")) {
      pos = SkipPast(text, pos + 2, "*/");
    } else if (ch == '"' || ch == '\'') {
      pos = SkipQuoted(text, pos, ch, true);
    } else if (IsIdentStart(ch)) {
      std::size_t end = pos + 1;
      while (end < text.size() && IsIdentPart(text[end])) ++end;
      tokens.push_back({true, text.substr(pos, end - pos)});
      pos = end;
    } else if (rest.starts_with("::")) {
      // Kept as one token so that a single ":" can only be a real colon: in "class TX::TY" the
      // search must not take what follows TX for a base list.
      tokens.push_back({false, rest.substr(0, 2)});
      pos += 2;
    } else {
      tokens.push_back({false, rest.substr(0, 1)});
      ++pos;
    }
  }
  return tokens;
}

// An index past the end gives false, so the searches can look ahead without checking bounds
// themselves.
bool Is(const std::vector<Token>& tokens, std::size_t i, std::string_view text) {
  return i < tokens.size() && tokens[i].text == text;
}

// Ignores case, as Pascal keywords need; a symbol token never matches.
bool IsWord(const std::vector<Token>& tokens, std::size_t i, std::string_view word) {
  return i < tokens.size() && tokens[i].identifier && SameText(tokens[i].text, word);
}

// A name qualified by separator ("Vcl.Forms.TForm"): its last part; i ends
// past it. Empty when no identifier stands at i.
std::string LastPartOfName(const std::vector<Token>& tokens, std::size_t& i,
                           std::string_view separator) {
  if (Is(tokens, i, separator)) ++i;  // C++ "::TForm"
  std::string last;
  while (i < tokens.size() && tokens[i].identifier) {
    last = std::string(tokens[i].text);
    ++i;
    if (!Is(tokens, i, separator)) break;
    ++i;
  }
  return last;
}

// Skips a bracketed group that opens at i (with open) to just past its close.
std::size_t SkipGroup(const std::vector<Token>& tokens, std::size_t i, std::string_view open,
                      std::string_view close) {
  // Depth counts nested groups: for "[[x]]" it goes 1, 2, 1, 0 and the result is the token after
  // the second "]". An unclosed group runs to the end of the tokens.
  int depth = 0;
  for (; i < tokens.size(); ++i) {
    if (tokens[i].text == open) ++depth;
    if (tokens[i].text == close && --depth == 0) return i + 1;
  }
  return i;
}

std::optional<std::string> PascalBase(const std::vector<Token>& tokens,
                                      std::string_view className) {
  // A declaration needs at least three tokens, the name, "=" and "class", hence the bound.
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (!tokens[i].identifier || !SameText(tokens[i].text, className)) continue;
    if (i > 0 && Is(tokens, i - 1, ".")) continue;  // a method: TX.Foo, Unit.TX
    if (!Is(tokens, i + 1, "=")) continue;
    std::size_t j = i + 2;
    if (IsWord(tokens, j, "packed")) ++j;
    if (!IsWord(tokens, j, "class")) continue;
    ++j;
    // "class of TX" is a class reference, "class helper for TX" a helper.
    if (IsWord(tokens, j, "of") || IsWord(tokens, j, "helper")) continue;
    while (IsWord(tokens, j, "sealed") || IsWord(tokens, j, "abstract")) ++j;
    // The search goes on, since the full declaration may follow later in the unit.
    if (Is(tokens, j, ";")) continue;  // a forward declaration
    if (!Is(tokens, j, "(")) return "TObject";
    ++j;
    // Only the first name in the parentheses counts: "class(TBase, IFoo)" gives TBase.
    std::string base = LastPartOfName(tokens, j, ".");
    if (!base.empty()) return base;
  }
  return std::nullopt;
}

std::optional<std::string> CppBase(const std::vector<Token>& tokens, std::string_view className) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].identifier || (tokens[i].text != "class" && tokens[i].text != "struct")) {
      continue;
    }
    // "enum class" declares an enumeration, whose ":" would introduce an integer type and not a
    // base.
    if (i > 0 && tokens[i - 1].text == "enum") continue;
    // The head: macros (PACKAGE), __declspec(...), [[...]], then the name.
    std::string_view name;
    std::size_t j = i + 1;
    // The last plain identifier before the head ends is the name. For "class PACKAGE TX final :
    // public TBase" name becomes PACKAGE, then TX, stays TX over final, and the loop stops at ":".
    while (j < tokens.size()) {
      const Token& t = tokens[j];
      // An identifier with parentheses is a macro or __declspec; its arguments are skipped with it
      // so that they can't be taken for the name.
      if (t.identifier && Is(tokens, j + 1, "(")) {
        j = SkipGroup(tokens, j + 1, "(", ")");
      } else if (t.text == "[" && Is(tokens, j + 1, "[")) {
        j = SkipGroup(tokens, j, "[", "]");
      } else if (t.identifier) {
        if (t.text != "final") name = t.text;
        ++j;
      } else {
        break;
      }
    }
    if (name != className) continue;
    if (!Is(tokens, j, ":")) {
      // Ends the search with no base, where Pascal would report TObject.
      if (Is(tokens, j, "{")) return std::nullopt;  // declared, without a base
      continue;                                     // "class TX;", a parameter, ...
    }
    ++j;
    // Access and virtual may come in either order, so they are skipped in a loop. Only the first
    // base of the list is read.
    while (IsWord(tokens, j, "public") || IsWord(tokens, j, "protected") ||
           IsWord(tokens, j, "private") || IsWord(tokens, j, "virtual")) {
      ++j;
    }
    std::string base = LastPartOfName(tokens, j, "::");
    if (!base.empty()) return base;
  }
  return std::nullopt;
}

std::optional<std::string> BaseIn(const std::vector<Token>& tokens, std::string_view className,
                                  UnitLanguage language) {
  return language == UnitLanguage::Pascal ? PascalBase(tokens, className)
                                          : CppBase(tokens, className);
}

std::vector<Token> Tokens(std::string_view unitText, UnitLanguage language) {
  return language == UnitLanguage::Pascal ? PascalTokens(unitText) : CppTokens(unitText);
}

}  // namespace

std::optional<std::string> BaseClassInUnit(std::string_view unitText, std::string_view className,
                                           UnitLanguage language) {
  return BaseIn(Tokens(unitText, language), className, language);
}

std::vector<std::string> BaseChainInUnit(std::string_view unitText, std::string_view className,
                                         UnitLanguage language) {
  const std::vector<Token> tokens = Tokens(unitText, language);
  std::vector<std::string> chain;
  std::optional<std::string> base = BaseIn(tokens, className, language);
  // Ends when the latest base has no base to be found here. With TA deriving from TB and TB from
  // TForm, TA gives TB, TForm, and the lookup of TForm finds nothing.
  while (base) {
    const auto repeats = [&](const std::string& c) {
      return language == UnitLanguage::Pascal ? SameText(c, *base) : c == *base;
    };
    // className is tested separately because it isn't in the chain itself: if TA derives from TB
    // and TB from TA, the result is just TB.
    if (repeats(std::string(className)) || std::any_of(chain.begin(), chain.end(), repeats)) {
      break;
    }
    chain.push_back(*base);
    base = BaseIn(tokens, chain.back(), language);
  }
  return chain;
}

// Goes by the name alone: a class derived from TForm gives Other, so pass the last entry of a
// chain, not the form's own class.
RootKind RootKindOfLibraryClass(std::string_view className) {
  if (SameText(className, "TForm") || SameText(className, "TCustomForm")) return RootKind::Form;
  if (SameText(className, "TFrame") || SameText(className, "TCustomFrame")) {
    return RootKind::Frame;
  }
  if (SameText(className, "TDataModule")) return RootKind::DataModule;
  return RootKind::Other;
}

}  // namespace ampliform::vcl
