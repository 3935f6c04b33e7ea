// Published fields: lookup by name, reading and assignment by address.
#include "platform/classlib/published_fields.h"

#include "platform/classlib/strings.h"

namespace ampliform::vcl {

void TFieldTable::Add(const std::string& name, void* address, std::function<TComponent*()> read,
                      std::function<void(TComponent*)> assign) {
  for (Field& f : fields_) {
    if (SameText(f.name, name)) {
      f = Field{name, address, std::move(read), std::move(assign)};
      return;
    }
  }
  fields_.push_back(Field{name, address, std::move(read), std::move(assign)});
}

void TFieldTable::DeclareSlot(const std::string& name) {
  TComponent*& slot = slots_.emplace_back(nullptr);
  Add(name, static_cast<void*>(&slot), [&slot]() { return slot; },
      [&slot](TComponent* c) { slot = c; });
}

void* TFieldTable::Address(const std::string& name) const {
  for (const Field& f : fields_) {
    if (SameText(f.name, name)) return f.address;
  }
  return nullptr;
}

TComponent* TFieldTable::Read(const void* address) const {
  if (address == nullptr) return nullptr;
  for (const Field& f : fields_) {
    if (f.address == address) return f.read();
  }
  return nullptr;
}

void TFieldTable::Assign(const std::string& name, TComponent* c) {
  for (Field& f : fields_) {
    if (SameText(f.name, name)) {
      f.assign(c);
      return;
    }
  }
}

void TFieldTable::Clear() {
  fields_.clear();
  slots_.clear();
}

}  // namespace ampliform::vcl
