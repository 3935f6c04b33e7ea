// TControl: bounds, parent, font following, text; TGraphicControl.
#include <algorithm>

#include <ampliform/classlib/controls.h>

#include "layout_engine.h"
#include "layout_rules.h"

namespace ampliform::vcl {

// Publishes a control's properties and keeps its geometry, parent, font and text consistent. Left,
// Top, Width and Height setters go through SetBounds, which applies the size constraints and then
// informs the layout engine. Changes that affect placement reach the parent through LayoutChanged,
// including those from the constraints and margins objects, whose OnChange handlers the
// constructor connects. SetParent moves a control between parents in a fixed order: checks, window
// teardown, list changes, font, window creation, anchors.
const TClassInfo& TControl::StaticClassInfo() {
  // Built once, on the first call, and then shared. Align is compared with DefaultAlign() rather
  // than a fixed value, because a derived class may choose another default, as TSplitter does.
  static const TClassInfo info{
      "TControl",
      &TComponent::StaticClassInfo(),
      {IntegerProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft),
       IntegerProperty<TControl>("Top", &TControl::Top, &TControl::SetTop),
       IntegerProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth),
       IntegerProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight),
       EnumProperty<TControl, TAlign>(
           "Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"},
           &TControl::Align, &TControl::SetAlign,
           [](const TControl& c) { return c.Align() != c.DefaultAlign(); }),
       BooleanProperty<TControl>("AlignWithMargins", &TControl::AlignWithMargins,
                                 &TControl::SetAlignWithMargins,
                                 [](const TControl& c) { return c.AlignWithMargins(); }),
       SetProperty<TControl>("Anchors", {"akLeft", "akTop", "akRight", "akBottom"},
                             &TControl::Anchors, &TControl::SetAnchors,
                             [](const TControl& c) { return c.Anchors() != kDefaultAnchors; }),
       ClassProperty<TControl>(
           "Constraints", [](TControl& c) -> TSizeConstraints& { return c.Constraints(); },
           [](const TControl& c) { return c.Constraints().Any(); }),
       BooleanProperty<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled,
                                 [](const TControl& c) { return !c.Enabled(); }),
       ClassProperty<TControl>(
           "Margins", [](TControl& c) -> TMargins& { return c.Margins(); },
           [](const TControl& c) { return !c.Margins().IsDefault(); }),
       BooleanProperty<TControl>("Visible", &TControl::Visible, &TControl::SetVisible,
                                 [](const TControl& c) { return !c.Visible(); }),
       // What designers write of every control that its layout does not
       // depend on: taken and kept in the form file.
       KeptProperty("Color"), KeptProperty("Cursor"), KeptProperty("ExplicitHeight"),
       KeptProperty("ExplicitLeft"), KeptProperty("ExplicitTop"), KeptProperty("ExplicitWidth"),
       KeptProperty("HelpContext"), KeptProperty("Hint"), KeptProperty("ParentColor"),
       KeptProperty("ParentShowHint"), KeptProperty("PopupMenu"), KeptProperty("ShowHint"),
       KeptProperty("Tag")},
      {}};
  return info;
}

const TClassInfo& TGraphicControl::StaticClassInfo() {
  static const TClassInfo info{"TGraphicControl", &TControl::StaticClassInfo(), {}, {}};
  return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // The handlers capture this, so they are valid for this object's address only, and the
  // destructor clears them.
  font_.OnChange = [this] { OnFontChange(); };
  // New bounds take effect at once: the control's size is bounded again.
  constraints_.OnChange = [this] {
    const Bounds b = CurrentBounds();
    if (TLayoutEngine::ConstrainedWidth(*this, b.width) != b.width ||
        TLayoutEngine::ConstrainedHeight(*this, b.height) != b.height) {
      // Going through SetBounds rather than writing bounds_ lets overrides react. If the width is
      // 200 and ConstrainedWidth now gives 150, the same position is set again and SetBounds
      // stores 150.
      SetBounds(b.left, b.top, b.width, b.height);
    }
    // Also needed when the current size already fits, since the parent may have to arrange its
    // children by the new limits.
    LayoutChanged();
  };
  margins_.OnChange = [this] { LayoutChanged(); };
}

