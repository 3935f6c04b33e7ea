// The item lists of controls: TStrings (a combo box's items, a memo's lines,
// read from "Items.Strings = ( ... )") and TCollection (a list view's
// columns, a status bar's panels, read from "Columns = < item ... end >").
// Each tells its control when it changed, so that the control hands the
// items to its window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ampliform/classlib/component.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// A list of strings published as "Strings".
class TStrings : public TObject {
 public:
  // changed runs after every change (may be empty).
  explicit TStrings(std::function<void()> changed = {}) : changed_(std::move(changed)) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range outside [0, Count()).
  [[nodiscard]] const std::string& operator[](int index) const;
  [[nodiscard]] const std::vector<std::string>& Items() const { return items_; }
  void Assign(std::vector<std::string> items);
  int Add(std::string item);
  void Clear();
  // The items joined by CR LF, as a multi-line window's text.
  [[nodiscard]] std::string Text() const;

 private:
  void Changed() const {
    if (changed_) changed_();
  }

  std::vector<std::string> items_;
  std::function<void()> changed_;
};

class TCollection;

// One item of a collection: a class of its own publishes the item's
// properties; its setters call Changed().
class TCollectionItem : public TObject {
 public:
  TCollectionItem() = default;
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] TCollection* Collection() const { return collection_; }
  // The item's position in its collection (-1 outside one).
  [[nodiscard]] int Index() const;

 protected:
  void Changed() const;

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TObject {
 public:
  using ItemFactory = std::function<std::unique_ptr<TCollectionItem>()>;
  // make gives a new item of the collection's item class; changed runs after
  // every change of the collection or of an item.
  TCollection(ItemFactory make, std::function<void()> changed)
      : make_(std::move(make)), changed_(std::move(changed)) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range outside [0, Count()).
  [[nodiscard]] TCollectionItem& Items(int index) const;
  // Appends a new item and returns it.
  TCollectionItem& Add();
  void Clear();
  void Changed() const {
    if (changed_ && updating_ == 0) changed_();
  }
  // Between BeginUpdate and EndUpdate changes are told once, at the end.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

 private:
  ItemFactory make_;
  std::function<void()> changed_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int updating_ = 0;
};

// A collection of items of class Item, with typed access.
template <class Item>
class TTypedCollection : public TCollection {
 public:
  explicit TTypedCollection(std::function<void()> changed)
      : TCollection([] { return std::make_unique<Item>(); }, std::move(changed)) {}
  [[nodiscard]] Item& operator[](int index) const { return static_cast<Item&>(Items(index)); }
  Item& AddItem() { return static_cast<Item&>(Add()); }
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
