// Reading dialogs of resource scripts: statements, controls, styles, IDs,
// scripts as resource editors write them, errors with their positions, and
// the template laid out in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/classlib/utf8.h>

namespace vcl = ampliform::vcl;

namespace {

// Style values from the Windows headers (the names are macros there).
constexpr DWORD kChild = 0x40000000, kVisible = 0x10000000, kPopup = 0x80000000;
constexpr DWORD kBorder = 0x00800000, kCaption = 0x00C00000, kSysMenu = 0x00080000;
constexpr DWORD kThickFrame = 0x00040000, kGroup = 0x00020000, kTabStop = 0x00010000;
constexpr DWORD kVScroll = 0x00200000, kDisabled = 0x08000000;
constexpr DWORD kSetFont = 0x40, kModalFrame = 0x80, kCenter = 0x800;
constexpr DWORD kCv = kChild | kVisible;

vcl::TDialogTemplate Read(const std::string& text, const std::string& dialog,
                          std::map<std::string, std::string> headers = {}) {
  return vcl::ReadDialog(text, "test.rc", dialog,
                         [headers](const std::string& name) -> std::optional<std::string> {
                           const auto it = headers.find(name);
                           if (it == headers.end()) return std::nullopt;
                           return it->second;
                         });
}

std::string Dialog(const std::string& controls) {
  return "D DIALOGEX 0, 0, 100, 50\nBEGIN\n" + controls + "\nEND\n";
}

struct StatementCase {
  const char* what;
  const char* header;  // the dialog up to BEGIN
  bool extended;
  DWORD style;
  DWORD exStyle;
  int x, y, cx, cy;
  const char* caption;
  int pointSize, weight;
  bool italic;
  int charset;
  const char* typeface;
};

const StatementCase kStatements[] = {
    {"PlainDialog", "D DIALOG 1, 2, 30, 40", false, kPopup | kBorder | kSysMenu, 0, 1, 2, 30, 40,
     "", 0, 0, false, 1, ""},
    {"CaptionAddsWsCaption", "D DIALOG 0, 0, 10, 10\nCAPTION \"Hi \"\"you\"\"\"", false,
     kPopup | kBorder | kSysMenu | kCaption, 0, 0, 0, 10, 10, "Hi \"you\"", 0, 0, false, 1, ""},
    {"StyleReplacesDefaults", "D DIALOG 0,0,10,10\nSTYLE DS_MODALFRAME | WS_POPUP", false,
     kModalFrame | kPopup, 0, 0, 0, 10, 10, "", 0, 0, false, 1, ""},
    {"FontAddsSetFont", "D DIALOG 0,0,10,10\nSTYLE WS_POPUP\nFONT 9, \"Segoe UI\"", false,
     kPopup | kSetFont, 0, 0, 0, 10, 10, "", 9, 0, false, 1, "Segoe UI"},
    {"ExtendedWithEverything",
     "D DIALOGEX DISCARDABLE MOVEABLE 5, 6, 70, 80, 99\nSTYLE DS_CENTER | WS_POPUP | "
     "WS_THICKFRAME\nEXSTYLE WS_EX_TOOLWINDOW\nCAPTION L\"Wide\"\nMENU IDR_MENU\nCLASS "
     "\"MyClass\"\nLANGUAGE 9, 1\nCHARACTERISTICS 3\nVERSION 2\nFONT 8, \"MS Shell Dlg\", 700, 1, "
     "0x80",
     true, kCenter | kPopup | kThickFrame | kCaption | kSetFont, 0x80, 5, 6, 70, 80, "Wide", 8, 700,
     true, 0x80, "MS Shell Dlg"},
    {"BracesAndLowerCaseKeywords", "D dialogex PRELOAD LOADONCALL FIXED PURE IMPURE 0,0,1,1\n",
     true, kPopup | kBorder | kSysMenu, 0, 0, 0, 1, 1, "", 0, 0, false, 1, ""},
};

class ResourceScriptStatements : public testing::TestWithParam<StatementCase> {};

TEST_P(ResourceScriptStatements, GiveTheirTemplate) {
  const StatementCase& c = GetParam();
  const bool braces = std::string(c.what) == "BracesAndLowerCaseKeywords";
  const std::string text = std::string(c.header) + (braces ? "\n{\n}\n" : "\nBEGIN\nEND\n");
  const vcl::TDialogTemplate t = Read(text, "D");
  EXPECT_EQ(t.name, "D");
  EXPECT_EQ(t.id, -1);
  EXPECT_EQ(t.extended, c.extended);
  EXPECT_EQ(t.style, c.style);
  EXPECT_EQ(t.exStyle, c.exStyle);
  EXPECT_EQ((std::vector<int>{t.x, t.y, t.cx, t.cy}), (std::vector<int>{c.x, c.y, c.cx, c.cy}));
  EXPECT_EQ(t.caption, c.caption);
  EXPECT_EQ(t.pointSize, c.pointSize);
  EXPECT_EQ(t.weight, c.weight);
  EXPECT_EQ(t.italic, c.italic);
  EXPECT_EQ(t.charset, c.charset);
  EXPECT_EQ(t.typeface, c.typeface);
  EXPECT_TRUE(t.items.empty());
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptStatements, testing::ValuesIn(kStatements),
                         [](const auto& info) { return std::string(info.param.what); });

struct ControlCase {
  const char* line;
  const char* windowClass;
  const char* text;
  int id;
  DWORD style;
  DWORD exStyle;
  int x, y, cx, cy;
};

const ControlCase kControls[] = {
    {"LTEXT \"Left\", 10, 1, 2, 3, 4", "Static", "Left", 10, kCv | kGroup | 0x0, 0, 1, 2, 3, 4},
    {"RTEXT \"R\", 11, 1, 2, 3, 4", "Static", "R", 11, kCv | kGroup | 0x2, 0, 1, 2, 3, 4},
    {"CTEXT \"C\", 12, 1, 2, 3, 4, SS_NOPREFIX", "Static", "C", 12, kCv | kGroup | 0x1 | 0x80, 0, 1,
     2, 3, 4},
    {"EDITTEXT 13, 5, 6, 7, 8", "Edit", "", 13, kCv | kBorder | kTabStop, 0, 5, 6, 7, 8},
    {"EDITTEXT 13, 5, 6, 7, 8, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 77", "Edit", "", 13,
     kCv | kBorder | kTabStop | 0x80, 0x200, 5, 6, 7, 8},
    {"PUSHBUTTON \"P\", 14, 1, 2, 3, 4", "Button", "P", 14, kCv | kTabStop | 0x0, 0, 1, 2, 3, 4},
    {"DEFPUSHBUTTON \"D\", 15, 1, 2, 3, 4", "Button", "D", 15, kCv | kTabStop | 0x1, 0, 1, 2, 3, 4},
    {"CHECKBOX \"C\", 16, 1, 2, 3, 4", "Button", "C", 16, kCv | kTabStop | 0x2, 0, 1, 2, 3, 4},
    {"AUTOCHECKBOX \"A\", 17, 1, 2, 3, 4", "Button", "A", 17, kCv | kTabStop | 0x3, 0, 1, 2, 3, 4},
    {"RADIOBUTTON \"R\", 18, 1, 2, 3, 4", "Button", "R", 18, kCv | kTabStop | 0x4, 0, 1, 2, 3, 4},
    {"AUTORADIOBUTTON \"R\", 19, 1, 2, 3, 4", "Button", "R", 19, kCv | kTabStop | 0x9, 0, 1, 2, 3,
     4},
    {"GROUPBOX \"G\", 20, 1, 2, 3, 4", "Button", "G", 20, kCv | 0x7, 0, 1, 2, 3, 4},
    {"LISTBOX 21, 1, 2, 3, 4", "ListBox", "", 21, kCv | 0x1 | kBorder, 0, 1, 2, 3, 4},
    {"COMBOBOX 22, 1, 2, 3, 4, CBS_DROPDOWNLIST | WS_VSCROLL", "ComboBox", "", 22,
     kCv | kTabStop | 0x3 | kVScroll, 0, 1, 2, 3, 4},
    {"SCROLLBAR 23, 1, 2, 3, 4, SBS_VERT", "ScrollBar", "", 23, kCv | 0x1, 0, 1, 2, 3, 4},
    {"ICON IDI_APP, 24, 1, 2", "Static", "IDI_APP", 24, kCv | 0x3, 0, 1, 2, 0, 0},
    {"ICON 101, 24, 1, 2, 20, 20", "Static", "101", 24, kCv | 0x3, 0, 1, 2, 20, 20},
    {"CONTROL \"Go\", 26, \"msctls_progress32\", 0x1 | WS_BORDER, 1, 2, 3, 4, WS_EX_STATICEDGE",
     "msctls_progress32", "Go", 26, kCv | kBorder | 0x1, 0x20000, 1, 2, 3, 4},
    {"CONTROL \"B\", 27, BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, -1, -2, 3, 4", "BUTTON", "B", 27,
     kCv | kTabStop | 0x3, 0, -1, -2, 3, 4},
};

class ResourceScriptControls : public testing::TestWithParam<ControlCase> {};

TEST_P(ResourceScriptControls, GiveClassStyleTextAndPlace) {
  const ControlCase& c = GetParam();
  const vcl::TDialogTemplate t = Read(Dialog(c.line), "D");
  ASSERT_EQ(t.items.size(), 1u);
  const vcl::TDialogItem& item = t.items[0];
  EXPECT_EQ(item.windowClass, c.windowClass);
  EXPECT_EQ(item.text, c.text);
  EXPECT_EQ(item.id, c.id);
  EXPECT_EQ(item.style, c.style) << std::hex << item.style;
  EXPECT_EQ(item.exStyle, c.exStyle);
  EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}),
            (std::vector<int>{c.x, c.y, c.cx, c.cy}));
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptControls, testing::ValuesIn(kControls));

