// The component model: TObject (class information) and TComponent (owner
// and owned components, names, state, streaming hooks).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/filer.h>
#include <ampliform/classlib/flat_index.h>
#include <ampliform/classlib/rtti.h>
#include <ampliform/classlib/strings.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

using TComponentState = unsigned;
constexpr TComponentState csLoading = 1;
constexpr TComponentState csDesigning = 2;
constexpr TComponentState csDestroying = 4;
// Set on a form while something else lays out its controls (the component's
// passes): auto-sized controls under it keep the bounds they are given.
constexpr TComponentState csUpdating = 8;

enum TOperation { opInsert, opRemove };

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  static const TClassInfo& StaticClassInfo();
  // The class information of the object's most derived class.
  [[nodiscard]] virtual const TClassInfo& ClassInfo() const;
  [[nodiscard]] std::string ClassName() const;
  // The class name the object was read as from a form file: the
  // application's own form class, or a class the library has no class for
  // (read as the nearest kind it has). ClassName() otherwise.
  [[nodiscard]] virtual std::string ReadClassName() const { return ClassName(); }
};

class TComponent : public TObject {
 public:
  // Records the owner (and copies its csDesigning) but does NOT insert the
  // component into it: use Make<T> or owner.InsertComponent. The owner must
  // outlive a component it does not hold.
  explicit TComponent(TComponent* owner);
  // Destroys the owned components, last first.
  ~TComponent() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TComponent* Owner() const { return owner_; }

  // Owned components in insertion order. Components throws std::out_of_range
  // for an index outside [0, ComponentCount()).
  [[nodiscard]] int ComponentCount() const { return static_cast<int>(components_.size()); }
  // The sum of ComponentCount() over the owned components, kept as they come
  // and go so that it costs no walk (walked on every call instead, SyncCtrls,
  // DynamicAdd and DynamicDelete take 8 to 10 % longer at 10,000 controls).
  [[nodiscard]] int OwnedByOwnedCount() const { return ownedByOwned_; }
  [[nodiscard]] TComponent* Components(int index) const;
  // The owned component of that name (case-blind), or nullptr.
  [[nodiscard]] TComponent* FindComponent(std::string_view name) const;

  [[nodiscard]] const std::string& Name() const { return name_; }
  // Empty is allowed. Throws EComponentError when the name is not a valid
  // identifier or another component of the same owner holds it (case-blind).
  // The owner's field of the old name is cleared, that of the new name set.
  virtual void SetName(const std::string& name);
  // The same from a u8"..." literal.
  void SetName(std::u8string_view name) { SetName(FromU8(name)); }

  [[nodiscard]] TComponentState ComponentState() const { return state_; }
  // Switches csDesigning on this component and every owned one.
  void SetDesigning(bool on);
  // Switches csLoading on this component and every owned one (for readers).
  void SetLoadingState(bool on);
  // Switches csUpdating on this component alone (the components it owns
  // look up their owners).
  void SetUpdatingState(bool on) { state_ = on ? (state_ | csUpdating) : (state_ & ~csUpdating); }

  // Called by the form reader once the whole form has been read; clears
  // csLoading. Overrides call the base.
  virtual void Loaded();
  // Declares the non-published values the component streams (see filer.h).
  virtual void DefineProperties(TFiler& filer);
  // Address of the published field of that name, or nullptr.
  virtual void* FieldAddress(const std::string& name);

  // Takes ownership and appends. Throws EComponentError (and destroys c) when
  // c's name is taken; EInvalidOperation for a null c or c == this.
  void InsertComponent(std::unique_ptr<TComponent> c);
  // Gives ownership back; nullptr when c is not owned by this component.
  std::unique_ptr<TComponent> RemoveComponent(TComponent* c);
  // Destroys the owned components, last first.
  void DestroyComponents();

  // Destroys this component through its owner. Throws EInvalidOperation when
  // the component has no owner or its owner does not hold it.
  void Free();

 protected:
  // Whether SetName takes name (not empty): a valid identifier. Components
  // that wrap something named otherwise (a child window named by its
  // control identifier) widen it.
  [[nodiscard]] virtual bool AcceptsName(const std::string& name) const;
  // Points the owner's published field of that name at value (nullptr to
  // clear). Called on the owner when a component is inserted, removed or
  // renamed. The default has no fields.
  virtual void SetFieldReference(const std::string& fieldName, TComponent* value);
  // Called on the owner after a component was inserted into it or before it
  // leaves it (removed or destroyed by the owner).
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void ValidateName(const std::string& name) const;
  // The owned component whose name matches (case-blind), or nullptr.
  [[nodiscard]] TComponent* OwnedNamed(std::string_view name) const;
  [[nodiscard]] TComponent* OwnedNamed(std::string_view name, std::uint64_t hash) const;
  void IndexName(TComponent* c);
  void UnindexName(const TComponent* c);
  // The bookkeeping of an owned component leaving the list: its name, its
  // held mark and the counts.
  void ForgetHeld(TComponent& c);
  // Tells the owner that this component's owned list grew or shrank by delta.
  void CountOwnedChange(int delta);

  // The name and the owned list come first: walks over many components read
  // them (and the class) for each one. (Aligning the class to 64 bytes so
  // that they share one cache line did not pay: Loaded and the pass were
  // 5 to 10 % faster without it at 10,000 controls, DeleteGoneCtrls within
  // 3 %.)
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
  TComponent* owner_;
  TComponentState state_ = 0;
  bool held_ = false;  // the owner's list holds this component
  // Components owned by the owned ones. A change to the owned list of a
  // component is counted in its owner's figure while the owner holds it.
  int ownedByOwned_ = 0;
  // Owned components by case-blind name, so that name checks on insert and
  // rename and FindComponent cost O(1) instead of a walk of the owned list.
  TFlatIndex<TComponent*> byName_;
};

// Constructs T(&owner, args...), inserts it into owner and returns it.
template <class T, class... A>
T& Make(TComponent& owner, A&&... args) {
  auto made = std::make_unique<T>(&owner, std::forward<A>(args)...);
  T& result = *made;
  owner.InsertComponent(std::move(made));
  return result;
}

// The TClassInfo::Create of a component class constructible from its owner.
template <class T>
std::function<std::unique_ptr<TComponent>(TComponent*)> ComponentFactory() {
  return
      [](TComponent* owner) -> std::unique_ptr<TComponent> { return std::make_unique<T>(owner); };
}

// csUpdating on a component for a scope; a scope inside another leaves it
// on.
class TUpdatingScope {
 public:
  explicit TUpdatingScope(TComponent& component)
      : component_(component), wasOn_((component.ComponentState() & csUpdating) != 0) {
    component_.SetUpdatingState(true);
  }
  ~TUpdatingScope() {
    if (!wasOn_) component_.SetUpdatingState(false);
  }
  TUpdatingScope(const TUpdatingScope&) = delete;
  TUpdatingScope& operator=(const TUpdatingScope&) = delete;

 private:
  TComponent& component_;
  bool wasOn_;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
