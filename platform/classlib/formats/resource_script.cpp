// Reading a dialog of a resource script. A first pass reads the whole script:
// it collects the #define lines (of the script and of its included headers),
// notes where each dialog statement starts and skips every other statement.
// The second pass reads the one dialog asked for from where it starts.
#include <ampliform/classlib/resource_script.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <ampliform/classlib/errors.h>
#include "rc_lexer.h"
#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/utf8.h>
#include "file_text.h"
#include "rc_includes.h"
#include "rc_languages.h"
#include "rc_text.h"

namespace ampliform::vcl {

namespace {

using IncludeReader = std::function<std::optional<std::string>(const std::string&)>;
using Kind = RcToken::Kind;

constexpr std::uint32_t kWsChild = 0x40000000;
constexpr std::uint32_t kWsVisible = 0x10000000;
constexpr std::uint32_t kWsCaption = 0x00C00000;
constexpr std::uint32_t kDsSetFont = 0x40;
constexpr std::uint32_t kDefaultDialogStyle = 0x80000000 | 0x00800000 | 0x00080000;
constexpr std::size_t kMaxControls = 65535;

bool IsWord(const RcToken& t, std::string_view word) {
  return t.kind == Kind::Identifier && EqualsNoCase(t.text, word);
}
bool IsSymbol(const RcToken& t, char c) {
  return t.kind == Kind::Symbol && t.text.size() == 1 && t.text[0] == c;
}
bool IsBlockOpen(const RcToken& t) {
  return IsWord(t, "BEGIN") || IsSymbol(t, '{');
}
bool IsBlockClose(const RcToken& t) {
  return IsWord(t, "END") || IsSymbol(t, '}');
}

// The IDs every script may use without the system's headers.
std::optional<std::uint32_t> StandardId(std::string_view name) {
  static constexpr std::pair<std::string_view, std::int32_t> kIds[] = {
      {"IDOK", 1},     {"IDCANCEL", 2},    {"IDABORT", 3},     {"IDRETRY", 4},
      {"IDIGNORE", 5}, {"IDYES", 6},       {"IDNO", 7},        {"IDCLOSE", 8},
      {"IDHELP", 9},   {"IDTRYAGAIN", 10}, {"IDCONTINUE", 11}, {"IDC_STATIC", -1},
  };
  for (const auto& [id, value] : kIds) {
    if (id == name) return static_cast<std::uint32_t>(value);
  }
  return std::nullopt;
}

// Headers of the system that projects include in quotes; when the include
// reader does not have them they are skipped like <windows.h>.
bool IsSystemResourceHeader(std::string_view name) {
  static constexpr std::string_view kHeaders[] = {"winres.h", "afxres.h", "windows.h", "winresrc.h",
                                                  "commctrl.h"};
  return std::any_of(std::begin(kHeaders), std::end(kHeaders),
                     [&](std::string_view h) { return EqualsNoCase(h, name); });
}

struct Define {
  std::string value;
  std::string file;
  SourcePos pos;  // of the value's first character
};

// The name a directive's text starts with, and where it ends.
std::size_t NameEnd(const std::string& text, std::size_t from) {
  while (from < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[from])) != 0 || text[from] == '_'))
    ++from;
  return from;
}

// The macro an "#ifndef X" or "#if !defined(X)" / "#if !defined X" tests;
// empty for any other directive.
std::string GuardTested(const RcDirective& d) {
  const std::string& rest = d.rest;
  if (d.name == "ifndef") {
    const std::size_t end = NameEnd(rest, 0);
    return end > 0 && rest.find_first_not_of(" \t", end) == std::string::npos ? rest.substr(0, end)
                                                                              : std::string();
  }
  if (d.name != "if") return {};
  std::size_t i = 0;
  auto blanks = [&] {
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  };
  if (rest.compare(0, 1, "!") != 0) return {};
  ++i;
  blanks();
  if (rest.compare(i, 7, "defined") != 0) return {};
  i += 7;
  blanks();
  const bool paren = i < rest.size() && rest[i] == '(';
  if (paren) ++i, blanks();
  const std::size_t start = i;
  i = NameEnd(rest, i);
  if (i == start || std::isdigit(static_cast<unsigned char>(rest[start])) != 0) return {};
  std::string macro = rest.substr(start, i - start);
  blanks();
  if (paren) {
    if (i >= rest.size() || rest[i] != ')') return {};
    ++i;
    blanks();
  }
  return i == rest.size() ? macro : std::string();
}

// Follows a header's directives and code to learn whether an include guard
// wraps it: #ifndef X (or #if !defined(X)) first, with nothing but blank
// lines, comments and #pragma before it, #define X next, and the #endif that
// closes the first conditional the last thing in the file.
class GuardWatch {
 public:
  void OnCode() {
    if (state_ == State::Start || state_ == State::Closed) state_ = State::None;
  }
  void OnDirective(const RcDirective& d) {
    const bool opens = d.name == "if" || d.name == "ifdef" || d.name == "ifndef";
    switch (state_) {
      case State::Start:
        if (std::string macro = GuardTested(d); !macro.empty()) {
          macro_ = std::move(macro);
          state_ = State::Tested;
          depth_ = 1;
        } else if (d.name != "pragma" && !d.name.empty()) {
          state_ = State::None;
        }
        return;
      case State::Tested:
        state_ = d.name == "define" && NameEnd(d.rest, 0) == macro_.size() &&
                         d.rest.compare(0, macro_.size(), macro_) == 0
                     ? State::Defined
                     : State::None;
        return;
      case State::Defined:
        if (opens) {
          ++depth_;
        } else if (d.name == "endif" && --depth_ == 0) {
          state_ = State::Closed;
        } else if (depth_ == 1 && (d.name == "else" || d.name == "elif")) {
          state_ = State::None;  // the guard's test has another branch: no guard
        }
        return;
      case State::Closed:
        if (!d.name.empty()) state_ = State::None;
        return;
      case State::None:
        return;
    }
  }
  // The guard's macro once #ifndef X / #define X have been read (the header
  // may still be being read), else empty.
  [[nodiscard]] std::string Open() const {
    return state_ == State::Defined || state_ == State::Closed ? macro_ : std::string();
  }
  // The guard's macro when the guard wraps the whole header, else empty.
  [[nodiscard]] std::string Wrapping() const {
    return state_ == State::Closed ? macro_ : std::string();
  }