struct StyleCase {
  const char* styles;
  DWORD style;
};

// EDITTEXT starts from WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP.
const StyleCase kStyles[] = {
    {"NOT WS_BORDER", kCv | kTabStop},
    {"ES_MULTILINE | NOT WS_TABSTOP | NOT WS_VISIBLE", kChild | kBorder | 0x4},
    {"NOT WS_TABSTOP | WS_TABSTOP", kCv | kBorder | kTabStop},
    {"0x4 | 8", kCv | kBorder | kTabStop | 0xC},
    {"(ES_MULTILINE | ES_UPPERCASE) | WS_DISABLED", kCv | kBorder | kTabStop | 0xC | kDisabled},
    {"NOT (WS_BORDER | WS_TABSTOP)", kCv},
    {"0x80L", kCv | kBorder | kTabStop | 0x80},
};

class ResourceScriptStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(ResourceScriptStyles, CombineAndRemove) {
  const vcl::TDialogTemplate t =
      Read(Dialog(std::string("EDITTEXT 1, 0, 0, 1, 1, ") + GetParam().styles), "D");
  ASSERT_EQ(t.items.size(), 1u);
  EXPECT_EQ(t.items[0].style, GetParam().style) << std::hex << t.items[0].style;
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptStyles, testing::ValuesIn(kStyles));

