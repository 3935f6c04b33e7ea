// Dialogs on the simulated desktop: a dialog and its controls from an
// in-memory template, the dialog manager's procedure, and dialog units.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_dialog_template.h"
#include "sim/sim_handles.h"
#include "sim/sim_text_model.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero, as
// Windows' MulDiv.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(static_cast<long long>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// The base units of a dialog in the font, from the text model as Windows
// computes them (the average width of the alphabet and the cell height).
SIZE BaseUnitsFor(const LOGFONTW& font, int dpi) {
  const auto* end = std::find(std::begin(font.lfFaceName), std::end(font.lfFaceName), WCHAR{0});
  const TextView face(font.lfFaceName, static_cast<std::size_t>(end - std::begin(font.lfFaceName)));
  return DialogBaseUnitsModel(
      ModelFont{face, font.lfHeight, font.lfWeight >= FW_SEMIBOLD, font.lfItalic != 0, dpi});
}

// The system controls a class ordinal names.
const char* ControlClassOfOrdinal(WORD ordinal) {
  static constexpr std::array<const char*, 6> kNames{"Button",  "Edit",      "Static",
                                                     "ListBox", "ScrollBar", "ComboBox"};
  if (ordinal < 0x0080 || ordinal > 0x0085) return nullptr;
  return kNames[ordinal - 0x0080U];
}

// Stops recording while the desktop calls its own entry points.
class RecordingPause {
 public:
  explicit RecordingPause(bool& recording) : recording_(recording), was_(recording) {
    recording_ = false;
  }
  ~RecordingPause() { recording_ = was_; }
  RecordingPause(const RecordingPause&) = delete;
  RecordingPause& operator=(const RecordingPause&) = delete;

 private:
  bool& recording_;
  bool was_;
};

}  // namespace

// The procedure of every dialog made from a template: the dialog manager of
// the desktop in force.
LRESULT CALLBACK DialogManagerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* desktop = dynamic_cast<Desktop*>(&Current());
  if (desktop == nullptr) return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  return desktop->DialogMessage(hwnd, msg, wParam, lParam);
}

LRESULT Desktop::DialogMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  const auto proc = reinterpret_cast<DLGPROC>(ReadLong(*w, DWLP_DLGPROC));
  const INT_PTR handled = proc == nullptr ? 0 : proc(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) ForgetDialog(hwnd);
  if (handled != 0) {
    if (msg == WM_INITDIALOG) return handled;
    w = Find(hwnd);
    return w == nullptr ? 0 : ReadLong(*w, DWLP_MSGRESULT);
  }
  return DefaultProc(hwnd, msg, wParam, lParam);
}

void Desktop::ForgetDialog(HWND hwnd) {
  const auto it = dialogs_.find(KeyOf(hwnd));
  if (it == dialogs_.end()) return;
  if (it->second.ownsFont) fonts_.erase(KeyOf(it->second.font));
  dialogs_.erase(it);
}

HWND Desktop::CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate,
                                         HWND parent, DLGPROC dialogProc, LPARAM initParam) {
  // The template has no size: it is read to its end, which must come within
  // the bound; past it the desktop says it cannot hold the template.
  return MakeDialog(dialogTemplate, kMaxDialogTemplateBytes, kErrorNotEnoughMemory, parent,
                    dialogProc, initParam, instance);
}

HWND Desktop::CreateDialogFromTemplate(const void* dialogTemplate, std::size_t size, HWND parent,
                                       DLGPROC dialogProc, LPARAM initParam, HINSTANCE instance) {
  // The size is the template's own: one that goes on past it is cut short.
  return MakeDialog(dialogTemplate, size, kErrorInvalidParameter, parent, dialogProc, initParam,
                    instance);
}

