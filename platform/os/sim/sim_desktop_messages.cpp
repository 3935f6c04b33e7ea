// Window procedures and messages on the simulated desktop: delivery,
// subclassing, DefWindowProcW, window longs and window text.
#include <algorithm>
#include <cstring>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// True for a window of one of the system control classes.
bool KeepsFont(const Window& w) {
  return w.windowClass != nullptr && SystemClassKeepsFont(w.windowClass->proc);
}

}  // namespace

bool IsDropDownComboBox(const Window& w) {
  return w.windowClass != nullptr && IsDropDownComboBox(w.windowClass->proc, w.style);
}

// Every message reaches a procedure through here, and is logged.
LRESULT Desktop::Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  if (logMessages_) messages_.push_back(Message{hwnd, msg, wParam, lParam});
  return Invoke(w->proc, hwnd, msg, wParam, lParam);
}

// Calls a procedure. The system classes' procedures are run here directly,
// so they work whichever backend is in force; a null procedure gives 0.
LRESULT Desktop::Invoke(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (proc == nullptr) return 0;
  if (const SystemClass* cls = SystemClassOf(proc))
    return ControlProc(*cls, hwnd, msg, wParam, lParam);
  return proc(hwnd, msg, wParam, lParam);
}

LRESULT Desktop::SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Record("SendMessageW", hwnd, {msg, static_cast<long long>(wParam), lParam});
  return Deliver(hwnd, msg, wParam, lParam);
}

LRESULT Desktop::CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Record("CallWindowProcW", hwnd, {ArgOf(proc), msg, static_cast<long long>(wParam), lParam});
  return Invoke(proc, hwnd, msg, wParam, lParam);
}

LRESULT Desktop::DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Record("DefWindowProcW", hwnd, {msg, static_cast<long long>(wParam), lParam});
  return DefaultProc(hwnd, msg, wParam, lParam);
}

LRESULT Desktop::DefaultProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  switch (msg) {
    case WM_NCCREATE: {
      // The window text comes from the creation parameters here, as on Windows.
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      if (cs != nullptr && cs->lpszName != nullptr) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_CREATE: {
      // A drop-down combo box keeps the height it was made with as its
      // list's and takes its closed field's, before its creator sees it.
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      if (cs != nullptr && IsDropDownComboBox(*w)) {
        w->droppedHeight = cs->cy;
        w->rect.bottom = w->rect.top + ComboBoxHeight(*w);
        w->restoreRect = w->rect;
        GeometryChanged();
      }
      return 0;
    }
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<LPCWSTR>(lParam);
      w->text = text == nullptr ? WString{} : WString(text);
      return TRUE;
    }
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<LPWSTR>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
      std::copy_n(w->text.begin(), n, buffer);
      buffer[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    // As on Windows, only the system controls that draw text (Button, Edit,
    // Static, ListBox, ComboBox) and dialogs keep the font they are sent; a
    // scroll bar's and a plain window's default handling ignore it.
    // A drop-down combo box's height follows its new font at once.
    case WM_SETFONT:
      if (KeepsFont(*w)) w->font = reinterpret_cast<HFONT>(wParam);
      if (IsDropDownComboBox(*w)) {
        Position(hwnd, nullptr, 0, 0, w->rect.right - w->rect.left, w->droppedHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_GETFONT:
      return KeepsFont(*w) ? reinterpret_cast<LRESULT>(w->font) : 0;
    case WM_SETREDRAW:
      w->redrawEnabled = wParam != 0;
      return 0;
    case WM_WINDOWPOSCHANGING:
      return DefaultWindowPosChanging(hwnd, reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_WINDOWPOSCHANGED:
      return DefaultWindowPosChanged(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_CLOSE:
      Destroy(hwnd);
      return 0;
    default:
      // WM_DPICHANGED among them: as on Windows the default does nothing,
      // the application moves the window itself.
      return 0;
  }
}

LONG_PTR Desktop::GetWindowLongPtrW(HWND hwnd, int index) {
  Record("GetWindowLongPtrW", hwnd, {index});
  Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  return ReadLong(*w, index);
}

LONG_PTR Desktop::SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Record("SetWindowLongPtrW", hwnd, {index, value});
  Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  return WriteLong(*w, index, value);
}

namespace {

// Styles are 32-bit values; the long reads them sign-extended, as on Windows.
LONG_PTR StyleLong(DWORD style) {
  return static_cast<LONG_PTR>(static_cast<LONG>(style));
}

bool FitsExtra(const Window& w, int index) {
  return index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w.extraBytes.size();
}

}  // namespace

LONG_PTR Desktop::ReadLong(Window& w, int index) {
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w.proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w.instance);
    case GWLP_ID:
      return w.id;
    case GWL_STYLE:
      return StyleLong(w.style);
    case GWL_EXSTYLE:
      return StyleLong(w.exStyle);
    case GWLP_USERDATA:
      return w.userData;
    default:
      break;
  }
  if (!FitsExtra(w, index)) {
    lastError_ = kErrorInvalidIndex;
    return 0;
  }
  LONG_PTR value = 0;
  std::memcpy(&value, w.extraBytes.data() + index, sizeof value);
  return value;
}

// Returns the previous value; the last error is left alone on success, so a
// previous value of 0 is told from a failure by clearing it first.
LONG_PTR Desktop::WriteLong(Window& w, int index, LONG_PTR value) {
  const LONG_PTR previous = ReadLong(w, index);
  switch (index) {
    case GWLP_WNDPROC:
      w.proc = reinterpret_cast<WNDPROC>(value);
      return previous;
    case GWLP_HINSTANCE:
      w.instance = reinterpret_cast<HINSTANCE>(value);
      return previous;
    case GWLP_ID:
      w.id = value;
      return previous;
    case GWL_STYLE:
      // Whether a window is a child is fixed at creation in the simulation.
      w.style = (static_cast<DWORD>(value) & ~WS_CHILD) | (w.style & WS_CHILD);
      GeometryChanged();  // the frame follows the style
      return previous;
    case GWL_EXSTYLE:
      w.exStyle = static_cast<DWORD>(value);
      GeometryChanged();
      return previous;
    case GWLP_USERDATA:
      w.userData = value;
      return previous;
    default:
      break;
  }
  if (!FitsExtra(w, index)) return 0;  // ReadLong set the error
  std::memcpy(w.extraBytes.data() + index, &value, sizeof value);
  return previous;
}

BOOL Desktop::SetWindowTextW(HWND hwnd, LPCWSTR text) {
  Record("SetWindowTextW", hwnd, {});
  if (Find(hwnd) == nullptr) return FailWindow();
  return Deliver(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int Desktop::GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  Record("GetWindowTextW", hwnd, {maxCount});
  if (Find(hwnd) == nullptr) return FailWindow();
  if (buffer == nullptr || maxCount <= 0) return 0;
  buffer[0] = 0;
  return static_cast<int>(
      Deliver(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int Desktop::GetWindowTextLengthW(HWND hwnd) {
  Record("GetWindowTextLengthW", hwnd, {});
  if (Find(hwnd) == nullptr) return FailWindow();
  return static_cast<int>(Deliver(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // namespace ampliform::os::sim