struct IdCase {
  const char* id;
  int value;
};

const IdCase kIds[] = {
    {"1234", 1234},     {"0x1F", 31},         {"IDC_LOCAL", 500},   {"IDC_CHAIN", 500},
    {"IDC_PAREN", -1},  {"IDC_HEADER", 2001}, {"IDC_NESTED", 3001}, {"IDOK", 1},
    {"IDCANCEL", 2},    {"IDABORT", 3},       {"IDRETRY", 4},       {"IDIGNORE", 5},
    {"IDYES", 6},       {"IDNO", 7},          {"IDCLOSE", 8},       {"IDHELP", 9},
    {"IDTRYAGAIN", 10}, {"IDCONTINUE", 11},   {"IDC_STATIC", -1},   {"IDC_LOCAL + 1", 501},
};

class ResourceScriptIds : public testing::TestWithParam<IdCase> {};

TEST_P(ResourceScriptIds, AreNumbersOrDefinedNames) {
  const std::string text =
      "#include \"resource.h\"\n#include <windows.h>\n#define IDC_LOCAL 500\n"
      "#define IDC_CHAIN IDC_LOCAL\n#define IDC_PAREN (-1)\n" +
      Dialog(std::string("PUSHBUTTON \"x\", ") + GetParam().id + ", 0,0,1,1");
  const vcl::TDialogTemplate t =
      Read(text, "D",
           {{"resource.h",
             "// ids\n#pragma once\n#define IDC_HEADER 2001 // a comment\n"
             "#include \"more.h\"\n"},
            {"more.h", "#ifndef X\n#  define IDC_NESTED \\\n    3001\n#endif\n"}});
  ASSERT_EQ(t.items.size(), 1u);
  EXPECT_EQ(t.items[0].id, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptIds, testing::ValuesIn(kIds));

// A script as a resource editor leaves it: everything around the dialogs is
// skipped.
constexpr const char* kRealScript = R"rc(// Microsoft Visual C++ generated resource script.
//
#include "resource.h"

#define APSTUDIO_READONLY_SYMBOLS
/////////////////////////////////////////////////////////////////////////////
#include "winres.h"
#include <windows.h>
#undef APSTUDIO_READONLY_SYMBOLS

#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)
LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
#pragma code_page(1252)

/* The main menu,
   with a block comment over lines */
IDR_MAIN MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "E&xit\tAlt+F4",              IDM_EXIT
        MENUITEM SEPARATOR
    END
END

IDR_ACCEL ACCELERATORS
BEGIN
    "^C",           IDM_COPY,               ASCII,  NOINVERT
    VK_F1,          IDM_HELP,               VIRTKEY, NOINVERT
END

IDI_APP                 ICON                    "app.ico"
IDB_LOGO                BITMAP  DISCARDABLE     "logo.bmp"
1                       24                      "app.manifest"
IDR_DATA                RCDATA
{
    1, 2, "three", L"four"
}

IDD_ABOUT DIALOGEX 0, 0, 170, 62
STYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "About"
FONT 8, "MS Shell Dlg", 0, 0, 0x1
BEGIN
    ICON            IDI_APP,IDC_STATIC,14,14,21,20
    LTEXT           "Demo, Version 1.0",IDC_STATIC,42,14,114,8,SS_NOPREFIX
    DEFPUSHBUTTON   "OK",IDOK,113,41,50,14,WS_GROUP
END

STRINGTABLE
BEGIN
    IDS_APP_TITLE       "Demo"
    IDS_LONG            "A string that goes on \
and on"
    IDS_QUOTE           "She said ""END"" and left \\ { BEGIN"
END

VS_VERSION_INFO VERSIONINFO
 FILEVERSION 1,0,0,1
 PRODUCTVERSION 1,0,0,1
 FILEFLAGSMASK 0x3fL
#ifdef _DEBUG
 FILEFLAGS 0x1L
#else
 FILEFLAGS 0x0L
#endif
 FILEOS 0x40004L
 FILETYPE 0x1L
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904b0"
        BEGIN
            VALUE "CompanyName", "Example"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END

#ifdef APSTUDIO_INVOKED
1 TEXTINCLUDE
BEGIN
    "resource.h\0"
END
2 TEXTINCLUDE
BEGIN
    "#include ""winres.h""\r\n"
    "\0"
END
#endif    // APSTUDIO_INVOKED

#ifdef APSTUDIO_INVOKED
GUIDELINES DESIGNINFO
BEGIN
    IDD_ABOUT, DIALOG
    BEGIN
        LEFTMARGIN, 7
    END
END
#endif

IDD_OPTIONS DIALOG 0, 0, 200, 100
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX    "Save on exit", IDC_SAVE, 7, 7, 100, 10
    LTEXT           "Bye", -1, 7, 20, 100, 8
END
#endif
)rc";