HWND Desktop::MakeDialog(const void* dialogTemplate, std::size_t size, DWORD pastTheSizeError,
                         HWND parent, DLGPROC dialogProc, LPARAM initParam, HINSTANCE instance) {
  Record("CreateDialogIndirectParamW", parent,
         {ArgOf(instance), ArgOf(dialogProc), static_cast<long long>(initParam)});
  const ReadTemplateResult read = ReadDialogTemplate(dialogTemplate, size);
  if (read.fault == TemplateFault::PastTheSize) {
    lastError_ = pastTheSizeError;
    return nullptr;
  }
  const std::optional<DialogTemplate>& t = read.dialog;
  if (!t || !t->windowClass.name.empty() || t->windowClass.ordinal || !t->menu.name.empty() ||
      t->menu.ordinal) {
    lastError_ = kErrorInvalidParameter;
    return nullptr;
  }
  const Window* parentWindow = nullptr;
  if (parent != nullptr) {
    parentWindow = Find(parent);
    if (parentWindow == nullptr) {
      FailWindow();
      return nullptr;
    }
  }
  // A child dialog needs a parent, as any child window does.
  if ((t->style & WS_CHILD) != 0 && parentWindow == nullptr) {
    lastError_ = kErrorTopLevelWithChildStyle;
    return nullptr;
  }

  // The font: the template's at the parent's resolution, or the system font.
  HFONT font = nullptr;
  LOGFONTW lf{};
  if (t->hasFont) {
    const int dpi = parentWindow != nullptr ? static_cast<int>(DpiOf(*parentWindow).cy)
                                            : static_cast<int>(settings_.dpiY);
    lf.lfHeight = -MulDiv(t->pointSize, dpi, 72);
    lf.lfWeight = t->weight;
    lf.lfItalic = t->italic != 0 ? 1 : 0;
    lf.lfCharSet = t->charset;
    const std::size_t n = std::min<std::size_t>(t->face.size(), std::size(lf.lfFaceName) - 1);
    std::copy_n(t->face.begin(), n, lf.lfFaceName);
    const Key key = NewHandle();
    fonts_.emplace(key, lf);
    font = HandleFrom<HFONT>(key);
  } else {
    const RecordingPause pause(recording_);
    font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    lf = stockFonts_.at(SYSTEM_FONT).second;
  }
  const SIZE base = BaseUnitsFor(lf, static_cast<int>(settings_.dpiY));
  const auto toX = [&](int v) { return MulDiv(v, base.cx, 4); };
  const auto toY = [&](int v) { return MulDiv(v, base.cy, 8); };
  const auto dropFont = [&] {
    if (t->hasFont) fonts_.erase(KeyOf(font));
  };

  // The dialog's styles, as Windows adjusts them.
  DWORD style = t->style;
  DWORD exStyle = t->exStyle;
  if ((style & DS_MODALFRAME) != 0) exStyle |= WS_EX_DLGMODALFRAME;
  if ((style & DS_CONTROL) != 0) {
    style &= ~(WS_CAPTION | WS_SYSMENU);
    exStyle |= WS_EX_CONTROLPARENT;
  }
  const bool child = (style & WS_CHILD) != 0;
  const DWORD frameStyle = !child && (style & WS_POPUP) == 0 ? style | WS_CAPTION : style;
  const RECT frame = FrameThickness(frameStyle, exStyle, child);
  const int width = toX(t->cx) + frame.left + frame.right;
  const int height = toY(t->cy) + frame.top + frame.bottom;
  // The template places the client area, the frame goes around it (as
  // AdjustWindowRectEx would).
  int x = toX(t->x) - static_cast<int>(frame.left);
  int y = toY(t->y) - static_cast<int>(frame.top);
  if ((style & DS_CENTER) != 0) {
    RECT area = WorkArea();
    if (child && parentWindow != nullptr) {
      area = RECT{0, 0, ClientSize(*parentWindow).cx, ClientSize(*parentWindow).cy};
    }
    x = static_cast<int>(area.left + (area.right - area.left - width) / 2);
    y = static_cast<int>(area.top + (area.bottom - area.top - height) / 2);
  } else if (!child && parentWindow != nullptr && (style & DS_ABSALIGN) == 0) {
    const POINT origin = ClientOriginOnScreen(*parentWindow);
    x += origin.x;
    y += origin.y;
  }
  if (!child) {
    // A top-level dialog is kept on the work area: moved in from its right
    // and bottom, then from its left and top.
    const RECT work = WorkArea();
    x = std::max(std::min(x, static_cast<int>(work.right) - width), static_cast<int>(work.left));
    y = std::max(std::min(y, static_cast<int>(work.bottom) - height), static_cast<int>(work.top));
  }

  WindowClass* dialogClass = FindClass(Utf8ToWide("#32770").c_str());
  const HWND dialog = dialogClass == nullptr
                          ? nullptr
                          : Create(exStyle, *dialogClass, t->title.c_str(), style & ~WS_VISIBLE, x,
                                   y, width, height, parent, nullptr, instance, nullptr);
  if (dialog == nullptr) {
    dropFont();
    return nullptr;
  }
  Window& w = *Find(dialog);
  w.proc = &DialogManagerProc;
  if (w.extraBytes.size() < static_cast<std::size_t>(DLGWINDOWEXTRA)) {
    w.extraBytes.resize(static_cast<std::size_t>(DLGWINDOWEXTRA));
  }
  WriteLong(w, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(dialogProc));
  dialogs_[KeyOf(dialog)] = DialogRecord{font, t->hasFont, base};

  const auto fontParam = reinterpret_cast<WPARAM>(font);
  if (t->hasFont) {
    w.font = font;
    Deliver(dialog, WM_SETFONT, fontParam, FALSE);
  }
  HWND firstTabStop = nullptr;
  for (const DialogItem& item : t->items) {
    if (Find(dialog) == nullptr) return nullptr;
    WString className = item.windowClass.name;
    if (item.windowClass.ordinal) {
      const char* name = ControlClassOfOrdinal(*item.windowClass.ordinal);
      className = name == nullptr ? WString{} : Utf8ToWide(name);
    }
    WindowClass* cls = className.empty() ? nullptr : FindClass(className.c_str());
    HWND control = nullptr;
    if (cls != nullptr) {
      control = Create(item.exStyle, *cls, item.title.name.c_str(), item.style | WS_CHILD,
                       toX(item.x), toY(item.y), toX(item.cx), toY(item.cy), dialog,
                       HandleFrom<HMENU>(item.id), instance, const_cast<void*>(item.creationData));
    }
    if (control == nullptr) {
      if (cls == nullptr) lastError_ = kErrorCannotFindClass;
      const DWORD error = lastError_;
      if (Find(dialog) != nullptr) Destroy(dialog);
      ForgetDialog(dialog);
      lastError_ = error;
      return nullptr;
    }
    if (t->hasFont) Deliver(control, WM_SETFONT, fontParam, FALSE);
    if (firstTabStop == nullptr && (item.style & WS_TABSTOP) != 0) firstTabStop = control;
  }
  if (Find(dialog) == nullptr) return nullptr;
  Deliver(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), initParam);
  if (Find(dialog) == nullptr) return nullptr;
  if ((t->style & WS_VISIBLE) != 0) Show(dialog, SW_SHOWNORMAL);
  return dialog;
}

BOOL Desktop::MapDialogRect(HWND dialog, LPRECT rect) {
  Record("MapDialogRect", dialog, {});
  if (Find(dialog) == nullptr) return FailWindow();
  const auto it = dialogs_.find(KeyOf(dialog));
  if (it == dialogs_.end()) return FALSE;
  if (rect == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  const SIZE base = it->second.baseUnits;
  rect->left = MulDiv(rect->left, base.cx, 4);
  rect->right = MulDiv(rect->right, base.cx, 4);
  rect->top = MulDiv(rect->top, base.cy, 8);
  rect->bottom = MulDiv(rect->bottom, base.cy, 8);
  return TRUE;
}

}  // namespace ampliform::os::sim