 private:
  enum class State { Start, Tested, Defined, Closed, None };
  State state_ = State::Start;
  std::string macro_;
  int depth_ = 0;
};

// The #define'd names and their values, evaluated when used, and the headers
// read for them within the read's limits.
class Symbols {
 public:
  Symbols(IncludeSource* includes, const TScriptLimits& limits, std::uint64_t scriptBytes,
          const std::string& fileName)
      : includes_(includes), limits_(limits) {
    if (scriptBytes > limits.maxBytes) {
      throw EReadError(fileName, "larger than the limit of " + std::to_string(limits.maxBytes) +
                                     " bytes (" + std::to_string(scriptBytes) + " bytes)");
    }
    bytesLeft_ = limits.maxBytes - scriptBytes;
  }

  // Handles one directive line of a file at include depth depth; watch
  // follows the file's include guard (none for the script itself).
  void OnDirective(const RcDirective& d, const std::string& file, int depth, GuardWatch* watch) {
    if (watch != nullptr) watch->OnDirective(d);
    if (d.name == "define") {
      OnDefine(d, file);
    } else if (d.name == "include") {
      OnInclude(d, file, depth);
    } else if (d.name == "pragma" && depth > 0 && IsPragmaOnce(d.rest)) {
      headers_[file].once = true;
    }
  }

  [[nodiscard]] bool IsDefined(const std::string& name) const { return defines_.contains(name); }

  // The value of an ID name; nullopt for a name neither defined nor standard.
  std::optional<std::uint32_t> Value(const std::string& name);

  // The first name #define'd (in reading order) whose value is value, names
  // starting with '_' aside; empty when none is. A name whose value cannot
  // be read names nothing.
  std::string NameOf(std::uint32_t value);

  // How deep expressions are nested now, those of the names being evaluated
  // included: one bound for them all keeps the stack bounded.
  int nesting = 0;

 private:
  // What is known of a header read before (or being read).
  struct Header {
    bool once = false;                    // it says #pragma once
    std::string guard;                    // the guard's macro, where one wraps it
    const GuardWatch* reading = nullptr;  // while it is being read
  };

  static bool IsPragmaOnce(const std::string& rest) {
    return rest.compare(0, 4, "once") == 0 && rest.find_first_not_of(" \t", 4) == std::string::npos;
  }

  void OnDefine(const RcDirective& d, const std::string& file) {
    const std::string& rest = d.rest;
    const std::size_t i = NameEnd(rest, 0);
    const std::string name = rest.substr(0, i);
    // A macro with parameters names no ID.
    if (name.empty() || (i < rest.size() && rest[i] == '(')) return;
    std::size_t v = i;
    while (v < rest.size() && (rest[v] == ' ' || rest[v] == '\t')) ++v;
    Define def;
    def.value = rest.substr(v);
    def.file = file;
    // Name and blanks are ASCII: one column per byte (a value continued on
    // the next line keeps the position of the #define's line).
    def.pos = {d.restPos.line, d.restPos.column + static_cast<int>(v)};
    if (!defines_.contains(name)) order_.push_back(name);
    defines_[name] = std::move(def);
  }

  // Whether the header of that key need not be read: it said #pragma once,
  // or its guard's macro is defined.
  [[nodiscard]] bool Skipped(const std::string& key) const {
    const auto it = headers_.find(key);
    if (it == headers_.end()) return false;
    const Header& h = it->second;
    if (h.once) return true;
    const std::string guard =
        !h.guard.empty() ? h.guard : (h.reading != nullptr ? h.reading->Open() : std::string());
    return !guard.empty() && IsDefined(guard);
  }

  void OnInclude(const RcDirective& d, const std::string& file, int depth);
  void ScanHeader(std::string_view text, const std::string& file, int depth);

  IncludeSource* includes_;
  TScriptLimits limits_;
  std::uint64_t bytesLeft_ = 0;
  int includesRead_ = 0;
  std::unordered_map<std::string, Header> headers_;
  std::unordered_map<std::string, Define> defines_;
  std::unordered_set<std::string> evaluating_;
  std::unordered_map<std::string, std::uint32_t> values_;
  std::vector<std::string> order_;  // the defined names, first definition first
};

