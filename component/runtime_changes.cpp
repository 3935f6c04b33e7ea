// Keeping the records in step with controls created or destroyed at run time.
#include <algorithm>
#include <cstdio>

#include "component_internals.h"
#include "control_walk.h"

namespace ampliform {
namespace {

// "AmplAdd" followed by the counter in the "%.4d" form.
std::string GeneratedName(int counter) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.4d", counter);
  return std::string("AmplAdd") + digits;
}

bool StartsWithGeneratedPrefix(const std::string& text) {
  return text.rfind("AmplAdd", 0) == 0;
}

// The first control named exactly name among owner's first count components.
// Names are unique within an owner (letter case aside), so the owner's name
// index gives the only candidate; unnamed components, and a count below the
// owner's, need a scan.
vcl::TControl* FirstControlNamed(const vcl::TComponent& owner, const std::string& name, int count) {
  if (!name.empty() && count >= owner.ComponentCount()) {
    auto* control = dynamic_cast<vcl::TControl*>(owner.FindComponent(name));
    return control != nullptr && control->Name() == name ? control : nullptr;
  }
  for (int i = 0; i < count && i < owner.ComponentCount(); ++i) {
    auto* control = dynamic_cast<vcl::TControl*>(owner.Components(i));
    if (control != nullptr && control->Name() == name) return control;
  }
  return nullptr;
}

// True when one of owner's components, controls or not, is named exactly name.
bool OwnsComponentNamed(const vcl::TComponent& owner, const std::string& name) {
  if (!name.empty()) {
    const vcl::TComponent* c = owner.FindComponent(name);
    return c != nullptr && c->Name() == name;
  }
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (owner.Components(i)->Name().empty()) return true;
  }
  return false;
}

// Looks up owner's components for records met in the owner's list order:
// a name is looked for first just after the component found last (a few
// places on, to step over components that have no record), so that a walk
// over many records reads the owner's list in order instead of jumping
// through its name index. Only a name that is not empty can be taken from
// there: it is unique in the owner, so it is the one the index would give.
// The results are exactly those of the functions above.
class TComponentCursor {
 public:
  explicit TComponentCursor(const vcl::TComponent& owner) : owner_(owner) {}

  // FirstControlNamed(owner, name, count).
  vcl::TControl* FirstControlNamed(const std::string& name, int count) {
    if (count >= owner_.ComponentCount()) {
      if (vcl::TComponent* c = Nearby(name)) return dynamic_cast<vcl::TControl*>(c);
    }
    return ampliform::FirstControlNamed(owner_, name, count);
  }
  // OwnsComponentNamed(owner, name).
  bool OwnsComponentNamed(const std::string& name) {
    return Nearby(name) != nullptr || ampliform::OwnsComponentNamed(owner_, name);
  }

 private:
  // How far past the component found last a name is looked for: without
  // the look-ahead every name goes through the owner's index instead of the
  // list in order, and DynamicDelete takes several times as long.
  static constexpr int kLookAhead = 4;

  vcl::TComponent* Nearby(const std::string& name) {
    if (name.empty()) return nullptr;
    const int end = std::min(next_ + kLookAhead, owner_.ComponentCount());
    for (int i = next_; i < end; ++i) {
      vcl::TComponent* c = owner_.Components(i);
      if (c->Name() != name) continue;
      next_ = i + 1;
      return c;
    }
    return nullptr;
  }

  const vcl::TComponent& owner_;
  int next_ = 0;
};

}  // namespace

void TAmpliform::AddCtrlInfo(vcl::TControl& Control, const std::string& ParentName,
                             int ChildCount) {
  ++FAddCnt;
  if (vcl::Trim(Control.Name()).empty()) Control.SetName(GeneratedName(FAddCnt));

  // A text that merely repeats a generated name is cleared.
  if (vcl::GetPropInfo(Control, "Caption") != nullptr &&
      StartsWithGeneratedPrefix(Control.GetText())) {
    Control.SetText("");
  }
  if (vcl::GetPropInfo(Control, "Text") != nullptr &&
      StartsWithGeneratedPrefix(Control.GetText())) {
    Control.SetText("");
  }

  auto info = std::make_unique<TCtrlInfo>();
  info->Name = Control.Name();
  info->Left = core::RuntimeBase(Control.Left(), FPrevScaleX);
  info->Width = core::RuntimeBase(Control.Width(), FPrevScaleX);
  info->Top = core::RuntimeBase(Control.Top(), FPrevScaleY);
  info->Height = core::RuntimeBase(Control.Height(), FPrevScaleY);
  info->OldLeft = Control.Left();
  info->OldTop = Control.Top();
  info->OldWidth = Control.Width();
  info->OldHeight = Control.Height();
  info->Font = GetFontSetting(Control);
  if (info->Font) {
    info->ParentFont = Control.ParentFont();
    info->OrgParentFont = info->ParentFont;
    info->Font->SetSize(core::RuntimeBase(Control.Font().Size(), FPrevScaleF));
    info->OldFontSize = Control.Font().Size();
  }
  // Its sizes are what the application meant at the resolution it runs at.
  BindControlFont(Control, *info, FRunDpiW);
  info->ParentName = ParentName;
  info->ChildCtlCnt = ChildCount;
  (ParentName.empty() ? FCtrls : FChildCtrls)->Add(std::move(info));
}

