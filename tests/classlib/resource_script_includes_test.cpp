// The headers of resource scripts: include guards and #pragma once, the
// limits on what one read takes in, where includes may be looked for, and
// errors that say what is wrong where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;
using ampliform::testing_support::ScratchDir;
using ampliform::testing_support::WriteText;

namespace {

using Headers = std::map<std::string, std::string>;

// Reads dialog D of text with headers given by name, counting the reads of
// each header.
struct CountingRead {
  // A name enters the map when the lookup finds its header, so reads.at() on a header that was
  // never read throws and fails the test.
  std::map<std::string, int> reads;
  vcl::TDialogTemplate dialog;
};

// The lookup handed to ReadDialog captures by reference and writes into the local result, so the
// counts and the dialog come back together. If the read throws, both are lost; ReadError keeps the
// message instead.
CountingRead ReadCounting(const std::string& text, const Headers& headers,
                          const vcl::TScriptLimits& limits = {}) {
  CountingRead result;
  result.dialog = vcl::ReadDialog(
      text, "test.rc", "D",
      [&](const std::string& name) -> std::optional<std::string> {
        // A name without a header gives nullopt, the answer for a file that is not there, and is
        // not counted.
        const auto it = headers.find(name);
        if (it == headers.end()) return std::nullopt;
        ++result.reads[name];
        return it->second;
      },
      limits);
  return result;
}

// The error ReadCounting gives, as "FILE:LINE:COL: message".
std::string ReadError(const std::string& text, const Headers& headers,
                      const vcl::TScriptLimits& limits = {}) {
  // EReadError alone is turned into text. Another exception passes through and fails the test, and
  // a read that succeeds gives "no error", which then shows up in the failed comparison.
  try {
    ReadCounting(text, headers, limits);
  } catch (const vcl::EReadError& e) {
    return e.what();
  }
  return "no error";
}

// 55 bytes long, a size the byte limits below count on. The one item takes its number from ID_A,
// so a header or the script has to define that name before the dialog.
constexpr const char* kDialog = "D DIALOG 0,0,10,10\nBEGIN\n  LTEXT \"\", ID_A, 0,0,1,1\nEND\n";

std::string Guarded(const std::string& macro, const std::string& body) {
  return "#ifndef " + macro + "\n#define " + macro + "\n" + body + "#endif\n";
}

struct GuardCase {
  const char* what;
  const char* header;  // a.h, included three times; it defines ID_A
  int reads;           // how often a.h is read
};

// The item's ID is 7 in both groups, as rereading a header defines the same value again. A guard
// wrongly recognised or missed therefore shows in the count of reads, not in the dialog.
const GuardCase kGuards[] = {
    {"IfndefGuard", "#ifndef A_H\n#define A_H\n#define ID_A 7\n#endif\n", 1},
    {"IfNotDefinedGuard", "#if !defined(A_H)\n#define A_H\n#define ID_A 7\n#endif // A_H\n", 1},
    {"IfNotDefinedWithoutParentheses", "#if ! defined A_H\n#define A_H 1\n#define ID_A 7\n#endif\n",
     1},
    {"CommentsAndPragmaBeforeTheGuard",
     "// a.h\n/* header\n#define ID_A 1 */\n#pragma warning(disable: 4)\n#ifndef A_H\n#define A_H\n"
     "#ifdef X\n#endif\n#define ID_A 7\n#endif\n\n// end\n",
     1},
    {"PragmaOnce", "#pragma once\n#define ID_A 7\n", 1},
    {"GuardedAndIncludingItself",
     "#ifndef A_H\n#define A_H\n#define ID_A 7\n#include \"a.h\"\n#endif\n", 1},
    // Not guards: each include reads the header again.
    {"CodeAfterTheEndif", "#ifndef A_H\n#define A_H\n#endif\n#define ID_A 7\n", 3},
    {"CodeBeforeTheIfndef", "int x;\n#ifndef A_H\n#define A_H\n#define ID_A 7\n#endif\n", 3},
    {"IfndefDefinesAnotherName", "#ifndef A_H\n#define ID_A 7\n#endif\n", 3},
    {"GuardWithAnElse", "#ifndef A_H\n#define A_H\n#define ID_A 7\n#else\n#endif\n", 3},
    {"IfndefOfAnExpression", "#ifndef A_H || B\n#define A_H\n#define ID_A 7\n#endif\n", 3},
};

class ResourceScriptGuards : public testing::TestWithParam<GuardCase> {};

TEST_P(ResourceScriptGuards, ReadAHeaderOnceWhereTheySkipIt) {
  const GuardCase& c = GetParam();
  // Three includes in a row: 1 read means the second and third were skipped without asking for the
  // text, 3 that none was.
  const CountingRead r =
      ReadCounting("#include \"a.h\"\n#include \"a.h\"\n#include \"a.h\"\n" + std::string(kDialog),
                   {{"a.h", c.header}});
  EXPECT_EQ(r.reads.at("a.h"), c.reads);
  // Asserted, not expected, because the next line indexes the first item and would run past the
  // end of an empty list.
  ASSERT_EQ(r.dialog.items.size(), 1u);
  EXPECT_EQ(r.dialog.items[0].id, 7);
}

// The case's text becomes part of the test name, so it has to be unique within the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ResourceScriptGuards, testing::ValuesIn(kGuards),
                         [](const auto& info) { return std::string(info.param.what); });

