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
};

struct TDialogTemplate {
  std::string name;       // as written: "IDD_CUSTOMER", "101"
  int id = -1;            // the numeric ID (a number or a #define'd name), else -1
  bool extended = false;  // DIALOGEX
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

// Reads the dialog named dialog (a #define'd name, a number in decimal or 0x
// hex, or the dialog's own name) from the script text. fileName names the
// text in errors. readInclude(name) gives the text of an #include "name", or
// nullopt when it cannot (an error at the #include, except for the system's
// resource headers winres.h, afxres.h, windows.h, winresrc.h and commctrl.h,
// which are then skipped); it may throw EReadError itself. Includes nest at
// most kMaxIncludeDepth deep; a header is known by its name as written. The
// text and the headers' texts count toward limits.maxBytes.
// Throws EReadError("FILE:LINE:COL: message") for a malformed script, an
// unknown dialog (at 1:1; the message lists the dialogs there are), a style
// name it does not know, an ID name not defined, an include past a limit
// (at the #include) ...; an error in the value of a #define is reported where
// the value is, in its own file. The dialog's MENU, CLASS, LANGUAGE,
// CHARACTERISTICS and VERSION and the help IDs are read and not kept.
TDialogTemplate ReadDialog(
    std::string_view text, const std::string& fileName, const std::string& dialog,
    const std::function<std::optional<std::string>(const std::string&)>& readInclude,
    const TScriptLimits& limits = {});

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
};

// Reads the regular file at path (as ReadFormFile does; UTF-8 with or
// without a byte order mark, or UTF-16LE with one; a header too) and
// resolves each #include "name" in the script's folder, then in the include
// folders given. A name is a relative path that stays inside the folder it
// is found in: an absolute name ("/etc/x", "C:x", "\\server\x") or one that
// leaves it ("../x.h") is refused at the #include. A header is known by its
// path. Invalid UTF-16 is reported in its file at its line and column.
TDialogTemplate ReadDialogFile(const std::string& path, const std::string& dialog,
                               const TScriptFileOptions& options = {});

// The names of the dialogs of a script, as written, in order.
std::vector<std::string> DialogNames(std::string_view text, const std::string& fileName);

// The template as DLGTEMPLATEEX with its DLGITEMTEMPLATEEX items (DWORD
// aligned), strings in UTF-16 (a string ends at a NUL it holds), the six
// system classes as ordinals, ICON as Static with its text as a string.
// WORDs, so that the block is aligned.
std::vector<WORD> EncodeDialogTemplate(const TDialogTemplate& dialog);

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
