// The simulated desktop: a backend of the OS layer that behaves like the
// parts of Windows the system uses, deterministically, with no threads and no
// real time, on every host.
//
// Windows have classes, styles, a parent and ordered children, a window
// procedure, text, a font, user data, a non-client frame (sim_frame.h) and a
// state (visible, maximised, minimised). Messages are delivered synchronously
// to the current window procedure, so subclassing chains and nested sends
// work as on Windows; positioning sends WM_WINDOWPOSCHANGING and
// WM_WINDOWPOSCHANGED, and DefWindowProcW turns those into WM_GETMINMAXINFO
// with the track-size clamp (sim_minmax.h), WM_MOVE and WM_SIZE. The screen,
// resolution, taskbar, desktop composition, locale, OS version and the
// process's DPI awareness are settings (sim_settings.h, defaults 1920 x 1080,
// 96 x 96 dpi, a 40-pixel bottom taskbar that does not hide, composition off,
// "ENU", version 10.0, per-monitor v2 awareness as a manifest declares it).
//
// Behaviour worth knowing, where Windows leaves a choice or the simulation is
// smaller than Windows:
//  * Handles of windows, fonts, device contexts and deferred-position lists
//    are fake pointers from one counter: never 0, never reused by a Desktop.
//  * CW_USEDEFAULT: a top-level window goes to (kDefaultWindowLeft,
//    kDefaultWindowTop) and gets kDefaultWindowWidth x kDefaultWindowHeight;
//    a child gets 0. Negative sizes are taken as 0 everywhere.
//  * An overlapped window (neither WS_POPUP nor WS_CHILD) always gets
//    WS_CAPTION and WS_CLIPSIBLINGS, as on Windows.
//  * Creation sends WM_GETMINMAXINFO (to windows the track sizes hold, the
//    size then clamped), WM_NCCREATE (FALSE aborts, after WM_NCDESTROY) and
//    WM_CREATE (-1 aborts, after WM_DESTROY and WM_NCDESTROY). A child then
//    gets WM_SIZE and WM_MOVE. A top-level window gets them, in that order,
//    from the first ShowWindow that shows it or changes its state, sent by
//    ShowWindow itself after WM_WINDOWPOSCHANGED: also when neither size nor
//    place changed, and also when SetWindowPos moved or sized the window
//    while it was hidden (and so reported them already); later shows send
//    neither, and nor does showing with SetWindowPos(SWP_SHOWWINDOW).
//    WS_VISIBLE (WS_MAXIMIZE, WS_MINIMIZE) in the creation style is carried
//    out after WM_CREATE.
//  * Class names compare without case and may be given as atoms. A window
//    given as owner stands for its top-level window; owned windows are
//    destroyed before their owner. A visible window is hidden before it is
//    destroyed; WM_DESTROY then goes down the tree, WM_NCDESTROY up it.
//  * SetWindowLongPtrW(GWL_STYLE) stores any style except that WS_CHILD
//    stays as created; GetWindowLongPtrW reads styles sign-extended.
//  * DefWindowProcW sets the window text from CREATESTRUCTW::lpszName on
//    WM_NCCREATE, handles the text, font and redraw messages, the position
//    messages above, and WM_CLOSE (destroys the window); others give 0.
//  * WM_WINDOWPOSCHANGED carries the internal flags kSwpNoClientSize,
//    kSwpNoClientMove and kSwpStateChanged (values as on Windows), from which
//    DefWindowProcW decides on WM_MOVE and WM_SIZE; WM_MOVE comes first.
//  * Monitors: the primary one (monitor 0) is the screen, at 0, 0, with the
//    work area the taskbar leaves; AddMonitor adds others, each with a
//    rectangle, a work area and a resolution of its own. A window is on the
//    monitor that holds the largest part of its top-level window's
//    rectangle, the nearest one when none holds any (ties go to the first).
//    HMONITOR values are fixed per index (kMonitorHandleBase + index).
//    MonitorFromRect/Point/Window, GetMonitorInfoW (MONITORINFO or
//    MONITORINFOEXW by cbSize; devices "\\.\DISPLAY1" ...),
//    EnumDisplayMonitors (in index order, clipped to its rectangle; the DC
//    is ignored) and GetDpiForMonitor answer from them, and
//    GetSystemMetrics(SM_CMONITORS, SM_*VIRTUALSCREEN) from their union.
//    A window maximises into the work area of its monitor: the MINMAXINFO
//    filled for it is relative to that monitor's top-left corner, as
//    Windows takes it.
//  * Resolution: a window's resolution (GetDpiForWindow) is that of its
//    monitor. The primary monitor's (SetDpi, ChangeDpi) is also the
//    system's (GetDpiForSystem) and the screen device context's
//    (LOGPIXELSX/Y), whatever the process's awareness: Windows shows an
//    unaware process 96 dpi and a system-aware one the system's resolution,
//    which it keeps until the user signs in again. A per-monitor-aware
//    process's top-level window that a move or resize puts on a monitor of
//    another resolution is sent WM_DPICHANGED at the end of that move, with
//    the suggested rectangle as ChangeDpi gives it (not again for the moves
//    its handler makes).
//  * DPI awareness: one value for the process. SetProcessDpiAwarenessContext
//    takes one of the five DPI_AWARENESS_CONTEXT_* values (others fail with
//    ERROR_INVALID_PARAMETER) once, and only when no manifest declared one
//    (else ERROR_ACCESS_DENIED), as on Windows; SetDeclaredDpiAwareness
//    plays the manifest. GetProcessDpiAwarenessContext gives the value back.
//  * ChangeDpi(x, y), the primary monitor's resolution changing: the desktop
//    takes the new resolution, then, while the process is per-monitor aware
//    (v1 or v2), each top-level window on it, hidden ones too, topmost
//    first, is sent
//    WM_DPICHANGED with wParam MAKEWPARAM(x, y) and lParam pointing to the
//    suggested window rectangle: the present one scaled by new / old about
//    its top-left corner, each size rounded to the nearest pixel, halves up.
//    Nothing is sent when the resolution stays, nor again for the moves the
//    handler makes (as after a move). DefWindowProcW does nothing
//    with WM_DPICHANGED, as on Windows: the application moves the window.
//  * Dialogs (CreateDialogIndirectParamW, sim_desktop_dialogs.cpp): the
//    template is read as Windows lays it out, DLGTEMPLATE or DLGTEMPLATEEX
//    (signature 0xFFFF, version 1), never more than kMaxDialogTemplateBytes
//    of it (CreateDialogFromTemplate takes the exact size); a malformed one,
//    one cut short of the size given, one naming a window class or a menu,
//    fails with ERROR_INVALID_PARAMETER, one that goes on past
//    kMaxDialogTemplateBytes with ERROR_NOT_ENOUGH_MEMORY.
//    The dialog is a window of "#32770" with the template's style (less
//    WS_VISIBLE until the end; DS_MODALFRAME adds WS_EX_DLGMODALFRAME,
//    DS_CONTROL adds WS_EX_CONTROLPARENT and drops WS_CAPTION and
//    WS_SYSMENU, as on Windows), made with CreateWindowExW's messages; then
//    its procedure is the dialog manager's, and the DLGPROC sits at
//    DWLP_DLGPROC among DLGWINDOWEXTRA extra bytes. The manager hands every
//    message to the DLGPROC first; where that returns 0 the message gets
//    DefWindowProcW's handling, else the manager returns the DLGPROC's
//    result for WM_INITDIALOG and the DWLP_MSGRESULT long for the rest. The
//    manager's procedure works on the backend in force, as the system
//    classes' procedures do when called through their address.
//    DS_SETFONT: the font is CreateFontIndirectW's with lfHeight
//    -MulDiv(points, dpi, 72) at the resolution of the parent (the system's
//    without one), the face, and the weight, italic and charset of a
//    DLGTEMPLATEEX (FW_NORMAL, upright, DEFAULT_CHARSET for a DLGTEMPLATE).
//    The dialog owns it (deleted on its WM_NCDESTROY), keeps it (WM_GETFONT)
//    and is sent it with WM_SETFONT before its controls are made; each
//    control is sent it after it is made. Without DS_SETFONT the dialog
//    measures with the stock SYSTEM_FONT and nothing is sent.
//    Base units: with h = |lfHeight| of that font, cyChar = round(1.2 h) and
//    cxChar = round(0.55 h), halves up; so 8-point "MS Shell Dlg" at 96 dpi
//    (h = 11) gives 6 x 13 as on Windows, 12 points (h = 16) 9 x 19, and the
//    system font (h = 16) 9 x 19. A point size of 0 makes the font with
//    lfHeight 0, as Windows does, which the font mapper takes as its default
//    height, a cell of 16 pixels at any resolution (kDefaultCellHeight): h =
//    16, 9 x 19 (Wine: 9 x 16). MapDialogRect: left and right become
//    MulDiv(x, cxChar, 4), top and bottom MulDiv(y, cyChar, 8) (rounded,
//    halves away from zero); it fails for a window that is no dialog made
//    here, leaving the last error alone.
//    Placement: the template's rectangle converted is the client area, the
//    window the frame (sim_frame.h) around it, as AdjustWindowRectEx gives
//    it; x, y are in the parent's client area for a WS_CHILD dialog, in
//    the owner's client area for an owned one without DS_ABSALIGN, on the
//    screen otherwise; DS_CENTER centres the window on the primary work
//    area instead (a child on its parent's client area). A top-level dialog
//    is then moved onto the primary work area where it sticks out (right
//    and bottom first, then left and top), as Windows keeps it on screen.
//    Controls are made in template order (so they are in that order in the
//    z-order, the first on top), each with its converted rectangle, its
//    style with WS_CHILD, its extended style, identifier, text (an ordinal
//    text gives none) and creation data; a class ordinal names one of the
//    system controls (0x0080 Button to 0x0085 ComboBox). A class that does
//    not exist, or a control whose creation fails, destroys the dialog and
//    fails (ERROR_CANNOT_FIND_WND_CLASS for the class). WM_INITDIALOG then
//    goes to the dialog with wParam the first WS_TABSTOP control (or null)
//    and lParam the init parameter; its result is not used, the simulation
//    having no focus. A dialog its WM_INITDIALOG destroyed gives nullptr.
//    Last, a template with WS_VISIBLE shows the dialog (SW_SHOWNORMAL).
//  * System and common controls (sim_system_classes.h,
//    sim_desktop_controls.cpp, sim_desktop_common_controls.cpp): the desktop
//    starts with the classes Button, Edit, Static, ListBox, ComboBox,
//    ScrollBar, #32770, SysListView32, SysTreeView32, SysTabControl32,
//    msctls_updown32, msctls_progress32, msctls_trackbar32,
//    msctls_statusbar32, ToolbarWindow32, SysDateTimePick32, SysLink,
//    RichEdit20W and RichEdit50W. Each keeps what layout and drawing read,
//    held to Wine by tests/controls: check states, items and texts, ranges
//    and positions, parts, buttons; list boxes of whole items, status bars
//    and toolbars along their parent, up-downs beside their buddy, tab
//    display areas, edit formatting rectangles and margins, etched lines
//    and icon statics (sim_control_layout.h). Nothing is drawn, and no
//    notification goes to the parent.
//  * Text (sim_desktop_gdi.cpp): a device context from GetDC starts with the
//    stock SYSTEM_FONT selected; SelectObject takes a font made here or a
//    stock font (another handle, or an invalid context, gives nullptr and
//    ERROR_INVALID_HANDLE, the context unchanged) and returns the one it
//    replaces. GetTextExtentPoint32W and GetTextMetricsW measure with the
//    selected font's face, lfHeight and weight by the text model
//    (platform/os/sim/sim_text_model.h); a font deleted while selected
//    stays measurable there, as Windows defers the deletion. An empty text
//    measures 0 x 0, as on Wine (not 0 x tmHeight). They fail
//    (FALSE) with ERROR_INVALID_HANDLE for an invalid context and with
//    ERROR_INVALID_PARAMETER for a null result, a negative length or a
//    null text of a positive length. GetTextMetricsW adds the font's italic,
//    underline and strike-out and the context's resolution as digitized
//    aspect.
//  * There is no WM_NCCALCSIZE, no activation or focus, no painting: the
//    frame depends on the current style only.
//  * Windows still alive when the Desktop is destroyed vanish without
//    messages.
//
// Recording: while recording is on, every Backend call is kept as a Call
// with its Win32 name. Call::hwnd is the call's first HWND argument (the
// parent for CreateWindowExW, the source for MapWindowPoints; null for calls
// without one); Call::args are its other scalar arguments in Win32 order,
// handles and procedure addresses as integers, while buffers, strings and
// structures passed by pointer are left out. For example
// SetWindowPos(h, after, x, y, cx, cy, flags) gives {"SetWindowPos", h,
// {after, x, y, cx, cy, flags}} and LockWindowUpdate(0) gives
// {"LockWindowUpdate", nullptr, {}}. Calls the desktop makes itself while it
// carries out a call are not recorded; calls that window procedures make are.
// Independently, every message delivered to a window procedure is logged
// (until SetMessageLogging(false)); both logs grow until cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_frame.h>
#include <ampliform/os/sim/sim_minmax.h>
#include <ampliform/os/sim/sim_settings.h>
#include <ampliform/os/sim/sim_zorder.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