// Four guarded headers, each including the next 1,000 times: each is read
// once, and the includes the guards skip count toward no limit.
Headers GuardedChain(int times) {
  // The headers are h1.h to h4.h with the macros H1 to H4. The last one defines ID_A and includes
  // nothing, which ends the chain. Were no include skipped, a times of 1,000 would ask for h4.h
  // 1,000 * 1,000 * 1,000 times.
  Headers headers;
  for (int h = 1; h <= 4; ++h) {
    std::string body = h == 4 ? "#define ID_A 4\n" : "";
    for (int i = 0; h < 4 && i < times; ++i)
      body += "#include \"h" + std::to_string(h + 1) + ".h\"\n";
    headers["h" + std::to_string(h) + ".h"] = Guarded("H" + std::to_string(h), body);
  }
  return headers;
}

TEST(ResourceScriptIncludes, GuardedHeadersIncludingEachOtherAreReadOnceEach) {
  vcl::TScriptLimits limits;
  // Exactly the number of headers there are, so a single skipped include that counted would
  // already end the read with an error.
  limits.maxIncludes = 4;
  const CountingRead r =
      ReadCounting("#include \"h1.h\"\n" + std::string(kDialog), GuardedChain(1000), limits);
  // Comparing the whole map also catches a read of some other name.
  EXPECT_EQ(r.reads,
            (std::map<std::string, int>{{"h1.h", 1}, {"h2.h", 1}, {"h3.h", 1}, {"h4.h", 1}}));
  EXPECT_EQ(r.dialog.items.at(0).id, 4);

  limits.maxIncludes = 3;
  EXPECT_EQ(ReadError("#include \"h1.h\"\n" + std::string(kDialog), GuardedChain(1000), limits),
            "h3.h:3:1: Including \"h4.h\" goes past the limit of 3 headers read for one script");
}

// The inner include is reached while self.h is still being read. SELF_H is defined by then, so the
// include is skipped and the count stays at 1.
TEST(ResourceScriptIncludes, AGuardedHeaderIncludingItselfIsNoNestingError) {
  const CountingRead r =
      ReadCounting("#include \"self.h\"\n" + std::string(kDialog),
                   {{"self.h", Guarded("SELF_H", "#define ID_A 3\n  #include \"self.h\"\n")}});
  EXPECT_EQ(r.reads.at("self.h"), 1);
  EXPECT_EQ(r.dialog.items.at(0).id, 3);
}

struct LimitCase {
  const char* what;
  std::string script;
  Headers headers;
  // Bounds the script's bytes and those of its headers together, a header counting again whenever
  // it is read again.
  std::uint64_t maxBytes;
  int maxIncludes;
  std::string error;
};

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// These strings are set up in the order they stand in, and kLimits builds its texts from them, so
// they must stay above it. The parentheses matter too: with braces the string would hold two
// characters, not 100.
const std::string kBig(100, 'x');  // 100 bytes of C, not read
// Gives its item the number 1 directly, so it reads without a header defining ID_A. It is 52 bytes
// long.
const std::string kPlain = "D DIALOG 0,0,10,10\nBEGIN\n  LTEXT \"\", 1, 0,0,1,1\nEND\n";
const std::string kIncludeBig = "#include \"big.h\"\n";

