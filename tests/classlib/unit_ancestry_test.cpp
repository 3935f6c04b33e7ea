// Finding an inherited form's ancestors: the base class read from Pascal
// units and C++ headers, the first object line of text and binary form
// files, and the chain of form files in a folder.
#include <gtest/gtest.h>

#include <ampliform/classlib/errors.h>
#include "tools/scratch_dir.h"
#include "unit_ancestry.h"

namespace ampliform::vcl {
namespace {

using testing_support::ScratchDir;
using testing_support::WriteText;

// One row of the table below: the unit's text, the class asked for and the base name the reader
// must give.
struct UnitCase {
  const char* what;
  UnitLanguage language;
  std::string text;
  std::string className;
  // Empty when the text holds no declaration of the class. A Pascal class declared without a base
  // is a different answer: TObject.
  std::optional<std::string> base;
};

// The decoys in comments, strings, directives and a class helper name a TWrong base, so a reader
// that falls for one shows it in the failure. A qualified base is cut to its last part:
// Vcl.Forms.TForm and Vcl::Forms::TForm both give TForm. Pascal names match in any case and the
// base comes back as the unit spells it; C++ names must match exactly.
TEST(UnitAncestry, TheBaseClassIsReadFromTheUnit) {
  const auto P = UnitLanguage::Pascal;
  const auto C = UnitLanguage::Cpp;
  const UnitCase cases[] = {
      {"plain", P, "type\n  TfrmFind = class(TfrmBase)\n  end;", "TfrmFind", "TfrmBase"},
      {"any case", P, "TYPE tfrmfind=CLASS (tfrmbase) END;", "TfrmFind", "tfrmbase"},
      {"interfaces", P, "TfrmFind = class (TfrmBase, IFoo, IBar)", "TfrmFind", "TfrmBase"},
      {"unit-qualified", P, "TfrmMain = class(Vcl.Forms.TForm)", "TfrmMain", "TForm"},
      {"comments", P,
       "{ TfrmFind = class(TWrong) }\n(* TfrmFind = class(TWrong2) *)\n"
       "// TfrmFind = class(TWrong3)\nTfrmFind = {x} class {y} ( (*z*) TfrmBase)",
       "TfrmFind", "TfrmBase"},
      {"a string", P, "s = 'TfrmFind = class(TWrong)'; TfrmFind = class(TfrmBase)", "TfrmFind",
       "TfrmBase"},
      {"forward first", P, "TfrmFind = class;\nTOther = class(TForm)\nTfrmFind = class(TfrmBase)",
       "TfrmFind", "TfrmBase"},
      {"several classes", P,
       "TfrmBase = class(TForm) end;\nTfrmFind = class(TfrmBase) end;\nTfraList = "
       "class(TFrame) end;",
       "TfraList", "TFrame"},
      {"class reference and helper", P,
       "TfrmFindClass = class of TfrmFind;\nTfrmFind = class helper for TWrong\n"
       "TfrmFind = class sealed(TfrmBase)",
       "TfrmFind", "TfrmBase"},
      {"methods are not declarations", P,
       "procedure TfrmFind.FormCreate(Sender: TObject);\nvar x: TfrmFind;", "TfrmFind",
       std::nullopt},
      {"no base", P, "TfrmFind = class\n  Button1: TButton;\nend;", "TfrmFind", "TObject"},
      {"absent", P, "TfrmOther = class(TForm)", "TfrmFind", std::nullopt},
      {"packed", P, "TfrmFind = packed class(TfrmBase)", "TfrmFind", "TfrmBase"},
      {"escaped name", P, "&TfrmFind = class(&TfrmBase)", "TfrmFind", "TfrmBase"},
      {"C++ plain", C, "class TfrmFind : public TfrmBase\n{\n};", "TfrmFind", "TfrmBase"},
      {"C++ PACKAGE", C, "class PACKAGE TfrmFind : public TfrmBase {", "TfrmFind", "TfrmBase"},
      {"C++ declspec", C, "class __declspec(delphiclass) TfrmFind : public Vcl::Forms::TForm {",
       "TfrmFind", "TForm"},
      {"C++ comments and directives", C,
       "// class TfrmFind : public TWrong\n/* class TfrmFind : public TWrong2 */\n"
       "#define X class TfrmFind : public TWrong3 \\\n  more\n"
       "class TfrmFind : public TfrmBase, public IFoo {",
       "TfrmFind", "TfrmBase"},
      {"C++ forward declaration first", C,
       "class TfrmFind;\nextern PACKAGE TfrmFind *frmFind;\nclass TfrmFind : private TfrmBase {",
       "TfrmFind", "TfrmBase"},
      {"C++ final and attributes", C, "class [[deprecated]] TfrmFind final : TfrmBase {",
       "TfrmFind", "TfrmBase"},
      {"C++ names keep their case", C, "class tfrmfind : public TWrong {", "TfrmFind",
       std::nullopt},
      {"C++ a string", C, "const char* s = \"class TfrmFind : public TWrong\";", "TfrmFind",
       std::nullopt},
      {"C++ enum class", C, "enum class TfrmFind : int { a };", "TfrmFind", std::nullopt},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BaseClassInUnit(c.text, c.className, c.language), c.base);
  }
}

// The class asked for is not in its own chain, but the first undeclared class is. From TfrmFind
// the steps are TfrmBase and then TForm, which the text does not declare, so the chain has two
// names.
TEST(UnitAncestry, TheChainInAUnitEndsAtTheFirstClassItDoesNotDeclare) {
  // TfraList stands before its base TfraBase, so the order of declarations must not matter. TLoopA
  // and TLoopB name each other, which would never end without a check for classes already met.
  const std::string pascal =
      "TfrmBase = class(TForm) end;\nTfrmFind = class(TfrmBase) end;\n"
      "TfraList = class(TfraBase) end;\nTfraBase = class(TFrame) end;\n"
      "TLoopA = class(TLoopB) end;\nTLoopB = class(TLoopA) end;";
  EXPECT_EQ(BaseChainInUnit(pascal, "TfrmFind", UnitLanguage::Pascal),
            (std::vector<std::string>{"TfrmBase", "TForm"}));
  // Asked for in lower case, the chain still comes out in the unit's spelling.
  const auto frame = BaseChainInUnit(pascal, "tfralist", UnitLanguage::Pascal);
  EXPECT_EQ(frame, (std::vector<std::string>{"TfraBase", "TFrame"}));
  EXPECT_EQ(RootKindOfLibraryClass(frame.back()), RootKind::Frame);
  // TLoopA leads to TLoopB, which leads back to TLoopA: the chain stops before its starting class,
  // leaving one name.
  EXPECT_EQ(BaseChainInUnit(pascal, "TLoopA", UnitLanguage::Pascal),
            (std::vector<std::string>{"TLoopB"}));
  EXPECT_TRUE(BaseChainInUnit(pascal, "TNone", UnitLanguage::Pascal).empty());
  const std::string cpp =
      "class TfrmBase : public TForm {};\nclass PACKAGE TfrmFind : public TfrmBase {};";
  EXPECT_EQ(BaseChainInUnit(cpp, "TfrmFind", UnitLanguage::Cpp),
            (std::vector<std::string>{"TfrmBase", "TForm"}));
  // Library class names are recognised in any case; a program's own class such as TfrmBase gives
  // Other.
  EXPECT_EQ(RootKindOfLibraryClass("tform"), RootKind::Form);
  EXPECT_EQ(RootKindOfLibraryClass("TDataModule"), RootKind::DataModule);
  EXPECT_EQ(RootKindOfLibraryClass("TfrmBase"), RootKind::Other);
}

// The text form puts the name before the class, and a single word after the keyword is the class.
// The binary form begins with TPF0 and puts the class first, each string after a byte with its
// length: 08 TfrmBase, 07 frmBase.
TEST(UnitAncestry, TheFirstObjectLineIsReadFromTextAndBinaryFiles) {
  using K = FormHeader::Kind;
  // Binary rows state their byte count, since a string made from a bare literal stops at the first
  // zero byte: 4 for TPF0, 1 + 8 for the class, 1 + 7 for the name and a zero make 22. The
  // literals are split after 07 because a hex escape takes in any hex digits that follow, and the
  // f of frmBase is one.
  const struct {
    const char* what;
    std::string bytes;
    // Empty for input that is no form header, such as a binary one whose length byte promises 8
    // characters where 5 are left.
    std::optional<FormHeader> header;
  } cases[] = {
      {"object", "object frmBase: TfrmBase\n  Left = 0\nend\n",
       FormHeader{K::Object, "frmBase", "TfrmBase"}},
      {"inherited with BOM", "\xEF\xBB\xBFinherited frmFind: TfrmFind\r\n",
       FormHeader{K::Inherited, "frmFind", "TfrmFind"}},
      {"inline, index, comment", "// saved\n  INLINE fraList : TfraList [2]\n",
       FormHeader{K::Inline, "fraList", "TfraList"}},
      {"no name", "object TfrmBase\n", FormHeader{K::Object, "", "TfrmBase"}},
      {"binary object",
       std::string("TPF0\x08TfrmBase\x07"
                   "frmBase\x00",
                   22),
       FormHeader{K::Object, "frmBase", "TfrmBase"}},
      {"binary inherited",
       std::string("TPF0\xF1\x08TfrmFind\x07"
                   "frmFind",
                   22),
       FormHeader{K::Inherited, "frmFind", "TfrmFind"}},
      {"binary with position",
       std::string("TPF0\xF3\x02\x05\x08TfrmFind\x07"
                   "frmFind",
                   24),
       FormHeader{K::Inherited, "frmFind", "TfrmFind"}},
      {"binary cut short", std::string("TPF0\x08TfrmB", 10), std::nullopt},
      {"binary bad position type", std::string("TPF0\xF2\x09\x08TfrmFind\x01x", 16), std::nullopt},
      {"not a form", "unit FindForm;\n", std::nullopt},
      {"keyword alone", "object\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseFormHeader(c.bytes), c.header);
  }
}

// A folder of small form files and their units.
class AncestorFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    WriteText(dir_.File(name), text);
    return dir_.File(name);
  }
  // Writes a unit and a form file under one stem and returns the form file's path. The unit is
  // needed because the form file names its class but not the base of that class.
  std::string Form(const std::string& stem, const std::string& keyword, const std::string& cls,
                   const std::string& base) {
    Write(stem + ".pas", "unit " + stem + ";\ninterface\ntype\n  " + cls + " = class(" + base +
                             ")\n  end;\nimplementation\nend.\n");
    // The object's name is the class name without its first letter, TfrmBase giving frmBase, so
    // cls must not be empty.
    return Write(stem + ".dfm", keyword + " " + cls.substr(1) + ": " + cls + "\nend\n");
  }
  // The message of the EReadError a search raises.
  std::string Error(const std::string& path, const std::string& cls,
                    const std::vector<std::string>& given = {}) {
    // An exception of another type is not caught here and fails the test.
    try {
      FindAncestorFiles(path, cls, given);
    } catch (const EReadError& e) {
      return e.what();
    }
    return "no error";
  }