// <windows.h> without WIN32_LEAN_AND_MEAN defines AddMonitor as a macro (the
// print spooler's AddMonitorA or AddMonitorW). Set aside here, so that the
// desktop's member keeps its own name; the program's macro comes back at the
// end of the file.
#pragma push_macro("AddMonitor")
#undef AddMonitor

namespace ampliform::os::sim {

struct Window;
struct WindowClass;
struct SystemClass;

// A screen position wider than a window coordinate.
struct ScreenPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// The one thread of the simulated process, and its process.
inline constexpr DWORD kSimThreadId = 1;
inline constexpr DWORD kSimProcessId = 1;

// The HMONITOR of monitor i is kMonitorHandleBase + i.
inline constexpr std::uintptr_t kMonitorHandleBase = 0x4D4F0000;

// The most of a template CreateDialogIndirectParamW reads, which has no size:
// 64 MiB, room for the most controls a template counts (65,535), each with a
// title of 490 characters. Windows reads a template to its end.
inline constexpr std::size_t kMaxDialogTemplateBytes = std::size_t{64} << 20;

// Where CW_USEDEFAULT puts a top-level window, and its size.
inline constexpr int kDefaultWindowLeft = 26;
inline constexpr int kDefaultWindowTop = 26;
inline constexpr int kDefaultWindowWidth = 800;
inline constexpr int kDefaultWindowHeight = 600;

// GetModuleHandleW(nullptr): the one module of the simulated process.
inline constexpr std::uintptr_t kModuleInstance = 0x00400000;

// Internal SetWindowPos flags, with the values Windows gives them, set in the
// WINDOWPOS of WM_WINDOWPOSCHANGED (and, for a state change, of
// WM_WINDOWPOSCHANGING too).
inline constexpr UINT kSwpNoClientSize = 0x0800;
inline constexpr UINT kSwpNoClientMove = 0x1000;
inline constexpr UINT kSwpStateChanged = 0x8000;

// One recorded Backend call.
struct Call {
  std::string name;
  HWND hwnd;
  std::vector<long long> args;
};

// One message delivered to a window procedure.
struct Message {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

class Desktop final : public Backend {
 public:
  Desktop();
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  [[nodiscard]] const char* Name() const override { return "sim"; }

