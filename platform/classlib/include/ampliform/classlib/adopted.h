// Controls over windows the class library did not make: the window of a
// program written against the Win32 API, a dialog made from a resource
// script, and their child windows. They wrap the windows without owning
// them, so that code written for forms and controls (a resize pass, a form
// writer) works on such windows unchanged, and they let the windows go as
// they found them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ampliform/classlib/forms.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// The border style that a window's styles amount to, the inverse of
// FormStyles:
//   WS_THICKFRAME                         bsSizeable (bsSizeToolWin with
//                                         WS_EX_TOOLWINDOW)
//   WS_CAPTION with WS_EX_DLGMODALFRAME   bsDialog
//   WS_CAPTION                            bsSingle (bsToolWindow with
//                                         WS_EX_TOOLWINDOW)
//   neither                               bsNone
[[nodiscard]] TFormBorderStyle BorderStyleOfWindow(DWORD style, DWORD exStyle);

// A child window as the system describes it.
struct TChildWindow {
  HWND hwnd = nullptr;
  HWND parent = nullptr;
  std::string className;  // as the system spells it
  int id = 0;             // GetDlgCtrlID
};

// The direct children of parent, in z-order from the top: creation order
// unless the application restacked them, since a new child joins the bottom
// (a dialog's controls come in its template's order).
[[nodiscard]] std::vector<TChildWindow> DirectChildWindows(HWND parent);

// The resolution of hwnd's monitor (GetDpiForWindow), or the screen's
// LOGPIXELSY where the system cannot tell; 96 when neither answers.
[[nodiscard]] int DpiOfWindow(HWND hwnd);

// The font a window shows, described for TFont at dpi pixels per inch: the
// one WM_GETFONT gives, or the system font (SYSTEM_FONT) for a window that
// gives none. False when neither can be read.
bool DescribeWindowFont(HWND hwnd, int dpi, TFont& font);

namespace detail {
// Throws EInvalidOperation unless child is a direct child window of parent's.
void CheckChildOf(const TChildWindow& child, TWinControl& parent);
// Whether child's window still exists under its parent, with its class and
// identifier (a handle the system hands out again is another child).
[[nodiscard]] bool StillSameChild(const TChildWindow& child);
// Anything a list of names can hold: not empty, no ';'.
[[nodiscard]] bool IsListableName(const std::string& name);
}  // namespace detail

// What a control and a frame over a child window share: Base is TWinControl
// or TFrame. Its name is anything that is not empty and holds no ';' (the
// lists of names are ';'-separated).
template <class Base>
class TAdoptedChild : public Base {
 public:
  // Wraps child, a direct child window of parent's window, with the font it
  // shows at dpi. Throws EInvalidOperation when child's parent window is not
  // parent's, EComponentError for a name that is taken.
  TAdoptedChild(TComponent* owner, TWinControl& parent, const TChildWindow& child,
                const std::string& name, int dpi)
      : Base(owner), window_(child) {
    detail::CheckChildOf(child, parent);
    this->SetParentFont(false);
    DescribeWindowFont(child.hwnd, dpi, this->Font());
    this->SetName(name);
    this->AdoptWindow(child.hwnd, &parent);
  }

  [[nodiscard]] const std::string& WindowClass() const { return window_.className; }
  [[nodiscard]] int ControlId() const { return window_.id; }
  // Whether the window is still the child it wrapped.
  [[nodiscard]] bool StillWraps() const {
    return this->HandleAllocated() && detail::StillSameChild(window_);
  }

 protected:
  [[nodiscard]] bool AcceptsName(const std::string& name) const override {
    return detail::IsListableName(name);
  }

 private:
  TChildWindow window_;
};

// A child window wrapped as a control.
class TAdoptedControl : public TAdoptedChild<TWinControl> {
 public:
  using TAdoptedChild::TAdoptedChild;
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

// A child dialog (a property page: a window of the dialog class "#32770"
// with children of its own) wrapped as a frame: it owns the controls of its
// own children.
class TAdoptedFrame : public TAdoptedChild<TFrame> {
 public:
  using TAdoptedChild::TAdoptedChild;
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The window class of dialogs, which a child must have to be a frame.
  static constexpr const char* kDialogClass = "#32770";
};

// Who is told of a wrapped window's messages: call(context, ...) when call
// is set. Two pointers, so that the window procedure takes them on entry
// for nothing.
struct TAdoptedMessageListener {
  void (*call)(void* context, UINT msg, WPARAM wParam, LPARAM lParam) = nullptr;
  void* context = nullptr;
};

// A top-level window wrapped as a form. It puts a window procedure of its
// own on top of the window's (Subclass), which tells BeforeMessage about
// each message before passing it on, keeps WindowState in step, and notices
// the window's destruction.
class TAdoptedForm : public TCustomForm {
 public:
  // Wraps hwnd with the font it shows. Throws EInvalidOperation, saying
  // why, for a handle that is no window, a child window, a window of
  // another thread, and a window that a TAdoptedForm wraps already.
  explicit TAdoptedForm(HWND hwnd);
  // Takes its window procedure off (Unsubclass); the window and its
  // children stay as they are.
  ~TAdoptedForm() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Puts the form's window procedure on top of the window's present one
  // (once; later calls do nothing).
  void Subclass();
  // Takes it off again: the procedure below it is given back when the form's
  // is still on top. When someone subclassed the window since, the form's
  // procedure stays in the chain, passing every message on, until the
  // window is destroyed; a form wrapping the window later claims it.
  void Unsubclass();
  [[nodiscard]] bool Subclassed() const { return subclassed_; }

  // Whether the form's procedure is handling a message of the window (code
  // below it on the stack still uses the form: it must not be destroyed).
  [[nodiscard]] bool InMessage() const { return busy_ > 0; }
  // Holds owner (typically what owns the form) until the outermost message
  // the form is inside has been handled, then lets it go; lets it go at
  // once when the form is inside none.
  void KeepUntilIdle(std::shared_ptr<void> owner);

  // Sends the window and every wrapped child (frames' children too) the
  // font each had when it was wrapped, where it was sent another since.
  void GiveBackFonts();

  // Whether the window has been destroyed (the form wraps nothing now).
  [[nodiscard]] bool WindowGone() const { return !HandleAllocated(); }

  // Called with each message before it goes on down the window's chain.
  // An exception it throws is contained (the message still goes on).
  TAdoptedMessageListener BeforeMessage;
  // Called once after the window's WM_NCDESTROY has gone on down the chain
  // and the form has forgotten the window (and its children's).
  std::function<void()> OnWindowDestroyed;

 protected:
  [[nodiscard]] bool CanHaveHandle() const override { return HandleAllocated(); }

 private:
  friend LRESULT CALLBACK AdoptedFormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  friend class AdoptedFormMessageScope;
  bool subclassed_ = false;
  int busy_ = 0;                         // messages of the window being handled
  std::shared_ptr<void> keptUntilIdle_;  // KeepUntilIdle's owner
};

// The window procedure a TAdoptedForm puts on its window.
LRESULT CALLBACK AdoptedFormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