TEST(ResourceScript, RealScriptReadsBothDialogs) {
  const std::map<std::string, std::string> headers = {
      {"resource.h",
       "#define IDD_ABOUT 100\n#define IDD_OPTIONS 0x65\n#define IDC_SAVE 1000\n"
       "#define IDI_APP 107\n#define IDM_EXIT 105\n"}};
  EXPECT_EQ(vcl::DialogNames(kRealScript, "real.rc"),
            (std::vector<std::string>{"IDD_ABOUT", "IDD_OPTIONS"}));

  const vcl::TDialogTemplate about = Read(kRealScript, "IDD_ABOUT", headers);
  EXPECT_EQ(about.id, 100);
  EXPECT_EQ(about.caption, "About");
  EXPECT_EQ(about.style, 0x40 | kModalFrame | 0x8 | kPopup | kCaption | kSysMenu);
  ASSERT_EQ(about.items.size(), 3u);
  EXPECT_EQ(about.items[0].text, "IDI_APP");
  EXPECT_EQ(about.items[0].id, -1);
  EXPECT_EQ(about.items[1].text, "Demo, Version 1.0");
  EXPECT_EQ(about.items[2].id, 1);
  EXPECT_EQ(about.items[2].style, kCv | kTabStop | 0x1 | kGroup);

  // The same dialog by its number, decimal or hex, and by its name.
  for (const char* name : {"IDD_OPTIONS", "101", "0x65"}) {
    const vcl::TDialogTemplate options = Read(kRealScript, name, headers);
    EXPECT_EQ(options.name, "IDD_OPTIONS");
    EXPECT_EQ(options.id, 101);
    EXPECT_FALSE(options.extended);
    EXPECT_EQ(options.style, kChild | kSetFont);
    EXPECT_EQ(options.typeface, "MS Sans Serif");
    ASSERT_EQ(options.items.size(), 2u);
    EXPECT_EQ(options.items[0].id, 1000);
    EXPECT_EQ(options.items[1].id, -1);
  }
}

