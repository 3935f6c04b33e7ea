// The preprocessor of resource scripts: directives, macros in statements,
// #if arithmetic, code pages, includes as files the way IDEs write them, and
// the errors that stop a read where they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "formats/rc_expression.h"
#include "formats/rc_lexer.h"
#include "formats/rc_preprocessor.h"
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;
using ampliform::testing_support::ScratchDir;
using ampliform::testing_support::WriteText;

namespace {

using Headers = std::map<std::string, std::string>;

// The lambda takes the place of the file system: a name in headers gives that text, and a name not
// in it gives nullopt, which the reader reports as "not found", as in the MissingInclude row. The
// dialog asked for is D, the one Dialog() writes.
vcl::TDialogTemplate Read(const std::string& text, const Headers& headers = {}) {
  return vcl::ReadDialog(text, "test.rc", "D",
                         [headers](const std::string& name) -> std::optional<std::string> {
                           const auto it = headers.find(name);
                           if (it == headers.end()) return std::nullopt;
                           return it->second;
                         });
}

// Gives the what() of the EReadError, with file, line and column in front, or "no error" when the
// read succeeds, so a script that should fail but does not shows as a plain mismatch. An exception
// of another type is not caught and fails the test.
std::string ErrorOf(const std::string& text, const Headers& headers = {}) {
  try {
    Read(text, headers);
  } catch (const vcl::EReadError& e) {
    return e.what();
  }
  return "no error";
}

// A dialog D with one LTEXT whose text, ID and style the case gives.
std::string Dialog(const std::string& control) {
  return "D DIALOGEX 0, 0, 100, 50\nBEGIN\n  " + control + "\nEND\n";
}

constexpr DWORD kCv = 0x50000000;        // WS_CHILD | WS_VISIBLE
constexpr DWORD kLtext = kCv | 0x20000;  // and WS_GROUP

struct Case {
  const char* what;
  std::string script;  // before the dialog
  std::string control;
  Headers headers;
  std::string text;
  int id;
  DWORD style;
  std::string windowClass = "Static";
};

// In FunctionLikeMacros, ADD is used inside its own argument and over a line end: 100 + (1 + 2) =
// 103. In HeaderGivesMacros, VERSION is 0x0202 = 514, at least 0x200 = 512 and even, so ID_A
// becomes 2, and the line int c; of that header is passed over. RC_INVOKED is defined without the
// script doing so, APSTUDIO_INVOKED is not.
const Case kCases[] = {
    {"DefineAndUndef",
     "#define ID_A 5\n#undef ID_A\n#define ID_A 6\n",
     "LTEXT \"x\", ID_A, 0,0,1,1",
     {},
     "x",
     6,
     kLtext},
    {"IfTakesTheElse",
     "#if 0\n#define ID_A 1\n#elif 2 > 3\n#define ID_A 2\n#else\n#define ID_A 3\n#endif\n",
     "LTEXT \"x\", ID_A, 0,0,1,1",
     {},
     "x",
     3,
     kLtext},
    {"NestedConditionals",
     "#ifdef NOPE\n#if 1\n#define ID_A 1\n#endif\n#else\n#ifndef NOPE\n#define ID_A "
     "4\n#endif\n#endif\n",
     "LTEXT \"x\", ID_A, 0,0,1,1",
     {},
     "x",
     4,
     kLtext},
    {"DefinedBothWays",
     "#define Y\n#if defined(Y) && defined Y && !defined(Z)\n#define ID_A 7\n#endif\n",
     "LTEXT \"x\", ID_A, 0,0,1,1",
     {},
     "x",
     7,
     kLtext},
    {"RcInvokedButNotTheStudio",
     "#ifdef APSTUDIO_INVOKED\n#define ID_A 1\n#elif defined(RC_INVOKED)\n#define ID_A 2\n#endif\n",
     "LTEXT \"x\", ID_A, 0,0,1,1",
     {},
     "x",
     2,
     kLtext},
    {"MacroAsStyleAndText",
     "#define MY_STYLE SS_CENTER | WS_BORDER\n#define APP_VERSION \"1.2\"\n",
     "LTEXT APP_VERSION, 9, 0,0,1,1, MY_STYLE",
     {},
     "1.2",
     9,
     kLtext | 0x1 | 0x800000},
    {"FunctionLikeMacros",
     "#define ADD(a, b) ((a) + (b))\n#define BASE 100\n#define LABEL(t) t \": \"\n",
     "LTEXT LABEL(\"Name\"), ADD(BASE, ADD(1,\n 2)), 0,0,1,1",
     {},
     "Name: ",
     103,
     kLtext},
    {"AdjacentStringsJoin",
     "#define NAME \"App\"\n",
     "LTEXT NAME \" v\" \"2\", 1, 0,0,1,1",
     {},
     "App v2",
     1,
     kLtext},
    {"ContinuationLines",
     "#define ID_A \\\n  (10 + \\\n   5)\n",
     "LTEXT \"x\", ID_A, 0,0,1,1",
     {},
     "x",
     15,
     kLtext},
    {"StyleLinesAroundAnIf",
     "#define WIDE\n",
     "LTEXT \"x\", 1, 0,0,1,1, SS_RIGHT\n#ifdef WIDE\n  | WS_BORDER\n#else\n  | "
     "WS_DISABLED\n#endif\n",
     {},
     "x",
     1,
     kLtext | 0x2 | 0x800000},
    {"SdkHeaderBuiltIn",
     "#include <commctrl.h>\n",
     "CONTROL \"\", IDC_STATIC, WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | WS_BORDER, 0,0,1,1",
     {},
     "",
     -1,
     kCv | 0x1 | 0x4 | 0x800000,
     "SysListView32"},
    {"RichEditClassQuoted",
     "#include \"richedit.h\"\n#include \"winres.h\"\n",
     "CONTROL \"\", IDOK, MSFTEDIT_CLASS, ES_MULTILINE | ES_SAVESEL, 0,0,1,1",
     {},
     "",
     1,
     kCv | 0x4 | 0x8000,
     "RICHEDIT50W"},
    {"UndefOfAnSdkName",
     "#include <windows.h>\n#undef IDOK\n#define IDOK 77\n",
     "LTEXT \"x\", IDOK, 0,0,1,1",
     {},
     "x",
     77,
     kLtext},
    {"HeaderGivesMacros",
     "#include \"ver.h\"\n#if VERSION >= 0x200 && VERSION % 2 == 0\n#define ID_A 2\n#endif\n",
     "LTEXT TITLE, ID_A, 0,0,1,1",
     {{"ver.h", "#define VERSION 0x0202\n#define TITLE \"T\"\nint c;\n"}},
     "T",
     2,
     kLtext},
    {"IncludedStatements",
     "",
     "#include \"controls.rc\"",
     {{"controls.rc", "LTEXT \"from\", 12, 0,0,1,1\n"}},
     "from",
     12,
     kLtext},
};

class ResourceScriptPreprocessor : public testing::TestWithParam<Case> {};

// Checks the finished item and not the tokens, so a row also fails when the statement parser
// misreads tokens that are right.
TEST_P(ResourceScriptPreprocessor, GivesTheStatementItsTokens) {
  const Case& c = GetParam();
  const vcl::TDialogTemplate t = Read(c.script + Dialog(c.control), c.headers);
  ASSERT_EQ(t.items.size(), 1u);
  EXPECT_EQ(t.items[0].text, c.text);
  EXPECT_EQ(t.items[0].id, c.id);
  EXPECT_EQ(t.items[0].style, c.style) << std::hex << t.items[0].style;
  EXPECT_EQ(t.items[0].windowClass, c.windowClass);
}

// GoogleTest makes the string part of the test's name, so what has to be unique in the table and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(All, ResourceScriptPreprocessor, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

struct ErrorCase {
  const char* what;
  std::string script;
  Headers headers;
  std::string error;
};

// Builds a chain in which h1.h includes h2.h and so on, and the last header defines ID_A as 1.
// Deep(2) gives h1.h with #include "h2.h", and h2.h with the #define. ID_A thus has its value just
// when the whole chain was read.
Headers Deep(int depth) {
  Headers headers;
  for (int i = 1; i <= depth; ++i) {
    headers["h" + std::to_string(i) + ".h"] =
        i < depth ? "#include \"h" + std::to_string(i + 1) + ".h\"\n" : "#define ID_A 1\n";
  }
  return headers;
}

const ErrorCase kErrors[] = {
    {"Error",
     "\n#error Not for this platform\n" + Dialog(""),
     {},
     "test.rc:2:1: #error Not for this platform"},
    {"UnterminatedIf", "#ifdef X\n" + Dialog(""), {}, "test.rc:1:1: #if without #endif"},
    {"UnterminatedIfInAHeader",
     "#include \"a.h\"\n#endif\n" + Dialog(""),
     {{"a.h", "\n#if 1\n"}},
     "a.h:2:1: #if without #endif"},
    {"ElseAfterElse",
     "#if 1\n#else\n#else\n#endif\n" + Dialog(""),
     {},
     "test.rc:3:1: #else after #else"},
    {"EndifAlone", "#endif\n" + Dialog(""), {}, "test.rc:1:1: #endif without #if"},
    {"DivisionByZeroInIf",
     "#if 1 / (2 - 2)\n#endif\n" + Dialog(""),
     {},
     "test.rc:1:7: Division by zero in #if"},
    {"Cycle",
     "#include \"a.h\"\n" + Dialog(""),
     {{"a.h", "#include \"b.h\"\n"}, {"b.h", "\n#include \"a.h\"\n"}},
     "a.h:1:1: Cycle of includes: this #include of \"b.h\" is being read already "
     "(test.rc:1 > a.h:1 > b.h:2 > a.h:1)"},
    {"Depth33", "#include \"h1.h\"\n" + Dialog("LTEXT \"\", ID_A, 0,0,1,1"), Deep(33),
     "h32.h:1:1: Includes nested deeper than 32"},
    {"MissingInclude",
     "#include \"resource.h\"\n" + Dialog(""),
     {},
     "test.rc:1:1: Cannot read the included file \"resource.h\": not found (give the folder it "
     "is in with -I, or skip it with --skip-missing-includes)"},
    {"UnknownCodePage",
     "#pragma code_page(932)\n" + Dialog(""),
     {},
     "test.rc:1:9: Code page 932 is not one that can be read (65001, 1250, 1251, 1252, 1253, "
     "1254, 1257)"},
    {"WrongArgumentCount",
     "#define F(a, b) a\n" + Dialog("LTEXT \"\", F(1), 0,0,1,1"),
     {},
     "test.rc:4:13: The macro F takes 2 arguments but is given 1"},
    {"ExponentialExpansion",
     [] {
       std::string s = "#define E0 x\n";
       for (int i = 1; i <= 20; ++i) {
         s += "#define E" + std::to_string(i) + " E" + std::to_string(i - 1) + " E" +
              std::to_string(i - 1) + "\n";
       }
       return s + Dialog("LTEXT \"\", E20, 0,0,1,1");
     }(),
     {},
     "test.rc:24:13: The expansion of E20 is longer than 65536 tokens"},
};

class ResourceScriptPreprocessorErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ResourceScriptPreprocessorErrors, StopTheReadWhereTheyAre) {
  const ErrorCase& c = GetParam();
  EXPECT_EQ(ErrorOf(c.script, c.headers), c.error);
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptPreprocessorErrors, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.what); });

