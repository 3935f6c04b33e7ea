// Controls: TControl (bounds, parent, font, text) and TWinControl (a control
// backed by a window of the OS layer, which it creates when first needed).
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/component.h>
#include <ampliform/classlib/control_layout.h>
#include <ampliform/classlib/font.h>
#include <ampliform/classlib/os_handles.h>
#include <ampliform/classlib/window_batch.h>
#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

// The class library's own layout code: declared outside the exported
// part, so that it stays out of the shared library's symbol table.
namespace ampliform::vcl {
class TLayoutEngine;
}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

class TWinControl;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  // Leaves the parent's control list.
  ~TControl() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // What the window took (relative to the parent's client area; a form's
  // window rectangle in screen coordinates). Without a window, what was set.
  [[nodiscard]] int Left() const;
  [[nodiscard]] int Top() const;
  [[nodiscard]] int Width() const;
  [[nodiscard]] int Height() const;
  // Each calls SetBounds with the other three as they are now.
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  // Moves the window when there is one; a negative size is taken as 0, and
  // Constraints bound the size. Bounds given from outside the parent's
  // layout are where the control's anchors count from.
  virtual void SetBounds(int left, int top, int width, int height);

  [[nodiscard]] TWinControl* Parent() const { return parent_; }
  // Takes the new parent's font when ParentFont is on, and gets a window at
  // once when the new parent has one. Throws EInvalidOperation when the parent
  // would be this control or one of its descendants.
  void SetParent(TWinControl* parent);

  [[nodiscard]] TFont& Font() { return font_; }
  [[nodiscard]] const TFont& Font() const { return font_; }
  // On (the default for controls): shows the parent's font and follows every
  // change of it; switching it on takes the parent's font at once. A change of
  // the control's own font switches it off.
  [[nodiscard]] bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool on);

  // The window text (Caption or Text).
  [[nodiscard]] virtual std::string GetText() const;
  virtual void SetText(const std::string& text);
  // The same from a u8"..." literal.
  void SetText(std::u8string_view text) { SetText(FromU8(text)); }

  [[nodiscard]] virtual int ClientWidth() const;
  [[nodiscard]] virtual int ClientHeight() const;

  // A control whose class sets its caption from its name takes the new name
  // as text when it is renamed and its text equals the old name (not while
  // loading). The first name leaves the text as it is (empty unless set).
  void SetName(const std::string& name) override;
  using TComponent::SetName;

  // Shown (the default). A hidden child's window is hidden; a form only
  // keeps the value, as a form is shown by Show.
  [[nodiscard]] bool Visible() const { return visible_; }
  void SetVisible(bool on);
  // Takes input (the default); a disabled child's window has WS_DISABLED.
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // Where the control sits in its parent (alNone unless its class says
  // otherwise), the edges it keeps its distance to, the bounds of its size,
  // and the margins it keeps when AlignWithMargins is on.
  [[nodiscard]] TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  [[nodiscard]] TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);
  [[nodiscard]] TSizeConstraints& Constraints() { return constraints_; }
  [[nodiscard]] const TSizeConstraints& Constraints() const { return constraints_; }
  [[nodiscard]] TMargins& Margins() { return margins_; }
  [[nodiscard]] const TMargins& Margins() const { return margins_; }
  [[nodiscard]] bool AlignWithMargins() const { return alignWithMargins_; }
  void SetAlignWithMargins(bool on);
  // The alignment the control's class gives it; a form file omits it.
  [[nodiscard]] TAlign DefaultAlign() const { return defaultAlign_; }
  // Whether the parent's client size the anchors count from is known: it is
  // taken when bounds are given while the parent has its window, and else
  // (while loading, under a TBoundsBatch, before the parent's window exists)
  // at the parent's next layout, where the control then stays.
  [[nodiscard]] bool AnchorOriginKnown() const { return originParentWidth_ >= 0; }

 protected:
  // Gives the class its own alignment (a status bar's alBottom), from its
  // constructor: the control takes it, and it is not stored.
  void SetDefaultAlign(TAlign align) {
    defaultAlign_ = align;
    align_ = align;
  }
  // Called after the alignment, anchors, constraints, margins or visibility
  // changed; tells the parent.
  virtual void LayoutChanged();
  // Called after Visible or Enabled changed.
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}
  // Whether renaming carries over into the text (true for buttons, labels,
  // edits, panels and forms).
  void SetCaptionFollowsName(bool on) { captionFollowsName_ = on; }
  // The bounds kept while there is no window.
  struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  [[nodiscard]] virtual Bounds CurrentBounds() const { return bounds_; }
  void StoreBounds(const Bounds& b) { bounds_ = b; }
  [[nodiscard]] const std::string& StoredText() const { return text_; }
  void StoreText(std::string text) { text_ = std::move(text); }

  // A top-level control (a form) cannot be given a parent.
  [[nodiscard]] virtual bool IsTopLevel() const { return false; }
  // Called after the parent changed (the new parent's font already taken).
  virtual void ParentChanged() {}
  // Called after the font changed, whoever changed it.
  virtual void FontChanged() {}
  // Copies the parent's font without switching ParentFont off.
  void TakeParentFont();

 private:
  friend class TWinControl;
  friend class TLayoutEngine;  // layout_engine.h, internal
  void OnFontChange();

  // What a resize pass reads and sets comes first, the text last: on a form
  // of thousands of controls a pass then touches fewer cache lines.
  TWinControl* parent_ = nullptr;
  Bounds bounds_;
  bool parentFont_ = true;
  bool takingParentFont_ = false;
  bool captionFollowsName_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool alignWithMargins_ = false;
  TAlign align_ = alNone;
  TAlign defaultAlign_ = alNone;
  TAnchors anchors_ = kDefaultAnchors;
  // The bounds the anchors count from and the parent's client size then
  // (-1: not known yet).
  Bounds originBounds_;
  int originParentWidth_ = -1;
  int originParentHeight_ = -1;
  TSizeConstraints constraints_;
  TMargins margins_;
  TFont font_;
  std::string text_;
};

