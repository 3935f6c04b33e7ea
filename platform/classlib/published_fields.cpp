// Published fields: lookup by name, reading and assignment by address.
#include <ampliform/classlib/published_fields.h>

#include <ampliform/classlib/component.h>
#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {

void TFieldTable::Add(const std::string& name, void* address, std::function<TComponent*()> read,
                      std::function<void(TComponent*)> assign) {
  const auto [it, added] = byName_.try_emplace(FoldedText(name), fields_.size());
  if (!added) {
    Field& f = fields_[it->second];
    const auto old = byAddress_.find(f.address);
    if (old != byAddress_.end() && old->second == it->second) byAddress_.erase(old);
    f = Field{name, address, std::move(read), std::move(assign)};
  } else {
    fields_.push_back(Field{name, address, std::move(read), std::move(assign)});
  }
  // The first field at an address answers Read, as a walk from the start would.
  byAddress_.try_emplace(address, it->second);
}

const TFieldTable::Field* TFieldTable::Named(const std::string& name) const {
  const auto it = byName_.find(FoldedText(name));
  return it == byName_.end() ? nullptr : &fields_[it->second];
}

void TFieldTable::DeclareSlot(const std::string& name) {
  TComponent*& slot = slots_.emplace_back(nullptr);
  Add(
      name, static_cast<void*>(&slot), [&slot]() { return slot; },
      [&slot](TComponent* c) { slot = c; });
}

void* TFieldTable::Address(const std::string& name) const {
  const Field* f = Named(name);
  return f == nullptr ? nullptr : f->address;
}

TComponent* TFieldTable::Read(const void* address) const {
  if (address == nullptr) return nullptr;
  const auto it = byAddress_.find(address);
  return it == byAddress_.end() ? nullptr : fields_[it->second].read();
}

void TFieldTable::Assign(const std::string& name, TComponent* c) {
  if (const Field* f = Named(name)) f->assign(c);
}

void TFieldTable::Clear() {
  fields_.clear();
  slots_.clear();
  byName_.clear();
  byAddress_.clear();
}

void TPublishedFields::DeclareComponentField(const std::string& name) {
  if (!table_.Has(name)) table_.DeclareSlot(name);
  if (TComponent* c = self_.FindComponent(name)) table_.Assign(name, c);
}

}  // namespace ampliform::vcl