// The sizes in the messages follow from the texts. The first script has 4 + 100 + 52 = 156 bytes,
// and its error has no line or column because the script as a whole is too large. In the second,
// 120 - 17 - 52 leaves 51 bytes, too few for the 100 of big.h.
const LimitCase kLimits[] = {
    {"ScriptOverTheLimit",
     "// " + kBig + "\n" + kPlain,
     {},
     64,
     vcl::kMaxIncludesRead,
     "test.rc: larger than the limit of 64 bytes (" +
         std::to_string(4 + kBig.size() + kPlain.size()) + " bytes)"},
    {"HeaderPastTheLimit",
     kIncludeBig + kPlain,
     {{"big.h", kBig}},
     120,
     vcl::kMaxIncludesRead,
     "test.rc:1:1: Including \"big.h\" (100 bytes) goes past the limit of 120 bytes for the script "
     "and its includes (" +
         std::to_string(120 - kIncludeBig.size() - kPlain.size()) + " bytes left)"},
    // An unguarded header included again and again: its bytes count each time
    // (the script takes 655 bytes, 11 reads of the header 1,265 more).
    {"RepeatedIncludesAddUp",
     Repeat("#include \"r.h\"\n", 40) + kDialog,
     {{"r.h", "#define ID_A 1\n" + kBig}},
     2000,
     vcl::kMaxIncludesRead,
     "test.rc:12:1: Including \"r.h\" (115 bytes) goes past the limit of 2000 bytes for the "
     "script and its includes (80 bytes left)"},
    // Headers each including the next twice, without guards: the 11th read
    // is the first of t4.h by the second read of t3.h.
    {"UnguardedTreeOfIncludes",
     "#include \"t1.h\"\n" + std::string(kDialog),
     {{"t1.h", "#include \"t2.h\"\n#include \"t2.h\"\n"},
      {"t2.h", "#include \"t3.h\"\n#include \"t3.h\"\n"},
      {"t3.h", "#include \"t4.h\"\n#include \"t4.h\"\n"},
      {"t4.h", "#define ID_A 1\n"}},
     vcl::kMaxFormFileBytes,
     10,
     "t3.h:1:1: Including \"t4.h\" goes past the limit of 10 headers read for one script"},
};

class ResourceScriptLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(ResourceScriptLimits, StopTheReadAtTheIncludePastThem) {
  const LimitCase& c = GetParam();
  vcl::TScriptLimits limits;
  limits.maxBytes = c.maxBytes;
  limits.maxIncludes = c.maxIncludes;
  EXPECT_EQ(ReadError(c.script, c.headers, limits), c.error);
  // Within limits large enough the same script reads.
  const CountingRead r = ReadCounting(c.script, c.headers);
  // This read uses the default limits, which shows that the limits set above caused the error and
  // not the script itself. The repeated includes need 40 reads and 655 + 40 * 115 = 5,255 bytes
  // here, the tree 1 + 2 + 4 + 8 = 15 reads.
  EXPECT_EQ(r.dialog.items.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptLimits, testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.what); });

// A chain of names, each defined as the next: read to the end within the
// bound, and beyond it an error that says it is a chain, not a cycle.
struct ChainCase {
  // Counts the N names alone; ID_A adds one more. 127 thus gives a chain of 128 names, the longest
  // that reads, and 128 the first that fails.
  int names;
  std::string message;  // empty: the chain reads
};

// N0 .. N(names - 1) and ID_A: names + 1 names in the chain.
const ChainCase kChains[] = {
    {66, ""},
    {127, ""},
    {128, "test.rc:1:12: ID name N0 is reached through a chain of more than 128 #define'd names"},
    {400,
     "test.rc:273:14: ID name N272 is reached through a chain of more than 128 #define'd names"},
};

class ResourceScriptDefineChains : public testing::TestWithParam<ChainCase> {};

TEST_P(ResourceScriptDefineChains, ExpandOrSayTheyAreTooLong) {
  const ChainCase& c = GetParam();
  std::string text = "#define N0 42\n";
  for (int i = 1; i < c.names; ++i) {
    text += "#define N" + std::to_string(i) + " N" + std::to_string(i - 1) + "\n";
  }
  text += "#define ID_A N" + std::to_string(c.names - 1) + "\n" + kDialog;
  if (c.message.empty()) {
    EXPECT_EQ(ReadCounting(text, {}).dialog.items.at(0).id, 42);
  } else {
    EXPECT_EQ(ReadError(text, {}), c.message);
  }
}

// Without a name function the cases are numbered by their place in the table.
INSTANTIATE_TEST_SUITE_P(All, ResourceScriptDefineChains, testing::ValuesIn(kChains));

