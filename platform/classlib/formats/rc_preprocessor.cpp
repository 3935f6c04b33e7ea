// The preprocessor of resource scripts: files read as tokens, directives
// followed, macros expanded where they are used.
#include "rc_preprocessor.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <ampliform/classlib/errors.h>
#include "rc_code_pages.h"
#include "rc_expression.h"
#include "rc_sdk_names.h"

namespace ampliform::vcl {

namespace {

using Kind = RcToken::Kind;

// The cast matters: std::isalnum is undefined for a negative char, which a byte above 127 is where
// char is signed.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}
// Gives from itself when no name character stands there, so callers compare the two to learn that
// a name is absent. A leading digit passes; callers that need a proper name test for it
// themselves.
std::size_t NameEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && IsNameChar(text[from])) ++from;
  return from;
}
std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
  return from;
}
bool IsSymbol(const RcToken& t, char c) {
  return t.kind == Kind::Symbol && t.text.size() == 1 && t.text[0] == c;
}

// Whether an included file holds only directives for the reader (C and its
// headers: their code is not resource statements), as rc reads them.
bool IsCFile(std::string_view name) {
  // The last dot is taken over the whole name, folders included: "res.h/menu" has the extension
  // ".h/menu", matches nothing and so counts as a file of statements, as does a name without a
  // dot.
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = name.substr(dot);
  static constexpr std::string_view kExtensions[] = {".h", ".hh", ".hpp", ".hxx", ".c", ".inl"};
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](std::string_view e) { return EqualsNoCase(e, ext); });
}

// The macro an "#ifndef X" or "#if !defined(X)" / "#if !defined X" tests;
// empty for any other directive.
std::string GuardTested(const RcDirective& d) {
  const std::string& rest = d.rest;
  if (d.name == "ifndef") {
    const std::size_t end = NameEnd(rest, 0);
    // Only blanks may follow the name; anything else means the test is not a plain guard.
    return end > 0 && rest.find_first_not_of(" \t", end) == std::string::npos ? rest.substr(0, end)
                                                                              : std::string();
  }
  if (d.name != "if" || rest.compare(0, 1, "!") != 0) return {};
  // SkipBlanks never goes past the end, so for a lone "!" i is 1, the size of rest, and compare is
  // still in range and simply fails to match.
  std::size_t i = SkipBlanks(rest, 1);
  if (rest.compare(i, 7, "defined") != 0) return {};
  i = SkipBlanks(rest, i + 7);
  const bool paren = i < rest.size() && rest[i] == '(';
  if (paren) i = SkipBlanks(rest, i + 1);
  const std::size_t start = i;
  i = NameEnd(rest, i);
  // No name, or a word starting with a digit, cannot be a guard macro.
  if (i == start || std::isdigit(static_cast<unsigned char>(rest[start])) != 0) return {};
  std::string macro = rest.substr(start, i - start);
  i = SkipBlanks(rest, i);
  if (paren) {
    if (i >= rest.size() || rest[i] != ')') return {};
    i = SkipBlanks(rest, i + 1);
  }
  // The whole expression must be used up: "!defined(X) && Y" leaves text behind, so its truth does
  // not hang on X alone and it is no guard.
  return i == rest.size() ? macro : std::string();
}

// Follows a header's directives and code to learn whether an include guard
// wraps it: #ifndef X (or #if !defined(X)) first, with nothing but blank
// lines, comments and #pragma before it, #define X next, and the #endif that
// closes the first conditional the last thing in the file.
class GuardWatch {
 public:
  // Code before the guard's test or after its #endif lies outside the guard and rules it out. Once
  // the state is Defined, code is the body of the header and changes nothing.
  void OnCode() {
    if (state_ == State::Start || state_ == State::Closed) state_ = State::None;
  }
  // Takes the directives in file order, those in skipped branches too, since depth_ must see every
  // nested #if and #endif to find the one that closes the guard.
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
        // Both the length and the letters must agree; comparing letters alone would take "#define
        // FOO_H2" for the guard FOO_H.
        state_ = d.name == "define" && NameEnd(d.rest, 0) == macro_.size() &&
                         d.rest.compare(0, macro_.size(), macro_) == 0
                     ? State::Defined
                     : State::None;
        return;
      case State::Defined:
        if (opens) {
          // Example: #ifndef A, #define A, #if B, #endif, #endif takes depth_ through 1, 2, 1, 0,
          // and only the last #endif closes the guard.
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
  // The guard's macro once #ifndef X / #define X have been read, else empty.
  [[nodiscard]] std::string Open() const {
    // Can be asked while the header is still being read, which is how Skipped stops a guarded
    // header that includes itself.
    return state_ == State::Defined || state_ == State::Closed ? macro_ : std::string();
  }
  // The guard's macro when the guard wraps the whole header, else empty.
  [[nodiscard]] std::string Wrapping() const {
    // Meant for after the read: until the last line is seen, something after the #endif can still
    // take the state from Closed to None.
    return state_ == State::Closed ? macro_ : std::string();
  }

 private:
  enum class State { Start, Tested, Defined, Closed, None };
  State state_ = State::Start;
  std::string macro_;
  int depth_ = 0;
};

// One #define, or a name given by the command line or the SDK table. Values are kept unexpanded
// and expanded at each use, so a later redefinition of a name in the body takes effect.
struct Macro {
  bool function = false;
  // The "..." is not listed in params: its arguments are the one after the last named parameter,
  // at index params.size().
  bool variadic = false;
  bool sdk = false;  // from the built-in table: its tokens take the place of their use
  std::vector<std::string> params;
  std::vector<RcToken> body;
  std::optional<EReadError> error;  // the value could not be lexed: reported where it is used
  int file = 0;
  SourcePos pos;  // of the value
  // Its place among the macros the script and its headers define, by their
  // first definition (0 for the command line's and the SDK's).
  std::size_t order = 0;
};

// Where each piece of a file starts: a #pragma code_page line ends a piece,
// so that the text after it is decoded in the page it names.
struct Piece {
  std::size_t start = 0;
  int line = 1;
};

std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces{{0, 1}};
  // Most of the work is spared here: text that does not hold the word at all is one piece.
  if (text.find("code_page") == std::string_view::npos) return pieces;
  std::size_t i = 0;
  int line = 1;
  while (i < text.size()) {
    std::size_t end = i;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    std::string_view l = text.substr(i, end - i);
    std::size_t j = SkipBlanks(l, 0);
    bool pragma = false;
    if (j < l.size() && l[j] == '#') {
      j = SkipBlanks(l, j + 1);
      if (l.compare(j, 6, "pragma") == 0) {
        j = SkipBlanks(l, j + 6);
        pragma = l.compare(j, 9, "code_page") == 0;
      }
    }
    // A \r\n pair is one line end; counted as two, it would put the line numbers of later pieces
    // off.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    i = end + 1;
    ++line;
    if (pragma && i < text.size()) pieces.push_back({i, line});
  }
  return pieces;
}

}  // namespace

