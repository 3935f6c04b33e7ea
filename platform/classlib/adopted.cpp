// Controls and forms over windows the class library did not make.
#include <ampliform/classlib/adopted.h>

#include <ampliform/os/never_destroyed.h>

#include <algorithm>
#include <cstdio>

#include <ampliform/classlib/control_props.h>
#include <ampliform/classlib/subclass_chain.h>
#include <ampliform/os/screen_dc.h>

namespace ampliform::vcl {

namespace {

// The form each window carrying AdoptedFormWindowProc reports to, at most
// one per window. The procedure itself is a link of the window's chain
// (subclass_chain.h): let go, it stays there without an entry here and
// passes every message on.
struct Subclassing {
  const os::Backend* backend = nullptr;  // handles of one backend mean nothing to another
  HWND hwnd = nullptr;
  TAdoptedForm* form = nullptr;
};

std::vector<Subclassing>& Subclassings() {
  static os::NeverDestroyed<std::vector<Subclassing>> table;
  return table.Get();
}

std::vector<Subclassing>::iterator FindSubclassing(HWND hwnd) {
  const os::Backend* backend = &os::Current();
  auto& table = Subclassings();
  return std::find_if(table.begin(), table.end(),
                      [&](const Subclassing& s) { return s.hwnd == hwnd && s.backend == backend; });
}

std::string HandleText(HWND hwnd) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(hwnd));
  return text;
}

[[noreturn]] void Refuse(HWND hwnd, const std::string& why) {
  throw EInvalidOperation("Cannot attach to window " + HandleText(hwnd) + ": " + why);
}

std::string ClassNameOf(HWND hwnd) {
  WCHAR buffer[256] = {};
  const int n = os::GetClassNameW(hwnd, buffer, static_cast<int>(std::size(buffer)));
  return os::WideToUtf8(os::WString(buffer, static_cast<std::size_t>(std::max(n, 0))));
}

}  // namespace

int DpiOfWindow(HWND hwnd) {
  if (const UINT dpi = os::GetDpiForWindow(hwnd); dpi > 0 && dpi <= 0xFFFF) {
    return static_cast<int>(dpi);
  }
  const os::ScreenDC screen;
  const int dpi = screen.Caps(LOGPIXELSY);
  return dpi > 0 ? dpi : 96;
}

namespace {

void GiveBackFontsBelow(TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    if (auto* child = dynamic_cast<TWinControl*>(parent.Controls(i))) {
      child->GiveBackFont();
      GiveBackFontsBelow(*child);
    }
  }
}

}  // namespace

TFormBorderStyle BorderStyleOfWindow(DWORD style, DWORD exStyle) {
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  if ((style & WS_THICKFRAME) != 0) return tool ? bsSizeToolWin : bsSizeable;
  if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_CAPTION) == WS_DLGFRAME) {
    if ((exStyle & WS_EX_DLGMODALFRAME) != 0) return bsDialog;
    return tool ? bsToolWindow : bsSingle;
  }
  return bsNone;
}

std::vector<TChildWindow> DirectChildWindows(HWND parent) {
  struct Walk {
    HWND parent;
    std::vector<HWND> found;
  } walk{parent, {}};
  os::EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* w = reinterpret_cast<Walk*>(data);
        if (os::GetParent(hwnd) == w->parent) w->found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  std::vector<TChildWindow> children;
  children.reserve(walk.found.size());
  for (const HWND hwnd : walk.found) {
    children.push_back({hwnd, parent, ClassNameOf(hwnd), os::GetDlgCtrlID(hwnd)});
  }
  return children;
}