// What a read may spend on macro expansion grows with its bytes: macros
// that double into macros expanding to nothing give no token for the limit
// of one use to stop, and many uses of a long macro each stay under it.
std::string StepLimitError(std::size_t scriptBytes) {
  // The total comes from the library's constants while 64 and 262144 are spelled out, so a change
  // to either constant means looking at this text too. A script of 1000 bytes gets 64 * 1000 +
  // 262144 = 326144 steps.
  return " goes past the limit of " +
         std::to_string(vcl::kExpansionStepsPerByte * scriptBytes + vcl::kMaxExpansionSteps) +
         " steps of macro expansion for this script (64 for each byte of it and its includes, "
         "and 262144)";
}

TEST(ResourceScriptPreprocessor, ExpansionToNothingIsBoundedByTheScriptsSize) {
  std::string s = "#define E0\n";
  for (int i = 1; i <= 40; ++i) {
    s += "#define E" + std::to_string(i) + " E" + std::to_string(i - 1) + " E" +
         std::to_string(i - 1) + "\n";
  }
  s += Dialog("LTEXT \"\", 1 E40, 0,0,1,1");
  EXPECT_EQ(ErrorOf(s), "test.rc:44:15: The expansion of E40" + StepLimitError(s.size()));
  // Doubled a few times it reads.
  EXPECT_EQ(
      Read("#define E0\n#define E1 E0 E0\n#define E2 E1 E1\n" + Dialog("LTEXT \"\", 1 E2, 0,0,1,1"))
          .items.at(0)
          .id,
      1);
}