TEST(ResourceScript, DialogDemoReadsFromItsFile) {
  const vcl::TDialogTemplate t = vcl::ReadDialogFile(
      std::string(AMPLIFORM_EXAMPLES_DIR) + "/dialog_demo/dialog_demo.rc", "IDD_CUSTOMER");
  EXPECT_EQ(t.id, 101);
  EXPECT_TRUE(t.extended);
  EXPECT_EQ(t.caption, "Customer");
  EXPECT_EQ((std::vector<int>{t.cx, t.cy}), (std::vector<int>{260, 180}));
  EXPECT_EQ(t.style, kSetFont | kCenter | kPopup | kCaption | kSysMenu | kThickFrame);
  EXPECT_EQ(t.typeface, "MS Shell Dlg");
  EXPECT_EQ(t.weight, 400);
  ASSERT_EQ(t.items.size(), 20u);
  EXPECT_EQ(t.items[2].windowClass, "Edit");
  EXPECT_EQ(t.items[2].id, 1001);
  EXPECT_EQ(t.items[2].style, kCv | kBorder | kTabStop | 0x80);
  EXPECT_EQ(t.items[8].windowClass, "ComboBox");
  EXPECT_EQ(t.items[8].style, kCv | kTabStop | 0x3 | kVScroll);
  EXPECT_EQ(t.items[18].id, 1);
  EXPECT_EQ(t.items[19].text, "Cancel");
  EXPECT_EQ((std::vector<int>{t.items[19].x, t.items[19].y, t.items[19].cx, t.items[19].cy}),
            (std::vector<int>{203, 159, 50, 14}));
}

TEST(ResourceScript, Utf16FileWithItsMarkReads) {
  const std::string utf8 =
      "#define IDD_X 7\nIDD_X DIALOG 0,0,9,9\nCAPTION \"Gr\xC3\xBC\xC3\x9F"
      "e \xF0\x9F\x98\x80\"\nBEGIN\nEND\n";
  std::string bytes = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    ASSERT_TRUE(vcl::utf8::Decode(utf8, i, cp));
    auto put = [&](unsigned u) {
      bytes += static_cast<char>(u & 0xFF);
      bytes += static_cast<char>(u >> 8);
    };
    if (cp >= 0x10000) {
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(static_cast<unsigned>(cp));
    }
  }
  const std::string path = testing::TempDir() + "ampliform_rc_utf16.rc";
  {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  const vcl::TDialogTemplate t = vcl::ReadDialogFile(path, "7");
  std::remove(path.c_str());
  EXPECT_EQ(t.name, "IDD_X");
  EXPECT_EQ(t.caption,
            "Gr\xC3\xBC\xC3\x9F"
            "e \xF0\x9F\x98\x80");
}