// Reads the #define and #include lines of a header; the rest of it is C and
// is not read. Block comments are stepped over so that a '#' in them starts
// no directive.
void Symbols::ScanHeader(std::string_view text, const std::string& file, int depth) {
  GuardWatch watch;
  // The header is known to be being read, with its guard as far as read,
  // until its scan ends (a header read again inside itself keeps the outer
  // reading's watch when the inner one ends).
  Header& known = headers_[file];
  const GuardWatch* const outer = std::exchange(known.reading, &watch);
  struct Restore {
    Symbols& symbols;
    const std::string& file;
    const GuardWatch* outer;
    ~Restore() { symbols.headers_[file].reading = outer; }
  } restore{*this, file, outer};

  std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  int line = 1;
  bool inComment = false;
  while (i < text.size()) {
    // One line: find its end, joining lines that end in a backslash.
    std::size_t end = i;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    std::size_t j = i;
    while (j < end && (text[j] == ' ' || text[j] == '\t')) ++j;
    if (!inComment && j < end && text[j] == '#') {
      // The directive's line and the lines its trailing backslashes join.
      const int directiveLine = line;
      while (end < text.size() && end > 0 && text[end - 1] == '\\') {
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        ++end;
        ++line;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
      }
      // The lexer reads the directive as it does in a script.
      RcLexer directive(text.substr(j, end - j), file, {directiveLine, static_cast<int>(j - i) + 1},
                        [&](const RcDirective& d) { OnDirective(d, file, depth, &watch); });
      directive.Peek();
    } else {
      for (std::size_t k = j; k < end; ++k) {
        if (inComment) {
          if (text[k] == '*' && k + 1 < end && text[k + 1] == '/') inComment = false, ++k;
        } else if (text[k] == '/' && k + 1 < end && text[k + 1] == '/') {
          break;
        } else if (text[k] == '/' && k + 1 < end && text[k + 1] == '*') {
          inComment = true;
          ++k;
        } else if (text[k] != ' ' && text[k] != '\t' && text[k] != '\f' && text[k] != '\v') {
          watch.OnCode();
        }
      }
    }
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    i = end + 1;
    ++line;
  }
  headers_[file].guard = watch.Wrapping();
}

void Symbols::OnInclude(const RcDirective& d, const std::string& file, int depth) {
  const std::string& rest = d.rest;
  if (!rest.empty() && rest[0] == '<') return;  // a system header
  const std::size_t close = rest.size() > 1 ? rest.find('"', 1) : std::string::npos;
  if (rest.empty() || rest[0] != '"' || close == std::string::npos) {
    throw EReadError(file, d.pos.line, d.pos.column, "Malformed #include");
  }
  if (includes_ == nullptr) return;
  const std::string name = rest.substr(1, close - 1);
  auto fail = [&](const std::string& message) {
    throw EReadError(file, d.pos.line, d.pos.column, message);
  };
  const IncludeSource::Found found = includes_->Find(name);
  if (!found.refusal.empty()) {
    fail("Refused #include \"" + name + "\": " + found.refusal +
         " (headers are looked for only inside the script's folder and the include folders)");
  }
  if (!found.key) {
    if (IsSystemResourceHeader(name)) return;
    fail("Cannot read the included file \"" + name + "\": not found");
  }
  const std::string& key = *found.key;
  if (Skipped(key)) return;  // read already: its guard or #pragma once says so
  if (depth >= kMaxIncludeDepth) {
    fail("Includes nested deeper than " + std::to_string(kMaxIncludeDepth));
  }
  if (includesRead_ >= limits_.maxIncludes) {
    fail("Including \"" + name + "\" goes past the limit of " +
         std::to_string(limits_.maxIncludes) + " headers read for one script");
  }
  std::optional<IncludeSource::Header> header = includes_->Read(key, bytesLeft_);
  if (!header) {
    if (IsSystemResourceHeader(name)) return;
    fail("Cannot read the included file \"" + name + "\"");
  }
  if (header->bytes > bytesLeft_) {
    fail("Including \"" + name + "\" (" + std::to_string(header->bytes) +
         " bytes) goes past the limit of " + std::to_string(limits_.maxBytes) +
         " bytes for the script and its includes (" + std::to_string(bytesLeft_) + " bytes left)");
  }
  bytesLeft_ -= header->bytes;
  ++includesRead_;
  ScanHeader(header->text, key, depth + 1);
}

// Expressions: numbers, ID names and, where a style is read, style names;
// | & + - * / % ~ NOT and parentheses with C's precedence, 32 bits wrapping.
class Expressions {
 public:
  Expressions(RcLexer& lexer, Symbols& symbols) : lexer_(lexer), symbols_(symbols) {}

  std::uint32_t Number() {
    styles_ = false;
    return Or();
  }
  // A style: start, then each '|' term added and each NOT term removed.
  std::uint32_t Style(std::uint32_t start) {
    styles_ = true;
    std::uint32_t value = start;
    for (;;) {
      if (IsWord(lexer_.Peek(), "NOT")) {
        lexer_.Next();
        value &= ~And();
      } else {
        value |= And();
      }
      if (!IsSymbol(lexer_.Peek(), '|')) return value;
      lexer_.Next();
    }
  }

