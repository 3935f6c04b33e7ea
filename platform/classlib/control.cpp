// TControl: bounds, parent, font following, text; TGraphicControl.
#include <algorithm>

#include <ampliform/classlib/controls.h>

namespace ampliform::vcl {

const TClassInfo& TControl::StaticClassInfo() {
  static const TClassInfo info{
      "TControl",
      &TComponent::StaticClassInfo(),
      {IntegerProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft),
       IntegerProperty<TControl>("Top", &TControl::Top, &TControl::SetTop),
       IntegerProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth),
       IntegerProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight)},
      {}};
  return info;
}

const TClassInfo& TGraphicControl::StaticClassInfo() {
  static const TClassInfo info{"TGraphicControl", &TControl::StaticClassInfo(), {}, {}};
  return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
  font_.OnChange = [this] { OnFontChange(); };
}

TControl::~TControl() {
  font_.OnChange = nullptr;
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
  bounds_ = {left, top, std::max(0, width), std::max(0, height)};
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent != nullptr) {
    if (IsTopLevel()) throw EInvalidOperation("A form cannot have a parent");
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
    if (parentFont_) TakeParentFont();
    if (self != nullptr && parent_->HandleAllocated()) self->Handle();
  }
  ParentChanged();
}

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
  font_.Assign(parent_->Font());
}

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
  const bool follow = captionFollowsName_ && !Name().empty() &&
                      (ComponentState() & csLoading) == 0 && !ownerLoading && GetText() == Name();
  TComponent::SetName(name);
  if (follow) SetText(name);
}

}  // namespace ampliform::vcl