// Run sets up the macros and calls ReadFile, whose lexer hands plain tokens to Emit and directives
// to OnDirective; OnInclude calls ReadFile again for the header. Both levels share the macro
// table, the stack of conditionals, the code page and the limits. The macro table outlives Run,
// and IsDefined, Place, Expand and DefinedNames answer from it as the read left it.
class RcPreprocessor::State {
 public:
  State(IncludeSource* includes, RcPreprocessorOptions options)
      : includes_(includes), options_(std::move(options)) {}

  std::vector<RcToken> Run(std::string_view text, const std::string& fileName,
                           std::uint64_t scriptBytes, bool unicode);
  // The index is not checked: it must be one that FileIndex gave.
  const std::string& FileName(int file) const { return files_[static_cast<std::size_t>(file)]; }
  // Not const, because FindMacro may add the SDK's name to the macro table when it is first asked
  // for.
  bool IsDefined(const std::string& name) { return FindMacro(name) != nullptr; }
  std::optional<std::vector<RcToken>> Expand(const std::string& name);
  // A name that is not a macro gives file 0 with an empty position; so does one from the SDK
  // table, which has no place of its own.
  std::pair<int, SourcePos> Place(const std::string& name) {
    const Macro* m = FindMacro(name);
    return m == nullptr ? std::pair<int, SourcePos>{0, {}} : std::pair{m->file, m->pos};
  }
  bool skippedIncludes = false;

  // The macros without parameters defined by the script and its headers,
  // in the order they were first defined.
  std::vector<std::string> DefinedNames() const {
    // macros_ has no order of its own, so the names are sorted by their order number, which no two
    // of them share.
    std::vector<std::pair<std::size_t, std::string>> defined;
    for (const auto& [name, m] : macros_) {
      if (m.order > 0 && !m.function) defined.emplace_back(m.order, name);
    }
    std::sort(defined.begin(), defined.end());
    std::vector<std::string> names;
    names.reserve(defined.size());
    for (auto& d : defined) names.push_back(std::move(d.second));
    return names;
  }

 private:
  // One file being read.
  struct Frame {
    int file = 0;
    // What the include source knows the file by: it finds the file's folder and its entry in
    // headers_, and tells whether an #include is part of a cycle.
    std::string key;
    bool statements = true;  // its tokens are statements (not a C header)
    bool unicode = false;
    // An #else, #elif or #endif of this file may touch only the conditionals above this count.
    std::size_t conditionals = 0;  // the conditionals open when it began
    GuardWatch* watch = nullptr;   // for an included file
    RcLexer* lexer = nullptr;
    int lineBase = 0;  // the read's line of the file's line 0
    // The line of the #include whose header is being read now, 0 when there is none; the search
    // for cycles relies on the 0.
    int includeLine = 0;
    // The folders a quoted include of it is looked for in first: its own,
    // then those of the files including it.
    std::vector<std::string> includers;
    // What each name it includes stands for, by the name and a '>' (angled)
    // or '"' after it: a header included many times is looked for once.
    std::unordered_map<std::string, IncludeSource::Found> found;
  };
  // One open #if. active already takes in the conditionals around it, so the innermost alone tells
  // whether text is read.
  struct Conditional {
    bool outerActive = true;
    bool active = true;
    // Some branch has been read, so no later #elif or #else of the same #if may be.
    bool taken = false;
    bool elseSeen = false;
    int file = 0;
    SourcePos pos;
  };
  // What is known of a header from reading it, kept by its key so that a repeated #include can be
  // passed over without opening it.
  struct Header {
    bool once = false;
    std::string guard;
    // Points to the watch in the frame of OnInclude that is reading the header, so it must be put
    // back before that call ends.
    const GuardWatch* reading = nullptr;
  };

  [[noreturn]] void Fail(int file, SourcePos pos, const std::string& message) const {
    throw EReadError(FileName(file), pos.line, pos.column, message);
  }
  bool Active() const { return conditionals_.empty() || conditionals_.back().active; }
  // Gives each name one number, in order of arrival. Emit also puts macro names in this table, so
  // not every entry of files_ is a file.
  int FileIndex(const std::string& name) {
    const auto [it, added] = fileIndex_.emplace(name, static_cast<int>(files_.size()));
    if (added) files_.push_back(name);
    return it->second;
  }

  void ReadFile(std::string_view text, Frame& frame);
  void OnDirective(const RcDirective& d, Frame& frame);
  void OnConditional(const RcDirective& d, Frame& frame);
  void OnDefine(const RcDirective& d, int file);
  void OnInclude(const RcDirective& d, Frame& frame);
  void OnPragma(const RcDirective& d, Frame& frame);
  void Missing(const std::string& name, const RcDirective& d, const Frame& frame);
  bool Skipped(const std::string& key) const;
  bool Condition(const RcDirective& d, const Frame& frame);
  std::vector<RcToken> LexText(std::string_view text, int file, SourcePos at);

  void Emit(RcToken t, Frame& frame);
  void Append(RcToken t);
  Macro* FindMacro(const std::string& name);
  void ExpandInto(const std::vector<RcToken>& in, std::vector<RcToken>& out, bool fold);
  void Push(std::vector<RcToken>& out, RcToken t);
  void CountStep();
  // A folded number may rest on other macros, through any chain of names, so a change to one macro
  // drops them all.
  void Forget() { folded_.clear(); }