TEST(ResourceScriptPreprocessor, ManyUsesOfALongMacroAreBoundedByTheScriptsSize) {
  // L3 is 8^4 ones added: each use stays under the limit of one use.
  std::string s = "#define L0 1+1+1+1+1+1+1+1\n";
  // Each level is eight of the one before joined by +, so L3 has 4096 ones and 4095 plus signs:
  // 8191 tokens, under the 65536 allowed for one use.
  for (int i = 1; i <= 3; ++i) {
    const std::string p = "L" + std::to_string(i - 1);
    s += "#define L" + std::to_string(i) + " " + p + "+" + p + "+" + p + "+" + p + "+" + p + "+" +
         p + "+" + p + "+" + p + "\n";
  }
  // Shows that a single use reads and gives the right sum: with another value the #error would
  // throw out of Read.
  const std::string once = s + "#if L3 != 4096\n#error wrong\n#endif\n" + Dialog("");
  EXPECT_EQ(Read(once).items.size(), 0u);
  // The uses would come to 200 * 8191 = 1638200 tokens, while the 14 bytes of a pair of lines
  // raise the budget by just 14 * 64 = 896 steps.
  for (int i = 0; i < 200; ++i) s += "#if L3\n#endif\n";
  s += Dialog("");
  const std::string error = ErrorOf(s);
  // Which of the 200 directives passes the limit is left open, so the file name and the message
  // are matched apart, without the position between them.
  EXPECT_EQ(error.rfind("test.rc:", 0), 0u) << error;
  EXPECT_NE(error.find(": The expansion of #if" + StepLimitError(s.size())), std::string::npos)
      << error;
}

