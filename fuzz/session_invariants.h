// The invariants that hold on a live form with the component after every
// step, whoever drives it: the message fuzzer with raw messages and control
// changes, the preview fuzzer through the preview tool's steps. Each check
// reports a broken invariant through Finding().
#pragma once

#include <map>
#include <set>
#include <vector>

#include <ampliform/ampliform.h>
#include <ampliform/core/scaling_math.h>
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::fuzz {

// The controls the form owns and those its frames own, in component order:
// the controls a pass visits.
std::vector<vcl::TControl*> FormControls(const vcl::TComponent& form);

// The frames the form owns.
std::vector<vcl::TFrame*> FormFrames(const vcl::TComponent& form);

// The form's frames that have a record of the component.
std::set<const vcl::TControl*> FramesWithRecord(const vcl::TComponent& form, TAmpliform& component);

// The ParentFont every control must show after a step. A pass switches it
// off while it sets the control's font and must always put it back.
class ParentFontLedger {
 public:
  // Notes what the control shows now as what it must keep showing.
  void Expect(const vcl::TControl& control);
  // Every control in controls shows what was noted for it (one seen for the
  // first time is noted now); entries of controls gone are dropped, so that
  // an address taken again by a new control starts afresh.
  void Check(const std::vector<vcl::TControl*>& controls);

 private:
  std::map<const vcl::TControl*, bool> expected_;
};

// No window was left locked for drawing.
void CheckUnlocked(const os::sim::Desktop& desktop);

// No record list holds a nil entry; after a step in which a pass ran, every
// control the pass visits holds the bounds its record noted.
void CheckRecordsMatchControls(const vcl::TComponent& form, TAmpliform& component, bool passRan);

// After DynamicAdd: every control of the form not excluded by name has a
// record, and so has every control of a frame not in framesWithRecord (the
// frames that had a record before).
void CheckAddedRecords(const vcl::TComponent& form, TAmpliform& component,
                       const std::set<const vcl::TControl*>& framesWithRecord);

// After DynamicDelete: every record names a control of the form, and every
// child record of a frame that still owns components names one of them.
void CheckDeletedRecords(const vcl::TComponent& form, TAmpliform& component);

// The scales a pass computes for a client size from the component's design
// values and the running resolution.
core::Scales PassScales(TAmpliform& component, unsigned clientWidth, unsigned clientHeight);

// After one pass at the scales given: every recorded control that the pass
// visits has exactly the bounds the arithmetic gives from its base bounds.
void CheckPassArithmetic(const vcl::TComponent& form, TAmpliform& component,
                         const core::Scales& scales);

}  // namespace ampliform::fuzz