 private:
  std::uint32_t Or() {
    std::uint32_t v = And();
    while (IsSymbol(lexer_.Peek(), '|')) {
      lexer_.Next();
      v |= And();
    }
    return v;
  }
  std::uint32_t And() {
    std::uint32_t v = Add();
    while (IsSymbol(lexer_.Peek(), '&')) {
      lexer_.Next();
      v &= Add();
    }
    return v;
  }
  std::uint32_t Add() {
    std::uint32_t v = Mul();
    for (;;) {
      if (IsSymbol(lexer_.Peek(), '+')) {
        lexer_.Next();
        v += Mul();
      } else if (IsSymbol(lexer_.Peek(), '-')) {
        lexer_.Next();
        v -= Mul();
      } else {
        return v;
      }
    }
  }
  std::uint32_t Mul() {
    std::uint32_t v = Unary();
    for (;;) {
      const RcToken& t = lexer_.Peek();
      if (!IsSymbol(t, '*') && !IsSymbol(t, '/') && !IsSymbol(t, '%')) return v;
      const RcToken op = lexer_.Next();
      const std::uint32_t r = Unary();
      if (op.text[0] == '*') {
        v *= r;
      } else {
        if (r == 0) lexer_.Fail(op.pos, "Division by zero");
        // Signed, as the C preprocessor divides.
        const auto a = static_cast<std::int64_t>(static_cast<std::int32_t>(v));
        const auto b = static_cast<std::int64_t>(static_cast<std::int32_t>(r));
        v = static_cast<std::uint32_t>(op.text[0] == '/' ? a / b : a % b);
      }
    }
  }
  std::uint32_t Unary() {
    struct Level {
      int& nesting;
      explicit Level(int& n) : nesting(++n) {}
      ~Level() { --nesting; }
      Level(const Level&) = delete;
      Level& operator=(const Level&) = delete;
    } level(symbols_.nesting);
    if (level.nesting > kMaxExpressionDepth) {
      lexer_.Fail(lexer_.Peek().pos, "Expression nested too deeply");
    }
    return UnaryOperand();
  }
  std::uint32_t UnaryOperand() {
    const RcToken& t = lexer_.Peek();
    if (IsSymbol(t, '-')) {
      lexer_.Next();
      return 0u - Unary();
    }
    if (IsSymbol(t, '+')) {
      lexer_.Next();
      return Unary();
    }
    if (IsSymbol(t, '~') || IsWord(t, "NOT")) {
      lexer_.Next();
      return ~Unary();
    }
    return Primary();
  }
  std::uint32_t Primary() {
    const RcToken t = lexer_.Next();
    std::uint32_t v = 0;
    if (t.kind == Kind::Number) {
      v = t.number;
    } else if (t.kind == Kind::Identifier) {
      v = Name(t);
    } else if (IsSymbol(t, '(')) {
      const bool styles = styles_;
      v = Or();
      styles_ = styles;
      const RcToken close = lexer_.Next();
      if (!IsSymbol(close, ')'))
        lexer_.Fail(close.pos, "Expected ')' but found " + DescribeRcToken(close));
    } else {
      lexer_.Fail(t.pos, std::string(styles_ ? "Expected a style" : "Expected a number") +
                             " but found " + DescribeRcToken(t));
    }
    return v;
  }
  std::uint32_t Name(const RcToken& t) {
    if (styles_ && !symbols_.IsDefined(t.text)) {
      if (const auto style = StyleValue(t.text)) return *style;
    }
    const std::optional<std::uint32_t> v = symbols_.Value(t.text);
    if (!v) {
      lexer_.Fail(t.pos,
                  styles_ ? "Unknown style " + t.text : "ID name " + t.text + " is not defined");
    }
    return *v;
  }

  // For the expression and the values of the names it uses together.
  static constexpr int kMaxExpressionDepth = 200;
  RcLexer& lexer_;
  Symbols& symbols_;
  bool styles_ = false;
};

// How many names deep a value may be defined through other names (each takes
// one level of the expressions' nesting as well).
constexpr std::size_t kMaxDefineChain = 128;

std::optional<std::uint32_t> Symbols::Value(const std::string& name) {
  const auto it = defines_.find(name);
  if (it == defines_.end()) {
    if (const auto standard = StandardId(name)) return standard;
    return LanguageNameValue(name);
  }
  if (const auto known = values_.find(name); known != values_.end()) return known->second;
  const Define& def = it->second;
  if (evaluating_.contains(name)) {
    throw EReadError(def.file, def.pos.line, def.pos.column,
                     "ID name " + name + " is defined in terms of itself");
  }
  if (evaluating_.size() >= kMaxDefineChain) {
    throw EReadError(def.file, def.pos.line, def.pos.column,
                     "ID name " + name + " is reached through a chain of more than " +
                         std::to_string(kMaxDefineChain) + " #define'd names");
  }
  evaluating_.insert(name);
  RcLexer lexer(def.value, def.file, def.pos);
  Expressions expressions(lexer, *this);
  if (lexer.Peek().kind == Kind::End) lexer.Fail(def.pos, "ID name " + name + " has no value");
  std::uint32_t value = 0;
  try {
    value = expressions.Number();
    const RcToken& rest = lexer.Peek();
    if (rest.kind != Kind::End) {
      lexer.Fail(rest.pos, "Unexpected " + DescribeRcToken(rest) + " in the value of " + name);
    }
  } catch (...) {
    evaluating_.erase(name);
    throw;
  }
  evaluating_.erase(name);
  values_[name] = value;  // names built of names are each evaluated once
  return value;
}

std::string Symbols::NameOf(std::uint32_t value) {
  for (const std::string& name : order_) {
    if (name.empty() || name[0] == '_') continue;
    try {
      if (Value(name) == value) return name;
    } catch (const EReadError&) {
      // A value that is no number (a string, a macro of code) names no ID.
    }
  }
  return {};
}

struct DialogEntry {
  std::string name;
  bool numeric = false;
  std::uint32_t number = 0;
  SourcePos pos;
  RcLexer::State at;                       // at the DIALOG or DIALOGEX keyword
  WORD language = kDefaultScriptLanguage;  // of the top-level LANGUAGE before it
};

// The identifier LANGUAGE primary, sub gives: MAKELANGID.
WORD MakeLanguage(std::uint32_t primary, std::uint32_t sub) {
  return static_cast<WORD>((sub << 10) | (primary & 0x3FF));
}

// Skips a BEGIN ... END or { } block, nested blocks with it.
void SkipBlock(RcLexer& lexer) {
  const RcToken open = lexer.Next();
  std::size_t depth = 1;
  for (;;) {
    const RcToken t = lexer.Next();
    if (t.kind == Kind::End) {
      lexer.Fail(t.pos, "Missing END for the BEGIN at line " + std::to_string(open.pos.line) +
                            ", column " + std::to_string(open.pos.column));
    }
    if (IsBlockOpen(t)) ++depth;
    if (IsBlockClose(t) && --depth == 0) return;
  }
}