// One level short of the Depth33 row; the two together fix the limit at exactly 32.
TEST(ResourceScriptPreprocessor, ThirtyTwoHeadersDeepRead) {
  EXPECT_EQ(
      Read("#include \"h1.h\"\n" + Dialog("LTEXT \"\", ID_A, 0,0,1,1"), Deep(32)).items.at(0).id,
      1);
}

// #if arithmetic as a table: the expression lexed as the directive is.
struct ConditionCase {
  const char* expression;
  std::int64_t value;
};

// Several rows change their result if precedence is wrong: 6 & 3 ^ 1 is (6 & 3) ^ 1 = 2 ^ 1 = 3,
// where 6 & (3 ^ 1) would be 2. -7 % 3 takes the sign of its left side, 010 is octal, and an
// undefined name counts as 0, so UNKNOWN + 1 is 1.
const ConditionCase kConditions[] = {
    {"1 + 2 * 3", 7},
    {"(1 + 2) * 3", 9},
    {"10 / 3", 3},
    {"-7 % 3", -1},
    {"1 << 4 | 1", 17},
    {"0x100 >> 4", 16},
    {"010", 8},
    {"12UL + 0x10L", 28},
    {"6 & 3 ^ 1", 3},
    {"~0", -1},
    {"!5", 0},
    {"!0 && 2", 1},
    {"0 || 0", 0},
    {"3 > 2 ? 10 : 20", 10},
    {"1 ? 2 ? 3 : 4 : 5", 3},
    {"2 >= 2 && 1 <= 0", 0},
    {"5 == 5 != 0", 1},
    {"UNKNOWN + 1", 1},
    {"- - 4", 4},
};

class ResourceScriptConditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(ResourceScriptConditions, EvaluateAsC) {
  vcl::RcLexer lexer(GetParam().expression, "x");
  lexer.SetDirectives(false);
  std::vector<vcl::RcToken> tokens;
  // The End token stops the loop and is not stored, so EvaluateCondition gets the tokens of the
  // expression alone.
  for (vcl::RcToken t = lexer.Next(); t.kind != vcl::RcToken::Kind::End; t = lexer.Next()) {
    tokens.push_back(t);
  }
  const vcl::RcConditionValue v = vcl::EvaluateCondition(tokens);
  EXPECT_EQ(v.message, "");
  EXPECT_EQ(v.value, GetParam().value);
}

// No name function here: the expressions hold characters a test name cannot have, so GoogleTest
// numbers the cases.
INSTANTIATE_TEST_SUITE_P(All, ResourceScriptConditions, testing::ValuesIn(kConditions));

class ResourceScriptPreprocessorFiles : public testing::Test {
 protected:
  // Creates the folders on the way, so a name such as proj/res/app.rc2 works at once. The returned
  // path is the one the tests expect in front of errors and notes.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(dir_.File(name)).parent_path());
    WriteText(dir_.File(name), bytes);
    return dir_.File(name);
  }
  ScratchDir dir_;
};

// As an IDE writes a script: resource.h generated beside it (here missing),
// TEXTINCLUDE blocks for the studio, an .rc2 of the project's own under res\.
constexpr const char* kIdeScript = R"rc(// Microsoft Visual C++ generated resource script.
//
#include "resource.h"

#define APSTUDIO_READONLY_SYMBOLS
#include "winres.h"
#undef APSTUDIO_READONLY_SYMBOLS

#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)
LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
#pragma code_page(1252)

#ifdef APSTUDIO_INVOKED
1 TEXTINCLUDE
BEGIN
    "resource.h\0"
END
3 TEXTINCLUDE
BEGIN
    "#include ""res\\app.rc2""\r\n"
    "\0"
END
#endif    // APSTUDIO_INVOKED

IDD_MAIN DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION
CAPTION "Caf)rc"
                                   "\xE9"
                                   R"rc("
FONT 8, "MS Shell Dlg", 400, 0, 0x1
BEGIN
    LTEXT           "Name:",IDC_STATIC,7,7,40,8
    EDITTEXT        IDC_NAME,50,7,100,14,ES_AUTOHSCROLL
END
#endif

#ifndef APSTUDIO_INVOKED
#include "res\app.rc2"
#endif
)rc";

TEST_F(ResourceScriptPreprocessorFiles, AnIdeScriptWithItsHeaderMissingReadsWithSkip) {
  const std::string script = Write("proj/app.rc", kIdeScript);
  // The script includes this as res\app.rc2, so the read of IDD_MORE below works only if a
  // backslash counts as a folder separator on the platform of the test.
  Write("proj/res/app.rc2",
        "#pragma code_page(65001)\nIDD_MORE DIALOG 0,0,9,9\nCAPTION \"\xC3\xA9t\xC3\xA9\"\n"
        "BEGIN\nEND\n");
  vcl::TScriptFileOptions options;
  try {
    vcl::ReadDialogFile(script, "IDD_MAIN", options);
    FAIL() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(std::string(e.what()).find("\"resource.h\": not found"), std::string::npos);
  }
  options.skipMissingIncludes = true;
  std::vector<std::string> notes;
  options.onNote = [&](const std::string& n) { notes.push_back(n); };
  const vcl::TDialogTemplate t = vcl::ReadDialogFile(script, "IDD_MAIN", options);
  EXPECT_EQ(t.caption, "Caf\xC3\xA9");  // 0xE9 in code page 1252
  ASSERT_EQ(t.items.size(), 2u);
  EXPECT_EQ(t.items[0].id, -1);
  EXPECT_EQ(t.items[1].id, 0);  // IDC_NAME, which resource.h would define
  // Has to come before the read of IDD_MORE, which meets the same #include and adds a second note.
  // That there is one note shows that winres.h needs no file.
  EXPECT_EQ(notes, (std::vector<std::string>{
                       script + ":3:1: the included file \"resource.h\" is not found; skipped"}));
  // The .rc2 under res\ is read, in its own code page.
  EXPECT_EQ(vcl::ReadDialogFile(script, "IDD_MORE", options).caption, "\xC3\xA9t\xC3\xA9");
  // With the header there, its IDs are read.
  Write("proj/resource.h", "#define IDC_NAME 1001\n#define IDD_MAIN 101\n");
  options.skipMissingIncludes = false;
  EXPECT_EQ(vcl::ReadDialogFile(script, "101", options).items.at(1).id, 1001);
}

