// The messages, styles and structures of the system and common controls the
// system makes (buttons, edits, statics, list and combo boxes, list and tree
// views, tabs, up-downs, progress bars, track bars, status bars, toolbars,
// date pickers, links and rich edits).
//
// On Windows they come from the SDK's <commctrl.h> and <richedit.h>.
// Everywhere else they are defined here from the documented values and
// layouts, with the Win32 spellings, as win32_types.h does for the rest.
// Only the subset the project needs is declared.
#pragma once

#include <ampliform/os/win32_types.h>

#if defined(_WIN32)

#include <commctrl.h>
#include <richedit.h>

#else  // !_WIN32

// ---- Window class names, as Windows spells them.
#define WC_LISTVIEWW u"SysListView32"
// The u prefix makes these char16_t strings, with the 16-bit units Win32 text uses. An L literal
// would have 32-bit units on most systems other than Windows.
#define WC_TREEVIEWW u"SysTreeView32"
#define WC_TABCONTROLW u"SysTabControl32"
#define UPDOWN_CLASSW u"msctls_updown32"
#define PROGRESS_CLASSW u"msctls_progress32"
#define TRACKBAR_CLASSW u"msctls_trackbar32"
#define STATUSCLASSNAMEW u"msctls_statusbar32"
#define TOOLBARCLASSNAMEW u"ToolbarWindow32"
#define DATETIMEPICK_CLASSW u"SysDateTimePick32"
#define WC_LINK u"SysLink"
#define RICHEDIT_CLASSW u"RichEdit20W"
#define MSFTEDIT_CLASS u"RICHEDIT50W"

// ---- Buttons.
constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_3STATE = 0x5;
constexpr DWORD BS_AUTO3STATE = 0x6;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_USERBUTTON = 0x8;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_PUSHBOX = 0xA;
constexpr DWORD BS_OWNERDRAW = 0xB;
// The button kinds above are codes, not flags, so mask first and compare for equality. A style of
// 0x2003 & 0xF gives 3, BS_AUTOCHECKBOX, with BS_MULTILINE left out. Testing style & BS_CHECKBOX
// instead would also match BS_AUTOCHECKBOX (3), BS_AUTO3STATE (6) and BS_GROUPBOX (7).
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr DWORD BS_LEFTTEXT = 0x20;
constexpr DWORD BS_PUSHLIKE = 0x1000;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr DWORD BS_FLAT = 0x8000;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
constexpr WPARAM BST_UNCHECKED = 0x0;
constexpr WPARAM BST_CHECKED = 0x1;
constexpr WPARAM BST_INDETERMINATE = 0x2;
// From here on the values are separate bits that BM_GETSTATE adds to the check state in the low
// two bits. A checked button with the focus reports 0x1 | 0x8 = 0x9, so comparing that whole
// result with BST_CHECKED fails.
constexpr WPARAM BST_PUSHED = 0x4;
constexpr WPARAM BST_FOCUS = 0x8;

// ---- Edits.
constexpr DWORD ES_LEFT = 0x0;
// Left alignment is the absence of this bit and ES_RIGHT. ES_LEFT is 0, so style & ES_LEFT is 0
// for every edit and tests nothing.
constexpr DWORD ES_CENTER = 0x1;
constexpr DWORD ES_RIGHT = 0x2;
constexpr DWORD ES_MULTILINE = 0x4;
constexpr DWORD ES_UPPERCASE = 0x8;
constexpr DWORD ES_LOWERCASE = 0x10;
constexpr DWORD ES_PASSWORD = 0x20;
constexpr DWORD ES_AUTOVSCROLL = 0x40;
constexpr DWORD ES_AUTOHSCROLL = 0x80;
constexpr DWORD ES_NOHIDESEL = 0x100;
constexpr DWORD ES_READONLY = 0x800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr UINT EM_GETRECT = 0x00B2;
constexpr UINT EM_SETRECT = 0x00B3;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETMARGINS = 0x00D3;
constexpr UINT EM_GETMARGINS = 0x00D4;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr WPARAM EC_LEFTMARGIN = 0x1;
constexpr WPARAM EC_RIGHTMARGIN = 0x2;
// A WORD because EM_SETMARGINS packs both margins into one lParam, left in the low word and right
// in the high word. The EC_ flags in wParam say which of the two halves count.
constexpr WORD EC_USEFONTINFO = 0xFFFF;

