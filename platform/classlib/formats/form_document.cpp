// The document model's constructors, comparisons and small helpers.
#include <ampliform/formats/form_document.h>

#include <algorithm>
#include <utility>

namespace ampliform::formats {

namespace {

char LowerAscii(char c) {
  // Only A to Z are folded, whatever the locale, so the bytes of non-ASCII UTF-8 characters are
  // compared as they stand.
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first match wins, so a later item of the same name is not reached. The pointer goes into the
// range itself and must not be kept once the vector grows or loses an item. Callers spell out both
// types because Item stands only in the return type and cannot be deduced.
template <typename Range, typename Item>
Item* FindNamed(Range& range, std::string_view name) {
  for (auto& item : range) {
    if (SameName(item.Name(), name)) return &item;
  }
  return nullptr;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  // The sizes must be compared first: this form of std::equal reads as many characters of b as a
  // has. "Button1" and "BUTTON1" match.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

FormValue FormValue::Int(std::int64_t value, bool hex) {
  FormValue v;
  v.kind = Kind::Integer;
  v.integer = value;
  v.hex = hex;
  return v;
}

// The text keeps the spelling beside the number, suffix included: for 1.5s the text reader passes
// 1.5, "1.5s" and Single.
FormValue FormValue::Float(double value, std::string spelling, FloatKind floatKind) {
  FormValue v;
  v.kind = Kind::Float;
  v.number = value;
  v.floatKind = floatKind;
  v.text = std::move(spelling);
  return v;
}

FormValue FormValue::Str(std::string utf8) {
  FormValue v;
  v.kind = Kind::String;
  v.text = std::move(utf8);
  return v;
}

FormValue FormValue::Ident(std::string identifier) {
  FormValue v;
  v.kind = Kind::Identifier;
  v.text = std::move(identifier);
  return v;
}

FormValue FormValue::SetOf(std::vector<std::string> elements) {
  FormValue v;
  v.kind = Kind::Set;
  v.elements = std::move(elements);
  return v;
}

FormValue FormValue::ListOf(std::vector<FormValue> items) {
  FormValue v;
  v.kind = Kind::List;
  v.items = std::move(items);
  return v;
}

FormValue FormValue::CollectionOf(std::vector<CollectionItem> items) {
  FormValue v;
  v.kind = Kind::Collection;
  v.collection = std::move(items);
  return v;
}

FormValue FormValue::BinaryOf(std::vector<std::uint8_t> bytes) {
  FormValue v;
  v.kind = Kind::Binary;
  v.bytes = std::move(bytes);
  return v;
}

// Equality is of values, not of spellings: hex is ignored, so $10 equals 16, and so is a float's
// text, so 1.5 equals 1.50. The float kind does count, so 1.5s differs from 1.5.
bool operator==(const FormValue& a, const FormValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case FormValue::Kind::Integer:
      return a.integer == b.integer;
    case FormValue::Kind::Float:
      return a.number == b.number && a.floatKind == b.floatKind;
    case FormValue::Kind::String:
      return a.text == b.text;
    case FormValue::Kind::Identifier:
      return a.text == b.text;
    case FormValue::Kind::Set:
      return a.elements == b.elements;
    case FormValue::Kind::List:
      return a.items == b.items;
    case FormValue::Kind::Collection:
      return a.collection == b.collection;
    case FormValue::Kind::Binary:
      return a.bytes == b.bytes;
  }
  return false;
}

FormProperty::FormProperty(std::string name, FormValue value, std::string source)
    : name_(std::move(name)), value_(std::move(value)), source_(std::move(source)) {}

// The source spells the old value, so it has to go together with it.
void FormProperty::SetValue(FormValue value) {
  value_ = std::move(value);
  source_.clear();
}

// The source is dropped by the call itself, whether or not the caller then writes, since a change
// made through the reference cannot be noticed later.
FormValue& FormProperty::MutableValue() {
  source_.clear();
  return value_;
}

// Names must match exactly here, case included, unlike in FindProperty. Sources are not compared.
bool operator==(const FormProperty& a, const FormProperty& b) {
  return a.Name() == b.Name() && a.Value() == b.Value();
}

bool operator==(const CollectionItem& a, const CollectionItem& b) {
  return a.index == b.index && a.properties == b.properties;
}

FormObject::FormObject(Kind kind, std::string name, std::string className,
                       std::optional<std::int64_t> index)
    : kind_(kind), name_(std::move(name)), className_(std::move(className)), index_(index) {}

// The header source holds keyword, name, class and index in one text, so a change to one of them
// clears it whole, as the next three setters do too.
void FormObject::SetKind(Kind kind) {
  kind_ = kind;
  headerSource_.clear();
}

void FormObject::SetName(std::string name) {
  name_ = std::move(name);
  headerSource_.clear();
}

void FormObject::SetClassName(std::string className) {
  className_ = std::move(className);
  headerSource_.clear();
}

void FormObject::SetIndex(std::optional<std::int64_t> index) {
  index_ = index;
  headerSource_.clear();
}

FormProperty* FormObject::FindProperty(std::string_view name) {
  return FindNamed<std::vector<FormProperty>, FormProperty>(properties, name);
}

const FormProperty* FormObject::FindProperty(std::string_view name) const {
  return FindNamed<const std::vector<FormProperty>, const FormProperty>(properties, name);
}

// A property that is found keeps its place and its own spelling of the name; a new one goes to the
// end. The reference holds only until the vector grows or loses an item.
FormProperty& FormObject::SetProperty(std::string_view name, FormValue value) {
  if (FormProperty* found = FindProperty(name)) {
    found->SetValue(std::move(value));
    return *found;
  }
  return properties.emplace_back(std::string(name), std::move(value));
}

// Removes the first match only; the others keep their order.
bool FormObject::RemoveProperty(std::string_view name) {
  auto it = std::find_if(properties.begin(), properties.end(),
                         [&](const FormProperty& p) { return SameName(p.Name(), name); });
  if (it == properties.end()) return false;
  properties.erase(it);
  return true;
}

FormObject* FormObject::FindChild(std::string_view name) {
  return FindNamed<std::vector<FormObject>, FormObject>(children, name);
}

const FormObject* FormObject::FindChild(std::string_view name) const {
  return FindNamed<const std::vector<FormObject>, const FormObject>(children, name);
}

FormObject& FormObject::AddChild(FormObject child) {
  return children.emplace_back(std::move(child));
}

// The order of properties and children counts. Header sources do not, so an edited object can
// equal one just read.
bool operator==(const FormObject& a, const FormObject& b) {
  return a.kind_ == b.kind_ && a.name_ == b.name_ && a.className_ == b.className_ &&
         a.index_ == b.index_ && a.properties == b.properties && a.children == b.children;
}

}  // namespace ampliform::formats