// A statement that is not a dialog: its first line (and the lines a trailing
// ',' or '|' joins to it), then a block if one follows.
void SkipStatement(RcLexer& lexer, const RcToken& first) {
  int line = first.endLine;
  bool joined = false;
  for (;;) {
    const RcToken& t = lexer.Peek();
    if (t.kind == Kind::End || IsBlockOpen(t) || IsBlockClose(t)) break;
    if (t.pos.line != line && !joined) break;
    const RcToken taken = lexer.Next();
    line = taken.endLine;
    joined = IsSymbol(taken, ',') || IsSymbol(taken, '|');
  }
  if (IsBlockOpen(lexer.Peek())) SkipBlock(lexer);
}

// The first pass: the dialogs and, through the directive handler, the names;
// a top-level LANGUAGE sets the language of the dialogs after it.
std::vector<DialogEntry> ScanScript(RcLexer& lexer, Symbols& symbols) {
  std::vector<DialogEntry> dialogs;
  WORD language = kDefaultScriptLanguage;
  for (;;) {
    const RcToken first = lexer.Next();
    if (first.kind == Kind::End) return dialogs;
    if (IsBlockClose(first)) lexer.Fail(first.pos, DescribeRcToken(first) + " without BEGIN");
    if (IsBlockOpen(first)) {
      // A block no statement claimed; skipped whole.
      continue;
    }
    if (first.kind == Kind::Symbol) {
      lexer.Fail(first.pos, "Expected a resource statement but found " + DescribeRcToken(first));
    }
    const RcToken& second = lexer.Peek();
    if (IsWord(first, "LANGUAGE") && !IsWord(second, "DIALOG") && !IsWord(second, "DIALOGEX")) {
      const std::uint32_t primary = Expressions(lexer, symbols).Number();
      const RcToken comma = lexer.Next();
      if (!IsSymbol(comma, ',')) {
        lexer.Fail(comma.pos, "Expected ',' but found " + DescribeRcToken(comma));
      }
      language = MakeLanguage(primary, Expressions(lexer, symbols).Number());
    } else if (IsWord(second, "DIALOG") || IsWord(second, "DIALOGEX")) {
      DialogEntry entry;
      entry.language = language;
      entry.name = first.text;
      entry.numeric = first.kind == Kind::Number;
      entry.number = first.number;
      entry.pos = first.pos;
      entry.at = lexer.Save();
      dialogs.push_back(std::move(entry));
      lexer.Next();  // DIALOG or DIALOGEX
      while (!IsBlockOpen(lexer.Peek())) {
        const RcToken t = lexer.Next();
        if (t.kind == Kind::End) {
          lexer.Fail(t.pos,
                     "Expected BEGIN of the dialog " + first.text + " but found end of file");
        }
        if (IsBlockClose(t)) lexer.Fail(t.pos, DescribeRcToken(t) + " without BEGIN");
      }
      SkipBlock(lexer);
    } else {
      SkipStatement(lexer, first);
    }
  }
}

// How a form file begins, where text begins as one does: "TPF0" (a binary
// form file), or 'object', 'inherited' or 'inline' and a name, then ':' or
// the end of the line ("object Form1: TForm1", "inherited Form2"). Empty
// for any other text.
std::string_view FormFileShape(std::string_view text) {
  std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  text.remove_prefix(i);
  if (text.substr(0, 4) == "TPF0") return "'TPF0', a binary form file";
  auto word = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_'))
      ++end;
    return end;
  };
  auto blanks = [&](std::size_t from) {
    while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
    return from;
  };
  const std::size_t first = word(0);
  const std::string_view keyword = text.substr(0, first);
  static constexpr std::string_view kKeywords[] = {"object", "inherited", "inline"};
  const auto* found = std::find_if(std::begin(kKeywords), std::end(kKeywords),
                                   [&](std::string_view k) { return EqualsNoCase(k, keyword); });
  if (found == std::end(kKeywords)) return {};
  const std::size_t nameStart = blanks(first);
  if (nameStart == first) return {};
  const std::size_t nameEnd = word(nameStart);
  if (nameEnd == nameStart) return {};
  const std::size_t after = blanks(nameEnd);
  if (after < text.size() && text[after] != ':' && text[after] != '\n' && text[after] != '\r')
    return {};
  if (*found == "object") return "'object'";
  return *found == "inherited" ? "'inherited'" : "'inline'";
}

// A dialog named on the command line or in code: decimal or 0x hex.
std::optional<std::uint32_t> ParseNumberText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  std::uint64_t v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (v > 0xFFFFFFFFULL) return std::nullopt;
  }
  return static_cast<std::uint32_t>(v);
}