  IncludeSource* includes_;
  RcPreprocessorOptions options_;
  std::vector<std::string> files_;
  std::unordered_map<std::string, int> fileIndex_;
  std::unordered_map<std::string, Macro> macros_;
  std::size_t definitions_ = 0;  // of the script's and its headers' macros
  // Names of the SDK table that #undef took away; without this FindMacro would bring them back
  // from the table.
  std::unordered_set<std::string> sdkUndefined_;
  bool sdk_ = false;  // a header of the SDK was included: its names are macros
  // The number each macro without parameters came to in a statement, so that an ID used many times
  // is worked out once.
  std::unordered_map<std::string, RcToken> folded_;
  std::unordered_map<std::string, Header> headers_;
  std::vector<Frame*> frames_;
  std::vector<Conditional> conditionals_;
  std::vector<RcToken> out_;
  std::vector<std::string> active_;  // the macros being expanded
  // Set to 0 for each use, while steps_ runs on over the whole read: the first bounds one
  // expansion, the second the sum of them.
  std::size_t expanded_ = 0;         // tokens the use being expanded gave
  std::uint64_t steps_ = 0;          // steps of expansion the read has taken
  // These three say where and for what the running expansion was asked, for the messages of Push
  // and CountStep. They must be set before ExpandInto is called.
  int useFile_ = 0;
  SourcePos usePos_;
  std::string useName_;
  int nextLine_ = 1;
  int codePage_ = 0;  // 0: UTF-8, as the text is given
  std::uint64_t bytesLeft_ = 0;
  int includesRead_ = 0;
};

// Lexes a piece of a line, such as a macro's value or a condition, with directives off. Positions
// count from at, so that an error points into the line the text came from.
std::vector<RcToken> RcPreprocessor::State::LexText(std::string_view text, int file, SourcePos at) {
  RcLexer lexer(text, FileName(file), at);
  lexer.SetDirectives(false);
  std::vector<RcToken> tokens;
  for (RcToken t = lexer.Next(); t.kind != Kind::End; t = lexer.Next()) {
    t.file = file;
    tokens.push_back(std::move(t));
  }
  return tokens;
}

std::vector<RcToken> RcPreprocessor::State::Run(std::string_view text, const std::string& fileName,
                                                std::uint64_t scriptBytes, bool unicode) {
  const TScriptLimits& limits = options_.limits;
  // Checked before anything is read; what the script leaves of the limit is all that its headers
  // may use.
  if (scriptBytes > limits.maxBytes) {
    throw EReadError(fileName, "larger than the limit of " + std::to_string(limits.maxBytes) +
                                   " bytes (" + std::to_string(scriptBytes) + " bytes)");
  }
  bytesLeft_ = limits.maxBytes - scriptBytes;
  out_.reserve(text.size() / 4 + 16);  // more tokens than a dialog's text has: never moved
  // The script must be entered first, to get index 0: Place and RcTokenStream::Fail fall back on
  // file 0 when they know no better.
  const int script = FileIndex(fileName);
  const int commandLine = FileIndex("<command line>");
  auto define = [&](const std::string& name, const std::string& value) {
    Macro m;
    m.file = commandLine;
    // The column is that of the value in "NAME=value": for "AB=5" it is 4.
    m.body = LexText(value, commandLine, {1, static_cast<int>(name.size()) + 2});
    macros_[name] = std::move(m);
  };
  // Set before the options' defines, which can therefore replace them; the undefines below can
  // remove them.
  define("RC_INVOKED", "1");
  define("_WIN32", "1");
  for (const std::string& d : options_.defines) {
    const std::size_t eq = d.find('=');
    const std::string name = d.substr(0, eq);
    if (name.empty() || NameEnd(name, 0) != name.size() ||
        std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
      throw EReadError("Invalid macro name in the define \"" + d + "\"");
    }
    // "X" alone defines X as 1, while "X=" defines it with an empty value.
    define(name, eq == std::string::npos ? "1" : d.substr(eq + 1));
  }
  // Done last, so a name both defined and undefined in the options ends up undefined.
  for (const std::string& u : options_.undefines) macros_.erase(u);

  Frame frame;
  frame.file = script;
  frame.key = fileName;
  frame.unicode = unicode || text.starts_with("\xEF\xBB\xBF");
  ReadFile(text, frame);
  return std::move(out_);
}

void RcPreprocessor::State::ReadFile(std::string_view text, Frame& frame) {
  frame.conditionals = conditionals_.size();
  frame.lineBase = nextLine_;
  frames_.push_back(&frame);
  // Takes the frame off the stack on an exception too, as frames_ points to an object that lives
  // in the caller.
  struct Pop {
    std::vector<Frame*>& frames;
    ~Pop() { frames.pop_back(); }
  } pop{frames_};
  const int outerCodePage = codePage_;
  const std::vector<Piece> pieces = frame.unicode ? std::vector<Piece>{{0, 1}} : Pieces(text);
  RcToken end;
  int lastLine = 1;
  // Each piece gets its own lexer, as the page is known only once the piece before it has been
  // read. Conditionals stay in the State, so an #if may open in one piece and close in another.
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const std::size_t stop = p + 1 < pieces.size() ? pieces[p + 1].start : text.size();
    const std::string_view bytes = text.substr(pieces[p].start, stop - pieces[p].start);
    // Declared before the lexer, which is given a view of it, so that it is destroyed after the
    // lexer.
    std::string decoded;
    if (codePage_ != 0 && codePage_ != kUtf8CodePage) {
      decoded = DecodeCodePage(bytes, codePage_, FileName(frame.file), pieces[p].line, 1);
    }
    RcLexer lexer(codePage_ != 0 && codePage_ != kUtf8CodePage ? std::string_view(decoded) : bytes,
                  FileName(frame.file), {pieces[p].line, 1},
                  [&](const RcDirective& d) { OnDirective(d, frame); });
    frame.lexer = &lexer;
    // A new lexer knows nothing of the branch the last piece ended in, so it is told whether its
    // text is to be skipped.
    lexer.SetSkipping(!frame.statements || !Active());
    for (;;) {
      RcToken t = lexer.Next();
      if (t.kind == Kind::End) {
        end = std::move(t);
        break;
      }
      if (frame.watch != nullptr) frame.watch->OnCode();
      Emit(std::move(t), frame);
    }
    // Text the lexer passed over gave no tokens, so the watch learns of it here; otherwise code
    // after the guard's #endif in a C header would go unseen.
    if (frame.watch != nullptr && lexer.TakeCodeSeen()) frame.watch->OnCode();
    lastLine = end.pos.line;
    frame.lexer = nullptr;
  }
  // Conditionals may not run on past the end of their file. The innermost open one is reported, at
  // its own #if.
  if (conditionals_.size() > frame.conditionals) {
    const Conditional& open = conditionals_.back();
    Fail(open.file, open.pos, "#if without #endif");
  }
  nextLine_ = std::max(nextLine_, frame.lineBase + lastLine + 1);
  codePage_ = outerCodePage;
  // Only the script's end goes out as an End token; those of the headers would cut the stream
  // short.
  if (frames_.size() == 1) {
    end.file = frame.file;
    end.line = end.endLine = frame.lineBase + end.pos.line;
    out_.push_back(std::move(end));
  }
}