// ID_A leads to N1, N1 to N2 and N2 back to N1. The error points at the value of N1, the first
// name met twice, and does not speak of a chain that is too long.
TEST(ResourceScriptIncludes, ACycleIsStillACycle) {
  EXPECT_EQ(ReadError("#define ID_A N1\n#define N1 N2\n#define N2 N1\n" + std::string(kDialog), {}),
            "test.rc:2:12: ID name N1 is defined in terms of itself");
}

// Scripts and headers as files in a folder of the test's own.
class ResourceScriptFiles : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    // Names such as in/sub/a.h lie in folders that may not exist yet, and these have to be there
    // before the file is written.
    std::filesystem::create_directories(std::filesystem::path(dir_.File(name)).parent_path());
    WriteText(dir_.File(name), text);
    return dir_.File(name);
  }
  // Differs from ReadError in reading from disk, so the messages begin with the path that Write
  // returned.
  std::string ErrorOf(const std::string& path, const vcl::TScriptFileOptions& options = {}) {
    try {
      vcl::ReadDialogFile(path, "D", options);
    } catch (const vcl::EReadError& e) {
      return e.what();
    }
    return "no error";
  }

  ScratchDir dir_;
};

struct RefusedCase {
  const char* name;
  const char* reason;
};

// Backslashes separate folders as slashes do, and a drive letter makes a path absolute even
// without a slash after it. "sub/.." stays inside the folder but names the folder itself, so it
// has a reason of its own.
const RefusedCase kRefused[] = {
    {"/proc/self/status", "an absolute path"},
    {"\\\\server\\share\\x.h", "an absolute path"},
    {"C:\\x.h", "an absolute path"},
    {"c:x.h", "an absolute path"},
    {"../outside.h", "a path that leaves the folder it is looked for in"},
    {"sub/../../outside.h", "a path that leaves the folder it is looked for in"},
    {"sub\\..\\..\\outside.h", "a path that leaves the folder it is looked for in"},
    {"", "an empty name"},
    {"sub/..", "a folder, not a file"},
};

TEST_F(ResourceScriptFiles, IncludesOutsideTheFoldersAreRefused) {
  // The file really exists beside the script's folder, so the names that lead to it are refused
  // for where they point and not because nothing was found.
  Write("outside.h", "#define ID_A 1\n");
  for (const RefusedCase& c : kRefused) {
    SCOPED_TRACE(c.name);
    const std::string script =
        Write("in/main.rc", std::string("\n  #include \"") + c.name + "\"\n" + kDialog);
    EXPECT_EQ(ErrorOf(script), script + ":2:3: Refused #include \"" + c.name + "\": " + c.reason +
                                   " (headers are looked for only inside the script's folder and "
                                   "the include folders)");
  }
}

TEST_F(ResourceScriptFiles, IncludesResolveInTheScriptsFolderThenTheIncludeFolders) {
  const std::string a = Write("in/sub/a.h", "#define ID_A 5\n#include \"b.h\"\n");
  Write("lib/b.h", "#pragma once\n#define ID_B 6\n#include \"sub\\a.h\"\n");
  const std::string script = Write(
      "in/main.rc", "#include \"sub/./a.h\"\n#include \"sub/../sub/a.h\"\n" + std::string(kDialog) +
                        "E DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\", ID_B, "
                        "0,0,1,1\nEND\n");
  EXPECT_EQ(ErrorOf(script),
            a + ":2:1: Cannot read the included file \"b.h\": not found (give the "
                "folder it is in with -I, or skip it with --skip-missing-includes)");
  vcl::TScriptFileOptions options;
  options.includeFolders = {dir_.File("lib")};
  EXPECT_EQ(vcl::ReadDialogFile(script, "D", options).items.at(0).id, 5);
  EXPECT_EQ(vcl::ReadDialogFile(script, "E", options).items.at(0).id, 6);
}

TEST_F(ResourceScriptFiles, TheLimitCoversTheScriptAndItsHeaderFiles) {
  const std::string header = Write("r.h", "#define ID_A 1\n" + kBig + "\n");  // 116 bytes
  const std::string script = Write("main.rc", Repeat("#include \"r.h\"\n", 3) + kDialog);
  // Three include lines of 15 bytes and the dialog's 55 make 100.
  const std::uint64_t scriptBytes = 45 + std::string(kDialog).size();
  vcl::TScriptFileOptions options;
  // Room for the script and two reads of the header, 332 bytes in all. The third include then
  // finds 0 bytes left.
  options.limits.maxBytes = scriptBytes + 2 * 116;
  EXPECT_EQ(ErrorOf(script, options),
            script + ":3:1: Including \"r.h\" (116 bytes) goes past the limit of " +
                std::to_string(options.limits.maxBytes) +
                " bytes for the script and its includes (0 bytes left)");
  // Now the third read fits exactly: reaching the limit is allowed, passing it is not.
  options.limits.maxBytes += 116;
  EXPECT_EQ(vcl::ReadDialogFile(script, "D", options).items.at(0).id, 1);
  options.limits.maxBytes = 10;
  EXPECT_EQ(ErrorOf(script, options), script + ": larger than the limit of 10 bytes (" +
                                          std::to_string(scriptBytes) + " bytes)");
  (void)header;
}

