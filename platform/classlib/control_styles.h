// The window styles, messages and message structures of the system and
// common-control window classes the standard controls are made of, as
// Windows documents them. Named in this namespace so that they never clash
// with the system headers' macros on Windows.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::vcl::styles {

// BUTTON
inline constexpr DWORD kBsPushButton = 0x0;
inline constexpr DWORD kBsAutoCheckBox = 0x3;
inline constexpr DWORD kBsAuto3State = 0x6;
inline constexpr DWORD kBsGroupBox = 0x7;
inline constexpr DWORD kBsAutoRadioButton = 0x9;
inline constexpr DWORD kBsOwnerDraw = 0xB;
// The button kinds are numbers in the low four bits, not separate flags, so mask first and compare
// for equality. Testing the bits of kBsAutoCheckBox (0x3) alone would also match kBsOwnerDraw
// (0xB), since 0xB & 0x3 is 0x3.
inline constexpr DWORD kBsTypeMask = 0xF;
inline constexpr DWORD kBsMultiLine = 0x2000;
inline constexpr UINT kBmGetCheck = 0x00F0;
inline constexpr UINT kBmSetCheck = 0x00F1;

// EDIT
inline constexpr DWORD kEsMultiLine = 0x0004;
inline constexpr DWORD kEsAutoVScroll = 0x0040;
inline constexpr DWORD kEsAutoHScroll = 0x0080;
inline constexpr DWORD kEsReadOnly = 0x0800;
inline constexpr DWORD kEsWantReturn = 0x1000;
// Changes the read-only state of an existing edit window; kEsReadOnly sets it at creation.
inline constexpr UINT kEmSetReadOnly = 0x00CF;

// STATIC
inline constexpr DWORD kSsLeft = 0x0000;
inline constexpr DWORD kSsLeftNoWordWrap = 0x000C;
// Without it a static control takes an ampersand in its text as the mark of an underlined letter
// and does not show it.
inline constexpr DWORD kSsNoPrefix = 0x0080;
inline constexpr DWORD kSsNotify = 0x0100;
inline constexpr DWORD kSsSunken = 0x1000;

// LISTBOX
inline constexpr DWORD kLbsNotify = 0x0001;
// Without it the list box shrinks its height to whole rows, and the window would no longer match
// the bounds it was given.
inline constexpr DWORD kLbsNoIntegralHeight = 0x0100;
inline constexpr UINT kLbAddString = 0x0180;
inline constexpr UINT kLbResetContent = 0x0184;
inline constexpr UINT kLbSetCurSel = 0x0186;
inline constexpr UINT kLbGetCount = 0x018B;

// COMBOBOX
inline constexpr DWORD kCbsSimple = 0x0001;
inline constexpr DWORD kCbsDropDown = 0x0002;
// The three combo box kinds are values, not flags: 0x3 is a kind of its own, although it equals
// kCbsSimple | kCbsDropDown.
inline constexpr DWORD kCbsDropDownList = 0x0003;
inline constexpr DWORD kCbsAutoHScroll = 0x0040;
inline constexpr UINT kCbAddString = 0x0143;
inline constexpr UINT kCbGetCount = 0x0146;
inline constexpr UINT kCbResetContent = 0x014B;
inline constexpr UINT kCbSetCurSel = 0x014E;

// Window styles the system headers give beside WS_CHILD.
inline constexpr DWORD kWsVScroll = 0x00200000;
inline constexpr DWORD kWsHScroll = 0x00100000;
inline constexpr DWORD kWsTabStop = 0x00010000;
inline constexpr DWORD kWsExClientEdge = 0x00000200;

// GetSystemMetrics
inline constexpr int kSmCxVScroll = 2;
inline constexpr int kSmCyHScroll = 3;

// Common controls (CCS_*).
inline constexpr DWORD kCcsTop = 0x0001;
// Together with kCcsNoParentAlign it stops a common control from sizing and placing itself in its
// parent, which would compete with bounds set from outside.
inline constexpr DWORD kCcsNoResize = 0x0004;
inline constexpr DWORD kCcsNoParentAlign = 0x0008;
inline constexpr DWORD kCcsNoDivider = 0x0040;