void RcPreprocessor::State::OnDirective(const RcDirective& d, Frame& frame) {
  if (frame.watch != nullptr) {
    // Code seen since the last directive is told to the watch before the directive itself, since a
    // guard depends on which came first.
    if (frame.lexer != nullptr && frame.lexer->TakeCodeSeen()) frame.watch->OnCode();
    frame.watch->OnDirective(d);
  }
  const bool conditional = d.name == "if" || d.name == "ifdef" || d.name == "ifndef" ||
                           d.name == "elif" || d.name == "else" || d.name == "endif";
  // Conditionals are followed in skipped text too, so that nested #if and #endif still pair up;
  // the other directives count only in active text.
  if (conditional) {
    OnConditional(d, frame);
  } else if (Active()) {
    if (d.name == "define") {
      OnDefine(d, frame.file);
    } else if (d.name == "undef") {
      const std::string name = d.rest.substr(0, NameEnd(d.rest, 0));
      if (name.empty()) Fail(frame.file, d.pos, "#undef without a name");
      macros_.erase(name);
      // Noted even when no SDK header has been included yet, so that a later one does not bring
      // the name back.
      if (FindSdkName(name)) sdkUndefined_.insert(name);
      Forget();
    } else if (d.name == "include") {
      OnInclude(d, frame);
    } else if (d.name == "pragma") {
      OnPragma(d, frame);
    } else if (d.name == "error") {
      Fail(frame.file, d.pos, "#error " + d.rest);
    }
    // Other directives (#line, #warning, #ident ...) say nothing to the reader.
  }
  // Any directive may have changed whether text is active, or ended a header's read, so the lexer
  // is told anew each time.
  if (frame.lexer != nullptr) frame.lexer->SetSkipping(!frame.statements || !Active());
}

bool RcPreprocessor::State::Condition(const RcDirective& d, const Frame& frame) {
  std::vector<RcToken> tokens = LexText(d.rest, frame.file, d.restPos);
  if (d.name == "ifdef" || d.name == "ifndef") {
    // A name; what follows it is not looked at, as C preprocessors go on.
    if (tokens.empty() || tokens[0].kind != Kind::Identifier) {
      Fail(frame.file, d.restPos, "#" + d.name + " takes a name");
    }
    // The comparison serves both directives: for #ifndef the right side is false, so the result is
    // true when the name is not defined.
    return IsDefined(tokens[0].text) == (d.name == "ifdef");
  }
  if (tokens.empty()) Fail(frame.file, d.pos, "#" + d.name + " without an expression");
  // defined X and defined(X) first, then the macros.
  std::vector<RcToken> replaced;
  // Must come before expansion, which would put a macro's value in place of the name that defined
  // asks about.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Kind::Identifier || tokens[i].text != "defined") {
      replaced.push_back(std::move(tokens[i]));
      continue;
    }
    const bool paren = i + 1 < tokens.size() && IsSymbol(tokens[i + 1], '(');
    // n is the index of the name: i + 2 with a parenthesis, i + 1 without. For "defined ( X )" i
    // is then moved to the closing parenthesis, and the loop steps past it.
    const std::size_t n = i + (paren ? 2 : 1);
    if (n >= tokens.size() || tokens[n].kind != Kind::Identifier ||
        (paren && (n + 1 >= tokens.size() || !IsSymbol(tokens[n + 1], ')')))) {
      Fail(frame.file, tokens[i].pos, "defined takes a name, as defined(NAME) or defined NAME");
    }
    RcToken value = tokens[i];
    value.kind = Kind::Number;
    value.text = IsDefined(tokens[n].text) ? "1" : "0";
    replaced.push_back(std::move(value));
    i = n + (paren ? 1 : 0);
  }
  std::vector<RcToken> expanded;
  useFile_ = frame.file;
  usePos_ = d.restPos;
  useName_ = "#" + d.name;
  expanded_ = 0;
  ExpandInto(replaced, expanded, false);
  const RcConditionValue value = EvaluateCondition(expanded);
  if (!value.message.empty()) {
    // The faulty token may come from a macro's value, in which case the message points to that
    // #define rather than to the condition.
    if (value.errorAt < expanded.size()) {
      Fail(expanded[value.errorAt].file, expanded[value.errorAt].pos, value.message);
    }
    Fail(frame.file, d.pos, value.message);
  }
  return value.value != 0;
}

