// Reading a dialog of a resource script. The preprocessor gives the tokens of
// the script and what it includes; a first pass over them notes where each
// dialog statement starts and skips every other statement. The second pass
// reads the one dialog asked for from where it starts.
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
#include "rc_preprocessor.h"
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

// The #define'd names at the end of the read, evaluated when used.
class Symbols {
 public:
  explicit Symbols(RcPreprocessor& preprocessor) : preprocessor_(preprocessor) {}

  [[nodiscard]] bool IsDefined(const std::string& name) const {
    return preprocessor_.IsDefined(name);
  }

  // The value of an ID name; nullopt for a name neither defined nor
  // standard (0 where an include was skipped as missing: it may have
  // defined it).
  std::optional<std::uint32_t> Value(const std::string& name);

  // The first name the script and its headers define (in the order
  // defined) whose value is value, names starting with '_' aside; empty
  // when none is. A name whose value is no number names nothing.
  std::string NameOf(std::uint32_t value);

  // How deep expressions are nested now, those of the names being evaluated
  // included: one bound for them all keeps the stack bounded.
  int nesting = 0;

 private:
  RcPreprocessor& preprocessor_;
  std::unordered_map<std::string, std::uint32_t> values_;
  // The first defined name of each value, once NameOf is asked.
  std::optional<std::unordered_map<std::uint32_t, std::string>> names_;
};

// Expressions: numbers, ID names and, where a style is read, style names;
// | & + - * / % ~ NOT and parentheses with C's precedence, 32 bits wrapping.
class Expressions {
 public:
  Expressions(RcTokenStream& lexer, Symbols& symbols) : lexer_(lexer), symbols_(symbols) {}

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
      const RcToken& op = lexer_.Next();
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
    const RcToken& t = lexer_.Next();
    std::uint32_t v = 0;
    if (t.kind == Kind::Number) {
      v = t.number;
    } else if (t.kind == Kind::Identifier) {
      v = Name(t);
    } else if (IsSymbol(t, '(')) {
      const bool styles = styles_;
      v = Or();
      styles_ = styles;
      const RcToken& close = lexer_.Next();
      if (!IsSymbol(close, ')'))
        lexer_.Fail(close.pos, "Expected ')' but found " + DescribeRcToken(close));
    } else {
      lexer_.Fail(t.pos, std::string(styles_ ? "Expected a style" : "Expected a number") +
                             " but found " + DescribeRcToken(t));
    }
    return v;
  }
  std::uint32_t Name(const RcToken& t) {
    if (t.selfReferent) lexer_.Fail(t.pos, "ID name " + t.text + " is defined in terms of itself");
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
  RcTokenStream& lexer_;
  Symbols& symbols_;
  bool styles_ = false;
};

std::optional<std::uint32_t> Symbols::Value(const std::string& name) {
  if (const auto known = values_.find(name); known != values_.end()) return known->second;
  std::optional<std::vector<RcToken>> tokens;
  if (IsDefined(name)) tokens = preprocessor_.Expand(name);
  if (!tokens) {
    std::optional<std::uint32_t> standard = StandardId(name);
    // A LANGUAGE statement's names are known without the SDK's headers.
    if (!standard) standard = LanguageNameValue(name);
    if (!standard && preprocessor_.SkippedIncludes()) return 0u;
    return standard;
  }
  const auto [file, pos] = preprocessor_.Place(name);
  if (tokens->empty()) {
    throw EReadError(preprocessor_.FileName(file), pos.line, pos.column,
                     "ID name " + name + " has no value");
  }
  RcToken end;  // where the value's last token is
  end.pos = tokens->back().pos;
  end.file = tokens->back().file;
  tokens->push_back(end);
  RcTokenStream stream(std::move(*tokens), preprocessor_);
  const std::uint32_t value = Expressions(stream, *this).Number();
  const RcToken& rest = stream.Peek();
  if (rest.kind != Kind::End) {
    stream.Fail(rest.pos, "Unexpected " + DescribeRcToken(rest) + " in the value of " + name);
  }
  values_[name] = value;  // names built of names are each evaluated once
  return value;
}

std::string Symbols::NameOf(std::uint32_t value) {
  // Every name is evaluated once, at the first question.
  if (!names_) {
    names_.emplace();
    for (const std::string& name : preprocessor_.DefinedNames()) {
      if (name.empty() || name[0] == '_') continue;
      try {
        if (const auto v = Value(name)) names_->emplace(*v, name);
      } catch (const EReadError&) {
        // A value that is no number (a string, a macro of code) names no ID.
      }
    }
  }
  const auto it = names_->find(value);
  return it == names_->end() ? std::string() : it->second;
}

struct DialogEntry {
  std::string name;
  bool numeric = false;
  std::uint32_t number = 0;
  SourcePos pos;
  RcTokenStream::State at;                 // at the DIALOG or DIALOGEX keyword
  WORD language = kDefaultScriptLanguage;  // of the top-level LANGUAGE before it
};

// The identifier LANGUAGE primary, sub gives: MAKELANGID.
WORD MakeLanguage(std::uint32_t primary, std::uint32_t sub) {
  return static_cast<WORD>((sub << 10) | (primary & 0x3FF));
}