// SysTabControl32
inline constexpr UINT kTcmFirst = 0x1300;
inline constexpr UINT kTcmGetItemCount = kTcmFirst + 4;
inline constexpr UINT kTcmDeleteAllItems = kTcmFirst + 9;
inline constexpr UINT kTcmSetCurSel = kTcmFirst + 12;
inline constexpr UINT kTcmAdjustRect = kTcmFirst + 40;
inline constexpr UINT kTcmInsertItemW = kTcmFirst + 62;
inline constexpr UINT kTcifText = 0x0001;
// The system reads this structure by memory layout, so the order and types of the fields must stay
// as they are. It heeds the fields that mask names: pszText counts only with kTcifText set.
struct TabItemW {  // TCITEMW
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPWSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};

// msctls_statusbar32
inline constexpr UINT kSbSetTextW = WM_USER + 11;
inline constexpr UINT kSbSetParts = WM_USER + 4;
inline constexpr UINT kSbGetParts = WM_USER + 6;
inline constexpr UINT kSbSimple = WM_USER + 9;
// Given as the part number with kSbSetTextW to set the text shown in simple mode.
inline constexpr WPARAM kSbSimpleId = 0xFF;
inline constexpr DWORD kSbarsSizeGrip = 0x0100;

// ToolbarWindow32
inline constexpr DWORD kTbstyleFlat = 0x0800;
inline constexpr DWORD kTbstyleList = 0x1000;

// SysListView32
inline constexpr DWORD kLvsIcon = 0x0000;
inline constexpr DWORD kLvsReport = 0x0001;
inline constexpr DWORD kLvsSmallIcon = 0x0002;
inline constexpr DWORD kLvsList = 0x0003;
// Without it the list view destroys its image lists along with itself, which is wrong for lists
// that others still use.
inline constexpr DWORD kLvsShareImageLists = 0x0040;
inline constexpr UINT kLvmFirst = 0x1000;
inline constexpr UINT kLvmDeleteColumn = kLvmFirst + 28;
inline constexpr UINT kLvmInsertColumnW = kLvmFirst + 97;
inline constexpr UINT kLvcfWidth = 0x0002;
inline constexpr UINT kLvcfText = 0x0004;
// Bound to the system's layout like TabItemW; set kLvcfWidth for cx and kLvcfText for pszText, or
// the value is ignored.
struct ListColumnW {  // LVCOLUMNW
  UINT mask = 0;
  int fmt = 0;
  int cx = 0;
  LPWSTR pszText = nullptr;
  int cchTextMax = 0;
  int iSubItem = 0;
  int iImage = 0;
  int iOrder = 0;
  int cxMin = 0;
  int cxDefault = 0;
  int cxIdeal = 0;
};

// SysTreeView32
inline constexpr DWORD kTvsHasButtons = 0x0001;
inline constexpr DWORD kTvsHasLines = 0x0002;
inline constexpr DWORD kTvsLinesAtRoot = 0x0004;
inline constexpr DWORD kTvsShowSelAlways = 0x0020;

// msctls_progress32, msctls_trackbar32, msctls_updown32
inline constexpr UINT kPbmSetPos = WM_USER + 2;
inline constexpr UINT kPbmSetRange32 = WM_USER + 6;
inline constexpr DWORD kPbsVertical = 0x04;
inline constexpr UINT kTbmSetPos = WM_USER + 5;
inline constexpr UINT kTbmSetRangeMin = WM_USER + 7;
inline constexpr UINT kTbmSetRangeMax = WM_USER + 8;
inline constexpr DWORD kTbsAutoTicks = 0x0001;
inline constexpr DWORD kTbsVert = 0x0002;
inline constexpr UINT kUdmSetBuddy = WM_USER + 105;
inline constexpr UINT kUdmSetRange32 = WM_USER + 111;
inline constexpr UINT kUdmSetPos32 = WM_USER + 113;
inline constexpr DWORD kUdsSetBuddyInt = 0x0002;
inline constexpr DWORD kUdsAlignRight = 0x0004;
inline constexpr DWORD kUdsArrowKeys = 0x0020;
inline constexpr DWORD kUdsHorz = 0x0040;

// SysDateTimePick32
inline constexpr DWORD kDtsShortDateFormat = 0x0000;
inline constexpr DWORD kDtsLongDateFormat = 0x0004;
inline constexpr DWORD kDtsTimeFormat = 0x0009;

}  // namespace ampliform::vcl::styles
