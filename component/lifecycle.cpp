// Unit start-up and shut-down, construction and destruction of TAmpliform.
#include "component_internals.h"
#include "instance_registry.h"
#include <ampliform/geometry/composition.h>

namespace ampliform {
namespace unit {
namespace {
int g_includers = 0;
bool g_started = false;
}  // namespace

UnitCounter::UnitCounter() {
  ++g_includers;
  // The class is known to the form-file reader as soon as the header is in use.
  (void)TAmpliform::StaticClassInfo();
}

UnitCounter::~UnitCounter() {
  if (--g_includers == 0) Finalize();
}

void EnsureStarted() {
  if (g_started) return;
  g_started = true;
  registry::Clear();
  SetUpCompositionEnabled();
}

void Finalize() {
  if (!g_started) return;
  registry::Clear();
  g_started = false;
}

bool Started() {
  return g_started;
}

std::size_t InstanceCount() {
  return registry::Count();
}
}  // namespace unit

TAmpliform::TAmpliform(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {
  unit::EnsureStarted();
  FSerial = registry::NextSerial();
  // The property defaults are the member initialisers; the lists exist only
  // outside the designer.
  if (Designing()) return;
  FCtrls = std::make_unique<TCtrlList>();
  FNoResizeFntCtls = std::make_unique<TExclusionList>();
  SetNoResizeFntCtls();
  FNoResizeCtls = std::make_unique<TExclusionList>();
  SetNoResizeCtls();
  FChildCtrls = std::make_unique<TCtrlList>();
}

TAmpliform::~TAmpliform() {
  if (!Designing()) {
    if (FCtrls) FCtrls->Clear();
    FCtrls.reset();
    FOwnerFont.reset();
    FNoResizeFntCtls.reset();
    FNoResizeCtls.reset();
    if (FSelfPointer != nullptr) registry::Remove(*this);
    if (FChildCtrls) FChildCtrls->Clear();
    FChildCtrls.reset();
    // The window may outlive the component: give its procedure chain back so
    // that no message is lost and no handler runs for it any more.
    if (lpPrevWndProc != 0) ReleaseWndProcChain();
  }
}

}  // namespace ampliform
