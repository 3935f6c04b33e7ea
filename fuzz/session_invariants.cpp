// The invariants the message fuzzer checks after every step.
#include <algorithm>
#include <set>

#include "core/scaling_math.h"
#include "message_session.h"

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

std::string Bounds(const vcl::TControl& c) {
  return std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
         std::to_string(c.Width()) + "x" + std::to_string(c.Height());
}

}  // namespace

void MessageSession::CheckAfterStep() {
  if (session_.desktop.LockHolder() != nullptr) Finding("the window was left locked");
  CheckParentFonts();
  if (Component() != nullptr) CheckRecordsMatchControls();
}

// Every control shows the ParentFont it had before the step (or the one the
// step gave it): a pass switches it off and must always put it back.
void MessageSession::CheckParentFonts() {
  std::set<const vcl::TControl*> alive;
  for (const vcl::TControl* c : AllControls()) {
    alive.insert(c);
    const auto it = parentFont_.find(c);
    if (it == parentFont_.end()) {
      parentFont_[c] = c->ParentFont();  // created by the component's side, e.g. none yet
    } else if (it->second != c->ParentFont()) {
      Finding("ParentFont of " + Where(*c) + " not restored");
    }
  }
  std::erase_if(parentFont_, [&](const auto& entry) { return !alive.contains(entry.first); });
}

// No record list holds a nil entry. After a step in which a pass ran, every
// control the pass visits holds the bounds its record noted: nothing moves a
// control after a pass, and a pass stores what the control took. (Between
// passes a new control may take the name, and so the record, of a gone one.)
void MessageSession::CheckRecordsMatchControls() const {
  TAmpliformTestPeer peer(*Component());
  for (const TCtrlList* list : {&peer.Ctrls(), &peer.ChildCtrls()}) {
    for (int i = 0; i < list->Count(); ++i) {
      if (list->IsNil(i)) Finding("a record list kept a nil entry");
    }
  }
  if (passes_ == 0) return;
  const TExclusionList& excluded = peer.NoResizeCtls();
  for (vcl::TControl* c : AllControls()) {
    const auto* frame = dynamic_cast<const vcl::TFrame*>(c->Owner());
    if (excluded.Contains(c->Name()) || (frame != nullptr && excluded.Contains(frame->Name())))
      continue;
    if (frame != nullptr && peer.Record(frame->Name()) == nullptr) continue;
    const TCtrlInfo* rec =
        frame != nullptr ? peer.ChildRecord(frame->Name(), c->Name()) : peer.Record(c->Name());
    if (rec == nullptr) continue;
    if (c->Left() != rec->OldLeft || c->Top() != rec->OldTop || c->Width() != rec->OldWidth ||
        c->Height() != rec->OldHeight) {
      Finding("bounds " + Bounds(*c) + " of " + Where(*c) + " differ from its record " +
              std::to_string(rec->OldLeft) + "," + std::to_string(rec->OldTop) + " " +
              std::to_string(rec->OldWidth) + "x" + std::to_string(rec->OldHeight));
    }
  }
}

// After DynamicAdd: every control of the form not excluded by name has a
// record, and so has every control of a frame that had no record before.
void MessageSession::CheckAddedRecords(
    const std::vector<const vcl::TControl*>& framesWithoutRecord) const {
  TAmpliformTestPeer peer(*Component());
  for (int i = 0; i < form_->ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(form_->Components(i));
    if (c == nullptr || peer.NoResizeCtls().Contains(c->Name())) continue;
    if (peer.Record(c->Name()) == nullptr)
      Finding("DynamicAdd left " + Where(*c) + " without a record");
    if (std::find(framesWithoutRecord.begin(), framesWithoutRecord.end(), c) ==
        framesWithoutRecord.end()) {
      continue;
    }
    for (int j = 0; j < c->ComponentCount(); ++j) {
      auto* child = dynamic_cast<vcl::TControl*>(c->Components(j));
      if (child == nullptr || peer.NoResizeCtls().Contains(child->Name())) continue;
      if (peer.ChildRecord(c->Name(), child->Name()) == nullptr) {
        Finding("DynamicAdd left " + Where(*child) + " of a new frame without a record");
      }
    }
  }
}

// After DynamicDelete: every record names a control of the form, and every
// child record of a frame that still owns components names one of them.
void MessageSession::CheckDeletedRecords() const {
  TAmpliformTestPeer peer(*Component());
  const TCtrlList& records = peer.Ctrls();
  for (int i = 0; i < records.Count(); ++i) {
    const std::string& name = records[i]->Name;
    bool found = false;
    for (int k = 0; k < form_->ComponentCount() && !found; ++k) {
      found = dynamic_cast<vcl::TControl*>(form_->Components(k)) != nullptr &&
              form_->Components(k)->Name() == name;
    }
    if (!found) Finding("DynamicDelete kept the record of a gone control '" + name + "'");
  }
  const TCtrlList& children = peer.ChildCtrls();
  for (int i = 0; i < children.Count(); ++i) {
    const TCtrlInfo& rec = *children[i];
    for (int k = 0; k < form_->ComponentCount(); ++k) {
      const vcl::TComponent* f = form_->Components(k);
      if (f->Name() != rec.ParentName || dynamic_cast<const vcl::TFrame*>(f) == nullptr) continue;
      if (f->ComponentCount() > 0 && !OwnsExactName(*f, rec.Name)) {
        Finding("DynamicDelete kept the record of a gone frame child '" + rec.Name + "'");
      }
      break;
    }
  }
}

// After one pass at a client size: every recorded control that the pass
// visits has exactly the bounds the arithmetic gives from its base bounds.
void MessageSession::CheckPassArithmetic(unsigned clientWidth, unsigned clientHeight) const {
  TAmpliform* amp = Component();
  TAmpliformTestPeer peer(*amp);
  const core::Scales s =
      core::ComputeScales(clientWidth, clientHeight, peer.DesignFrmW(), peer.DesignFrmH(),
                          peer.DesignDpiW(), peer.DesignDpiH(), peer.RunDpiW(), peer.RunDpiH());
  const auto check = [&](const vcl::TControl& c, const TCtrlInfo& rec) {
    const bool w = dynamic_cast<const vcl::TWinControl*>(&c) != nullptr;
    if (c.Left() != PassBound(rec.Left, s.x, false, w) ||
        c.Top() != PassBound(rec.Top, s.y, false, w) ||
        c.Width() != PassBound(rec.Width, s.x, true, w) ||
        c.Height() != PassBound(rec.Height, s.y, true, w)) {
      Finding("bounds " + Bounds(c) + " of " + Where(c) +
              " outside what the pass computes from base " + std::to_string(rec.Left) + "," +
              std::to_string(rec.Top) + " " + std::to_string(rec.Width) + "x" +
              std::to_string(rec.Height) + " at " + std::to_string(s.x) + " x " +
              std::to_string(s.y));
    }
  };
  for (int i = 0; i < form_->ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(form_->Components(i));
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