struct ErrorCase {
  const char* what;
  const char* text;
  const char* dialog;
  int line;
  int column;
  const char* message;
};

const ErrorCase kErrors[] = {
    {"UnknownDialog", "A DIALOG 0,0,1,1\nBEGIN\nEND\nB DIALOGEX 0,0,1,1\nBEGIN\nEND\n", "C", 1, 1,
     "Dialog C not found; the dialogs of the script are A, B"},
    {"NoDialogs", "IDI_APP ICON \"a.ico\"\n", "C", 1, 1,
     "Dialog C not found; the script has no dialog"},
    {"UnknownStyle", "D DIALOG 0,0,1,1\nSTYLE WS_POPUP | WS_FLOATY\nBEGIN\nEND\n", "D", 2, 18,
     "Unknown style WS_FLOATY"},
    {"UnknownControlStyle",
     "D DIALOG 0,0,1,1\nBEGIN\n  CONTROL \"\", 1, \"msctls_progress32\", PBS_GLOSSY, "
     "0,0,1,1\nEND\n",
     "D", 3, 39, "Unknown style PBS_GLOSSY"},
    {"UndefinedId", "D DIALOG 0,0,1,1\nBEGIN\n  PUSHBUTTON \"x\", IDC_NOPE, 0,0,1,1\nEND\n", "D", 3,
     19, "ID name IDC_NOPE is not defined"},
    {"UnterminatedString", "D DIALOG 0,0,1,1\nCAPTION \"\xC3\xA9t\xC3\xA9\nBEGIN\nEND\n", "D", 2, 9,
     "Unterminated string"},
    {"MissingEnd", "D DIALOG 0,0,1,1\nBEGIN\n  LTEXT \"x\", 1, 0,0,1,1\n", "D", 4, 1,
     "Missing END for the BEGIN at line 2, column 1"},
    {"UnknownControl", "D DIALOG 0,0,1,1\nBEGIN\n  SLIDER 1, 0,0,1,1\nEND\n", "D", 3, 3,
     "Unknown control statement SLIDER"},
    {"MissingComma", "D DIALOG 0,0,1,1\nBEGIN\n  EDITTEXT 1 0,0,1,1\nEND\n", "D", 3, 14,
     "Expected ',' but found number 0"},
    {"BadDefineValue", "#define IDD_D \"text\"\nIDD_D DIALOG 0,0,1,1\nBEGIN\nEND\n", "IDD_D", 1, 15,
     "Expected a number but found string \"text\""},
    {"SelfDefined",
     "#define A B\n#define B A\nD DIALOG 0,0,1,1\nBEGIN\nLTEXT \"\", A, 0,0,1,1\nEND\n", "D", 1, 11,
     "ID name A is defined in terms of itself"},
    {"MissingInclude", "\n  #include \"gone.h\"\nD DIALOG 0,0,1,1\nBEGIN\nEND\n", "D", 2, 3,
     "Cannot read the included file \"gone.h\": not found (give the folder it is in with -I, or "
     "skip it with --skip-missing-includes)"},
    {"UnterminatedComment", "/* never\nclosed", "D", 1, 1, "Unterminated comment"},
    {"EndWithoutBegin", "IDI_APP ICON \"a.ico\"\nEND\n", "D", 2, 1, "'END' without BEGIN"},
    {"CoordinateRange", "D DIALOG 0,0,40000,1\nBEGIN\nEND\n", "D", 1, 14,
     "Coordinate out of range: 40000"},
    {"BadOption", "D DIALOG 0,0,1,1\nTITLE \"x\"\nBEGIN\nEND\n", "D", 2, 1,
     "Expected a dialog statement or BEGIN but found 'TITLE'"},
};

class ResourceScriptErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ResourceScriptErrors, SayWhereAndWhat) {
  const ErrorCase& c = GetParam();
  try {
    Read(c.text, c.dialog);
    FAIL() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), "test.rc");
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Column(), c.column);
    EXPECT_EQ(e.Message(), c.message);
    EXPECT_EQ(std::string(e.what()), "test.rc:" + std::to_string(c.line) + ":" +
                                         std::to_string(c.column) + ": " + c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ResourceScriptErrors, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ResourceScript, AHeaderIncludingItselfWithoutAGuardIsACycle) {
  try {
    Read("#include \"self.h\"\nD DIALOG 0,0,1,1\nBEGIN\nEND\n", "D",
         {{"self.h", "#define X 1\n  #include \"self.h\"\n"}});
    FAIL() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(std::string(e.what()),
              "self.h:2:3: Cycle of includes: this #include of \"self.h\" is being read already "
              "(test.rc:1 > self.h:2 > self.h:2)");
  }
}

TEST(ResourceScript, NamesBuiltOfNamesManyLevelsDeep) {
  std::string text = "#define N0 1\n";
  for (int i = 1; i <= 40; ++i) {
    text += "#define N" + std::to_string(i) + " (N" + std::to_string(i - 1) + " + N" +
            std::to_string(i - 1) + ")\n";
  }
  text += Dialog("LTEXT \"\", N20, 0, 0, 1, 1");
  EXPECT_EQ(Read(text, "D").items.at(0).id, 1 << 20);
}

TEST(ResourceScript, EncodesAnExtendedTemplate) {
  vcl::TDialogTemplate t;
  t.style = kPopup | kSetFont;
  t.exStyle = 0x80;
  t.x = 1;
  t.y = -2;
  t.cx = 30;
  t.cy = 40;
  t.caption = "Hi";
  t.pointSize = 8;
  t.weight = 700;
  t.italic = true;
  t.charset = 0x80;
  t.typeface = "A";
  t.items.push_back({"Button", "OK", 1, kCv | 0x1, 0x4, 5, 6, 7, 8, ""});
  t.items.push_back({"my_class", "\xC3\xA9", -1, kCv, 0, 0, 0, 1, 1, ""});

  const std::vector<WORD> w = vcl::EncodeDialogTemplate(t);
  const std::vector<WORD> expected = {
      // DLGTEMPLATEEX: version, signature, helpID, exStyle, style, count, x, y, cx, cy
      1, 0xFFFF, 0, 0, 0x80, 0, 0x0040, 0x8000, 2, 1, 0xFFFE, 30, 40, 0, 0,  // menu, class
      'H', 'i', 0,                                                           // title
      8, 700, 0x8001,  // point size, weight, italic | charset << 8
      'A', 0,          // typeface: 23 WORDs so far
      0,               // padding to a DWORD
      // item 1: helpID, exStyle, style, x, y, cx, cy, id, class ordinal, text, extra
      0, 0, 0x4, 0, 0x0001, 0x5000, 5, 6, 7, 8, 1, 0, 0xFFFF, 0x0080, 'O', 'K', 0, 0,
      // 42 WORDs: aligned already; item 2 with its class as a string
      0, 0, 0, 0, 0x0000, 0x5000, 0, 0, 1, 1, 0xFFFF, 0xFFFF, 'm', 'y', '_', 'c', 'l', 'a', 's',
      's', 0, 0x00E9, 0, 0};
  EXPECT_EQ(w, expected);
}

TEST(ResourceScript, EncodesTheSystemClassesAsOrdinals) {
  const std::pair<const char*, WORD> kClasses[] = {{"Button", 0x80},    {"EDIT", 0x81},
                                                   {"Static", 0x82},    {"ListBox", 0x83},
                                                   {"ScrollBar", 0x84}, {"combobox", 0x85}};
  for (const auto& [name, ordinal] : kClasses) {
    vcl::TDialogTemplate t;
    t.items.push_back({name, "", 0, 0, 0, 0, 0, 0, 0, ""});
    const std::vector<WORD> w = vcl::EncodeDialogTemplate(t);
    // No font without DS_SETFONT: the header is 16 WORDs, the item's class at 16 + 12.
    ASSERT_GE(w.size(), 30u);
    EXPECT_EQ(w[28], 0xFFFF) << name;
    EXPECT_EQ(w[29], ordinal) << name;
  }
}

}  // namespace