// ---- Statics.
constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
constexpr DWORD SS_ICON = 0x3;
constexpr DWORD SS_BLACKRECT = 0x4;
constexpr DWORD SS_GRAYRECT = 0x5;
constexpr DWORD SS_WHITERECT = 0x6;
constexpr DWORD SS_BLACKFRAME = 0x7;
constexpr DWORD SS_GRAYFRAME = 0x8;
constexpr DWORD SS_WHITEFRAME = 0x9;
constexpr DWORD SS_SIMPLE = 0xB;
constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
constexpr DWORD SS_OWNERDRAW = 0xD;
constexpr DWORD SS_BITMAP = 0xE;
constexpr DWORD SS_ENHMETAFILE = 0xF;
constexpr DWORD SS_ETCHEDHORZ = 0x10;
constexpr DWORD SS_ETCHEDVERT = 0x11;
constexpr DWORD SS_ETCHEDFRAME = 0x12;
// Five bits wide, since the kinds run up to SS_ETCHEDFRAME (0x12). They are codes to compare after
// masking: 0x20E & 0x1F gives 0xE, SS_BITMAP, with SS_CENTERIMAGE removed. SS_BITMAP shares a bit
// with SS_ICON (3), so a plain & test would confuse them.
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_REALSIZECONTROL = 0x40;
constexpr DWORD SS_NOPREFIX = 0x80;
constexpr DWORD SS_NOTIFY = 0x100;
constexpr DWORD SS_CENTERIMAGE = 0x200;
constexpr DWORD SS_RIGHTJUST = 0x400;
constexpr DWORD SS_REALSIZEIMAGE = 0x800;
constexpr DWORD SS_SUNKEN = 0x1000;
constexpr DWORD SS_ENDELLIPSIS = 0x4000;
constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_GETICON = 0x0171;
constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT STM_GETIMAGE = 0x0173;
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;

// ---- List boxes.
constexpr DWORD LBS_NOTIFY = 0x1;
constexpr DWORD LBS_SORT = 0x2;
constexpr DWORD LBS_NOREDRAW = 0x4;
constexpr DWORD LBS_MULTIPLESEL = 0x8;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x10;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x20;
constexpr DWORD LBS_HASSTRINGS = 0x40;
constexpr DWORD LBS_USETABSTOPS = 0x80;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;
constexpr DWORD LBS_MULTICOLUMN = 0x200;
constexpr DWORD LBS_EXTENDEDSEL = 0x800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_NOSEL = 0x4000;
constexpr UINT LB_ADDSTRING = 0x0180;
// Puts the string at the index given even in a list with LBS_SORT, whereas LB_ADDSTRING finds the
// sorted place. Mixing the two in a sorted list can leave it out of order.
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
// The length leaves out the terminating null, so the buffer passed to LB_GETTEXT needs one more
// character than this returns.
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
// Signed, so test for it before turning a result into an unsigned index or size. LB_GETCURSEL also
// answers with it when a single-selection list has nothing selected, which is an ordinary state
// and not a failure.
constexpr LRESULT LB_ERR = -1;

// ---- Combo boxes.
constexpr DWORD CBS_SIMPLE = 0x1;
constexpr DWORD CBS_DROPDOWN = 0x2;
// Equal to CBS_SIMPLE | CBS_DROPDOWN, so the three kinds are codes in the low two bits. Compare
// style & 0x3 with the kind wanted: style & CBS_DROPDOWN is nonzero for this kind too.
constexpr DWORD CBS_DROPDOWNLIST = 0x3;
constexpr DWORD CBS_SORT = 0x100;
constexpr DWORD CBS_HASSTRINGS = 0x200;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr LRESULT CB_ERR = -1;