// The reading of one script, both passes.
class ScriptReader {
 public:
  // scriptBytes: what the script took of limits.maxBytes (its file's size).
  ScriptReader(std::string_view text, const std::string& fileName, IncludeSource* includes,
               const TScriptLimits& limits, std::uint64_t scriptBytes)
      : symbols_(includes, limits, scriptBytes, fileName), lexer_(text, fileName) {
    lexer_.SetDirectiveHandler(
        [this, fileName](const RcDirective& d) { symbols_.OnDirective(d, fileName, 0, nullptr); });
    try {
      dialogs_ = ScanScript(lexer_, symbols_);
    } catch (const EReadError&) {
      // A form file read as a script fails at its first 'end' or earlier;
      // say what it is instead.
      const std::string_view form = FormFileShape(text);
      if (form.empty()) throw;
      throw EReadError(
          fileName, 1, 1,
          "Not a resource script: it begins as a form file does (" + std::string(form) + ")");
    }
    lexer_.SetDirectiveHandler({});
  }

  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(dialogs_.size());
    for (const DialogEntry& d : dialogs_) names.push_back(d.name);
    return names;
  }

  TDialogTemplate Read(const std::string& dialog, const TDialogLanguageChoice& language);

  // Every dialog's name, language and size.
  std::vector<TDialogSummary> List() {
    std::vector<TDialogSummary> list;
    list.reserve(dialogs_.size());
    for (const DialogEntry& d : dialogs_) {
      const TDialogTemplate t = ReadHeader(d);
      list.push_back({t.name, t.language, t.cx, t.cy});
    }
    return list;
  }

 private:
  std::optional<std::uint32_t> EntryId(const DialogEntry& d) {
    if (d.numeric) return d.number;
    if (!symbols_.IsDefined(d.name)) return std::nullopt;
    return symbols_.Value(d.name);
  }
  std::vector<const DialogEntry*> Find(const std::string& dialog);
  const DialogEntry& InLanguage(const std::string& dialog,
                                const std::vector<const DialogEntry*>& found,
                                const TDialogLanguageChoice& choice);
  TDialogTemplate ReadHeader(const DialogEntry& entry);
  TDialogTemplate ReadEntry(const DialogEntry& entry);
  void ReadOptions(TDialogTemplate& t, bool& hasStyle, std::uint32_t& givenStyle);
  void ReadControl(TDialogTemplate& t, const RcToken& keyword);

  RcToken Expect(char symbol) {
    RcToken t = lexer_.Next();
    if (!IsSymbol(t, symbol)) {
      lexer_.Fail(t.pos, std::string("Expected '") + symbol + "' but found " + DescribeRcToken(t));
    }
    return t;
  }
  bool Optional(char symbol) {
    if (!IsSymbol(lexer_.Peek(), symbol)) return false;
    lexer_.Next();
    return true;
  }
  std::string String(const char* what) {
    RcToken t = lexer_.Next();
    if (t.kind != Kind::String) {
      lexer_.Fail(t.pos,
                  std::string("Expected ") + what + " (a string) but found " + DescribeRcToken(t));
    }
    return t.text;
  }
  // A name, number or string, as written.
  std::string Name(const char* what) {
    RcToken t = lexer_.Next();
    if (t.kind == Kind::End || t.kind == Kind::Symbol) {
      lexer_.Fail(t.pos, std::string("Expected ") + what + " but found " + DescribeRcToken(t));
    }
    return t.text;
  }
  std::uint32_t Number() { return Expressions(lexer_, symbols_).Number(); }
  // The name an ID is written as, when it is one name alone ("IDC_NAME,"),
  // else empty; the ID is read after it.
  std::string IdName() {
    const RcLexer::State before = lexer_.Save();
    const RcToken t = lexer_.Next();
    const bool alone = t.kind == Kind::Identifier && IsSymbol(lexer_.Peek(), ',');
    lexer_.Restore(before);
    return alone ? t.text : std::string();
  }
  std::uint32_t Style(std::uint32_t start) { return Expressions(lexer_, symbols_).Style(start); }
  int Coordinate() {
    const SourcePos at = lexer_.Peek().pos;
    const auto v = static_cast<std::int32_t>(Number());
    if (v < -32768 || v > 32767) lexer_.Fail(at, "Coordinate out of range: " + std::to_string(v));
    return v;
  }
  void Rectangle(int& x, int& y, int& cx, int& cy) {
    x = Coordinate();
    Expect(',');
    y = Coordinate();
    Expect(',');
    cx = Coordinate();
    Expect(',');
    cy = Coordinate();
  }

  Symbols symbols_;
  RcLexer lexer_;
  std::vector<DialogEntry> dialogs_;
  bool captionGiven_ = false;
  bool fontGiven_ = false;
};

// The dialogs of that name or ID, one per language, in script order.
std::vector<const DialogEntry*> ScriptReader::Find(const std::string& dialog) {
  std::optional<std::uint32_t> wanted = ParseNumberText(dialog);
  if (!wanted && symbols_.IsDefined(dialog)) wanted = symbols_.Value(dialog);
  std::vector<const DialogEntry*> found;
  for (const DialogEntry& d : dialogs_) {
    if (wanted) {
      std::optional<std::uint32_t> id;
      try {
        id = EntryId(d);
      } catch (const EReadError&) {
        id.reset();  // a name defined badly is no match; its own read reports it
      }
      if (id == wanted) found.push_back(&d);
    } else if (!d.numeric && EqualsNoCase(d.name, dialog)) {
      found.push_back(&d);
    }
  }
  if (!found.empty()) return found;
  std::string message = "Dialog " + dialog + " not found; ";
  if (dialogs_.empty()) {
    message += "the script has no dialog";
  } else {
    message += "the dialogs of the script are ";
    for (std::size_t i = 0; i < dialogs_.size(); ++i) {
      if (i > 0) message += ", ";
      message += dialogs_[i].name;
    }
  }
  lexer_.Fail({1, 1}, message);
}

// The one of the dialogs found that the choice takes (the order of
// TDialogLanguageChoice); each header is read for its language.
const DialogEntry& ScriptReader::InLanguage(const std::string& dialog,
                                            const std::vector<const DialogEntry*>& found,
                                            const TDialogLanguageChoice& choice) {
  std::vector<WORD> languages;
  languages.reserve(found.size());
  for (const DialogEntry* d : found) languages.push_back(ReadHeader(*d).language);
  const auto primary = [](WORD l) { return static_cast<WORD>(l & 0x3FF); };
  const auto first = [&](auto&& take) -> const DialogEntry* {
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (take(languages[i])) return found[i];
    }
    return nullptr;
  };
  if (choice.exact) {
    const WORD wanted = *choice.exact;
    const DialogEntry* d = first([&](WORD l) { return l == wanted; });
    if (d == nullptr && (wanted >> 10) == 0) {
      d = first([&](WORD l) { return primary(l) == wanted; });
    }
    if (d != nullptr) return *d;
    std::string message =
        "Dialog " + dialog + " has no LANGUAGE " + FormatLanguage(wanted) + "; its languages are ";
    for (std::size_t i = 0; i < languages.size(); ++i) {
      if (i > 0) message += ", ";
      message += FormatLanguage(languages[i]);
    }
    lexer_.Fail({1, 1}, message);
  }
  const WORD user = choice.preferred;
  for (const auto& take : std::initializer_list<std::function<bool(WORD)>>{
           [&](WORD l) { return l == user; },
           [&](WORD l) { return l == primary(user); },
           [&](WORD l) { return primary(l) == primary(user); },
           [&](WORD l) { return primary(l) == 0; },
       }) {
    if (const DialogEntry* d = first(take)) return *d;
  }
  return *found.front();
}

