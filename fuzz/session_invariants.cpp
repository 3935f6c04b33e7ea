// The invariants both fuzzers check after every step.
#include "session_invariants.h"

#include <algorithm>
#include <string>

#include <ampliform/classlib/adopted.h>
#include "ampliform_peer.h"
#include "fuzz_desktop.h"

namespace ampliform::fuzz {
namespace {

std::string Where(const vcl::TControl& c) {
  return "control '" + c.Name() + "'";
}

bool OwnsExactName(const vcl::TComponent& owner, const std::string& name) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (owner.Components(i)->Name() == name) return true;
  }
  return false;
}

// A bound as the pass computes it, after the control took it (a width or a
// height below 0 reads 0, a window clamps to the window system's range) and
// after the zero rule.
int PassBound(int base, double scale, bool isSize, bool windowed) {
  int v = core::ScaleBound(base, scale);
  if (isSize) v = std::max(0, v);
  if (windowed) v = vcl::ClampWindowCoordinate(v);
  return v == 0 ? 1 : v;
}

// A drop-down combo box of the system's (a dialog's, wrapped) is as tall as
// its closed field, which its font decides: the height asked of it is its
// list's. Its height is the system's, not the pass's.
bool SystemDecidesHeight(vcl::TControl& c) {
  auto* wrapped = dynamic_cast<vcl::TAdoptedControl*>(&c);
  if (wrapped == nullptr || wrapped->WindowClass() != "ComboBox" || !wrapped->StillWraps())
    return false;
  constexpr LONG_PTR kComboType = 0x3;  // CBS_SIMPLE 1, CBS_DROPDOWN 2, CBS_DROPDOWNLIST 3
  return (os::GetWindowLongPtrW(wrapped->Handle(), GWL_STYLE) & kComboType) >= 2;
}

std::string Bounds(const vcl::TControl& c) {
  return std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
         std::to_string(c.Width()) + "x" + std::to_string(c.Height());
}

}  // namespace

std::vector<vcl::TControl*> FormControls(const vcl::TComponent& form) {
  std::vector<vcl::TControl*> all;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(form.Components(i));
    if (c == nullptr) continue;
    all.push_back(c);
    if (dynamic_cast<vcl::TFrame*>(c) == nullptr) continue;
    for (int j = 0; j < c->ComponentCount(); ++j) {
      if (auto* child = dynamic_cast<vcl::TControl*>(c->Components(j))) all.push_back(child);
    }
  }
  return all;
}

std::vector<vcl::TFrame*> FormFrames(const vcl::TComponent& form) {
  std::vector<vcl::TFrame*> frames;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* f = dynamic_cast<vcl::TFrame*>(form.Components(i))) frames.push_back(f);
  }
  return frames;
}

std::set<const vcl::TControl*> FramesWithRecord(const vcl::TComponent& form,
                                                TAmpliform& component) {
  const TAmpliformTestPeer peer(component);
  std::set<const vcl::TControl*> recorded;
  for (const vcl::TFrame* f : FormFrames(form)) {
    if (peer.IndexOfCtrl(f->Name()) >= 0) recorded.insert(f);
  }
  return recorded;
}

void ParentFontLedger::Expect(const vcl::TControl& control) {
  expected_[&control] = control.ParentFont();
}

void ParentFontLedger::Check(const std::vector<vcl::TControl*>& controls) {
  std::set<const vcl::TControl*> alive;
  for (const vcl::TControl* c : controls) {
    alive.insert(c);
    const auto it = expected_.find(c);
    if (it == expected_.end()) {
      expected_[c] = c->ParentFont();  // made since the last check
    } else if (it->second != c->ParentFont()) {
      Finding("ParentFont of " + Where(*c) + " not restored");
    }
  }
  std::erase_if(expected_, [&](const auto& entry) { return !alive.contains(entry.first); });
}

namespace {
// After a pass the alignment places an aligned control and the constraints
// bound a constrained one: their bounds are the layout's, not the pass's.
bool PlacedByLayout(const vcl::TControl& c) {
  return c.Align() != vcl::alNone || c.Constraints().Any();
}
}  // namespace

void CheckUnlocked(const os::sim::Desktop& desktop) {
  if (desktop.LockHolder() != nullptr) Finding("the window was left locked");
}

// Between passes a new control may take the name, and so the record, of a
// gone one: the bounds are compared only after a step in which a pass ran.
void CheckRecordsMatchControls(const vcl::TComponent& form, TAmpliform& component, bool passRan) {
  const TAmpliformTestPeer peer(component);
  for (const TCtrlList* list : {&peer.Ctrls(), &peer.ChildCtrls()}) {
    for (int i = 0; i < list->Count(); ++i) {
      if (list->IsNil(i)) Finding("a record list kept a nil entry");
    }
  }
  if (!passRan) return;
  const TExclusionList& excluded = peer.NoResizeCtls();
  for (vcl::TControl* c : FormControls(form)) {
    const auto* frame = dynamic_cast<const vcl::TFrame*>(c->Owner());
    if (excluded.Contains(c->Name()) || (frame != nullptr && excluded.Contains(frame->Name())))
      continue;
    if (frame != nullptr && peer.Record(frame->Name()) == nullptr) continue;
    if (PlacedByLayout(*c)) continue;
    const TCtrlInfo* rec =
        frame != nullptr ? peer.ChildRecord(frame->Name(), c->Name()) : peer.Record(c->Name());
    if (rec == nullptr) continue;
    if (c->Left() != rec->OldLeft || c->Top() != rec->OldTop || c->Width() != rec->OldWidth ||
        (c->Height() != rec->OldHeight && !SystemDecidesHeight(*c))) {
      Finding("bounds " + Bounds(*c) + " of " + Where(*c) + " differ from its record " +
              std::to_string(rec->OldLeft) + "," + std::to_string(rec->OldTop) + " " +
              std::to_string(rec->OldWidth) + "x" + std::to_string(rec->OldHeight));
    }
  }
}

