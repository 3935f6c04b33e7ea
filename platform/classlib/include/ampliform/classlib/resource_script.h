// Reading one dialog of a Windows resource script (.rc) into a template, and
// laying a template out in memory as DLGTEMPLATEEX for
// CreateDialogIndirectParamW.
//
//   #include "resource.h"
//   IDD_CUSTOMER DIALOGEX 0, 0, 260, 180
//   STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
//   CAPTION "Customer"
//   FONT 8, "MS Shell Dlg", 400, 0, 0x1
//   BEGIN
//       LTEXT   "&Name:", IDC_STATIC, 7, 24, 40, 8
//       EDITTEXT IDC_NAME, 50, 22, 120, 14, ES_AUTOHSCROLL | NOT WS_BORDER
//   END
//
// The script is read through a preprocessor as the resource compiler has one
// (#include, #define with and without parameters, #if and its kin, #pragma
// code_page, continuations, adjacent strings joined); a header of the SDK
// (windows.h, commctrl.h ...) not found as a file stands for a built-in table
// of its names. A header is skipped where its include guard or #pragma once
// says it was read already. Every other resource statement (menus, string tables,
// accelerators, version information, icons ...) is skipped. Styles are
// computed as rc computes them: WS_CHILD | WS_VISIBLE and the keyword's
// default styles, the given ones added with '|' and removed with NOT.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/classlib/formfile.h>
#include <ampliform/os/win32_types.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// One control of a dialog.
struct TDialogItem {
  // "Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar" for the
  // control keywords, or the CONTROL statement's class as written.
  std::string windowClass;
  std::string text;  // UTF-8; for ICON the resource name or number as written
  int id = 0;        // -1 for IDC_STATIC
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  // The name of the ID: as the statement writes it (IDC_NAME), else the
  // first macro the script and its headers define (in the order defined,
  // none that starts with '_') whose value is the ID; empty when none is.
  std::string idName;
};

struct TDialogTemplate {
  std::string name;       // as written: "IDD_CUSTOMER", "101"
  int id = -1;            // the numeric ID (a number or a #define'd name), else -1
  bool extended = false;  // DIALOGEX
  // The dialog's language, MAKELANGID(primary, sub): its own LANGUAGE
  // statement, else the last top-level LANGUAGE before it, else
  // kDefaultScriptLanguage as rc and windres take it.
  WORD language = 0x0409;
  // As rc computes it: WS_POPUP | WS_BORDER | WS_SYSMENU without STYLE,
  // WS_CAPTION added by CAPTION, DS_SETFONT by FONT.
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
  int pointSize = 0;  // FONT
  int weight = 0;     // DIALOGEX FONT's weight, 0 when not given
  bool italic = false;
  int charset = 1;
  std::string typeface;
  std::vector<TDialogItem> items;
};

// What one read of a script takes in, the script and everything it includes
// together: the bytes of the script and of every header read for it, and the
// number of headers read. An include that #pragma once or an include guard
// skips (a header wrapped whole in #ifndef X / #define X ... #endif, included
// again once X is defined) is not read again and counts toward neither.
inline constexpr int kMaxIncludeDepth = 32;
inline constexpr int kMaxIncludesRead = 256;
struct TScriptLimits {
  std::uint64_t maxBytes = kMaxFormFileBytes;
  int maxIncludes = kMaxIncludesRead;
};

// The language of a resource no LANGUAGE statement covers: LANG_ENGLISH,
// SUBLANG_ENGLISH_US.
inline constexpr WORD kDefaultScriptLanguage = 0x0409;

// Which of the dialogs of one name (one per language) a read takes. With
// exact, the one of that language; where exact's sublanguage is
// SUBLANG_NEUTRAL (0), the first of its primary language. Otherwise
// preferred (the user's language), else the first of its primary language
// with SUBLANG_NEUTRAL, else the first of its primary language, else the
// first of LANG_NEUTRAL, else the first in the script.
struct TDialogLanguageChoice {
  std::optional<WORD> exact;
  WORD preferred = kDefaultScriptLanguage;
};

// Reads the dialog named dialog (a #define'd name, a number in decimal or 0x
// hex, or the dialog's own name) from the script text. fileName names the
// text in errors. The text is preprocessed first: #define (with and without
// parameters), #undef, #if / #elif / #else / #endif evaluated with C's
// integer arithmetic and defined(), #ifdef / #ifndef, #error, #pragma once
// and code_page(N), continuations and adjacent strings joined; RC_INVOKED and
// _WIN32 are defined. Of an included .h or .c file only the directives are
// read. readInclude(name) gives the text (UTF-8) of an #include "name" or
// <name>, name as written; it may throw EReadError itself. Where it gives
// nullopt, a header of the SDK (windows.h, winres.h, afxres.h, commctrl.h,
// richedit.h, dlgs.h, verrsrc.h ...) stands for the built-in table of the
// names scripts use (styles, window classes, IDOK ... IDC_STATIC, LANG_*,
// the version constants); any other name is an error at the #include. An
// empty readInclude reads no include: each is skipped (the SDK's headers
// still give their names). A header is known by its name as written.
// Limits: includes nest at most kMaxIncludeDepth deep, and an #include
// reached again while it is being read is a cycle (an error naming the
// chain); macros are expanded at most 128 inside one another and one use
// gives at most 65536 tokens; the whole read expands macros in at most 64
// steps for each byte of the text and the headers read, and 262144 more, so
// that its time is bounded by its size; the text and the headers' texts
// count toward limits.maxBytes, the headers read toward limits.maxIncludes.
// Throws EReadError("FILE:LINE:COL: message") for a malformed script, an
// unknown dialog (at 1:1; the message lists the dialogs there are), a style
// name it does not know, an ID name not defined, an include past a limit
// (at the #include), #error, an #if without #endif, a byte outside the code
// page ...; an error in the value of a #define is reported where the value
// is, in its own file. The dialog's MENU, CLASS, CHARACTERISTICS and VERSION
// and the help IDs are read and not kept.
// A top-level LANGUAGE statement sets the language of the statements after
// it, a LANGUAGE in a dialog's header that dialog's (their LANG_ and
// SUBLANG_ names are known without the SDK's headers); a dialog of the name
// in none of the languages language.exact asks for is an error (at 1:1,
// with the languages there are).
TDialogTemplate ReadDialog(
    std::string_view text, const std::string& fileName, const std::string& dialog,
    const std::function<std::optional<std::string>(const std::string&)>& readInclude,
    const TScriptLimits& limits = {}, const TDialogLanguageChoice& language = {});