TEST_F(ResourceScriptPreprocessorFiles, AngledIncludesAreLookedForInTheIncludeFoldersOnly) {
  // The two headers of the same name give ID_A different values, so the ID read tells which of
  // them was opened: 2 for inc, 1 for the script's own folder.
  Write("proj/ids.h", "#define ID_A 1\n");
  Write("inc/ids.h", "#define ID_A 2\n");
  const std::string script =
      Write("proj/main.rc", "#include <ids.h>\n" + Dialog("LTEXT \"\", ID_A, 0,0,1,1"));
  vcl::TScriptFileOptions options;
  options.includeFolders = {dir_.File("inc")};
  EXPECT_EQ(vcl::ReadDialogFile(script, "D", options).items.at(0).id, 2);
  const std::string quoted =
      Write("proj/quoted.rc", "#include \"ids.h\"\n" + Dialog("LTEXT \"\", ID_A, 0,0,1,1"));
  EXPECT_EQ(vcl::ReadDialogFile(quoted, "D", options).items.at(0).id, 1);
}

TEST_F(ResourceScriptPreprocessorFiles, DefinesAndUndefinesFromTheCommandLine) {
  const std::string script =
      Write("main.rc",
            "#if defined(RC_INVOKED)\n#define ID_A 1\n#elif LEVEL > 2\n#define ID_A LEVEL\n#else\n"
            "#define ID_A 0\n#endif\n" +
                Dialog("LTEXT \"\", ID_A, 0,0,1,1"));
  vcl::TScriptFileOptions options;
  EXPECT_EQ(vcl::ReadDialogFile(script, "D", options).items.at(0).id, 1);
  // With RC_INVOKED gone the #elif decides. LEVEL is not defined yet and counts as 0, so the #else
  // gives 0. The next step adds LEVEL=5 and keeps this undefine: 5 > 2 holds and ID_A becomes 5.
  options.undefines = {"RC_INVOKED"};
  EXPECT_EQ(vcl::ReadDialogFile(script, "D", options).items.at(0).id, 0);
  options.defines = {"LEVEL=5"};
  EXPECT_EQ(vcl::ReadDialogFile(script, "D", options).items.at(0).id, 5);
}

// UTF-16 of either byte order, by its mark.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : ascii) {
    // Works for ASCII alone, as the high byte is set to zero: D, 0x44, becomes 44 00 or,
    // big-endian, 00 44. The append below needs its length because of that zero byte.
    const char unit[2] = {bigEndian ? '\0' : c, bigEndian ? c : '\0'};
    bytes.append(unit, 2);
  }
  return bytes;
}

TEST_F(ResourceScriptPreprocessorFiles, Utf16FilesOfBothByteOrdersRead) {
  for (const bool big : {false, true}) {
    const std::string header = Write(big ? "be.h" : "le.h", Utf16("#define ID_A 42\r\n", big));
    const std::string script = Write(
        "wide.rc", Utf16("#include \"" + std::string(big ? "be.h" : "le.h") + "\"\r\n" +
                             "#pragma code_page(1252)\r\n" + Dialog("LTEXT \"w\", ID_A, 0,0,1,1"),
                         big));
    const vcl::TDialogTemplate t = vcl::ReadDialogFile(script, "D");
    EXPECT_EQ(t.items.at(0).id, 42) << big;
    (void)header;
  }
}

TEST_F(ResourceScriptPreprocessorFiles, AByteOutsideTheCodePageIsAnError) {
  // The byte sits in a comment and is an error all the same. It follows two slashes and a space on
  // the second line, hence 2:4.
  const std::string script = Write("greek.rc", "#pragma code_page(1253)\n// \xAA\n" + Dialog(""));
  try {
    vcl::ReadDialogFile(script, "D");
    FAIL() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(std::string(e.what()), script + ":2:4: Byte 0xAA has no character in code page 1253");
  }
}

}  // namespace
