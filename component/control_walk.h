// Which controls the component's walks visit, decided in one place.
//
// A walk goes over the first `count` components of the owner (the form), in
// the owner's order; it stops early when the owner has fewer by then (a
// control's setter or a handler may destroy components). It visits each
// component that is a control and is not excluded (NoResizeCtl). After a
// visited control that is a frame owning components, it visits that frame's
// own components that are controls and not excluded, one level deep, up to
// the count the frame had before its first one (and again no further than it
// has). Whether a visited control counts as visited for that — a frame is
// entered only when its own visit took it — is the visitor's answer: the
// pass enters the frames it scaled, AddNewCtrls those it recorded just now.
#pragma once

#include <ampliform/core/ctrl_records.h>
#include <ampliform/core/exclusion_list.h>
#include <ampliform/classlib/classes.h>

namespace ampliform {

class TControlWalk {
 public:
  TControlWalk(vcl::TComponent& owner, const TExclusionList& excluded, int count)
      : owner_(owner), excluded_(excluded), count_(count) {}

  // The control a walk visits in c, or nullptr: c is not a control, or an
  // excluded one.
  [[nodiscard]] vcl::TControl* Visited(vcl::TComponent* c) const {
    auto* control = dynamic_cast<vcl::TControl*>(c);
    return control == nullptr || excluded_.Contains(control->Name()) ? nullptr : control;
  }

  // The frame whose own controls follow control in a walk: control itself
  // when it is a frame owning components, else nullptr.
  [[nodiscard]] static vcl::TFrame* FrameToEnter(vcl::TControl& control) {
    if (control.ComponentCount() == 0) return nullptr;
    return dynamic_cast<vcl::TFrame*>(&control);
  }

  // The number of components a frame's controls are walked over, read before
  // the first: 0 for a control that is not a frame.
  [[nodiscard]] static int OwnedCount(vcl::TControl& control) {
    return FrameToEnter(control) != nullptr ? control.ComponentCount() : 0;
  }

  // Calls visit(control, ownedCount) for each visited control of the owner;
  // when it returns true and the control is a frame, visitChild(frame,
  // child) for each visited control of the frame.
  template <class Visit, class VisitChild>
  void Run(Visit&& visit, VisitChild&& visitChild) const {
    for (int i = 0; i < count_ && i < owner_.ComponentCount(); ++i) {
      vcl::TControl* control = Visited(owner_.Components(i));
      if (control == nullptr) continue;
      const int owned = OwnedCount(*control);
      if (!visit(*control, owned) || owned == 0) continue;
      auto& frame = static_cast<vcl::TFrame&>(*control);
      for (int j = 0; j < owned && j < frame.ComponentCount(); ++j) {
        if (vcl::TControl* child = Visited(frame.Components(j))) visitChild(frame, *child);
      }
    }
  }

  // Run with each visited control's record looked up as it is met:
  // visit(control, ownedCount, index) with the position of the control's
  // record in records (-1: none), visitChild(frame, child, index) with that
  // of the child's in childRecords, under the frame's name. A lookup is
  // made before its visitor runs.
  template <class Visit, class VisitChild>
  void RunLookingUp(const TCtrlList& records, const TCtrlList& childRecords, Visit&& visit,
                    VisitChild&& visitChild) const {
    TRecordCursor top(records);
    TRecordCursor inFrames(childRecords);
    Run([&](vcl::TControl& control,
            int owned) { return visit(control, owned, top.IndexOf({}, control.Name())); },
        [&](vcl::TFrame& frame, vcl::TControl& child) {
          visitChild(frame, child, inFrames.IndexOf(frame.Name(), child.Name()));
        });
  }

  // The walk over the recorded controls: visit(control, record, inFrame) for
  // each visited control that has a record, a frame's controls (inFrame
  // true) only when the frame has one itself.
  template <class Visit>
  void RunRecorded(const TCtrlList& records, const TCtrlList& childRecords, Visit&& visit) const {
    RunLookingUp(
        records, childRecords,
        [&](vcl::TControl& control, int, int index) {
          if (index < 0) return false;
          visit(control, *records[index], false);
          return true;
        },
        [&](vcl::TFrame&, vcl::TControl& child, int index) {
          if (index >= 0) visit(child, *childRecords[index], true);
        });
  }

 private:
  vcl::TComponent& owner_;
  const TExclusionList& excluded_;
  int count_;
};

}  // namespace ampliform