// How ReadDialogFile finds and bounds what it reads.
struct TScriptFileOptions {
  TScriptLimits limits;
  // Folders looked in, in order, for a quoted include not in the folders of
  // the files including it, and for every angled one.
  std::vector<std::string> includeFolders;
  // Macros defined before the script is read, "NAME" (as 1) or
  // "NAME=VALUE", and names undefined (RC_INVOKED and _WIN32 among them).
  std::vector<std::string> defines;
  std::vector<std::string> undefines;
  // An include that is neither found nor one of the SDK's headers is
  // skipped with a note instead of being an error; names left undefined
  // then read as 0.
  bool skipMissingIncludes = false;
  // Given each note ("FILE:LINE:COL: ..."), where there is one.
  std::function<void(const std::string&)> onNote;
  // Which language of a dialog written in several.
  TDialogLanguageChoice language;
};

// Reads the regular file at path (as ReadFormFile does; UTF-8 with or
// without a byte order mark, UTF-16 of either byte order with one, or the
// code page a #pragma code_page names; a header too) and preprocesses it as
// ReadDialog does, options.defines and options.undefines applied first. A
// quoted #include "name" is looked for beside the including file, then
// beside each file including that one up to the script, then in each of
// options.includeFolders in order; an angled #include <name> in the include
// folders only. A name is a relative path ('\' taken as '/', so
// "res\app.rc2" is the file app.rc2 of the folder res) that stays inside the
// folder it is found in: an absolute name ("/etc/x", "C:x", "\\server\x")
// or one that leaves it ("../x.h") is refused at the #include. A header of
// the SDK not found as a file stands for the built-in table of its names, as
// in ReadDialog. Any other include not found is an error at the #include,
// or, with options.skipMissingIncludes, a note to options.onNote and skipped
// (ID names left undefined then read as 0). A header is known by its path.
// The limits of ReadDialog hold; invalid UTF-16 or a byte outside the code
// page is reported in its file at its line and column.
TDialogTemplate ReadDialogFile(const std::string& path, const std::string& dialog,
                               const TScriptFileOptions& options = {});

// The names of the dialogs of a script, as written, in order.
std::vector<std::string> DialogNames(std::string_view text, const std::string& fileName);

// One dialog of a script in one language, as a listing shows it.
struct TDialogSummary {
  std::string name;  // as written: "IDD_MAIN", "101"
  WORD language = kDefaultScriptLanguage;
  int cx = 0, cy = 0;  // dialog units
};

// Every dialog of the script file, in script order, one per statement (a
// dialog written in two languages is two), read as ReadDialogFile reads (a
// malformed header is an error; the controls are not read).
std::vector<TDialogSummary> ListDialogFile(const std::string& path,
                                           const TScriptFileOptions& options = {});

// A language as a script or a command line writes it: "PRIMARY" or
// "PRIMARY,SUB", each a LANG_/SUBLANG_ name or a number (decimal or 0x
// hex), or one number that is the whole identifier ("0x0407"); a lone
// PRIMARY has SUBLANG_NEUTRAL. Or a user's locale: an abbreviated language
// name as GetLocaleInfo's LOCALE_SABBREVLANGNAME gives it ("ENU", "DEU",
// "FRA") or a locale name ("de-DE"; "de" alone has SUBLANG_NEUTRAL), in any
// case, for the common languages. nullopt for anything else.
std::optional<WORD> ParseLanguage(std::string_view text);

// MAKELANGID's identifier as four hex digits: "0x0407".
inline std::string FormatLanguage(WORD language) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x0000";
  for (int i = 0; i < 4; ++i) text[5 - i] = kDigits[(language >> (4 * i)) & 0xF];
  return text;
}

// The template as DLGTEMPLATEEX with its DLGITEMTEMPLATEEX items (DWORD
// aligned), strings in UTF-16 (a string ends at a NUL it holds), the six
// system classes as ordinals, ICON as Static with its text as a string.
// WORDs, so that the block is aligned.
std::vector<WORD> EncodeDialogTemplate(const TDialogTemplate& dialog);

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