// The header names itself in two spellings, and neither may end in an error. An exception from the
// read would fail the test.
TEST_F(ResourceScriptFiles, AGuardedHeaderFileIncludingItselfReads) {
  Write("self.h",
        Guarded("SELF_H", "#define ID_A 3\n#include \"self.h\"\n#include \"./self.h\"\n"));
  const std::string script = Write("main.rc", "#include \"self.h\"\n" + std::string(kDialog));
  EXPECT_EQ(vcl::ReadDialogFile(script, "D").items.at(0).id, 3);
}

// UTF-16LE with its mark, each character of utf8 (ASCII) as one unit, the
// unit given where utf8 has a '@'.
std::string Utf16(const std::string& ascii, unsigned at) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) {
    // The cast to unsigned char keeps a character from being widened as a negative number. The
    // unit is then written low byte first, so 0xDC01 becomes the bytes 01 DC.
    const unsigned u = c == '@' ? at : static_cast<unsigned char>(c);
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

TEST_F(ResourceScriptFiles, ALoneSurrogateIsReportedInItsFileAtItsPlace) {
  const std::string header = Write("res.h", Utf16("#define ID_A 1\r\n// ab@c\n", 0xDC01));
  const std::string script = Write("main.rc", "#include \"res.h\"\n" + std::string(kDialog));
  // The '@' is the 22nd unit after the mark: byte 2 + 2 * 21.
  EXPECT_EQ(ErrorOf(script),
            header + ":2:6: Invalid UTF-16: a lone surrogate 0xDC01 (byte 44 of the file)");
  const std::string wide = Write("wide.rc", Utf16("\nD @", 0xD800));
  EXPECT_EQ(ErrorOf(wide),
            wide + ":2:3: Invalid UTF-16: a lone surrogate 0xD800 (byte 8 of the file)");
}

struct FormShapeCase {
  const char* what;
  const char* text;
  const char* shape;  // empty: a script, read as one
};

// The words count in any case and after a byte order mark and blanks. The binary text is written
// as two literals because "\x05F" in one would take the F as a further hexadecimal digit.
const FormShapeCase kFormShapes[] = {
    {"FormFile", "object Form1: TForm1\n  Left = 0\n  Caption = 'x'\nend\n", "'object'"},
    {"InheritedForm", "\xEF\xBB\xBF  inherited Form2 : TForm2\nend\n", "'inherited'"},
    {"InlineFrame", "INLINE Frame1\n  Left = 0\nend\n", "'inline'"},
    {"BinaryFormFile",
     "TPF0\x06TForm1\x05"
     "Form1",
     "'TPF0', a binary form file"},
    // Scripts that begin with those words: read as scripts.
    {"ResourceNamedObject", "object MENU\nBEGIN\nEND\nD DIALOG 0,0,1,1\nBEGIN\nEND\n", ""},
    {"DialogNamedObject", "object DIALOG 0,0,1,1\nBEGIN\nEND\nD DIALOG 0,0,1,1\nBEGIN\nEND\n", ""},
};

class ResourceScriptFormShapes : public testing::TestWithParam<FormShapeCase> {};

TEST_P(ResourceScriptFormShapes, AFormFileIsSaidToBeOne) {
  const FormShapeCase& c = GetParam();
  // The scripts that begin with such a word hold a dialog D as well, so there is something to
  // read; here it is enough that nothing is thrown.
  if (std::string(c.shape).empty()) {
    EXPECT_NO_THROW(ReadCounting(c.text, {}));
    return;
  }
  // The position is 1:1 even where a mark and blanks come before the word, as the error is about
  // the file as a whole.
  EXPECT_EQ(ReadError(c.text, {}),
            std::string("test.rc:1:1: Not a resource script: it begins as a form file does (") +
                c.shape + ")");
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptFormShapes, testing::ValuesIn(kFormShapes),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