bool DescribeWindowFont(HWND hwnd, int dpi, TFont& font) {
  auto* shown = reinterpret_cast<HGDIOBJ>(os::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  if (shown == nullptr) shown = os::GetStockObject(SYSTEM_FONT);
  LOGFONTW lf{};
  if (shown == nullptr || os::GetObjectW(shown, sizeof lf, &lf) != static_cast<int>(sizeof lf)) {
    return false;
  }
  AssignLogFont(font, lf, dpi);
  return true;
}

namespace detail {

bool StillSameChild(const TChildWindow& child) {
  return os::IsWindow(child.hwnd) && os::GetParent(child.hwnd) == child.parent &&
         os::GetDlgCtrlID(child.hwnd) == child.id && ClassNameOf(child.hwnd) == child.className;
}

void CheckChildOf(const TChildWindow& child, TWinControl& parent) {
  if (!parent.HandleAllocated() || child.parent != parent.Handle() ||
      os::GetParent(child.hwnd) != child.parent) {
    throw EInvalidOperation("Window " + HandleText(child.hwnd) + " is not a child window of '" +
                            parent.Name() + "'");
  }
}

bool IsListableName(const std::string& name) {
  return !name.empty() && name.find(';') == std::string::npos;
}

}  // namespace detail

const TClassInfo& TAdoptedControl::StaticClassInfo() {
  static const TClassInfo info{
      "TAdoptedControl",
      &TWinControl::StaticClassInfo(),
      {control_props::Text("Text"), control_props::Font(), control_props::ParentFont()},
      {}};
  return info;
}

const TClassInfo& TAdoptedFrame::StaticClassInfo() {
  static const TClassInfo info{
      "TAdoptedFrame", &TFrame::StaticClassInfo(), {control_props::Text("Caption")}, {}};
  return info;
}

// --- TAdoptedForm -----------------------------------------------------------

const TClassInfo& TAdoptedForm::StaticClassInfo() {
  static const TClassInfo info{"TAdoptedForm", &TCustomForm::StaticClassInfo(), {}, {}};
  return info;
}

TAdoptedForm::TAdoptedForm(HWND hwnd) : TCustomForm(nullptr) {
  if (hwnd == nullptr || !os::IsWindow(hwnd)) Refuse(hwnd, "it is not a window");
  const auto style = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  if ((style & WS_CHILD) != 0) Refuse(hwnd, "it is a child window (attach its top-level window)");
  if (os::GetWindowThreadProcessId(hwnd, nullptr) != os::GetCurrentThreadId()) {
    Refuse(hwnd, "it belongs to another thread (attach from the thread that made it)");
  }
  if (FindSubclassing(hwnd) != Subclassings().end()) Refuse(hwnd, "it is attached already");
  SetCaptionFollowsName(false);
  const auto exStyle = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  KeepWindowStyles(BorderStyleOfWindow(style, exStyle), os::IsZoomed(hwnd)   ? wsMaximized
                                                        : os::IsIconic(hwnd) ? wsMinimized
                                                                             : wsNormal);
  DescribeWindowFont(hwnd, DpiOfWindow(hwnd), Font());
  AdoptWindow(hwnd, nullptr);
}

TAdoptedForm::~TAdoptedForm() {
  Unsubclass();
}

void TAdoptedForm::Subclass() {
  if (subclassed_ || !HandleAllocated()) return;
  const HWND hwnd = Handle();
  if (FindSubclassing(hwnd) != Subclassings().end()) return;
  // A procedure let go of earlier, still in the chain, serves again.
  chain::Hook(hwnd, &AdoptedFormWindowProc);
  Subclassings().push_back({&os::Current(), hwnd, this});
  subclassed_ = true;
}

void TAdoptedForm::Unsubclass() {
  if (!subclassed_) return;
  subclassed_ = false;
  if (!HandleAllocated()) return;
  const HWND hwnd = Handle();
  const auto it = FindSubclassing(hwnd);
  if (it == Subclassings().end() || it->form != this) return;
  Subclassings().erase(it);
  chain::Unhook(hwnd, &AdoptedFormWindowProc);
}

void TAdoptedForm::KeepUntilIdle(std::shared_ptr<void> owner) {
  if (busy_ == 0) return;  // owner goes at once
  keptUntilIdle_ = std::move(owner);
}

void TAdoptedForm::GiveBackFonts() {
  GiveBackFont();
  GiveBackFontsBelow(*this);
}

// Counts a message the form is inside; when the outermost one is done,
// lets go of what the form was asked to keep until then (which may be the
// form's own owner: nothing of the form is touched after that).
class AdoptedFormMessageScope {
 public:
  explicit AdoptedFormMessageScope(TAdoptedForm* form) : form_(form) {
    if (form_ != nullptr) ++form_->busy_;
  }
  ~AdoptedFormMessageScope() {
    if (form_ == nullptr || --form_->busy_ > 0) return;
    const std::shared_ptr<void> kept = std::move(form_->keptUntilIdle_);
  }
  AdoptedFormMessageScope(const AdoptedFormMessageScope&) = delete;
  AdoptedFormMessageScope& operator=(const AdoptedFormMessageScope&) = delete;

 private:
  TAdoptedForm* form_;
};

LRESULT CALLBACK AdoptedFormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Copied: the chain and the table may change while the message is handled.
  const LONG_PTR previous = chain::Below(hwnd, &AdoptedFormWindowProc);
  const auto it = FindSubclassing(hwnd);
  TAdoptedForm* form = it != Subclassings().end() ? it->form : nullptr;
  const AdoptedFormMessageScope inside(form);
  if (form != nullptr) {
    if (msg == WM_SIZE) form->TrackWindowState(hwnd, wParam);
    // Copied (two pointers): the listener may be replaced while it runs.
    if (const TAdoptedMessageListener before = form->BeforeMessage; before.call != nullptr) {
      try {
        before.call(before.context, msg, wParam, lParam);
      } catch (...) {
        // Never into the system: the message goes on as if nothing happened.
      }
    }
  }
  const LRESULT result = chain::PassOn(&AdoptedFormWindowProc, previous, hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    chain::Forget(hwnd, &AdoptedFormWindowProc);
    const auto gone = FindSubclassing(hwnd);
    if (gone != Subclassings().end()) {
      TAdoptedForm* destroyedForm = gone->form;
      Subclassings().erase(gone);
      destroyedForm->subclassed_ = false;
      destroyedForm->ForgetWindows();
      try {
        const auto destroyed = destroyedForm->OnWindowDestroyed;
        if (destroyed) destroyed();
      } catch (...) {
      }
    }
  }
  return result;
}

}  // namespace ampliform::vcl