TControl::~TControl() {
  // Cleared before the members are destroyed, so a late change in one of them cannot call into a
  // control that is half gone.
  font_.OnChange = nullptr;
  constraints_.OnChange = nullptr;
  margins_.OnChange = nullptr;
  // Takes the control out of its parent's list, which would otherwise keep a pointer to a
  // destroyed object.
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

int TControl::Left() const {
  return CurrentBounds().left;
}
int TControl::Top() const {
  return CurrentBounds().top;
}
int TControl::Width() const {
  return CurrentBounds().width;
}
int TControl::Height() const {
  return CurrentBounds().height;
}

// Changes one coordinate and passes the other three on as they are now: with bounds 10, 20, 80,
// 25, SetLeft(50) asks for 50, 20, 80, 25.
void TControl::SetLeft(int left) {
  const Bounds b = CurrentBounds();
  SetBounds(left, b.top, b.width, b.height);
}

void TControl::SetTop(int top) {
  const Bounds b = CurrentBounds();
  SetBounds(b.left, top, b.width, b.height);
}

void TControl::SetWidth(int width) {
  const Bounds b = CurrentBounds();
  SetBounds(b.left, b.top, width, b.height);
}

void TControl::SetHeight(int height) {
  const Bounds b = CurrentBounds();
  SetBounds(b.left, b.top, b.width, height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, TLayoutEngine::ConstrainedWidth(*this, width),
             TLayoutEngine::ConstrainedHeight(*this, height)};
  // BoundsGiven receives only the control, so the constrained bounds must be stored before this
  // call.
  TLayoutEngine::BoundsGiven(*this);
}

// Both checks come before the first change, so a refused parent leaves the control where it was. A
// null parent detaches it.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent != nullptr) {
    if (IsTopLevel()) throw EInvalidOperation("A form cannot have a parent");
    // The walk starts at the new parent itself, so it refuses the control as its own parent as
    // well as any of its descendants. Either would close a loop in the parent chain.
    for (const TControl* p = parent; p != nullptr; p = p->parent_) {
      if (p == this) throw EInvalidOperation("A control cannot be its own parent");
    }
  }
  auto* self = dynamic_cast<TWinControl*>(this);
  // A window cannot move to another parent window through the OS layer: it is
  // destroyed (bounds and text kept) and made again under the new parent.
  if (self != nullptr) self->DestroyHandle();
  if (parent_ != nullptr) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->AddControl(this);
    // Taken before the window is made, so that the window is created when the inherited font is
    // already in place.
    if (parentFont_) TakeParentFont();
    // A window is made here only if the new parent has one; otherwise the control stays without a
    // window for now.
    if (self != nullptr && parent_->HandleAllocated()) self->Handle();
  }
  TLayoutEngine::RebaseAnchorOrigin(*this);
  ParentChanged();
  if (parent_ != nullptr && layout::Aligns(align_)) LayoutChanged();
}

// Turning this on copies the parent's font at once; turning it off leaves the current font as it
// is.
void TControl::SetParentFont(bool on) {
  parentFont_ = on;
  if (on && parent_ != nullptr) TakeParentFont();
}

void TControl::TakeParentFont() {
  if (parent_ == nullptr) return;
  // Restores the flag also when a handler of the change throws.
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(takingParentFont_);
  // Assign reports through font_.OnChange, and OnFontChange sees the flag set by the guard.
  // Without it, taking the parent's font would look like a font of the control's own and switch
  // parentFont_ off.
  font_.Assign(parent_->Font());
}

// A change made directly to the font ends the following of the parent; one made by TakeParentFont
// does not. FontChanged runs in both cases.
void TControl::OnFontChange() {
  if (!takingParentFont_) parentFont_ = false;
  FontChanged();
}

std::string TControl::GetText() const {
  return text_;
}

void TControl::SetText(const std::string& text) {
  text_ = text;
}

void TControl::SetVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  VisibleChanged();
  LayoutChanged();
}

void TControl::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void TControl::SetAlign(TAlign align) {
  if (align_ == align) return;
  // Stored before the calls below, which are given the control and not the new alignment.
  align_ = align;
  // Left where the alignment put it, the control's anchors count from there.
  if (!layout::Aligns(align)) TLayoutEngine::RebaseAnchorOrigin(*this);
  LayoutChanged();
}

void TControl::SetAnchors(TAnchors anchors) {
  if (anchors_ == anchors) return;
  anchors_ = anchors;
  TLayoutEngine::RebaseAnchorOrigin(*this);
  LayoutChanged();
}

void TControl::SetAlignWithMargins(bool on) {
  if (alignWithMargins_ == on) return;
  alignWithMargins_ = on;
  LayoutChanged();
}

void TControl::LayoutChanged() {
  if (parent_ != nullptr) parent_->ChildLayoutChanged(*this);
}

int TControl::ClientWidth() const {
  return Width();
}
int TControl::ClientHeight() const {
  return Height();
}

void TControl::SetName(const std::string& name) {
  // A caption that still shows the old name follows a rename, except while
  // a form file is being read. The first name gives no caption: a control
  // made in code starts with the text it is given, or none.
  const TComponent* owner = Owner();
  const bool ownerLoading = owner != nullptr && dynamic_cast<const TControl*>(owner) != nullptr &&
                            (owner->ComponentState() & csLoading) != 0;
  // Decided before TComponent::SetName, after which Name() no longer gives the old name to compare
  // with. A control named Button1 with the text Button1 takes the new name as its text; one with
  // the text Save keeps it.
  const bool follow = captionFollowsName_ && !Name().empty() &&
                      (ComponentState() & csLoading) == 0 && !ownerLoading && GetText() == Name();
  TComponent::SetName(name);
  if (follow) SetText(name);
}

}  // namespace ampliform::vcl