void TAmpliform::AddNewCtrls(int Count, int ChildCount) {
  vcl::TComponent* owner = Owner();
  if (owner == nullptr || !FCtrls || !FChildCtrls || !FNoResizeCtls) return;
  if (Count == 0) Count = owner->ComponentCount();
  if (ChildCount == 0) ChildCount = CountChildComponents();

  // The exclusion and record tests use the name from before any renaming.
  TControlWalk(*owner, *FNoResizeCtls, Count)
      .RunLookingUp(
          *FCtrls, *FChildCtrls,
          [&](vcl::TControl& control, int ownedCount, int index) {
            if (index >= 0) return false;
            AddCtrlInfo(control, {}, ownedCount);
            return true;
          },
          [&](vcl::TFrame& frame, vcl::TControl& child, int index) {
            if (index < 0) AddCtrlInfo(child, frame.Name(), 0);
          });
  FCtlCnt = Count;
  FChildCtlCnt = ChildCount;
}

void TAmpliform::DeleteGoneCtrls(int Count, int ChildCount) {
  vcl::TComponent* owner = Owner();
  if (owner == nullptr || !FCtrls || !FChildCtrls) return;
  if (Count == 0) Count = owner->ComponentCount();
  if (ChildCount == 0) ChildCount = CountChildComponents();

  const TParentGroups& childGroups = FChildCtrls->GroupByParent();

  TComponentCursor controls(*owner);
  const int records = FCtrls->Count();
  for (int r = 0; r < records; ++r) {
    TCtrlInfo& rec = *(*FCtrls)[r];
    vcl::TControl* const found = controls.FirstControlNamed(rec.Name, Count);
    if (found == nullptr) {
      if (rec.ChildCtlCnt > 0) {
        for (int c = childGroups.First(rec.Name); c >= 0; c = childGroups.Next(c)) {
          if (!FChildCtrls->IsNil(c)) FChildCtrls->DisposeAt(c);
        }
      }
      FCtrls->DisposeAt(r);
      continue;
    }
    vcl::TFrame* frame = TControlWalk::FrameToEnter(*found);
    if (frame == nullptr) continue;
    TComponentCursor children(*frame);
    for (int c = childGroups.First(frame->Name()); c >= 0; c = childGroups.Next(c)) {
      if (FChildCtrls->IsNil(c)) continue;
      if (!children.OwnsComponentNamed((*FChildCtrls)[c]->Name)) {
        FChildCtrls->DisposeAt(c);
        if (rec.ChildCtlCnt > 0) --rec.ChildCtlCnt;
      }
    }
  }
  FCtrls->Pack();
  FChildCtrls->Pack();
  FCtlCnt = Count;
  FChildCtlCnt = ChildCount;
}

void TAmpliform::SyncCtrls() {
  const vcl::TComponent* owner = Owner();
  if (owner == nullptr) return;
  const int n = owner->ComponentCount();
  if (n == FCtlCnt) return;
  const int s = CountChildComponents();
  if (s == FChildCtlCnt) return;
  if (FCtlCnt + FChildCtlCnt < n + s) {
    AddNewCtrls(n, s);
  } else {
    DeleteGoneCtrls(n, s);
  }
}

void TAmpliform::DynamicAdd() {
  AddNewCtrls(0, 0);
}

void TAmpliform::DynamicAddDesigned(vcl::TControl& Control, int Left, int Top, int Width,
                                    int Height) {
  Control.SetBounds(core::ScaleBound(Left, FPrevScaleX), core::ScaleBound(Top, FPrevScaleY),
                    core::ScaleBound(Width, FPrevScaleX), core::ScaleBound(Height, FPrevScaleY));
  AddNewCtrls(0, 0);
  // The record's base bounds are the design values themselves, not the
  // placed ones divided back (which rounding may move by a pixel).
  const vcl::TComponent* owner = Control.Owner();
  const bool inFrame = owner != nullptr && owner != Owner();
  const int index =
      inFrame ? IndexOfChildCtrl(owner->Name(), Control.Name()) : IndexOfCtrl(Control.Name());
  if (index < 0) return;  // excluded, or not on this form
  TCtrlInfo& info = *(*(inFrame ? FChildCtrls : FCtrls))[index];
  info.Left = Left;
  info.Top = Top;
  info.Width = Width;
  info.Height = Height;
}

void TAmpliform::DynamicDelete() {
  DeleteGoneCtrls(0, 0);
}

}  // namespace ampliform