// ---- Common control styles (status bars, toolbars).
constexpr DWORD CCS_TOP = 0x1;
constexpr DWORD CCS_NOMOVEY = 0x2;
// Equal to CCS_TOP | CCS_NOMOVEY (0x1 | 0x2). A test for either of those bits alone also matches a
// bar at the bottom, so compare both bits together.
constexpr DWORD CCS_BOTTOM = 0x3;
constexpr DWORD CCS_NORESIZE = 0x4;
constexpr DWORD CCS_NOPARENTALIGN = 0x8;
constexpr DWORD CCS_ADJUSTABLE = 0x20;
constexpr DWORD CCS_NODIVIDER = 0x40;
constexpr DWORD CCS_VERT = 0x80;

// ---- InitCommonControlsEx.
struct INITCOMMONCONTROLSEX {
  // The caller fills this with sizeof(INITCOMMONCONTROLSEX), 8 bytes for the two DWORDs, before
  // the call. The size is how the structure is recognised.
  DWORD dwSize;
  // One or more of the ICC_ bits below, joined with |.
  DWORD dwICC;
};
constexpr DWORD ICC_LISTVIEW_CLASSES = 0x1;
constexpr DWORD ICC_TREEVIEW_CLASSES = 0x2;
constexpr DWORD ICC_BAR_CLASSES = 0x4;
constexpr DWORD ICC_TAB_CLASSES = 0x8;
constexpr DWORD ICC_UPDOWN_CLASS = 0x10;
constexpr DWORD ICC_PROGRESS_CLASS = 0x20;
// Covers the low eight bits and so includes the six classes listed above it (together 0x3F). Date
// pickers (0x100), the standard controls (0x4000) and links (0x8000) lie outside it and must be
// added by name.
constexpr DWORD ICC_WIN95_CLASSES = 0xFF;
constexpr DWORD ICC_DATE_CLASSES = 0x100;
constexpr DWORD ICC_STANDARD_CLASSES = 0x4000;
constexpr DWORD ICC_LINK_CLASS = 0x8000;

