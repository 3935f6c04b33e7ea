#include "instance_registry.h"

#include <ampliform/os/never_destroyed.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "component_internals.h"

namespace ampliform::registry {

// The registry reads the few fields of the component that identify it.
struct Access {
  static void* Field(const TAmpliform& c) { return c.FSelfPointer; }
  static HWND Window(const TAmpliform& c) { return c.FOwnerHandle; }
  static std::uint64_t Serial(const TAmpliform& c) { return c.FSerial; }
};

namespace {

struct Entry {
  void* field;            // FSelfPointer: the form field that holds the component
  TAmpliform* component;  // the component that registered it (alive while listed)
  std::uint64_t serial;
};

// InstanceList: unit-level, GUI thread only.
std::vector<Entry>& Entries() {
  static os::NeverDestroyed<std::vector<Entry>> entries;
  return entries.Get();
}

std::uint64_t g_lastSerial = 0;

bool FieldHolds(const Entry& e) {
  const auto* form = dynamic_cast<const vcl::TCustomForm*>(e.component->Owner());
  return form != nullptr && form->ReadField(e.field) == e.component;
}

}  // namespace

void Add(TAmpliform& component) {
  unit::EnsureStarted();
  Entries().push_back({Access::Field(component), &component, Access::Serial(component)});
}

void Remove(const TAmpliform& component) {
  auto& entries = Entries();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.component == &component; });
  if (it != entries.end()) entries.erase(it);
}

TAmpliform* FindHandler(HWND hWnd) {
  const auto& entries = Entries();
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& e = entries[i];
    if (Access::Window(*e.component) == hWnd && FieldHolds(e)) return e.component;
  }
  return nullptr;
}

TAmpliform* FindBySerial(std::uint64_t serial) {
  for (const Entry& e : Entries()) {
    if (e.serial == serial) return e.component;
  }
  return nullptr;
}

std::uint64_t NextSerial() {
  return ++g_lastSerial;
}

std::size_t Count() {
  return Entries().size();
}

void Clear() {
  Entries().clear();
}

std::size_t EntryCount() {
  return Entries().size();
}

TAmpliform* EntryComponent(std::size_t index) {
  return index < Entries().size() ? Entries()[index].component : nullptr;
}

}  // namespace ampliform::registry