// Skips a BEGIN ... END or { } block, nested blocks with it.
void SkipBlock(RcTokenStream& lexer) {
  const RcToken& open = lexer.Next();
  std::size_t depth = 1;
  for (;;) {
    const RcToken& t = lexer.Next();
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
void SkipStatement(RcTokenStream& lexer, const RcToken& first) {
  int line = first.endLine;
  bool joined = false;
  for (;;) {
    const RcToken& t = lexer.Peek();
    if (t.kind == Kind::End || IsBlockOpen(t) || IsBlockClose(t)) break;
    if (t.line != line && !joined) break;
    const RcToken& taken = lexer.Next();
    line = taken.endLine;
    joined = IsSymbol(taken, ',') || IsSymbol(taken, '|');
  }
  if (IsBlockOpen(lexer.Peek())) SkipBlock(lexer);
}

// The first pass: the dialogs; a top-level LANGUAGE sets the language of
// the dialogs after it.
std::vector<DialogEntry> ScanScript(RcTokenStream& lexer, Symbols& symbols) {
  std::vector<DialogEntry> dialogs;
  WORD language = kDefaultScriptLanguage;
  for (;;) {
    const RcToken& first = lexer.Next();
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
      const RcToken& comma = lexer.Next();
      if (!IsSymbol(comma, ',')) {
        lexer.Fail(comma.pos, "Expected ',' but found " + DescribeRcToken(comma));
      }
      language = MakeLanguage(primary, Expressions(lexer, symbols).Number());
    } else if (IsWord(second, "DIALOG") || IsWord(second, "DIALOGEX")) {
      DialogEntry entry;
      entry.language = language;
      entry.name = lexer.Written(first);
      entry.numeric = first.kind == Kind::Number;
      entry.number = first.number;
      entry.pos = first.pos;
      entry.at = lexer.Save();
      dialogs.push_back(std::move(entry));
      lexer.Next();  // DIALOG or DIALOGEX
      while (!IsBlockOpen(lexer.Peek())) {
        const RcToken& t = lexer.Next();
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
               RcPreprocessorOptions options, std::uint64_t scriptBytes, bool unicode)
      : preprocessor_(includes, std::move(options)),
        symbols_(preprocessor_),
        lexer_({RcToken{}}, preprocessor_) {
    try {
      lexer_.Reset(preprocessor_.Run(text, fileName, scriptBytes, unicode));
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
  // A name, number or string (asWritten: a macro's name rather than its value).
  std::string Name(const char* what, bool asWritten = false) {
    RcToken t = lexer_.Next();
    if (t.kind == Kind::End || t.kind == Kind::Symbol) {
      lexer_.Fail(t.pos, std::string("Expected ") + what + " but found " + DescribeRcToken(t));
    }
    return asWritten ? lexer_.Written(t) : t.text;
  }
  std::uint32_t Number() { return Expressions(lexer_, symbols_).Number(); }
  // The name an ID is written as, where the ID is one name alone
  // ("IDC_NAME,": a macro of one token, or a standard ID), else empty; the
  // stream is left where it was, for the ID to be read.
  std::string IdName() {
    const RcTokenStream::State before = lexer_.Save();
    const RcToken& t = lexer_.Next();
    std::string name;
    if (t.macro >= 0 || t.kind == Kind::Identifier) name = lexer_.Written(t);
    const bool alone = !name.empty() && IsSymbol(lexer_.Peek(), ',');
    lexer_.Restore(before);
    return alone ? name : std::string();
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

  RcPreprocessor preprocessor_;
  Symbols symbols_;
  RcTokenStream lexer_;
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
  const auto first = [&](const std::function<bool(WORD)>& take) -> const DialogEntry* {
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
  const std::function<bool(WORD)> order[] = {
      [&](WORD l) { return l == user; },
      [&](WORD l) { return l == primary(user); },
      [&](WORD l) { return primary(l) == primary(user); },
      [&](WORD l) { return primary(l) == 0; },
  };
  for (const auto& take : order) {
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

// The dialog's statement up to its BEGIN, the stream left at BEGIN.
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
    item.text = Name("the icon's name", true);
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
  RcPreprocessorOptions options;
  options.limits = limits;
  ScriptReader reader(text, fileName, readInclude ? &includes : nullptr, std::move(options),
                      text.size(), false);
  return reader.Read(dialog, language);
}

std::vector<std::string> DialogNames(std::string_view text, const std::string& fileName) {
  return ScriptReader(text, fileName, nullptr, {}, text.size(), false).Names();
}

namespace {

// The script file read with its includes, for one use of its reader.
template <class Use>
auto WithScriptFile(const std::string& path, const TScriptFileOptions& options, Use&& use) {
  std::string bytes = ReadFileText(path, options.limits.maxBytes);
  const std::uint64_t size = bytes.size();
  const bool unicode = HasByteOrderMark(bytes);
  const std::string text = ScriptText(std::move(bytes), path);
  FileIncludes includes(options.includeFolders);
  RcPreprocessorOptions preprocessing;
  preprocessing.limits = options.limits;
  preprocessing.defines = options.defines;
  preprocessing.undefines = options.undefines;
  preprocessing.skipMissingIncludes = options.skipMissingIncludes;
  preprocessing.onNote = options.onNote;
  ScriptReader reader(text, path, &includes, std::move(preprocessing), size, unicode);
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