void RcPreprocessor::State::OnConditional(const RcDirective& d, Frame& frame) {
  if (d.name == "if" || d.name == "ifdef" || d.name == "ifndef") {
    Conditional c;
    c.outerActive = Active();
    // In skipped text the condition is not worked out at all, so an expression there that cannot
    // be read is no error.
    c.active = c.outerActive && Condition(d, frame);
    c.taken = c.active;
    c.file = frame.file;
    c.pos = d.pos;
    conditionals_.push_back(c);
    return;
  }
  // A header cannot close or continue a conditional of the file that includes it.
  if (conditionals_.size() <= frame.conditionals) {
    Fail(frame.file, d.pos, "#" + d.name + " without #if");
  }
  Conditional& c = conditionals_.back();
  if (d.name == "endif") {
    conditionals_.pop_back();
    return;
  }
  if (c.elseSeen) Fail(frame.file, d.pos, "#" + d.name + " after #else");
  if (d.name == "else") {
    c.elseSeen = true;
    c.active = c.outerActive && !c.taken;
  } else {
    // Once a branch was taken the later #elif conditions are not evaluated. For #if 0, #elif 1,
    // #else the second branch sets taken, and the #else stays inactive.
    c.active = c.outerActive && !c.taken && Condition(d, frame);
  }
  c.taken = c.taken || c.active;
}

void RcPreprocessor::State::OnDefine(const RcDirective& d, int file) {
  const std::string& rest = d.rest;
  const std::size_t nameEnd = NameEnd(rest, 0);
  if (nameEnd == 0 || std::isdigit(static_cast<unsigned char>(rest[0])) != 0) {
    Fail(file, d.restPos, "#define without a name");
  }
  const std::string name = rest.substr(0, nameEnd);
  Macro m;
  m.file = file;
  std::size_t v = nameEnd;
  // Only a parenthesis right after the name starts parameters: "#define F(x)" takes one, while
  // "#define F (x)" is a plain macro with the value (x).
  if (v < rest.size() && rest[v] == '(') {
    m.function = true;
    ++v;
    for (;;) {
      v = SkipBlanks(rest, v);
      // An empty list is allowed, but "(a,)" is not: after a comma a parameter must follow.
      if (v < rest.size() && rest[v] == ')' && m.params.empty()) break;
      if (rest.compare(v, 3, "...") == 0) {
        m.variadic = true;
        v = SkipBlanks(rest, v + 3);
      } else {
        const std::size_t end = NameEnd(rest, v);
        if (end == v) Fail(file, d.restPos, "Malformed parameters of the macro " + name);
        m.params.push_back(rest.substr(v, end - v));
        v = SkipBlanks(rest, end);
      }
      // Nothing may come after "...", so a comma there falls through to the error.
      if (v < rest.size() && rest[v] == ',' && !m.variadic) {
        ++v;
        continue;
      }
      if (v < rest.size() && rest[v] == ')') break;
      Fail(file, d.restPos, "Malformed parameters of the macro " + name);
    }
    ++v;
  }
  v = SkipBlanks(rest, v);
  // Name and blanks are ASCII: one column per byte (a value continued on
  // the next line keeps the position of the #define's line).
  m.pos = {d.restPos.line, d.restPos.column + static_cast<int>(v)};
  // Headers define many macros that a script does not use, so a value that cannot be lexed is an
  // error only when ExpandInto reaches it.
  try {
    m.body = LexText(std::string_view(rest).substr(v), file, m.pos);
  } catch (const EReadError& e) {
    m.error = e;
  }
  const auto before = macros_.find(name);
  // A redefinition keeps the first place. A name removed by #undef, or known only from the command
  // line or the SDK table, gets a new one.
  m.order =
      before != macros_.end() && before->second.order > 0 ? before->second.order : ++definitions_;
  macros_[name] = std::move(m);
  sdkUndefined_.erase(name);
  Forget();
}

bool RcPreprocessor::State::Skipped(const std::string& key) const {
  const auto it = headers_.find(key);
  if (it == headers_.end()) return false;
  const Header& h = it->second;
  if (h.once) return true;
  // While the header is still on its first read, guard is empty and the watch answers for it.
  const std::string guard =
      !h.guard.empty() ? h.guard : (h.reading != nullptr ? h.reading->Open() : std::string());
  return !guard.empty() && macros_.contains(guard);
}

void RcPreprocessor::State::Missing(const std::string& name, const RcDirective& d,
                                    const Frame& frame) {
  // An SDK header that is not found need not exist: its names come from the built-in table from
  // here on. A file of that name in the include folders goes first, as this is reached only after
  // the search.
  if (IsSdkHeader(name)) {
    sdk_ = true;
    return;
  }
  const std::string where =
      FileName(frame.file) + ":" + std::to_string(d.pos.line) + ":" + std::to_string(d.pos.column);
  if (options_.skipMissingIncludes) {
    skippedIncludes = true;
    if (options_.onNote) {
      options_.onNote(where + ": the included file \"" + name + "\" is not found; skipped");
    }
    return;
  }
  Fail(frame.file, d.pos,
       "Cannot read the included file \"" + name +
           "\": not found (give the folder it is in with -I, or skip it with "
           "--skip-missing-includes)");
}