// A control without a window of its own (TShape).
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

// What a TWinControl's window is made of.
struct TCreateParams {
  os::WString className;
  DWORD style = 0;
  DWORD exStyle = 0;
  // True for the library's own window classes (registered before creation,
  // window procedure dispatching to TWinControl::WndProc).
  bool ownClass = false;
};

// The largest distance from 0 of a position or size handed to the window
// system. Bounds beyond it (a form file or a pass can produce anything up to
// the int range) are clamped, so that no edge, and no sum of nested origins
// (at most 64 levels), leaves the 32-bit coordinate space.
inline constexpr int kMaxWindowCoordinate = 1 << 23;
// value clamped to [-kMaxWindowCoordinate, kMaxWindowCoordinate].
[[nodiscard]] constexpr int ClampWindowCoordinate(long long value) {
  return static_cast<int>(value < -kMaxWindowCoordinate  ? -kMaxWindowCoordinate
                          : value > kMaxWindowCoordinate ? kMaxWindowCoordinate
                                                         : value);
}

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  // Destroys the controls parented to it first (through their owner; an
  // unowned one is only detached), then its owned components, then its window.
  ~TWinControl() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The window, created (with the parents' windows and the children's) when
  // there is none yet. Throws EInvalidOperation for a control that is not a
  // form and has no parent, or when the OS refuses to create the window.
  HWND Handle();
  [[nodiscard]] bool HandleAllocated() const { return window_.Get() != nullptr; }

  // The controls parented to this one, in the order they were parented.
  [[nodiscard]] int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Throws std::out_of_range outside [0, ControlCount()).
  [[nodiscard]] TControl* Controls(int index) const;

  void SetBounds(int left, int top, int width, int height) override;
  [[nodiscard]] std::string GetText() const override;
  void SetText(const std::string& text) override;
  using TControl::SetText;
  // From the window's client rectangle (creating the window when the control
  // can have one); a control that cannot have a window yet reports its size.
  [[nodiscard]] int ClientWidth() const override;
  [[nodiscard]] int ClientHeight() const override;

  // Lays out the children now: the aligned ones in the client area, the
  // anchored ones where their anchors put them. Runs by itself when the
  // client area changes size (WM_SIZE, or SetBounds without a window) and
  // when a child's layout values change; not while loading.
  void Realign();

  // Whether the control wraps a window someone else made (AdoptWindow).
  [[nodiscard]] bool WindowAdopted() const { return windowAdopted_; }
  // The font the adopted window held (nullptr: the system font).
  [[nodiscard]] HFONT OriginalFont() const { return originalFont_; }
  // Sends an adopted window its original font again, when it was sent
  // another one.
  void GiveBackFont();

 protected:
  virtual void CreateParams(TCreateParams& params) const;
  // Messages of the library's own window classes; the default forgets the
  // window on WM_NCDESTROY and passes everything to os::DefWindowProcW.
  virtual LRESULT WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // Whether a window can be made now (a form always, a child when it has a
  // parent chain up to a window that can be made).
  [[nodiscard]] virtual bool CanHaveHandle() const;
  // Called once the window exists (font and text already sent).
  virtual void HandleCreated() {}

  [[nodiscard]] Bounds CurrentBounds() const override;
  void FontChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  // Called when a child's alignment, anchors, constraints, margins or
  // visibility changed: realigns (under a TBoundsBatch, when it commits).
  virtual void ChildLayoutChanged(TControl& child);
  // While held, the client area's changes lay out nothing and new windows
  // take no anchor origins (a form sizing itself while it is loaded).
  void HoldLayout(bool on) { layoutHeld_ = on; }
  // Takes the anchor origins not known yet, of the children and of theirs,
  // where they are now (moving nothing).
  void SettleAnchorOrigins();
  [[nodiscard]] bool LayoutHeld() const { return layoutHeld_; }

  // Destroys the window (and with it the children's windows), keeping bounds
  // and text so that a new window gets them back. An adopted window is only
  // let go.
  void DestroyHandle();

  // Wraps hwnd, a window someone else made, without owning it: destroying
  // the control never destroys the window, and once the window is gone the
  // control makes none of its own (Handle throws). With a parent, the
  // control joins the parent's control list as the window is, with no move
  // and no new window (parent wraps hwnd's parent window). The font the
  // window holds (WM_GETFONT) is kept for GiveBackFont; set the control's
  // Font before adopting, so that nothing is sent to the window for it.
  void AdoptWindow(HWND hwnd, TWinControl* parent);
  // Forgets the windows of this control and its descendants: they are gone.
  void ForgetWindows() { ForgetHandles(); }

 private:
  friend class TControl;
  friend class TBoundsBatch;
  friend class TLayoutEngine;
  friend LRESULT CALLBACK WinControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  // Batching of moves (window_batch.cpp): true when a batch open above this
  // control took the bounds; the window moves when the batch commits.
  bool DeferBounds(int left, int top, int width, int height);
  // True when a batch open above this control took the font change; its
  // window hears of it when the batch commits.
  bool DeferFont();
  [[nodiscard]] TBoundsBatch* BatchAbove() const;
  // True while a batch holds bounds for this control's window.
  [[nodiscard]] bool PendingMove() const;
  // Sends the window its font (WM_SETFONT) unless it was sent this font
  // object last.
  void SendFontIfChanged();
  void DropPendingBounds();
  void DropHostedBatch();

  void CreateHandle();
  void CreateChildHandles();
  // Copies the window's bounds and text into the stored values (recursively).
  void KeepWindowState();
  // Forgets the handles of this control and its descendants (their windows
  // are gone).
  void ForgetHandles();
  void AddControl(TControl* c);
  void RemoveControl(TControl* c);
  void ParentFontChanged();

  WindowHandle window_;
  TBoundsBatch* pendingBatch_ = nullptr;  // the batch holding this window's move
  std::size_t pendingSlot_ = 0;
  TBoundsBatch* hostedBatch_ = nullptr;  // the batch opened on this control
  // The font last sent to a window of the library's own classes (WM_SETFONT).
  HFONT windowFont_ = nullptr;
  // The font object this control last sent its window (any class). Fonts
  // are shared (font_cache.h), so a change that keeps the object sends
  // nothing.
  HFONT sentFont_ = nullptr;
  bool destroyingWindow_ = false;
  bool windowAdopted_ = false;
  bool arranging_ = false;        // the layout is moving the children
  bool layoutHeld_ = false;       // HoldLayout
  HFONT originalFont_ = nullptr;  // an adopted window's font when adopted
  std::vector<TControl*> controls_;
};

// The window procedure of the library's own window classes.
LRESULT CALLBACK WinControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
