// Reading dialogs of resource scripts by language: the top-level LANGUAGE
// and a dialog's own, the choice among one dialog written in several
// languages, the listing of every dialog, the names of control IDs, and the
// languages as scripts and command lines write them.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "tools/scratch_dir.h"

namespace vcl = ampliform::vcl;

namespace {

// One dialog in English (its language given at the top level), the same in
// German (its language in its header, the top level's still English for
// what follows), a neutral one, and a French page.
constexpr const char* kScript =
    "#include \"ids.h\"\n"
    "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n"
    "IDD_MAIN DIALOGEX 0, 0, 200, 80\n"
    "CAPTION \"Customer\"\n"
    "BEGIN\n"
    "  EDITTEXT IDC_NAME, 50, 7, 140, 14\n"
    "END\n"
    "IDD_MAIN DIALOGEX 0, 0, 240, 90\n"
    "CAPTION \"Kunde\"\n"
    "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n"
    "BEGIN\n"
    "  EDITTEXT IDC_NAME, 50, 7, 180, 14\n"
    "END\n"
    "IDD_OTHER DIALOG 0, 0, 50, 40\n"
    "BEGIN\n"
    "END\n"
    "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\n"
    "IDD_MAIN DIALOGEX 0, 0, 220, 85\n"
    "CAPTION \"Neutral\"\n"
    "BEGIN\n"
    "END\n"
    "LANGUAGE 0x0C, 1\n"
    "102 DIALOGEX 0, 0, 180, 100\n"
    "CAPTION \"Page\"\n"
    "BEGIN\n"
    "END\n";

const std::map<std::string, std::string> kHeaders = {
    {"ids.h", "#define IDD_MAIN 101\n#define IDC_NAME 1001\n"}};

vcl::TDialogTemplate Read(const std::string& text, const std::string& dialog,
                          const vcl::TDialogLanguageChoice& choice = {},
                          const std::map<std::string, std::string>& headers = kHeaders) {
  return vcl::ReadDialog(
      text, "test.rc", dialog,
      [headers](const std::string& name) -> std::optional<std::string> {
        const auto it = headers.find(name);
        if (it == headers.end()) return std::nullopt;
        return it->second;
      },
      {}, choice);
}

std::string ReadError(const std::string& text, const std::string& dialog,
                      const vcl::TDialogLanguageChoice& choice = {}) {
  try {
    Read(text, dialog, choice);
  } catch (const vcl::EReadError& e) {
    return e.what();
  }
  return "no error";
}

struct ChoiceCase {
  const char* what;
  std::optional<WORD> exact;
  WORD preferred;
  const char* caption;
  WORD language;
};

const ChoiceCase kChoices[] = {
    {"TheUsersLanguage", std::nullopt, 0x0407, "Kunde", 0x0407},
    {"TheDefaultUserIsEnglish", std::nullopt, 0x0409, "Customer", 0x0409},
    // German (Switzerland) takes the German dialog, of its primary language.
    {"TheUsersPrimaryLanguage", std::nullopt, 0x0807, "Kunde", 0x0407},
    {"NeutralForALanguageNotWritten", std::nullopt, 0x040C, "Neutral", 0x0000},
    {"ExactlyOne", 0x0407, 0x0409, "Kunde", 0x0407},
    {"ExactlyNeutral", 0x0000, 0x0407, "Neutral", 0x0000},
    {"APrimaryLanguageAloneTakesAnySublanguage", 0x0007, 0x0409, "Kunde", 0x0407},
};

class DialogLanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DialogLanguageChoice, TakesTheDialogOfTheLanguageChosen) {
  const ChoiceCase& c = GetParam();
  const vcl::TDialogTemplate t = Read(kScript, "IDD_MAIN", {c.exact, c.preferred});
  EXPECT_EQ(t.caption, c.caption);
  EXPECT_EQ(t.language, c.language);
  EXPECT_EQ(t.name, "IDD_MAIN");
  EXPECT_EQ(t.id, 101);
  // By number as by name.
  EXPECT_EQ(Read(kScript, "101", {c.exact, c.preferred}).caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(ResourceScriptLanguages, DialogLanguageChoice,
                         ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ResourceScriptLanguages, WithoutNeutralTheFirstIsTaken) {
  const std::string script =
      "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\nD DIALOG 0,0,10,10\nCAPTION \"de\"\nBEGIN\nEND\n"
      "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_UK\nD DIALOG 0,0,10,10\nCAPTION \"uk\"\nBEGIN\nEND\n";
  EXPECT_EQ(Read(script, "D", {std::nullopt, 0x0411}).caption, "de");
  // English (US) takes the English (UK) one, of its primary language.
  EXPECT_EQ(Read(script, "D", {std::nullopt, 0x0409}).caption, "uk");
}

// A header's LANGUAGE is its dialog's alone; a dialog without any is of the
// default language; the top-level one holds until the next.
TEST(ResourceScriptLanguages, EachDialogHasTheLanguageThatCoversIt) {
  EXPECT_EQ(Read("D DIALOG 0,0,10,10\nBEGIN\nEND\n", "D").language, vcl::kDefaultScriptLanguage);
  EXPECT_EQ(Read(kScript, "IDD_OTHER").language, 0x0409) << "after the German dialog";
  EXPECT_EQ(Read(kScript, "102").language, 0x040C);
}

TEST(ResourceScriptLanguages, ALanguageTheDialogIsNotWrittenInIsAnError) {
  EXPECT_EQ(ReadError(kScript, "IDD_MAIN", {WORD{0x040C}, 0x0409}),
            "test.rc:1:1: Dialog IDD_MAIN has no LANGUAGE 0x040C; its languages are 0x0409, "
            "0x0407, 0x0000");
  EXPECT_EQ(ReadError(kScript, "IDD_MAIN", {WORD{0x0807}, 0x0409}).rfind("test.rc:1:1: Dialog", 0),
            0u)
      << "a sublanguage given is taken exactly";
}

struct BadLanguage {
  const char* script;
  const char* error;
};

const BadLanguage kBadLanguages[] = {
    {"LANGUAGE LANG_NOWHERE, 1\n", "test.rc:1:10: ID name LANG_NOWHERE is not defined"},
    {"LANGUAGE 7\nD DIALOG 0,0,1,1\nBEGIN\nEND\n", "test.rc:2:1: Expected ',' but found 'D'"},
    {"D DIALOG 0,0,1,1\nLANGUAGE 7 1\nBEGIN\nEND\n",
     "test.rc:2:12: Expected ',' but found number 1"},
};

TEST(ResourceScriptLanguages, AMalformedLanguageIsReportedWhereItIs) {
  for (const BadLanguage& c : kBadLanguages) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ReadError(c.script, "D"), c.error);
  }
}