  ScratchDir dir_;
};

// The file stems differ from the class names, so an ancestor has to be found by the class in its
// first line. The form asked about is left out and the nearest ancestor comes first: FindForm
// leads to EditForm, then to BaseForm, whose unit names TForm.
TEST_F(AncestorFiles, TheChainGoesUpToTheClassLibrary) {
  const std::string base = Form("BaseForm", "object", "TfrmBase", "TForm");
  const std::string middle = Form("EditForm", "inherited", "TfrmEdit", "TfrmBase");
  const std::string find = Form("FindForm", "inherited", "TfrmFind", "TfrmEdit");
  Write("Other.dfm", "object frmOther: TfrmOther\nend\n");
  Write("notes.txt", "object x: TfrmBase\n");  // not a form file's name
  const AncestorChain one = FindAncestorFiles(middle, "TfrmEdit", {});
  EXPECT_EQ(one.forms, (std::vector<AncestorForm>{{"TfrmBase", base}}));
  EXPECT_EQ(one.libraryBase, "TForm");
  const AncestorChain two = FindAncestorFiles(find, "TfrmFind", {});
  EXPECT_EQ(two.forms, (std::vector<AncestorForm>{{"TfrmEdit", middle}, {"TfrmBase", base}}));
  EXPECT_EQ(RootKindOfLibraryClass(two.libraryBase), RootKind::Form);
}