// ---- List views.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
// Not a message parameter of its own: LVM_GETITEMRECT reads this code from the left field of the
// RECT it is about to fill. The field must therefore be set before each call, as the previous
// answer has overwritten it.
constexpr int LVIR_BOUNDS = 0;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
// The LVS_EX_ bits are set through this message, not through the exStyle of CreateWindowExW.
// wParam selects the bits to change and lParam holds their new values; a wParam of 0 replaces them
// all.
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_GETITEMW = LVM_FIRST + 75;
constexpr UINT LVM_SETITEMW = LVM_FIRST + 76;
constexpr UINT LVM_INSERTITEMW = LVM_FIRST + 77;
constexpr UINT LVM_GETCOLUMNW = LVM_FIRST + 95;
constexpr UINT LVM_SETCOLUMNW = LVM_FIRST + 96;
constexpr UINT LVM_INSERTCOLUMNW = LVM_FIRST + 97;
constexpr UINT LVM_GETITEMTEXTW = LVM_FIRST + 115;
constexpr UINT LVM_SETITEMTEXTW = LVM_FIRST + 116;
constexpr DWORD LVS_ICON = 0x0;
constexpr DWORD LVS_REPORT = 0x1;
constexpr DWORD LVS_SMALLICON = 0x2;
constexpr DWORD LVS_LIST = 0x3;
// LVS_LIST has the same value as this mask, being LVS_REPORT | LVS_SMALLICON, and LVS_ICON is 0.
// The view is found by comparing style & LVS_TYPEMASK, not by testing single bits.
constexpr DWORD LVS_TYPEMASK = 0x3;
constexpr DWORD LVS_SINGLESEL = 0x4;
constexpr DWORD LVS_SHOWSELALWAYS = 0x8;
constexpr DWORD LVS_SORTASCENDING = 0x10;
constexpr DWORD LVS_SORTDESCENDING = 0x20;
constexpr DWORD LVS_NOLABELWRAP = 0x80;
constexpr DWORD LVS_AUTOARRANGE = 0x100;
constexpr DWORD LVS_EDITLABELS = 0x200;
constexpr DWORD LVS_OWNERDATA = 0x1000;
constexpr DWORD LVS_NOSCROLL = 0x2000;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_GRIDLINES = 0x1;
constexpr DWORD LVS_EX_CHECKBOXES = 0x4;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;
constexpr UINT LVCF_FMT = 0x1;
constexpr UINT LVCF_WIDTH = 0x2;
constexpr UINT LVCF_TEXT = 0x4;
constexpr UINT LVCF_SUBITEM = 0x8;
constexpr UINT LVIF_TEXT = 0x1;
constexpr UINT LVIF_IMAGE = 0x2;
constexpr UINT LVIF_PARAM = 0x4;
constexpr UINT LVIF_STATE = 0x8;
constexpr int LVCFMT_LEFT = 0x0;
constexpr int LVCFMT_RIGHT = 0x1;
constexpr int LVCFMT_CENTER = 0x2;
struct LVCOLUMNW {
  // LVCF_ bits naming the fields that count. A field whose bit is missing is ignored when setting
  // and left unfilled when reading, so a width without LVCF_WIDTH has no effect.
  UINT mask;
  int fmt;
  int cx;
  LPWSTR pszText;
  // The room in pszText, in characters and including the null, when text is read. It is not used
  // when text is set, as the string then ends at its null.
  int cchTextMax;
  int iSubItem;
  int iImage;
  int iOrder;
};
struct LVITEMW {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  // Chooses which bits of state are meant, so one state bit can be changed without disturbing the
  // others.
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  // Field order and types fix the layout here. With 8-byte pointers the five 4-byte fields end at
  // 20, pszText is aligned to 24, cchTextMax and iImage follow at 32 and 36, and this field lands
  // at 40.
  LPARAM lParam;
  int iIndent;
};

// ---- Tree views.
struct HTREEITEM__;
using HTREEITEM = HTREEITEM__*;
// These markers are inline const because a reinterpret_cast to a pointer is not allowed in a
// constexpr initialiser. Converting the negative number to ULONG_PTR fills the high bits: in 64
// bits -0x10000 becomes 0xFFFFFFFFFFFF0000. A 32-bit unsigned constant would lose them and give a
// different handle.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE));
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD));
constexpr UINT TV_FIRST = 0x1100;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETINDENT = TV_FIRST + 6;
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_SETITEMHEIGHT = TV_FIRST + 27;
constexpr UINT TVM_GETITEMHEIGHT = TV_FIRST + 28;
constexpr UINT TVM_INSERTITEMW = TV_FIRST + 50;
constexpr UINT TVM_GETITEMW = TV_FIRST + 62;
constexpr UINT TVM_SETITEMW = TV_FIRST + 63;
constexpr WPARAM TVGN_ROOT = 0x0;
constexpr WPARAM TVGN_NEXT = 0x1;
constexpr WPARAM TVGN_PREVIOUS = 0x2;
constexpr WPARAM TVGN_PARENT = 0x3;
constexpr WPARAM TVGN_CHILD = 0x4;
// The TVGN_ values are codes, one for each request, and must not be joined with |. This one asks
// TVM_GETNEXTITEM for the selected item and tells TVM_SELECTITEM to change the selection.
constexpr WPARAM TVGN_CARET = 0x9;
constexpr UINT TVIF_TEXT = 0x1;
constexpr UINT TVIF_IMAGE = 0x2;
constexpr UINT TVIF_PARAM = 0x4;
constexpr UINT TVIF_STATE = 0x8;
constexpr UINT TVIF_HANDLE = 0x10;
constexpr UINT TVIF_SELECTEDIMAGE = 0x20;
constexpr UINT TVIF_CHILDREN = 0x40;
constexpr DWORD TVS_HASBUTTONS = 0x1;
constexpr DWORD TVS_HASLINES = 0x2;
constexpr DWORD TVS_LINESATROOT = 0x4;
constexpr DWORD TVS_SHOWSELALWAYS = 0x20;
struct TVITEMW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  // Tells whether the item has children (0 or 1), not how many, so a button to expand it can be
  // shown before any child is inserted.
  int cChildren;
  LPARAM lParam;
};
struct TVINSERTSTRUCTW {
  HTREEITEM hParent;
  // An existing sibling, or TVI_FIRST, TVI_LAST or TVI_SORT. TVI_ROOT belongs in hParent.
  HTREEITEM hInsertAfter;
  TVITEMW item;
};