  // user32: window classes and windows.
  ATOM RegisterClassExW(const WNDCLASSEXW* wc) override;
  BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) override;
  BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* info) override;
  HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                       int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                       LPVOID param) override;
  BOOL DestroyWindow(HWND hwnd) override;
  BOOL IsWindow(HWND hwnd) override;
  HWND GetParent(HWND hwnd) override;
  BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) override;
  int GetDlgCtrlID(HWND hwnd) override;
  int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) override;
  DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) override;
  HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                  DLGPROC dialogProc, LPARAM initParam) override;
  BOOL MapDialogRect(HWND dialog, LPRECT rect) override;
  // CreateDialogIndirectParamW reading no more than size bytes of the
  // template (recorded under that name too).
  HWND CreateDialogFromTemplate(const void* dialogTemplate, std::size_t size, HWND parent,
                                DLGPROC dialogProc, LPARAM initParam, HINSTANCE instance = nullptr);

  // user32: geometry.
  BOOL GetWindowRect(HWND hwnd, LPRECT rect) override;
  BOOL GetClientRect(HWND hwnd, LPRECT rect) override;
  int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) override;
  BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) override;
  BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) override;
  HDWP BeginDeferWindowPos(int count) override;
  HDWP DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                      UINT flags) override;
  BOOL EndDeferWindowPos(HDWP info) override;

  // user32: state.
  BOOL ShowWindow(HWND hwnd, int cmdShow) override;
  BOOL IsWindowVisible(HWND hwnd) override;
  BOOL IsZoomed(HWND hwnd) override;
  BOOL IsIconic(HWND hwnd) override;
  BOOL LockWindowUpdate(HWND hwnd) override;
  BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) override;

  // user32: window procedures and messages.
  LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) override;
  LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) override;
  LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
  BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) override;
  int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) override;
  int GetWindowTextLengthW(HWND hwnd) override;

  // user32: monitors.
  HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) override;
  HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) override;
  HMONITOR MonitorFromPoint(POINT point, DWORD flags) override;
  BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) override;
  BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) override;

  // user32: screen.
  int GetSystemMetrics(int index) override;
  HDC GetDC(HWND hwnd) override;
  int ReleaseDC(HWND hwnd, HDC dc) override;

  // gdi32.
  int GetDeviceCaps(HDC dc, int index) override;
  HFONT CreateFontIndirectW(const LOGFONTW* logFont) override;
  BOOL DeleteObject(HGDIOBJ object) override;
  int GetObjectW(HANDLE object, int size, LPVOID buffer) override;
  HGDIOBJ GetStockObject(int index) override;
  HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) override;
  BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) override;
  BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) override;

  // shell32.
  UINT_PTR SHAppBarMessage(DWORD message, PAPPBARDATA data) override;

  // dwmapi.
  HRESULT DwmIsCompositionEnabled(BOOL* enabled) override;
  HRESULT DwmGetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size) override;

  // kernel32.
  int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int size) override;
  int lstrcmpA(LPCSTR a, LPCSTR b) override;
  DWORD GetLastError() override;
  void SetLastError(DWORD error) override;
  HINSTANCE GetModuleHandleW(LPCWSTR moduleName) override;
  DWORD GetCurrentThreadId() override { return kSimThreadId; }

  bool CheckWin32Version(int major, int minor) override;

  // user32: resolution and DPI awareness.
  UINT GetDpiForWindow(HWND hwnd) override;
  UINT GetDpiForSystem() override;
  HRESULT GetDpiForMonitor(HMONITOR monitor, MonitorDpiType type, UINT* dpiX, UINT* dpiY) override;
  BOOL SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT value) override;
  DPI_AWARENESS_CONTEXT GetProcessDpiAwarenessContext() override;

  // ---- Settings. Setters throw std::invalid_argument for values no screen
  // could have; the Report overrides take anything.
  void SetScreenSize(int width, int height);                 // both > 0
  void SetDpi(int x, int y);                                 // both > 0
  void SetTaskbar(UINT edge, int thickness, bool autoHide);  // ABE_*, thickness >= 0
  // Overrides of what SHAppBarMessage reports (the work area keeps following
  // SetTaskbar): the uEdge value, the rc rectangle, the ABM_GETSTATE word.
  void SetReportedTaskbarEdge(UINT edge);
  void SetReportedTaskbarRect(RECT rect);
  void SetReportedTaskbarState(UINT state);
  // false: no taskbar. ABM_GETTASKBARPOS returns FALSE and leaves the record
  // unfilled, ABM_GETSTATE returns 0, the work area is the whole screen.
  void SetTaskbarPresent(bool present);
  void ClearTaskbarReport();  // back to the values SetTaskbar gives
  void SetComposition(bool enabled);
  // The invisible borders around every top-level window's visible frame
  // (each >= 0), reported by DwmGetWindowAttribute while composition is on.
  void SetFrameInsets(int left, int top, int right, int bottom);
  // Per-window insets in place of the desktop's; false for an unknown handle.
  bool SetWindowFrameInsets(HWND hwnd, int left, int top, int right, int bottom);
  bool ClearWindowFrameInsets(HWND hwnd);
  // true: DwmGetWindowAttribute fails with E_FAIL and writes nothing.
  void SetFrameBoundsQueryFails(bool fails);
  void SetLocaleName(std::string name);  // no embedded NUL
  // true: GetLocaleInfoA returns 0 (ERROR_INVALID_PARAMETER) and writes nothing.
  void SetLocaleQueryFails(bool fails);
  void SetOsVersion(int major, int minor);  // both >= 0
  // The awareness the executable's manifest declares: one of the five
  // DPI_AWARENESS_CONTEXT_* values, fixed from then on; or nullptr for none,
  // which leaves the process unaware until SetProcessDpiAwarenessContext
  // sets it once.
  void SetDeclaredDpiAwareness(DPI_AWARENESS_CONTEXT awareness);

  // Another monitor: rect in virtual-screen coordinates (a positive size,
  // not overlapping the primary's rectangle is not required), work inside it
  // (the whole rectangle when not given), resolution 1 to 65535 on each
  // axis; std::invalid_argument otherwise. Windows already shown do not
  // move. Returns the monitor's index.
  // AddMonitorA and AddMonitorW are the same: the names the macro AddMonitor
  // of <windows.h> (see the top of this file) gives a call.
  int AddMonitor(RECT rect, int dpiX, int dpiY, std::optional<RECT> work = std::nullopt);
  int AddMonitorA(RECT rect, int dpiX, int dpiY, std::optional<RECT> work = std::nullopt) {
    return AddMonitor(rect, dpiX, dpiY, work);
  }
  int AddMonitorW(RECT rect, int dpiX, int dpiY, std::optional<RECT> work = std::nullopt) {
    return AddMonitor(rect, dpiX, dpiY, work);
  }
  void ClearMonitors();  // back to the primary monitor alone
  [[nodiscard]] int MonitorCount() const;
  // The index of the monitor that holds the window (as MonitorFromWindow
  // with MONITOR_DEFAULTTONEAREST), or -1 for an unknown handle.
  [[nodiscard]] int MonitorIndexOf(HWND hwnd) const;

  // Plays a window made by another thread of the process: the thread that
  // GetWindowThreadProcessId reports for it (kSimThreadId, the one thread
  // of the simulated process, until set). false for an unknown handle.
  bool SetWindowThread(HWND hwnd, DWORD threadId);

  [[nodiscard]] const Settings& CurrentSettings() const { return settings_; }
  [[nodiscard]] RECT WorkArea() const;  // the primary screen less a docked taskbar

  // ---- The user. Drags an edge or corner (WMSZ_*) of a window with a sizing
  // frame to the proposed window rectangle (screen coordinates):
  // WM_ENTERSIZEMOVE, WM_SIZING(edge, &rect), then the window is positioned
  // to the rectangle the procedure left, through the SetWindowPos path (so
  // the track sizes clamp it), then WM_EXITSIZEMOVE. Returns false and sends
  // nothing for an unknown handle, an edge outside WMSZ_LEFT..WMSZ_BOTTOMRIGHT,
  // a window without WS_THICKFRAME, or a maximised or minimised window, which
  // the user cannot drag-size on Windows either.
  bool UserDrag(HWND hwnd, WPARAM edge, RECT proposed);
  // Drags a window by its caption so that its outer top-left corner lands
  // at topLeft: WM_ENTERSIZEMOVE, WM_MOVING(&rect), the move to the
  // rectangle the procedure left (its size kept), WM_EXITSIZEMOVE. Returns
  // false and sends nothing for an unknown handle, a child window, a window
  // without a caption, or a maximised or minimised one.
  bool UserMove(HWND hwnd, POINT topLeft);

  // ---- The monitor. Its resolution changes to dpiX x dpiY (each 1 to
  // 65535, which WM_DPICHANGED's wParam can carry; std::invalid_argument
  // otherwise): the desktop takes it, then WM_DPICHANGED goes to the
  // top-level windows as the header comment says.
  void ChangeDpi(int dpiX, int dpiY);

  // ---- Recording.
  void StartRecording();
  void StopRecording();
  [[nodiscard]] bool Recording() const { return recording_; }
  [[nodiscard]] const std::vector<Call>& Calls() const { return calls_; }
  // The recorded calls with one of the given names, in order.
  [[nodiscard]] std::vector<Call> CallsNamed(std::initializer_list<std::string_view> names) const;
  void ClearCalls();
  void SetMessageLogging(bool on) { logMessages_ = on; }  // on from the start
  [[nodiscard]] const std::vector<Message>& Messages() const { return messages_; }
  // The logged messages delivered to one window, in order.
  [[nodiscard]] std::vector<Message> MessagesTo(HWND hwnd) const;
  void ClearMessages();

  // ---- Introspection. Unknown handles give empty or zero answers.
  [[nodiscard]] std::size_t WindowCount() const { return windows_.size(); }
  [[nodiscard]] std::string ClassNameOf(HWND hwnd) const;  // UTF-8
  [[nodiscard]] DWORD StyleOf(HWND hwnd) const;
  [[nodiscard]] DWORD ExStyleOf(HWND hwnd) const;
  [[nodiscard]] HWND OwnerOf(HWND hwnd) const;
  // Child windows in z-order, topmost first; nullptr gives the top-level windows.
  [[nodiscard]] std::vector<HWND> Children(HWND hwnd) const;
  // The normal placement, in the window's own coordinates (screen for a
  // top-level window, the parent's client area for a child).
  [[nodiscard]] std::optional<RECT> RestoreRect(HWND hwnd) const;
  [[nodiscard]] bool RedrawEnabled(HWND hwnd) const;
  [[nodiscard]] HWND LockHolder() const { return lockHolder_; }
  [[nodiscard]] std::size_t LiveFontCount() const { return fonts_.size(); }
  [[nodiscard]] std::size_t LiveDcCount() const { return dcs_.size(); }
  [[nodiscard]] std::size_t OpenDeferCount() const { return defers_.size(); }

 private:
  using Key = std::uintptr_t;

  // Handles and lookups.
  Key NewHandle();
  Window* Find(HWND hwnd);
  // Enters (or, with nullptr, removes) the window of key in windowSlots_.
  void IndexWindow(Key key, Window* window);
  const Window* Find(HWND hwnd) const;
  WindowClass* FindClass(LPCWSTR className);
  BOOL FailWindow();  // ERROR_INVALID_WINDOW_HANDLE, FALSE
  void Record(const char* name, HWND hwnd, std::initializer_list<long long> args);

  // Messages.
  LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Invoke(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultWindowPosChanging(HWND hwnd, WINDOWPOS* pos);
  LRESULT DefaultWindowPosChanged(HWND hwnd, const WINDOWPOS* pos);
  // WM_SIZE's wParam for the window's state, and its lParam (the client size).
  static WPARAM SizeType(const Window& w);
  LPARAM ClientSizeParam(const Window& w) const;
  // WM_MOVE's lParam: the client area's origin.
  LPARAM ClientOriginParam(const Window& w) const;
  // WM_SIZE, then WM_MOVE, with the window's present state, size and place.
  void ReportSizeAndPlace(HWND hwnd);
  LONG_PTR ReadLong(Window& w, int index);
  LONG_PTR WriteLong(Window& w, int index, LONG_PTR value);

  // Creation and destruction.
  HWND Create(DWORD exStyle, WindowClass& cls, LPCWSTR windowName, DWORD style, int x, int y,
              int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
  BOOL Destroy(HWND hwnd);
  void SendDestroyDown(HWND hwnd);
  void SendNcDestroyUp(HWND hwnd);
  void Erase(HWND hwnd);
  void EraseSubtree(HWND hwnd);  // leaves the sibling list of hwnd alone

  // Geometry.
  static bool IsChild(const Window& w);
  RECT FrameOf(const Window& w) const;
  SIZE ClientSize(const Window& w) const;
  POINT ClientOriginOnScreen(const Window& w) const;  // screen position of client (0, 0)
  RECT ScreenRect(const Window& w) const;
  // The screen position of the client origin in 64 bits: a child's sums its
  // parents' origins, which int cannot hold for every chain of windows.
  ScreenPoint ClientOrigin64(const Window& w) const;
  // Every cached client origin is stale from now on.
  void GeometryChanged() { ++geometryGeneration_; }
  RECT MaximizeArea(const Window& w, SIZE* screen) const;
  MINMAXINFO QueryMinMaxInfo(HWND hwnd);
  BOOL Position(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
  void Reorder(Window& w, HWND insertAfter);

  // State.
  BOOL Show(HWND hwnd, int cmdShow);
  void ChangeVisibility(HWND hwnd, bool show);
  void EnterMaximized(HWND hwnd);
  void EnterMinimized(HWND hwnd);
  void EnterNormal(HWND hwnd);

  // Monitors.
  struct MonitorView {
    RECT rect;
    RECT work;
    SIZE dpi;
  };
  // Monitor i (0, the primary, from the screen settings).
  [[nodiscard]] MonitorView MonitorAt(int index) const;
  // The monitor that holds the largest part of r, or the nearest one
  // (flags as MonitorFromRect's); -1 for none.
  [[nodiscard]] int MonitorIndexOfRect(const RECT& r, DWORD flags) const;
  [[nodiscard]] int MonitorIndexOfWindow(const Window& w) const;
  // The rectangle that decides a window's monitor: its top-level window's,
  // or where a minimised one would be restored to.
  [[nodiscard]] RECT MonitorRectOfWindow(const Window& w) const;
  [[nodiscard]] static HMONITOR MonitorHandle(int index);
  [[nodiscard]] int MonitorIndexOfHandle(HMONITOR monitor) const;  // -1: not one
  // After a top-level window moved: WM_DPICHANGED when the move put it on a
  // monitor of another resolution than that of oldMonitorRect, the
  // rectangle that decided its monitor before.
  void AnnounceMonitorDpi(HWND hwnd, const RECT& oldMonitorRect);
  // The one sender of WM_DPICHANGED: to a per-monitor-aware process's
  // top-level window whose resolution is no longer oldDpi, with the
  // suggested rectangle; nothing while that window handles one already.
  void SendDpiChanged(HWND hwnd, SIZE oldDpi);

  // Fonts: a stock font, made when first asked for (nothing recorded); the
  // LOGFONTW of a live font or stock font, nullptr for another handle.
  HGDIOBJ StockFont(int index);
  [[nodiscard]] const LOGFONTW* FontOf(Key key) const;
  // The font a device context measures with: the one selected, else the
  // stock SYSTEM_FONT.
  LOGFONTW FontSelectedInto(Key dc);
  // The height of a drop-down combo box's closed field, for its font
  // (sim_system_classes.h); a window without a live font measures with the
  // stock SYSTEM_FONT.
  LONG ComboBoxHeight(const Window& w);

  // System and common controls (sim_desktop_controls.cpp and
  // sim_desktop_common_controls.cpp): each class's own handling of a
  // message, then DefaultProc's.
  LRESULT ControlProc(const SystemClass& cls, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT CommonControlMessage(const SystemClass& cls, Window& w, UINT msg, WPARAM wParam,
                               LPARAM lParam, bool& handled);
  // A list box's item height and item rectangles.
  LRESULT ListBoxLayoutMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  // An edit's formatting rectangle and margins.
  LRESULT EditLayoutMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  // What a control does once made: sizes itself, finds its buddy.
  void AfterCreate(const SystemClass& cls, HWND hwnd);
  void SizeToIcon(HWND hwnd);
  LRESULT UpDownMessage(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  // An up-down control with UDS_ALIGNLEFT or UDS_ALIGNRIGHT beside its
  // buddy, the buddy narrowed (sim_control_layout.h).
  void PlaceBesideBuddy(HWND upDown);
  void ShowPositionInBuddy(Window& w);
  // The metrics of the window's font; of the stock font stockFallback
  // (SYSTEM_FONT, DEFAULT_GUI_FONT) for a window without a live one.
  TEXTMETRICW FontMetricsOf(const Window& w, int stockFallback);
  // An edit's EC_USEFONTINFO margins for the font it has (none without one).
  LONG EditFontMarginOf(const Window& w);
  // The width of a text in the window's font (the stock font stockFallback
  // without one), as GetTextExtentPoint32W measures it.
  LONG TextWidthOf(const Window& w, int stockFallback, const WString& text);
  // The messages that read a common control's layout: the rectangles of
  // its tabs, parts, buttons and items, and its item heights.
  LRESULT CommonControlGeometry(const SystemClass& cls, Window& w, UINT msg, WPARAM wParam,
                                LPARAM lParam, bool& handled);
  // A list box's item height: set by LB_SETITEMHEIGHT, else its font's.
  LONG ListBoxItemHeightOf(const Window& w);
  // Where a control's class fixes its own size or place: a list box of
  // whole items, a status bar or toolbar along its parent's edge.
  void FitControl(HWND hwnd);

  // Dialogs: the procedure of every dialog made from a template, and what
  // the desktop keeps per dialog.
  friend LRESULT CALLBACK DialogManagerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  struct DialogRecord {
    HFONT font = nullptr;  // the dialog's font, measured for the base units
    bool ownsFont = false;
    SIZE baseUnits{};  // cxChar, cyChar
  };
  LRESULT DialogMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void ForgetDialog(HWND hwnd);  // deletes its font
  // A dialog from a template read within size bytes; pastTheSizeError is the
  // last error for a template that goes on past them.
  HWND MakeDialog(const void* dialogTemplate, std::size_t size, DWORD pastTheSizeError, HWND parent,
                  DLGPROC dialogProc, LPARAM initParam, HINSTANCE instance);

  // Resolution: the one place that says which resolution a window has (that
  // of the monitor it is on).
  SIZE DpiOf(const Window& w) const;

  Settings settings_;
  // Bumped by every change of a window's rectangle, style or parent: a
  // window's cached client origin is current while its generation matches.
  std::uint64_t geometryGeneration_ = 1;
  DWORD lastError_ = 0;
  Key nextHandle_;
  ATOM nextAtom_;
  std::map<WString, std::unique_ptr<WindowClass>> classes_;  // key: upper-cased name
  // One deferred-position list: the entries in the order collected and, per
  // window, where its entry is (a later call for it merges into that one).
  struct DeferList {
    std::vector<WINDOWPOS> entries;
    std::unordered_map<Key, std::size_t> index;
  };

  std::unordered_map<Key, std::unique_ptr<Window>> windows_;
  // The windows by handle number, for lookups without hashing: handles are
  // handed out in steps and never reused, so a handle's number is its slot.
  std::vector<Window*> windowSlots_;
  ZOrder topLevel_;
  std::map<Key, DeferList> defers_;
  std::map<Key, LOGFONTW> fonts_;
  // The stock fonts, made when first asked for; DeleteObject leaves them.
  std::map<int, std::pair<Key, LOGFONTW>> stockFonts_;
  std::map<Key, HWND> dcs_;
  // The font selected into a device context, where it is not the stock
  // SYSTEM_FONT: its handle and what it was made from, kept for measuring
  // after the font is deleted.
  struct SelectedFont {
    Key handle;
    LOGFONTW font;
  };
  std::map<Key, SelectedFont> dcFonts_;
  std::map<Key, DialogRecord> dialogs_;
  HWND lockHolder_ = nullptr;
  bool recording_ = false;
  bool logMessages_ = true;
  std::vector<Call> calls_;
  std::vector<Message> messages_;
};

}  // namespace ampliform::os::sim

#pragma pop_macro("AddMonitor")

AMPLIFORM_PUBLIC_END