TEST(ResourceScriptLanguages, TheListingHasEveryDialogInEveryLanguage) {
  const ampliform::testing_support::ScratchDir dir;
  ampliform::testing_support::WriteText(dir.File("ids.h"), kHeaders.at("ids.h"));
  ampliform::testing_support::WriteText(dir.File("s.rc"), kScript);
  const std::vector<vcl::TDialogSummary> list = vcl::ListDialogFile(dir.File("s.rc"));
  ASSERT_EQ(list.size(), 5u);
  const std::vector<std::tuple<std::string, WORD, int, int>> expected = {
      {"IDD_MAIN", 0x0409, 200, 80},
      {"IDD_MAIN", 0x0407, 240, 90},
      {"IDD_OTHER", 0x0409, 50, 40},
      {"IDD_MAIN", 0x0000, 220, 85},
      {"102", 0x040C, 180, 100}};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(std::make_tuple(list[i].name, list[i].language, list[i].cx, list[i].cy), expected[i])
        << i;
  }
}

// The name of a control's ID: as the statement writes it, else a header's
// name of that value (the first; none that starts with '_').
TEST(ResourceScriptLanguages, ControlsCarryTheNamesOfTheirIds) {
  const std::map<std::string, std::string> headers = {
      {"ids.h",
       "#define _APS_NEXT_CONTROL_VALUE 1003\n#define IDC_FIRST 1002\n#define IDC_SECOND 1002\n"
       "#define IDC_TEXT \"not a number\"\n#define IDC_BASE 1000\n#define IDC_ALIAS IDC_BASE\n"}};
  const std::string script =
      "#include \"ids.h\"\nD DIALOG 0,0,100,100\nBEGIN\n"
      "  LTEXT \"\", IDC_SECOND, 0,0,1,1\n"
      "  LTEXT \"\", 1002, 0,0,1,1\n"
      "  CONTROL \"\", IDC_BASE + 2, \"Static\", 0, 0,0,1,1\n"
      "  LTEXT \"\", 1003, 0,0,1,1\n"
      "  LTEXT \"\", 77, 0,0,1,1\n"
      "  PUSHBUTTON \"\", IDOK, 0,0,1,1\n"
      "  PUSHBUTTON \"\", 1, 0,0,1,1\n"  // RC_INVOKED is 1, and no name of the script
      "  LTEXT \"\", IDC_ALIAS, 0,0,1,1\n"
      "END\n";
  const vcl::TDialogTemplate t = Read(script, "D", {}, headers);
  ASSERT_EQ(t.items.size(), 8u);
  const std::vector<std::string> names = {"IDC_SECOND", "IDC_FIRST", "IDC_FIRST", "",
                                          "",           "IDOK",      "",          "IDC_ALIAS"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(t.items[i].idName, names[i]) << i;
}

struct LanguageText {
  const char* text;
  std::optional<WORD> language;
};

const LanguageText kLanguageTexts[] = {
    {"LANG_GERMAN,SUBLANG_GERMAN", 0x0407},
    {"LANG_GERMAN, SUBLANG_GERMAN_SWISS", 0x0807},
    {"LANG_GERMAN", 0x0007},
    {"7,1", 0x0407},
    {"0x0407", 0x0407},
    {"0x9,0x2", 0x0809},
    {"LANG_NEUTRAL,SUBLANG_NEUTRAL", 0x0000},
    {"DEU", 0x0407},
    {"enu", 0x0409},
    {"de-CH", 0x0807},
    {"fr", 0x000C},
    {"", std::nullopt},
    {"LANG_KLINGON", std::nullopt},
    {"7,64", std::nullopt},
    {"0x10000", std::nullopt},
    {"7,", std::nullopt},
    {"XYZ", std::nullopt},
};

TEST(ResourceScriptLanguages, LanguagesAreReadAsWritten) {
  for (const LanguageText& c : kLanguageTexts) {
    EXPECT_EQ(vcl::ParseLanguage(c.text), c.language) << c.text;
  }
  EXPECT_EQ(vcl::FormatLanguage(0x0407), "0x0407");
  EXPECT_EQ(vcl::FormatLanguage(0xFC0A), "0xFC0A");
  EXPECT_EQ(vcl::FormatLanguage(0), "0x0000");
}

}  // namespace