// ---- Tab controls.
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// Converts in both directions: a wParam of TRUE turns a display area into the window rectangle
// around it, FALSE turns a window rectangle into the display area left inside.
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
constexpr UINT TCM_GETROWCOUNT = TCM_FIRST + 44;
constexpr UINT TCM_GETITEMW = TCM_FIRST + 60;
constexpr UINT TCM_SETITEMW = TCM_FIRST + 61;
constexpr UINT TCM_INSERTITEMW = TCM_FIRST + 62;
constexpr UINT TCIF_TEXT = 0x1;
constexpr UINT TCIF_IMAGE = 0x2;
// 0x8 here, while LVIF_PARAM and TVIF_PARAM are 0x4 and 0x8 is their state bit. The mask bits of
// one control cannot be reused for another.
constexpr UINT TCIF_PARAM = 0x8;
constexpr UINT TCIF_STATE = 0x10;
constexpr DWORD TCS_BOTTOM = 0x2;
// Shares its value with TCS_BOTTOM on purpose: with TCS_VERTICAL the bit means the right side,
// without it the bottom.
constexpr DWORD TCS_RIGHT = 0x2;
constexpr DWORD TCS_FLATBUTTONS = 0x8;
constexpr DWORD TCS_VERTICAL = 0x80;
constexpr DWORD TCS_BUTTONS = 0x100;
constexpr DWORD TCS_MULTILINE = 0x200;
constexpr DWORD TCS_FIXEDWIDTH = 0x400;
struct TCITEMW {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

// ---- Up-down controls.
constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
// Takes the minimum in wParam and the maximum in lParam, each a full int. UDM_SETRANGE packs two
// 16-bit values into lParam, the maximum in the low word, so it cannot express a limit such as
// 100000.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;
constexpr DWORD UDS_WRAP = 0x1;
constexpr DWORD UDS_SETBUDDYINT = 0x2;
constexpr DWORD UDS_ALIGNRIGHT = 0x4;
constexpr DWORD UDS_ALIGNLEFT = 0x8;
constexpr DWORD UDS_AUTOBUDDY = 0x10;
constexpr DWORD UDS_ARROWKEYS = 0x20;
constexpr DWORD UDS_HORZ = 0x40;
constexpr DWORD UDS_NOTHOUSANDS = 0x80;

// ---- Progress bars.
constexpr UINT PBM_SETRANGE = WM_USER + 1;
// Numbers from WM_USER up belong to each window class, so they repeat between controls: WM_USER +
// 5 is PBM_STEPIT here and TBM_SETPOS on a track bar. A message means something only together with
// the class of the window that gets it.
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;
constexpr DWORD PBS_SMOOTH = 0x1;
constexpr DWORD PBS_VERTICAL = 0x4;
constexpr DWORD PBS_MARQUEE = 0x8;

// ---- Track bars.
constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETPOS = WM_USER + 5;
// Packs the minimum into the low word of lParam and the maximum into the high word, the reverse of
// UDM_SETRANGE. Limits beyond 16 bits go through TBM_SETRANGEMIN and TBM_SETRANGEMAX.
constexpr UINT TBM_SETRANGE = WM_USER + 6;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;
constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;
constexpr DWORD TBS_AUTOTICKS = 0x1;
constexpr DWORD TBS_VERT = 0x2;
// Zero, so a horizontal track bar is recognised by TBS_VERT being absent.
constexpr DWORD TBS_HORZ = 0x0;
constexpr DWORD TBS_TOP = 0x4;
constexpr DWORD TBS_BOTH = 0x8;
constexpr DWORD TBS_NOTICKS = 0x10;

// ---- Status bars.
constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT SB_GETPARTS = WM_USER + 6;
constexpr UINT SB_GETBORDERS = WM_USER + 7;
constexpr UINT SB_SETMINHEIGHT = WM_USER + 8;
constexpr UINT SB_SIMPLE = WM_USER + 9;
constexpr UINT SB_GETRECT = WM_USER + 10;
constexpr UINT SB_SETTEXTW = WM_USER + 11;
// The low word of the result is the length and the high word the drawing type, so mask the result
// before using it as a buffer size.
constexpr UINT SB_GETTEXTLENGTHW = WM_USER + 12;
constexpr UINT SB_GETTEXTW = WM_USER + 13;
constexpr UINT SB_ISSIMPLE = WM_USER + 14;
constexpr DWORD SBARS_SIZEGRIP = 0x100;
// Joined with the part index in the wParam of SB_SETTEXTW, whose low byte is the index: part 2
// without borders is 0x100 | 2 = 0x102.
constexpr WPARAM SBT_NOBORDERS = 0x100;
constexpr WPARAM SBT_POPOUT = 0x200;

// ---- Toolbars.
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TB_GETITEMRECT = WM_USER + 29;
// Tells the toolbar sizeof(TBBUTTON). A toolbar made with CreateWindowExW needs it before the
// first button is added, as the size says which layout the caller uses.
constexpr UINT TB_BUTTONSTRUCTSIZE = WM_USER + 30;
constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;
constexpr UINT TB_AUTOSIZE = WM_USER + 33;
constexpr UINT TB_GETBUTTONSIZE = WM_USER + 58;
constexpr UINT TB_INSERTBUTTONW = WM_USER + 67;
constexpr UINT TB_ADDBUTTONSW = WM_USER + 68;
constexpr DWORD TBSTYLE_TOOLTIPS = 0x100;
constexpr DWORD TBSTYLE_WRAPABLE = 0x200;
constexpr DWORD TBSTYLE_FLAT = 0x800;
constexpr DWORD TBSTYLE_LIST = 0x1000;
constexpr BYTE TBSTATE_CHECKED = 0x1;
// A button without this bit is disabled, so an fsState left at zero gives a greyed button.
constexpr BYTE TBSTATE_ENABLED = 0x4;
constexpr BYTE BTNS_BUTTON = 0x0;
constexpr BYTE BTNS_SEP = 0x1;
constexpr BYTE BTNS_CHECK = 0x2;
constexpr BYTE BTNS_AUTOSIZE = 0x10;
struct TBBUTTON {
  int iBitmap;
  int idCommand;
  BYTE fsState;
  BYTE fsStyle;
  // Fills offsets 10 to 15, so that dwData starts at 16, on the 8-byte boundary it needs with
  // 64-bit pointers. The whole structure then takes 32 bytes.
  BYTE bReserved[6];
  ULONG_PTR dwData;
  // Pointer-sized because it holds either an index into the toolbar's strings or the address of a
  // text.
  INT_PTR iString;
};

// ---- Date and time pickers, links.
constexpr DWORD DTS_SHORTDATEFORMAT = 0x0;
constexpr DWORD DTS_UPDOWN = 0x1;
constexpr DWORD DTS_SHOWNONE = 0x2;
constexpr DWORD DTS_LONGDATEFORMAT = 0x4;
// Contains DTS_UPDOWN (0x8 | 0x1), so a test for that bit also matches time pickers.
constexpr DWORD DTS_TIMEFORMAT = 0x9;

#endif  // _WIN32