// The folder's BaseForm.dfm has the same root class as the given file, yet the given one is taken
// and the two do not count as duplicates.
TEST_F(AncestorFiles, AGivenFileComesFirstAndMayBeBinary) {
  Form("BaseForm", "object", "TfrmBase", "TForm");
  const std::string find = Form("FindForm", "inherited", "TfrmFind", "TfrmBase");
  ScratchDir elsewhere;
  const std::string given = elsewhere.File("Shared.dfm");
  WriteText(given, std::string("TPF0\x08TfrmBase\x07"
                               "frmBase\x00",
                               22));
  const AncestorChain chain = FindAncestorFiles(find, "TfrmFind", {given});
  // The given file has no unit beside it: the chain ends there, unknown.
  EXPECT_EQ(chain.forms, (std::vector<AncestorForm>{{"TfrmBase", given}}));
  // BaseForm.pas in the form's folder declares TfrmBase too, but it is not beside the given file
  // and is not used. An object root without a unit leaves this empty, while an inherited one is an
  // error, as the next test shows.
  EXPECT_EQ(chain.libraryBase, "");
  // A C++ header beside the form does as well as a unit.
  const std::string frame = Write("ListFrame.dfm", "inherited fraList: TfraList\nend\n");
  Write("ListFrame.h", "class PACKAGE TfraList : public TfrmBase {};\n");
  EXPECT_EQ(FindAncestorFiles(frame, "TfraList", {}).forms.front().className, "TfrmBase");
}

