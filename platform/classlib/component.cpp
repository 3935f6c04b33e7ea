// TObject and TComponent: ownership, names, state.
#include <ampliform/classlib/component.h>

#include <algorithm>
#include <stdexcept>

#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {

TObject::~TObject() = default;

const TClassInfo& TObject::StaticClassInfo() {
  static const TClassInfo info{"TObject", nullptr, {}, {}};
  return info;
}

const TClassInfo& TObject::ClassInfo() const {
  return StaticClassInfo();
}

std::string TObject::ClassName() const {
  return ClassInfo().Name;
}

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo info{"TComponent", &TObject::StaticClassInfo(), {}, {}};
  return info;
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner != nullptr && (owner->state_ & csDesigning) != 0) state_ |= csDesigning;
}

TComponent::~TComponent() {
  state_ |= csDestroying;
  DestroyComponents();
}

void TComponent::DestroyComponents() {
  // Last first. Each one leaves the list before it is destroyed, so a
  // component whose destruction destroys others of this owner (a panel and
  // its children) never meets itself or a freed entry. Owner() still answers
  // during the component's own destruction.
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    // last's own list may shrink during its destruction, but it is not held
    // any more, so that no longer reaches this owner's figure.
    ForgetHeld(*last);
    // During this component's own destruction its own overrides are gone on
    // purpose: only the base's field and notification handling applies.
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
    if (!last->name_.empty()) SetFieldReference(last->name_, nullptr);
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.VirtualCall)
    Notification(last.get(), opRemove);
    last.reset();
  }
}

void TComponent::ForgetHeld(TComponent& c) {
  UnindexName(&c);
  c.held_ = false;
  ownedByOwned_ -= c.ComponentCount();
  CountOwnedChange(-1);
}

void TComponent::CountOwnedChange(int delta) {
  if (owner_ != nullptr && held_) owner_->ownedByOwned_ += delta;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) {
    throw std::out_of_range("Component index out of bounds (" + std::to_string(index) + ")");
  }
  return components_[static_cast<std::size_t>(index)].get();
}

TComponent* TComponent::OwnedNamed(std::string_view name) const {
  return name.empty() ? nullptr : OwnedNamed(name, FoldedHash(name));
}

TComponent* TComponent::OwnedNamed(std::string_view name, std::uint64_t hash) const {
  TComponent* const* found =
      byName_.Find(hash, [&](const TComponent* c) { return SameText(c->name_, name); });
  return found == nullptr ? nullptr : *found;
}

void TComponent::IndexName(TComponent* c) {
  if (c->name_.empty()) return;
  // The first component of a name keeps it, as a map's try_emplace would.
  const std::uint64_t hash = FoldedHash(c->name_);
  if (OwnedNamed(c->name_, hash) == nullptr) byName_.Insert(hash, c);
}

void TComponent::UnindexName(const TComponent* c) {
  if (c->name_.empty()) return;
  byName_.Erase(FoldedHash(c->name_), [&](const TComponent* held) { return held == c; });
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  return OwnedNamed(name);
}

bool TComponent::AcceptsName(const std::string& name) const {
  return IsValidIdent(name);
}

void TComponent::ValidateName(const std::string& name) const {
  if (name.empty()) return;
  if (!AcceptsName(name)) throw EComponentError("'" + name + "' is not a valid component name");
  if (owner_ == nullptr) return;
  const TComponent* holder = owner_->OwnedNamed(name);
  if (holder != nullptr && holder != this) {
    throw EComponentError("A component named " + name + " already exists");
  }
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  ValidateName(name);
  const bool held = owner_ != nullptr && held_;
  if (held) owner_->UnindexName(this);
  if (held && !name_.empty()) owner_->SetFieldReference(name_, nullptr);
  name_ = name;
  if (held) owner_->IndexName(this);
  if (held && !name_.empty()) owner_->SetFieldReference(name_, this);
}

void TComponent::SetDesigning(bool on) {
  if (on) {
    state_ |= csDesigning;
  } else {
    state_ &= ~csDesigning;
  }
  for (const auto& c : components_) c->SetDesigning(on);
}

void TComponent::SetLoadingState(bool on) {
  if (on) {
    state_ |= csLoading;
  } else {
    state_ &= ~csLoading;
  }
  for (const auto& c : components_) c->SetLoadingState(on);
}

void TComponent::Loaded() {
  state_ &= ~csLoading;
}

void TComponent::DefineProperties(TFiler& /*filer*/) {}

void* TComponent::FieldAddress(const std::string& /*name*/) {
  return nullptr;
}

void TComponent::SetFieldReference(const std::string& /*fieldName*/, TComponent* /*value*/) {}

void TComponent::Notification(TComponent* /*component*/, TOperation /*operation*/) {}

void TComponent::InsertComponent(std::unique_ptr<TComponent> c) {
  if (!c) throw EInvalidOperation("InsertComponent: no component");
  if (c.get() == this) throw EInvalidOperation("A component cannot own itself");
  for (const TComponent* o = this; o != nullptr; o = o->owner_) {
    if (o == c.get()) throw EInvalidOperation("A component cannot own its own owner");
  }
  TComponent* const previousOwner = c->owner_;
  c->owner_ = this;
  try {
    c->ValidateName(c->name_);
  } catch (...) {
    c->owner_ = previousOwner;
    throw;
  }
  TComponent* raw = c.get();
  components_.push_back(std::move(c));
  raw->held_ = true;
  ownedByOwned_ += raw->ComponentCount();
  CountOwnedChange(+1);
  IndexName(raw);
  if (!raw->name_.empty()) SetFieldReference(raw->name_, raw);
  Notification(raw, opInsert);
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* c) {
  // From the end: the component removed is most often one of the last made.
  const auto rit = std::find_if(components_.rbegin(), components_.rend(),
                                [c](const auto& p) { return p.get() == c; });
  if (rit == components_.rend()) return nullptr;
  const auto it = std::next(rit).base();
  std::unique_ptr<TComponent> result = std::move(*it);
  components_.erase(it);
  ForgetHeld(*result);
  if (!result->name_.empty()) SetFieldReference(result->name_, nullptr);
  Notification(result.get(), opRemove);
  result->owner_ = nullptr;
  return result;
}

void TComponent::Free() {
  if (owner_ == nullptr) throw EInvalidOperation("Free: component '" + name_ + "' has no owner");
  std::unique_ptr<TComponent> self = owner_->RemoveComponent(this);
  if (!self) throw EInvalidOperation("Free: component '" + name_ + "' is not held by its owner");
  self.reset();  // destroys this; nothing may touch members afterwards
}

}  // namespace ampliform::vcl