void RcPreprocessor::State::OnInclude(const RcDirective& d, Frame& frame) {
  const std::string& rest = d.rest;
  const bool angled = !rest.empty() && rest[0] == '<';
  const char closer = angled ? '>' : '"';
  // The search starts after the opening quote, so that it is not taken for the closing one; a rest
  // of one character has no closer.
  const std::size_t close = rest.size() > 1 ? rest.find(closer, 1) : std::string::npos;
  if (rest.empty() || (rest[0] != '"' && !angled) || close == std::string::npos) {
    Fail(frame.file, d.pos, "Malformed #include");
  }
  const std::string name = rest.substr(1, close - 1);
  // Without a source of includes nothing is read and nothing is noted as skipped; only the SDK's
  // names are switched on.
  if (includes_ == nullptr) {
    if (IsSdkHeader(name)) sdk_ = true;
    return;
  }
  // The same name may stand for different files in the two forms, so "a.h>" and a.h with a quote
  // after it are separate entries.
  std::string lookup = name;
  lookup += angled ? '>' : '"';
  auto looked = frame.found.find(lookup);
  if (looked == frame.found.end()) {
    if (frame.includers.empty()) {
      frame.includers.push_back(includes_->FolderOf(frame.key));
      // From the innermost file outwards, starting past the last frame, which is this file and has
      // been added just above.
      for (auto it = frames_.rbegin() + 1; it < frames_.rend(); ++it) {
        frame.includers.push_back(includes_->FolderOf((*it)->key));
      }
    }
    looked = frame.found.emplace(std::move(lookup), includes_->Find(name, angled, frame.includers))
                 .first;
  }
  const IncludeSource::Found& found = looked->second;
  if (!found.refusal.empty()) {
    Fail(frame.file, d.pos,
         "Refused #include \"" + name + "\": " + found.refusal +
             " (headers are looked for only inside the script's folder and the include folders)");
  }
  if (!found.key) return Missing(name, d, frame);
  const std::string& key = *found.key;
  // Comes before the checks for cycles, depth and count, so that guarded headers which include
  // each other are not taken for a cycle.
  if (Skipped(key)) return;  // read already: its guard or #pragma once says so
  // The same #include line reached again while it is being read: a cycle.
  for (const auto& open : frames_) {
    // This frame's own includeLine is 0 here, so a match means that an outer read of the same file
    // is waiting at this very line.
    if (open->key != frame.key || open->includeLine != d.pos.line) continue;
    std::string chain;
    // Ends before the last frame, which is added below with the present line. The chain reads, for
    // example, "s.rc:2 > a.h:1 > b.h:1 > a.h:1".
    for (std::size_t f = 0; f + 1 < frames_.size(); ++f) {
      chain += FileName(frames_[f]->file);
      chain += ':';
      chain += std::to_string(frames_[f]->includeLine);
      chain += " > ";
    }
    chain += FileName(frame.file);
    chain += ':';
    chain += std::to_string(d.pos.line);
    std::string message = "Cycle of includes: this #include of \"";
    message += name;
    message += "\" is being read already (";
    message += chain;
    message += ')';
    Fail(frame.file, d.pos, message);
  }
  // frames_ counts the script as well, so kMaxIncludeDepth headers may be open inside one another.
  if (frames_.size() > static_cast<std::size_t>(kMaxIncludeDepth)) {
    Fail(frame.file, d.pos, "Includes nested deeper than " + std::to_string(kMaxIncludeDepth));
  }
  if (includesRead_ >= options_.limits.maxIncludes) {
    Fail(frame.file, d.pos,
         "Including \"" + name + "\" goes past the limit of " +
             std::to_string(options_.limits.maxIncludes) + " headers read for one script");
  }
  std::optional<IncludeSource::Header> header = includes_->Read(key, bytesLeft_);
  if (!header) return Missing(name, d, frame);
  if (header->bytes > bytesLeft_) {
    Fail(frame.file, d.pos,
         "Including \"" + name + "\" (" + std::to_string(header->bytes) +
             " bytes) goes past the limit of " + std::to_string(options_.limits.maxBytes) +
             " bytes for the script and its includes (" + std::to_string(bytesLeft_) +
             " bytes left)");
  }
  // Charged for each read: a header without a guard pays again every time it is included.
  // CountStep also works out the bytes read from this figure.
  bytesLeft_ -= header->bytes;
  ++includesRead_;

  GuardWatch watch;
  Header& known = headers_[key];
  // A header without a guard may be read inside its own read, so the outer watch is kept and put
  // back, on an exception too.
  const GuardWatch* const outer = std::exchange(known.reading, &watch);
  struct Restore {
    State& state;
    const std::string& key;
    const GuardWatch* outer;
    ~Restore() { state.headers_[key].reading = outer; }
  } restore{*this, key, outer};

  Frame child;
  child.file = FileIndex(key);
  child.key = key;
  // Decided by the header's own extension, not by the file that includes it.
  child.statements = !IsCFile(key);
  child.unicode = header->unicode;
  child.watch = &watch;
  frame.includeLine = d.pos.line;
  ReadFile(header->text, child);
  frame.includeLine = 0;
  // Set only after the whole header has been read; a header that is not wrapped gets an empty
  // guard and is read each time.
  headers_[key].guard = watch.Wrapping();
  // The lines after the #include come after the included file's.
  frame.lineBase = nextLine_ - d.pos.line;
}

void RcPreprocessor::State::OnPragma(const RcDirective& d, Frame& frame) {
  const std::string& rest = d.rest;
  const std::size_t word = NameEnd(rest, 0);
  const std::string name = rest.substr(0, word);
  if (name == "once" && rest.find_first_not_of(" \t", word) == std::string::npos) {
    if (frames_.size() > 1) headers_[frame.key].once = true;
    return;
  }
  if (name != "code_page") return;
  std::size_t i = SkipBlanks(rest, word);
  std::size_t close = rest.find(')', i);
  if (i >= rest.size() || rest[i] != '(' || close == std::string::npos) {
    Fail(frame.file, d.pos, "Malformed #pragma code_page: expected code_page(N)");
  }
  std::string value = rest.substr(i + 1, close - i - 1);
  // For a value of blanks alone the first erase empties it, and the second gets npos + 1, which is
  // 0, and has nothing left to do.
  value.erase(0, value.find_first_not_of(" \t"));
  value.erase(value.find_last_not_of(" \t") + 1);
  int page = 0;
  if (!EqualsNoCase(value, "DEFAULT")) {
    const bool digits =
        !value.empty() && value.size() <= 6 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) page = std::stoi(value);
    if (!digits || !IsKnownCodePage(page)) {
      Fail(frame.file, d.restPos,
           "Code page " + value +
               " is not one that can be read (65001, 1250, 1251, 1252, 1253, 1254, 1257)");
    }
  }
  // Takes effect from the next line: Pieces ended the present piece after this one, and ReadFile
  // looks at codePage_ when it starts the next.
  if (!frame.unicode) codePage_ = page;
}

// Macros of the script and the command line come first, then the SDK table if one of its headers
// was included. A name found there is added to macros_, so it is built once.
Macro* RcPreprocessor::State::FindMacro(const std::string& name) {
  if (const auto it = macros_.find(name); it != macros_.end()) return &it->second;
  if (!sdk_ || sdkUndefined_.contains(name)) return nullptr;
  const std::optional<SdkName> found = FindSdkName(name);
  if (!found) return nullptr;
  Macro m;
  m.sdk = true;
  RcToken t;
  if (found->text.empty()) {
    t.kind = Kind::Number;
    t.number = found->number;
    t.text = std::to_string(found->number);
  } else {
    t.kind = Kind::String;
    t.text = std::string(found->text);
  }
  m.body.push_back(std::move(t));
  return &macros_.emplace(name, std::move(m)).first->second;
}

