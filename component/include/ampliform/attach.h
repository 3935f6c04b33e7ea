// Makes a window that the class library did not make elastic: a dialog made
// from a resource script, the window of a program written against the Win32
// API. One call attaches; the returned object owns the attachment and
// detaches when it is destroyed.
//
//   case WM_INITDIALOG: {
//     ampliform::TAttachOptions options;
//     options.FormMinWidth = 320;
//     options.FormMinHeight = 240;
//     g_elastic = ampliform::Attach(hDlg, options);  // a TAttachment
//     return TRUE;
//   }
//
// What WM_INITDIALOG returns after Attach: what it would return without it.
// Attach neither takes nor sets the keyboard focus, so TRUE still has the
// system give the focus to the control in wParam, and FALSE still means the
// procedure sets the focus itself (or, for a modeless dialog created
// hidden, leaves it to the dialog's activation when it is shown: the
// dialog_demo example does that).
//
// The design size as the minimum: the user cannot drag the window smaller
// than it was when attached.
//
//     ampliform::TAttachOptions options;
//     options.DesignSizeIsMinimum = true;
//     g_elastic = ampliform::Attach(hDlg, options);
//
// A TAttachment may live in static storage (a global, as g_elastic above):
// destroyed after main returns, in any order with the library's own
// process-wide objects, it detaches as at any other time.
//
// The window becomes a form of the class library that wraps it, and each of
// its direct child windows a control that wraps the child (a child dialog
// with children of its own, of class "#32770", a frame whose own children are
// its controls). A TAmpliform on that form does the rest, exactly as on a
// form of the class library: one pass per WM_SIZE, the font rule, the
// placement, the size limits and WM_DPICHANGED.
//
// Children are named for the records and the exclusion lists: "#ID" (its
// control identifier, GetDlgCtrlID) when no sibling has the same identifier,
// otherwise its window class and its 1-based place among the siblings of
// that class in creation order ("Static#3"). A name, once given, is kept for
// the child's life; a child picked up later whose name is taken gets its
// class and the first free place. The window itself is named "Window" (so
// NoResizeFntCtl = "Window" keeps its font). ControlNames gives identifiers
// names of their own (those a resource script's header gives them): a child
// that would be "#ID" is then named by it ("IDC_NAME").
//
// The exclusion lists (NoResizeCtl, NoResizeFntCtl) take a child by its name
// or by its identifier, "#1001" or "1001" alike: an identifier stands for
// every child that has it, whatever it is named (so "-1" keeps all the
// IDC_STATIC labels). NoResizeCtlIds and NoResizeFntCtlIds add identifiers
// as numbers. Identifiers are looked up among the children there are when
// attaching (a frame's children too).
//
// A child's font is the one WM_GETFONT gives (the system font when it gives
// none); its size in points is its pixel height at the window's resolution,
// rounded. Scaled fonts are made once per size and shared, and sent with
// WM_SETFONT.
//
// Child windows created or destroyed after attaching are picked up before
// the next pass (DynamicDelete, then DynamicAdd); inside the user's drag of
// the frame, children created during the drag wait for the next WM_SIZE
// after it (destroyed ones are dropped at once). Detaching, or the window
// being destroyed, gives the window procedure back as the component gives
// it back (also when someone subclassed the window since), and gives every
// child its original font back before the fonts the library made are
// deleted.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform {

// The component's published properties, the design metrics and the events.
// Every value is checked as the component's setter checks it.
struct TAttachOptions {
  TResizeFormPos FormPos = rpDefault;
  int FormWidth = 0;
  int FormHeight = 0;
  int FormMaxWidth = 0;
  int FormMaxHeight = 0;
  int FormMinWidth = 0;
  int FormMinHeight = 0;
  bool ResizeFont = true;
  int MinFontSize = 0;
  int MaxFontSize = 0;
  std::string NoResizeFntCtl;
  std::string NoResizeCtl;
  // More children to exclude, by control identifier.
  std::vector<int> NoResizeFntCtlIds;
  std::vector<int> NoResizeCtlIds;
  // Names for control identifiers, used instead of "#ID".
  std::map<int, std::string> ControlNames;
  bool ValidTaskbar = true;
  // TAmpliform::DesignSizeIsMinimum: the window's size at attaching, its
  // design, is the smallest the user can drag it to (FormMinWidth and
  // FormMinHeight still count where they are larger).
  bool DesignSizeIsMinimum = false;
  // What the window's layout was made for; 0 takes the window's client size
  // and resolution at the moment of attaching (no correction at attaching).
  int DesignClientWidth = 0;
  int DesignClientHeight = 0;
  int DesignDpiX = 0;
  int DesignDpiY = 0;
  TExitResizeEvent OnExitResize;
  TRoutingErrorEvent OnRoutingError;
};

// One attachment. Move-only; an empty one (default-made, moved from,
// detached) attaches nothing.
class TAttachment {
 public:
  TAttachment();
  TAttachment(TAttachment&& other) noexcept;
  // Detaches what this one holds, then takes other's.
  TAttachment& operator=(TAttachment&& other) noexcept;
  TAttachment(const TAttachment&) = delete;
  TAttachment& operator=(const TAttachment&) = delete;
  // Detach().
  ~TAttachment();

  // Gives the window back as it was attached (procedure and fonts; bounds
  // stay where the last pass put them). Nothing when nothing is attached.
  void Detach() noexcept;

  // True while a window is attached: not detached, not destroyed.
  [[nodiscard]] bool Attached() const;
  // The attached window (nullptr when none).
  [[nodiscard]] HWND Window() const;
  // The component and the form that wraps the window, for what the options
  // do not cover (properties changed later, DynamicAdd); nullptr when
  // nothing is attached.
  [[nodiscard]] TAmpliform* Component() const;
  [[nodiscard]] vcl::TCustomForm* Form() const;

  // An exclusion list with each "#ID" or bare number replaced by the names
  // of the attached children of that identifier, for the component's
  // NoResizeCtl or NoResizeFntCtl set after attaching; the list as given
  // when nothing is attached.
  [[nodiscard]] std::string ExclusionNames(const std::string& list) const;

 private:
  friend TAttachment Attach(HWND hwnd, const TAttachOptions& options);
  struct State;
  std::unique_ptr<State> state_;
};

// Attaches to hwnd, a top-level window of the calling thread; call it in
// WM_INITDIALOG or after CreateWindowEx. A window that is visible already is
// placed at once, as its first showing would place it. Throws
// vcl::EInvalidOperation, saying why, for a handle that is no window, a
// child window, a window of another thread, and a window that is attached
// already or carries a TAmpliform; the component's own errors for a value
// of options it refuses. Nothing is changed when it throws.
[[nodiscard]] TAttachment Attach(HWND hwnd, const TAttachOptions& options = {});

}  // namespace ampliform

AMPLIFORM_PUBLIC_END