void CheckAddedRecords(const vcl::TComponent& form, TAmpliform& component,
                       const std::set<const vcl::TControl*>& framesWithRecord) {
  const TAmpliformTestPeer peer(component);
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(form.Components(i));
    if (c == nullptr || peer.NoResizeCtls().Contains(c->Name())) continue;
    if (peer.Record(c->Name()) == nullptr)
      Finding("DynamicAdd left " + Where(*c) + " without a record");
    if (dynamic_cast<vcl::TFrame*>(c) == nullptr || framesWithRecord.contains(c)) continue;
    for (int j = 0; j < c->ComponentCount(); ++j) {
      auto* child = dynamic_cast<vcl::TControl*>(c->Components(j));
      if (child == nullptr || peer.NoResizeCtls().Contains(child->Name())) continue;
      if (peer.ChildRecord(c->Name(), child->Name()) == nullptr) {
        Finding("DynamicAdd left " + Where(*child) + " of a new frame without a record");
      }
    }
  }
}

void CheckDeletedRecords(const vcl::TComponent& form, TAmpliform& component) {
  const TAmpliformTestPeer peer(component);
  const TCtrlList& records = peer.Ctrls();
  for (int i = 0; i < records.Count(); ++i) {
    const std::string& name = records[i]->Name;
    bool found = false;
    for (int k = 0; k < form.ComponentCount() && !found; ++k) {
      found = dynamic_cast<vcl::TControl*>(form.Components(k)) != nullptr &&
              form.Components(k)->Name() == name;
    }
    if (!found) Finding("DynamicDelete kept the record of a gone control '" + name + "'");
  }
  const TCtrlList& children = peer.ChildCtrls();
  for (int i = 0; i < children.Count(); ++i) {
    const TCtrlInfo& rec = *children[i];
    for (int k = 0; k < form.ComponentCount(); ++k) {
      const vcl::TComponent* f = form.Components(k);
      if (f->Name() != rec.ParentName || dynamic_cast<const vcl::TFrame*>(f) == nullptr) continue;
      if (f->ComponentCount() > 0 && !OwnsExactName(*f, rec.Name)) {
        Finding("DynamicDelete kept the record of a gone frame child '" + rec.Name + "'");
      }
      break;
    }
  }
}

core::Scales PassScales(TAmpliform& component, unsigned clientWidth, unsigned clientHeight) {
  TAmpliformTestPeer peer(component);
  return core::ComputeScales(clientWidth, clientHeight, peer.DesignFrmW(), peer.DesignFrmH(),
                             peer.DesignDpiW(), peer.DesignDpiH(), peer.RunDpiW(), peer.RunDpiH());
}

void CheckPassArithmetic(const vcl::TComponent& form, TAmpliform& component,
                         const core::Scales& s) {
  const TAmpliformTestPeer peer(component);
  const auto check = [&](vcl::TControl& c, const TCtrlInfo& rec) {
    if (PlacedByLayout(c)) return;
    const bool w = dynamic_cast<const vcl::TWinControl*>(&c) != nullptr;
    if (c.Left() != PassBound(rec.Left, s.x, false, w) ||
        c.Top() != PassBound(rec.Top, s.y, false, w) ||
        c.Width() != PassBound(rec.Width, s.x, true, w) ||
        (c.Height() != PassBound(rec.Height, s.y, true, w) && !SystemDecidesHeight(c))) {
      Finding("bounds " + Bounds(c) + " of " + Where(c) +
              " outside what the pass computes from base " + std::to_string(rec.Left) + "," +
              std::to_string(rec.Top) + " " + std::to_string(rec.Width) + "x" +
              std::to_string(rec.Height) + " at " + std::to_string(s.x) + " x " +
              std::to_string(s.y));
    }
  };
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(form.Components(i));
    if (c == nullptr || peer.NoResizeCtls().Contains(c->Name())) continue;
    const TCtrlInfo* rec = peer.Record(c->Name());
    if (rec == nullptr) continue;
    check(*c, *rec);
    if (dynamic_cast<vcl::TFrame*>(c) == nullptr) continue;
    for (int j = 0; j < c->ComponentCount(); ++j) {
      auto* child = dynamic_cast<vcl::TControl*>(c->Components(j));
      if (child == nullptr || peer.NoResizeCtls().Contains(child->Name())) continue;
      if (const TCtrlInfo* childRec = peer.ChildRecord(c->Name(), child->Name()))
        check(*child, *childRec);
    }
  }
}

}  // namespace ampliform::fuzz