// Counts tokens at every level of an expansion, as results are pushed again on the way out, so the
// limit bounds the work and not just the length of the result.
void RcPreprocessor::State::Push(std::vector<RcToken>& out, RcToken t) {
  if (++expanded_ > kMaxExpansion) {
    Fail(useFile_, usePos_,
         "The expansion of " + useName_ + " is longer than " + std::to_string(kMaxExpansion) +
             " tokens");
  }
  out.push_back(std::move(t));
}

// The budget grows with what has been read, so a large script has room for its many uses, while
// short text that expands without end is still stopped.
void RcPreprocessor::State::CountStep() {
  const std::uint64_t bytesRead = options_.limits.maxBytes - bytesLeft_;
  const std::uint64_t budget = kExpansionStepsPerByte * bytesRead + kMaxExpansionSteps;
  if (++steps_ > budget) {
    Fail(useFile_, usePos_,
         "The expansion of " + useName_ + " goes past the limit of " + std::to_string(budget) +
             " steps of macro expansion for this script (" +
             std::to_string(kExpansionStepsPerByte) +
             " for each byte of it and its includes, and " + std::to_string(kMaxExpansionSteps) +
             ")");
  }
}

// Expands the macros of in into out: a macro's value (its arguments put in
// for its parameters, each expanded first) is expanded again with the macro
// itself left as it is; fold: a macro whose value is a statement's constant
// gives the number.
void RcPreprocessor::State::ExpandInto(const std::vector<RcToken>& in, std::vector<RcToken>& out,
                                       bool fold) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    CountStep();
    const RcToken& t = in[i];
    // The pointer stays good through the nested calls: FindMacro may add to macros_ there, but an
    // unordered_map does not move its elements.
    Macro* m = t.kind == Kind::Identifier && !t.selfReferent ? FindMacro(t.text) : nullptr;
    if (m == nullptr) {
      Push(out, t);
      continue;
    }
    // With "#define A A + 1" the inner A is met while A is active. It is marked, so that no later
    // pass over the tokens expands it again.
    if (std::find(active_.begin(), active_.end(), t.text) != active_.end()) {
      RcToken named = t;
      named.selfReferent = true;
      named.file = m->file;
      named.pos = m->pos;
      Push(out, std::move(named));
      continue;
    }
    if (active_.size() >= static_cast<std::size_t>(kMaxMacroDepth)) {
      Fail(m->file, m->pos,
           "ID name " + t.text + " is reached through a chain of more than " +
               std::to_string(kMaxMacroDepth) + " #define'd names");
    }
    if (m->error) throw EReadError(*m->error);
    std::vector<RcToken> value;
    if (m->function) {
      if (i + 1 >= in.size() || !IsSymbol(in[i + 1], '(')) {
        Push(out, t);  // the name alone, without arguments
        continue;
      }
      // Starts with one empty argument, since F() cannot be told from a call with one empty
      // argument until the number wanted is known.
      std::vector<std::vector<RcToken>> args(1);
      int depth = 0;
      std::size_t j = i + 2;
      for (; j < in.size(); ++j) {
        if (IsSymbol(in[j], '(')) ++depth;
        // A closing parenthesis at depth 0 ends the call; any other lowers the depth and stays in
        // the argument. F(a, (b, c)) has two arguments.
        if (IsSymbol(in[j], ')') && depth-- == 0) break;
        // Once the variadic argument has begun, commas belong to it: for F(x, ...) the call F(1,
        // 2, 3) gives "1" and "2, 3".
        if (IsSymbol(in[j], ',') && depth == 0 &&
            !(m->variadic && args.size() > m->params.size())) {
          args.emplace_back();
          continue;
        }
        args.back().push_back(in[j]);
      }
      if (j >= in.size()) Fail(t.file, t.pos, "Unterminated arguments of the macro " + t.text);
      const std::size_t wanted = m->params.size() + (m->variadic ? 1 : 0);
      if (args.size() == 1 && args[0].empty() && wanted == 0) args.clear();
      // The variadic part may be left out altogether: F(1) for F(x, ...) gets an empty second
      // argument.
      if (args.size() < wanted && m->variadic && args.size() + 1 == wanted) args.emplace_back();
      if (args.size() != wanted) {
        Fail(t.file, t.pos,
             "The macro " + t.text + " takes " + std::to_string(wanted) +
                 " arguments but is given " + std::to_string(args.size()));
      }
      std::vector<std::vector<RcToken>> expandedArgs(args.size());
      // Done before the macro is put in active_, so a call of the macro within its own arguments,
      // as in F(F(1)), is expanded. Folding is off, as an argument is only part of a value.
      for (std::size_t a = 0; a < args.size(); ++a) ExpandInto(args[a], expandedArgs[a], false);
      for (const RcToken& b : m->body) {
        // SIZE_MAX stands for a token that is no parameter and is copied as it is.
        std::size_t p = SIZE_MAX;
        if (b.kind == Kind::Identifier) {
          if (m->variadic && b.text == "__VA_ARGS__") {
            p = m->params.size();
          } else {
            p = static_cast<std::size_t>(std::find(m->params.begin(), m->params.end(), b.text) -
                                         m->params.begin());
            if (p == m->params.size()) p = SIZE_MAX;
          }
        }
        if (p == SIZE_MAX || p >= expandedArgs.size()) {
          value.push_back(b);
        } else {
          value.insert(value.end(), expandedArgs[p].begin(), expandedArgs[p].end());
        }
      }
      // Goes to the closing parenthesis; the loop then steps past it.
      i = j;
    } else if (fold) {
      if (const auto known = folded_.find(t.text); known != folded_.end()) {
        Push(out, known->second);
        continue;
      }
      value = m->body;
    } else {
      value = m->body;
    }
    if (m->sdk) {
      for (RcToken& v : value) {
        v.file = t.file;
        v.pos = t.pos;
      }
    }
    std::vector<RcToken> result;
    active_.push_back(t.text);
    // fold is handed down, so a macro named in the value has already become one number, where it
    // can, before the value around it is folded.
    ExpandInto(value, result, fold);
    active_.pop_back();
    if (fold && !m->function && !result.empty()) {
      if (const auto number = FoldStatementConstant(result)) {
        // The number stands where the first token of the value stood. macro is set to -1 so that
        // Emit can name the macro the script used, not one further down the chain.
        RcToken n = result.front();
        n.kind = Kind::Number;
        n.number = *number;
        n.text = std::to_string(*number);
        n.macro = -1;
        folded_[t.text] = n;
        Push(out, std::move(n));
        continue;
      }
    }
    for (RcToken& r : result) Push(out, std::move(r));
  }
}

