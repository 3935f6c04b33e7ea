// The item lists of controls.
#include <ampliform/classlib/collections.h>

#include <algorithm>
#include <stdexcept>

namespace ampliform::vcl {

// Holds the string lists and item collections that controls publish, and reports edits to their
// owner. Changes made here end in Changed(), and an item passes its own changes on to the
// collection that holds it. A collection makes its items through make_ and owns them.
const TClassInfo& TStrings::StaticClassInfo() {
  static const TClassInfo info{
      "TStrings",
      &TObject::StaticClassInfo(),
      {StringListProperty<TStrings>(
          "Strings", &TStrings::Items,
          [](TStrings& s, const std::vector<std::string>& v) { s.Assign(v); },
          [](const TStrings& s) { return s.Count() > 0; })},
      {}};
  return info;
}

const std::string& TStrings::operator[](int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("TStrings index out of range");
  return items_[static_cast<std::size_t>(index)];
}

void TStrings::Assign(std::vector<std::string> items) {
  items_ = std::move(items);
  Changed();
}

int TStrings::Add(std::string item) {
  items_.push_back(std::move(item));
  Changed();
  return Count() - 1;
}

// Clearing an empty list reports no change, whereas Assign reports one even for equal items.
void TStrings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

// Line breaks go between items, not after the last: "a" and "b" give "a\r\nb".
std::string TStrings::Text() const {
  std::string text;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += items_[i];
  }
  return text;
}

const TClassInfo& TCollectionItem::StaticClassInfo() {
  static const TClassInfo info{"TCollectionItem", &TObject::StaticClassInfo(), {}, {}};
  return info;
}

// Found by comparing addresses, so the cost grows with the collection. An item outside a
// collection has index -1.
int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  for (int i = 0; i < collection_->Count(); ++i) {
    if (&collection_->Items(i) == this) return i;
  }
  return -1;
}

void TCollectionItem::Changed() const {
  if (collection_ != nullptr) collection_->Changed();
}

const TClassInfo& TCollection::StaticClassInfo() {
  static const TClassInfo info{"TCollection", &TObject::StaticClassInfo(), {}, {}};
  return info;
}

TCollectionItem& TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("TCollection index out of range");
  return *items_[static_cast<std::size_t>(index)];
}

TCollectionItem& TCollection::Add() {
  std::unique_ptr<TCollectionItem> item = make_();
  if (!item) throw EInvalidOperation("The collection made no item");
  // Set before Changed() runs, so the item can already find its collection and index.
  item->collection_ = this;
  items_.push_back(std::move(item));
  Changed();
  return *items_.back();
}

void TCollection::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TCollection::EndUpdate() {
  // Lowered before Changed() is called, and held at 0 when there was no matching begin.
  updating_ = std::max(0, updating_ - 1);
  Changed();
}

}  // namespace ampliform::vcl
