// The published fields of a form or frame class: named slots that hold a
// component pointer. A class written in code declares its own members; a form
// read from a file gets one slot per named component it owns.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

class TComponent;

class TFieldTable {
 public:
  // A member field of type T* (T a TComponent descendant).
  template <class T>
  void Declare(const std::string& name, T*& field) {
    Add(
        name, static_cast<void*>(&field), [&field]() -> TComponent* { return field; },
        [&field](TComponent* c) { field = dynamic_cast<T*>(c); });
  }
  // A slot of type TComponent* held by the table itself (stable address).
  void DeclareSlot(const std::string& name);

  // Address of the field of that name (case-blind), or nullptr.
  [[nodiscard]] void* Address(const std::string& name) const;
  // The component the field at that address holds now; nullptr when no field
  // has that address.
  [[nodiscard]] TComponent* Read(const void* address) const;
  // Points the field of that name at c (a field of another type gets nullptr);
  // no field of that name: nothing happens.
  void Assign(const std::string& name, TComponent* c);
  [[nodiscard]] bool Has(const std::string& name) const { return Address(name) != nullptr; }
  // Forgets every field (their owner is going away).
  void Clear();

 private:
  struct Field {
    std::string name;
    void* address;
    std::function<TComponent*()> read;
    std::function<void(TComponent*)> assign;
  };
  void Add(const std::string& name, void* address, std::function<TComponent*()> read,
           std::function<void(TComponent*)> assign);

  [[nodiscard]] const Field* Named(const std::string& name) const;

  std::vector<Field> fields_;
  std::deque<TComponent*> slots_;
  // Positions in fields_ by case-folded name and by address: a form with
  // many components looks its fields up in O(1).
  std::unordered_map<std::string, std::size_t> byName_;
  std::unordered_map<const void*, std::size_t> byAddress_;
};

// The published-field part that a form and a frame share: the fields a class
// written in code declares, the slots a form file gives its named components,
// and the lookups. The owning class hands its TComponent overrides
// (FieldAddress, SetFieldReference) to FieldAt and AssignField.
class TPublishedFields {
 public:
  explicit TPublishedFields(const TComponent& self) : self_(self) {}
  TPublishedFields(const TPublishedFields&) = delete;
  TPublishedFields& operator=(const TPublishedFields&) = delete;

  // A class written in code declares its published fields.
  template <class T>
  void DeclareField(const std::string& name, T*& field) {
    table_.Declare(name, field);
  }
  // A TComponent* field for the component of that name that this form or
  // frame owns (forms read from files), pointed at it when it exists.
  void DeclareComponentField(const std::string& name);
  // The component the field at that address holds now (nullptr if unknown).
  [[nodiscard]] TComponent* ReadField(const void* address) const { return table_.Read(address); }

 protected:
  ~TPublishedFields() = default;
  [[nodiscard]] void* FieldAt(const std::string& name) const { return table_.Address(name); }
  void AssignField(const std::string& name, TComponent* c) { table_.Assign(name, c); }
  // Forgets every field: the derived class, whose members they may be, is
  // gone already when the owner's destructor runs.
  void ClearFields() { table_.Clear(); }

 private:
  const TComponent& self_;
  TFieldTable table_;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