TDialogTemplate ScriptReader::Read(const std::string& dialog,
                                   const TDialogLanguageChoice& language) {
  const std::vector<const DialogEntry*> found = Find(dialog);
  TDialogTemplate t = ReadEntry(InLanguage(dialog, found, language));
  for (TDialogItem& item : t.items) {
    if (item.idName.empty()) item.idName = symbols_.NameOf(static_cast<std::uint32_t>(item.id));
  }
  return t;
}

// The dialog's statement up to its BEGIN, the lexer left at BEGIN.
TDialogTemplate ScriptReader::ReadHeader(const DialogEntry& entry) {
  TDialogTemplate t;
  t.name = entry.name;
  t.language = entry.language;
  captionGiven_ = false;
  fontGiven_ = false;
  if (const auto id = EntryId(entry)) t.id = static_cast<std::int32_t>(*id);
  lexer_.Restore(entry.at);
  t.extended = IsWord(lexer_.Next(), "DIALOGEX");
  static constexpr std::string_view kLoadOptions[] = {
      "DISCARDABLE", "MOVEABLE", "PURE",   "PRELOAD",   "LOADONCALL",
      "FIXED",       "IMPURE",   "SHARED", "NONSHARED", "NONDISCARDABLE"};
  while (std::any_of(std::begin(kLoadOptions), std::end(kLoadOptions),
                     [&](std::string_view o) { return IsWord(lexer_.Peek(), o); })) {
    lexer_.Next();
  }
  Rectangle(t.x, t.y, t.cx, t.cy);
  if (t.extended && Optional(',')) Number();  // the help ID
  bool hasStyle = false;
  std::uint32_t style = 0;
  ReadOptions(t, hasStyle, style);
  t.style = hasStyle ? style : kDefaultDialogStyle;
  if (captionGiven_) t.style |= kWsCaption;
  if (fontGiven_) t.style |= kDsSetFont;
  return t;
}

TDialogTemplate ScriptReader::ReadEntry(const DialogEntry& entry) {
  TDialogTemplate t = ReadHeader(entry);
  lexer_.Next();  // BEGIN
  for (;;) {
    const RcToken keyword = lexer_.Next();
    if (IsBlockClose(keyword)) return t;
    if (keyword.kind != Kind::Identifier) {
      lexer_.Fail(keyword.pos, "Expected a control or END but found " + DescribeRcToken(keyword));
    }
    if (t.items.size() >= kMaxControls) lexer_.Fail(keyword.pos, "More than 65535 controls");
    ReadControl(t, keyword);
  }
}

void ScriptReader::ReadOptions(TDialogTemplate& t, bool& hasStyle, std::uint32_t& style) {
  for (;;) {
    const RcToken& peek = lexer_.Peek();
    if (IsBlockOpen(peek)) return;
    const RcToken option = lexer_.Next();
    if (IsWord(option, "STYLE")) {
      hasStyle = true;
      style = Style(0);
    } else if (IsWord(option, "EXSTYLE")) {
      t.exStyle = Style(0);
    } else if (IsWord(option, "CAPTION")) {
      captionGiven_ = true;
      t.caption = String("the caption");
    } else if (IsWord(option, "FONT")) {
      fontGiven_ = true;
      t.pointSize = static_cast<std::int32_t>(Number());
      Expect(',');
      t.typeface = String("the typeface");
      if (Optional(',')) {
        t.weight = static_cast<std::int32_t>(Number());
        if (Optional(',')) {
          t.italic = Number() != 0;
          if (Optional(',')) t.charset = static_cast<std::int32_t>(Number() & 0xFF);
        }
      }
    } else if (IsWord(option, "MENU") || IsWord(option, "CLASS")) {
      Name(IsWord(option, "MENU") ? "the menu's name" : "the class's name");
    } else if (IsWord(option, "LANGUAGE")) {
      const std::uint32_t primary = Number();
      Expect(',');
      t.language = MakeLanguage(primary, Number());
    } else if (IsWord(option, "CHARACTERISTICS") || IsWord(option, "VERSION")) {
      Number();
    } else {
      lexer_.Fail(option.pos,
                  "Expected a dialog statement or BEGIN but found " + DescribeRcToken(option));
    }
  }
}