// Joins strings wherever they come from, the text or a macro. The joined token keeps the place of
// its first part and takes the last line of its last part.
void RcPreprocessor::State::Append(RcToken t) {
  if (t.kind == Kind::String && !out_.empty() && out_.back().kind == Kind::String) {
    out_.back().text += t.text;  // "a" "b" is "ab"
    out_.back().endLine = t.endLine;
    return;
  }
  out_.push_back(std::move(t));
}

void RcPreprocessor::State::Emit(RcToken t, Frame& frame) {
  t.file = frame.file;
  t.line += frame.lineBase;
  t.endLine += frame.lineBase;
  // The code of a C header gives no tokens; its macros have already been taken in by OnDirective.
  if (!frame.statements) return;
  Macro* m = t.kind == Kind::Identifier ? FindMacro(t.text) : nullptr;
  if (m == nullptr) return Append(std::move(t));
  std::vector<RcToken> use{t};
  int endLine = t.endLine;
  if (m->function) {
    // Its arguments may run over lines.
    if (!IsSymbol(frame.lexer->Peek(), '(')) return Append(std::move(t));
    int depth = 0;
    // Gathers the whole call, name and both outer parentheses included, since ExpandInto looks for
    // the arguments only in the tokens it is given.
    for (;;) {
      RcToken a = frame.lexer->Next();
      if (a.kind == Kind::End) Fail(t.file, t.pos, "Unterminated arguments of the macro " + t.text);
      a.file = frame.file;
      if (IsSymbol(a, '(')) ++depth;
      const bool closes = IsSymbol(a, ')') && --depth == 0;
      endLine = a.endLine + frame.lineBase;
      use.push_back(std::move(a));
      if (use.size() > kMaxExpansion) {
        Fail(t.file, t.pos,
             "The arguments of the macro " + t.text + " are longer than " +
                 std::to_string(kMaxExpansion) + " tokens");
      }
      if (closes) break;
    }
  }
  std::vector<RcToken> expanded;
  useFile_ = t.file;
  usePos_ = t.pos;
  useName_ = t.text;
  expanded_ = 0;
  ExpandInto(use, expanded, true);
  bool first = true;
  for (RcToken& e : expanded) {
    // Every token of the expansion gets the lines of the use, however far away its #define is;
    // file and pos are left as the expansion set them.
    e.line = t.line;
    e.endLine = endLine;
    // Only the first token carries the name the script wrote, as an index that FileName turns back
    // into text.
    if (first && e.macro < 0) e.macro = FileIndex(t.text);
    first = false;
    Append(std::move(e));
  }
}

// Expands a name on its own, as a statement would. As there is no use in the text, errors point to
// the macro's value. A name that is unknown or takes parameters gives nullopt.
std::optional<std::vector<RcToken>> RcPreprocessor::State::Expand(const std::string& name) {
  Macro* m = FindMacro(name);
  if (m == nullptr || m->function) return std::nullopt;
  RcToken use;
  use.kind = Kind::Identifier;
  use.text = name;
  use.file = m->file;
  use.pos = m->pos;
  useFile_ = m->file;
  usePos_ = m->pos;
  useName_ = name;
  expanded_ = 0;
  std::vector<RcToken> out;
  ExpandInto({use}, out, true);
  return out;
}

RcPreprocessor::RcPreprocessor(IncludeSource* includes, RcPreprocessorOptions options)
    : state_(std::make_unique<State>(includes, std::move(options))) {}
// Defined here because unique_ptr needs the full State to destroy it, and State is complete only
// in this file.
RcPreprocessor::~RcPreprocessor() = default;

std::vector<RcToken> RcPreprocessor::Run(std::string_view text, const std::string& fileName,
                                         std::uint64_t scriptBytes, bool unicode) {
  return state_->Run(text, fileName, scriptBytes, unicode);
}
const std::string& RcPreprocessor::FileName(int file) const {
  return state_->FileName(file);
}
// Const for callers, though the lookup may add an SDK name to the table behind state_.
bool RcPreprocessor::IsDefined(const std::string& name) const {
  return state_->IsDefined(name);
}
std::optional<std::vector<RcToken>> RcPreprocessor::Expand(const std::string& name) {
  return state_->Expand(name);
}
std::pair<int, SourcePos> RcPreprocessor::Place(const std::string& name) const {
  return state_->Place(name);
}
bool RcPreprocessor::SkippedIncludes() const {
  return state_->skippedIncludes;
}
std::vector<std::string> RcPreprocessor::DefinedNames() const {
  return state_->DefinedNames();
}

// Callers know the line and column but not the file, so the latest tokens are searched backwards
// for one at that position. Without a match in 512 tokens the script, file 0, is named.
void RcTokenStream::Fail(SourcePos pos, const std::string& message) const {
  int file = 0;
  // next_ may stand past the last token, so it is held to the end. The stream must have at least
  // one token, which the End token from Run provides.
  const std::size_t from = std::min(next_, tokens_.size() - 1);
  for (std::size_t back = 0; back <= from && back < 512; ++back) {
    const RcToken& t = tokens_[from - back];
    if (t.pos.line == pos.line && t.pos.column == pos.column) {
      file = t.file;
      break;
    }
  }
  throw EReadError(files_.FileName(file), pos.line, pos.column, message);
}

}  // namespace ampliform::vcl
