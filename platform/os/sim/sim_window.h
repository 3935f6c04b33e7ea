// The records a simulated desktop keeps per window class and per window.
// Internal to the desktop; other code reads them through Desktop's queries.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_settings.h>
#include <ampliform/os/sim/sim_zorder.h>
#include "sim/sim_control_state.h"

namespace ampliform::os::sim {

// Class names compare without regard to case (ASCII letters), as on Windows:
// the desktop keys its classes by the upper-cased name.
inline WString FoldClassName(const WString& name) {
  WString out = name;
  for (WCHAR& c : out) {
    if (c >= u'a' && c <= u'z') c = static_cast<WCHAR>(c - u'a' + u'A');
  }
  return out;
}

struct WindowClass {
  WString name;  // as registered
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  int windowExtraBytes = 0;
  bool system = false;  // one of the system classes: cannot be unregistered
};

struct Window {
  // What moving, sizing and messaging a window read come first, so that they
  // share few cache lines; the rest follows.
  HWND handle = nullptr;
  const WindowClass* windowClass = nullptr;
  DWORD style = 0;  // WS_VISIBLE, WS_MAXIMIZE and WS_MINIMIZE carry the state
  DWORD exStyle = 0;
  HWND parent = nullptr;  // set for child windows only
  WNDPROC proc = nullptr;
  RECT rect{};         // top-level: screen; child: parent's client coordinates
  RECT restoreRect{};  // the normal placement, same coordinates
  HFONT font = nullptr;
  // A drop-down combo box: the height last asked for, its list's when
  // dropped down; the window itself is as tall as its closed field.
  LONG droppedHeight = 0;
  bool restoreToMaximized = false;  // minimised from the maximised state
  // Top-level: WM_SIZE and WM_MOVE are due from the first ShowWindow that
  // shows the window or changes its state.
  bool sizeMessagesPending = false;
  bool redrawEnabled = true;  // WM_SETREDRAW
  bool destroying = false;
  bool handlingDpiChange = false;  // inside its own WM_DPICHANGED
  HWND owner = nullptr;            // top-level windows: the owner, if any
  std::vector<HWND> owned;         // the windows this one owns, oldest first
  ZOrder children;
  WString text;
  LONG_PTR userData = 0;
  LONG_PTR id = 0;
  DWORD threadId = kSimThreadId;
  HINSTANCE instance = nullptr;
  std::vector<unsigned char> extraBytes;
  std::optional<InvisibleBorders> frameInsets;  // per-window invisible borders
  // What a system or common control keeps of its own; made on its first
  // message.
  std::unique_ptr<ControlState> control;
  // The client origin on the screen, as last computed, and the desktop's
  // geometry generation then: a chain of nested windows is walked once per
  // change, not once per query.
  mutable ScreenPoint cachedOrigin;
  mutable std::uint64_t cachedOriginGeneration = 0;
};

// True for a combo box of a drop-down style (sim_system_classes.h).
bool IsDropDownComboBox(const Window& w);
// WS_EX_STATICEDGE: a one-pixel sunken edge.
inline constexpr DWORD kStaticEdgeStyle = 0x00020000;

// True for an edit with WS_BORDER and no WS_EX_CLIENTEDGE: it draws the
// border in its client area (2 pixels in), so the border is no frame.
bool IsEditDrawingItsBorder(const Window& w);

// True for a list box that keeps to whole items (neither
// LBS_NOINTEGRALHEIGHT nor LBS_OWNERDRAWVARIABLE).
bool IsIntegralListBox(const Window& w);

}  // namespace ampliform::os::sim