namespace {

struct ControlKeyword {
  std::string_view keyword;
  std::string_view windowClass;
  std::uint32_t style;  // the default, without WS_CHILD | WS_VISIBLE
  bool hasText;
};

// The control statements, their classes and default styles.
constexpr ControlKeyword kControls[] = {
    {"LTEXT", "Static", 0x0 | 0x20000, true},               // SS_LEFT | WS_GROUP
    {"RTEXT", "Static", 0x2 | 0x20000, true},               // SS_RIGHT | WS_GROUP
    {"CTEXT", "Static", 0x1 | 0x20000, true},               // SS_CENTER | WS_GROUP
    {"EDITTEXT", "Edit", 0x0 | 0x800000 | 0x10000, false},  // ES_LEFT | WS_BORDER | WS_TABSTOP
    {"PUSHBUTTON", "Button", 0x0 | 0x10000, true},          // BS_PUSHBUTTON | WS_TABSTOP
    {"DEFPUSHBUTTON", "Button", 0x1 | 0x10000, true},       // BS_DEFPUSHBUTTON | WS_TABSTOP
    {"PUSHBOX", "Button", 0xA | 0x10000, true},             // BS_PUSHBOX | WS_TABSTOP
    {"CHECKBOX", "Button", 0x2 | 0x10000, true},            // BS_CHECKBOX | WS_TABSTOP
    {"AUTOCHECKBOX", "Button", 0x3 | 0x10000, true},        // BS_AUTOCHECKBOX | WS_TABSTOP
    {"STATE3", "Button", 0x5 | 0x10000, true},              // BS_3STATE | WS_TABSTOP
    {"AUTO3STATE", "Button", 0x6 | 0x10000, true},          // BS_AUTO3STATE | WS_TABSTOP
    {"RADIOBUTTON", "Button", 0x4 | 0x10000, true},         // BS_RADIOBUTTON | WS_TABSTOP
    {"AUTORADIOBUTTON", "Button", 0x9 | 0x10000, true},     // BS_AUTORADIOBUTTON | WS_TABSTOP
    {"GROUPBOX", "Button", 0x7, true},                      // BS_GROUPBOX
    {"LISTBOX", "ListBox", 0x1 | 0x800000, false},          // LBS_NOTIFY | WS_BORDER
    {"COMBOBOX", "ComboBox", 0x1 | 0x10000, false},         // CBS_SIMPLE | WS_TABSTOP
    {"SCROLLBAR", "ScrollBar", 0x0, false},                 // SBS_HORZ
    {"ICON", "Static", 0x3, true},                          // SS_ICON
};

}  // namespace

void ScriptReader::ReadControl(TDialogTemplate& t, const RcToken& keyword) {
  TDialogItem item;
  if (IsWord(keyword, "CONTROL")) {
    item.text = Name("the control's text");
    Expect(',');
    item.idName = IdName();
    item.id = static_cast<std::int32_t>(Number());
    Expect(',');
    item.windowClass = Name("the control's class");
    Expect(',');
    item.style = Style(kWsChild | kWsVisible);
    Expect(',');
    Rectangle(item.x, item.y, item.cx, item.cy);
    if (Optional(',')) {
      item.exStyle = Style(0);
      if (t.extended && Optional(',')) Number();  // the help ID
    }
    t.items.push_back(std::move(item));
    return;
  }
  const auto* found =
      std::find_if(std::begin(kControls), std::end(kControls),
                   [&](const ControlKeyword& c) { return IsWord(keyword, c.keyword); });
  if (found == std::end(kControls)) {
    lexer_.Fail(keyword.pos, "Unknown control statement " + keyword.text);
  }
  const bool icon = found->keyword == "ICON";
  item.windowClass = std::string(found->windowClass);
  if (icon) {
    item.text = Name("the icon's name");
    Expect(',');
  } else if (found->hasText) {
    item.text = String("the control's text");
    Expect(',');
  }
  item.idName = IdName();
  item.id = static_cast<std::int32_t>(Number());
  Expect(',');
  item.x = Coordinate();
  Expect(',');
  item.y = Coordinate();
  item.style = kWsChild | kWsVisible | found->style;
  bool more = true;
  if (icon) {
    // ICON text, id, x, y [, cx, cy [, style [, exstyle]]]
    more = Optional(',');
    if (more) {
      item.cx = Coordinate();
      Expect(',');
      item.cy = Coordinate();
    }
  } else {
    Expect(',');
    item.cx = Coordinate();
    Expect(',');
    item.cy = Coordinate();
  }
  if (more && Optional(',')) {
    item.style = Style(item.style);
    if (Optional(',')) {
      item.exStyle = Style(0);
      if (t.extended && Optional(',')) Number();  // the help ID
    }
  }
  t.items.push_back(std::move(item));
}

}  // namespace

TDialogTemplate ReadDialog(std::string_view text, const std::string& fileName,
                           const std::string& dialog, const IncludeReader& readInclude,
                           const TScriptLimits& limits, const TDialogLanguageChoice& language) {
  FunctionIncludes includes(readInclude);
  ScriptReader reader(text, fileName, readInclude ? &includes : nullptr, limits, text.size());
  return reader.Read(dialog, language);
}

std::vector<std::string> DialogNames(std::string_view text, const std::string& fileName) {
  return ScriptReader(text, fileName, nullptr, TScriptLimits{}, text.size()).Names();
}

namespace {

// The script file read with its includes, for one use of its reader.
template <class Use>
auto WithScriptFile(const std::string& path, const TScriptFileOptions& options, Use&& use) {
  std::string bytes = ReadFileText(path, options.limits.maxBytes);
  const std::uint64_t size = bytes.size();
  const std::string text = ScriptText(std::move(bytes), path);
  const std::size_t slash = path.find_last_of("/\\");
  FileIncludes includes(slash == std::string::npos ? std::string() : path.substr(0, slash + 1),
                        options.includeFolders);
  ScriptReader reader(text, path, &includes, options.limits, size);
  return use(reader);
}

}  // namespace

TDialogTemplate ReadDialogFile(const std::string& path, const std::string& dialog,
                               const TScriptFileOptions& options) {
  return WithScriptFile(
      path, options, [&](ScriptReader& reader) { return reader.Read(dialog, options.language); });
}

std::vector<TDialogSummary> ListDialogFile(const std::string& path,
                                           const TScriptFileOptions& options) {
  return WithScriptFile(path, options, [](ScriptReader& reader) { return reader.List(); });
}

}  // namespace ampliform::vcl