// Messages are compared in full, so a change of wording has to be made here too. The broken sets
// share one folder: the two TfrmDup files, for example, must not disturb a search that does not
// need TfrmDup.
TEST_F(AncestorFiles, WhatCannotBeFoundIsNamed) {
  const std::string lost = Form("LostForm", "inherited", "TfrmLost", "TfrmGone");
  const std::string loopA = Form("LoopA", "inherited", "TfrmLoopA", "TfrmLoopB");
  Form("LoopB", "inherited", "TfrmLoopB", "TfrmLoopA");
  const std::string bare = Write("Bare.dfm", "inherited frmBare: TfrmBare\nend\n");
  const std::string twice = Form("Twice", "inherited", "TfrmTwice", "TfrmDup");
  const std::string dup1 = Write("Dup1.dfm", "object frmDup: TfrmDup\nend\n");
  const std::string dup2 = Write("Dup2.dfm", "object frmDup: TfrmDup\nend\n");
  const std::string wrongUnit = Write("Wrong.dfm", "inherited frmWrong: TfrmWrong\nend\n");
  // This unit is beside the form but declares another class, so the message starts with the unit's
  // path.
  const std::string wrongPas = Write("Wrong.pas", "type TfrmOther = class(TForm) end;\n");
  const std::string notForm = Write("readme.txt", "hello\n");
  EXPECT_EQ(Error(lost, "TfrmLost"),
            lost +
                ": inherited TfrmLost: its base class TfrmGone has no form file in the "
                "folder; give its form file with --ancestor");
  EXPECT_EQ(Error(loopA, "TfrmLoopA"),
            loopA +
                ": the form's classes inherit in a loop: TfrmLoopA -> TfrmLoopB -> "
                "TfrmLoopA");
  EXPECT_EQ(Error(bare, "TfrmBare"),
            bare +
                ": inherited TfrmBare: no unit beside it (.pas, .h or .hpp of the same "
                "name) names its base class");
  // Dup1 is expected before Dup2, so their order must not vary with the folder listing.
  EXPECT_EQ(Error(twice, "TfrmTwice"), twice +
                                           ": two form files have a root of class "
                                           "TfrmDup: " +
                                           dup1 + " and " + dup2 +
                                           "; give the one to use with --ancestor");
  EXPECT_EQ(Error(wrongUnit, "TfrmWrong"),
            wrongPas + ": declares no class TfrmWrong with a base, for the inherited root of " +
                wrongUnit);
  // LostForm's chain would fail by itself, as above; getting this message instead shows that a bad
  // given file is reported first.
  EXPECT_EQ(Error(lost, "TfrmLost", {notForm}),
            notForm +
                ": --ancestor: not a form file (it begins with no object, inherited or "
                "inline line and no TPF0 signature)");
  // Given, the duplicate's choice is made.
  EXPECT_EQ(FindAncestorFiles(twice, "TfrmTwice", {dup2}).forms.front().formPath, dup2);
}

// With the bound at 32 the loop writes Level0 to Level33. Level33 has 33 forms above it, one too
// many, and Level32 has exactly 32.
TEST_F(AncestorFiles, AChainLongerThanTheBoundIsRefused) {
  std::string top;
  for (int i = 0; i <= kMaxAncestorDepth + 1; ++i) {
    const std::string base = i == 0 ? "TForm" : "TLevel" + std::to_string(i - 1);
    top = Form("Level" + std::to_string(i), i == 0 ? "object" : "inherited",
               "TLevel" + std::to_string(i), base);
  }
  const std::string message = Error(top, "TLevel" + std::to_string(kMaxAncestorDepth + 1));
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest open. The 32 is written out and has to follow kMaxAncestorDepth.
  EXPECT_EQ(message.rfind(top + ": more than 32 form files above it: ", 0), 0u) << message;
  // One level less is within the bound.
  const std::string within = dir_.File("Level" + std::to_string(kMaxAncestorDepth) + ".dfm");
  EXPECT_EQ(
      FindAncestorFiles(within, "TLevel" + std::to_string(kMaxAncestorDepth), {}).forms.size(),
      static_cast<std::size_t>(kMaxAncestorDepth));
}

}  // namespace
}  // namespace ampliform::vcl
