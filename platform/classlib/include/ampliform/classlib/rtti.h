// Run-time type information: published properties, the class registry used
// by the form-file reader, and the component palette.
//
// Every class that has published properties (or can be named in a form file)
// declares a static TClassInfo and returns it from ClassInfo(). A class
// outside the class library does it the same way:
//
//   class TMyComponent : public vcl::TComponent {
//    public:
//     explicit TMyComponent(vcl::TComponent* owner);
//     static const vcl::TClassInfo& StaticClassInfo();
//     const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
//     int Speed() const;  void SetSpeed(int);
//   };
//
//   const vcl::TClassInfo& TMyComponent::StaticClassInfo() {
//     static const vcl::TClassInfo info{
//         "TMyComponent", &vcl::TComponent::StaticClassInfo(),
//         {vcl::IntegerProperty<TMyComponent>("Speed", &TMyComponent::Speed,
//                                             &TMyComponent::SetSpeed)},
//         vcl::ComponentFactory<TMyComponent>()};
//     return info;
//   }
//
// and registers it with vcl::RegisterClass(TMyComponent::StaticClassInfo())
// (or RegisterComponents) so that form files can name it.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ampliform/classlib/errors.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

class TObject;
class TComponent;

enum class TPropKind {
  Integer,
  Boolean,
  Enumeration,
  String,
  Class,       // a sub-object (Font, EditLabel): assigned through dotted names
  Method,      // an event; not streamed
  Set,         // a set of EnumNames, as a bit mask (bit i = EnumNames[i]); [a, b] in form files
  StringList,  // a list of strings: ( 'one' 'two' ) in form files (Items.Strings)
  Collection,  // items of one class: < item ... end > in form files (Columns, Panels)
  Reference,   // another component, by its name (ActivePage = tabGeneral)
  Kept,        // a value of any kind the class does not read; the form file keeps it
};

struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  // Enumeration and Set: the identifiers of the values in order. Boolean:
  // {"False", "True"}.
  std::vector<std::string> EnumNames;
  // Integer, Boolean (0/1), Enumeration (index) and Set (bit mask).
  std::function<long long(const TObject&)> GetOrd;
  std::function<void(TObject&, long long)> SetOrd;
  // String.
  std::function<std::string(const TObject&)> GetStr;
  std::function<void(TObject&, const std::string&)> SetStr;
  // StringList.
  std::function<std::vector<std::string>(const TObject&)> GetStrs;
  std::function<void(TObject&, const std::vector<std::string>&)> SetStrs;
  // Class: the sub-object; Collection: the TCollection (collections.h).
  // Reference: GetStr and SetStr, the component's name.
  std::function<TObject*(TObject&)> GetObj;
  // Whether the writer stores the value; empty means always.
  std::function<bool(const TObject&)> IsStored;
  // Integer, Boolean, Enumeration and Set: the value the class starts with,
  // which a component added to a designer's form file leaves out of it (as
  // a designer writes only what differs); none: always written.
  std::optional<long long> Default;
};

// p with the value its class starts with (TPropInfo::Default).
inline TPropInfo WithDefault(TPropInfo p, long long value) {
  p.Default = value;
  return p;
}

struct TClassInfo {
  std::string Name;
  const TClassInfo* Parent = nullptr;
  std::vector<TPropInfo> Props;  // published, in declaration order
  // Makes an instance with the given owner (not inserted into it); empty for
  // classes that cannot be created by name.
  std::function<std::unique_ptr<TComponent>(TComponent* owner)> Create;

  // True when this is other or a descendant of it.
  [[nodiscard]] bool InheritsFrom(const TClassInfo& other) const;
};

// Searches the object's class, then its parents; nullptr if not published.
// Names compare case-blind.
const TPropInfo* GetPropInfo(const TObject& obj, std::string_view name);
const TPropInfo* GetPropInfo(const TClassInfo& info, std::string_view name);

// All published properties, base class first; a property declared again by a
// descendant takes the base's place.
std::vector<const TPropInfo*> GetPropList(const TObject& obj);
std::vector<const TPropInfo*> GetPropList(const TClassInfo& info);

// The class registry (by name, case-blind). The classes of the class library
// (TForm, TFrame, TPanel, TButton, TEdit, TLabel, TShape, TLabeledEdit) are
// always registered. Registering the same TClassInfo again does nothing; a
// different class under a registered name throws EInvalidOperation.
//
// On Windows, <windows.h> defines RegisterClass as a macro (RegisterClassW in
// a UNICODE program, RegisterClassA otherwise) and the program may keep it.
// The function is declared under its own name with the macro set aside, and
// under both names the macro can give it, so that vcl::RegisterClass(info)
// compiles and calls this function whether or not the macro is defined, and
// whether <windows.h> came before or after this header.
#pragma push_macro("RegisterClass")
#undef RegisterClass
void RegisterClass(const TClassInfo& info);
inline void RegisterClassA(const TClassInfo& info) {
  RegisterClass(info);
}
inline void RegisterClassW(const TClassInfo& info) {
  RegisterClass(info);
}
#pragma pop_macro("RegisterClass")
const TClassInfo* FindClass(std::string_view name);

// The component palette: appends (page, class) for each class, in order, and
// registers each class.
void RegisterComponents(const std::string& page, const std::vector<const TClassInfo*>& classes);
const std::vector<std::pair<std::string, const TClassInfo*>>& PaletteEntries();

// ---------------------------------------------------------------------------
// Builders of TPropInfo for a class T. get and set are member function
// pointers of T or callables taking T (const T& for getters). stored, when
// given, decides whether the writer stores the value.

namespace rtti_detail {
template <class T, class F>
auto Getter(F get) {
  return [get](const TObject& o) { return std::invoke(get, static_cast<const T&>(o)); };
}
// SetOrd takes any 64-bit value: one the property's type cannot hold is
// refused with EInvalidOperation before the setter sees it.
[[noreturn]] inline void OrdinalOutOfRange(const std::string& name, long long v) {
  throw EInvalidOperation("Value " + std::to_string(v) + " is out of range for property " + name);
}
template <class T>
std::function<bool(const TObject&)> Stored(std::function<bool(const T&)> stored) {
  if (!stored) return {};
  return [stored](const TObject& o) { return stored(static_cast<const T&>(o)); };
}
}  // namespace rtti_detail

template <class T, class Get, class Set>
TPropInfo IntegerProperty(std::string name, Get get, Set set,
                          std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Integer;
  auto g = rtti_detail::Getter<T>(get);
  p.GetOrd = [g](const TObject& o) { return static_cast<long long>(g(o)); };
  p.SetOrd = [set, name = p.Name](TObject& o, long long v) {
    if (v < INT_MIN || v > INT_MAX) rtti_detail::OrdinalOutOfRange(name, v);
    std::invoke(set, static_cast<T&>(o), static_cast<int>(v));
  };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

template <class T, class Get, class Set>
TPropInfo BooleanProperty(std::string name, Get get, Set set,
                          std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Boolean;
  p.EnumNames = {"False", "True"};
  auto g = rtti_detail::Getter<T>(get);
  p.GetOrd = [g](const TObject& o) { return g(o) ? 1LL : 0LL; };
  p.SetOrd = [set](TObject& o, long long v) { std::invoke(set, static_cast<T&>(o), v != 0); };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

// E is an enumeration whose values are 0 .. names.size() - 1.
template <class T, class E, class Get, class Set>
TPropInfo EnumProperty(std::string name, std::vector<std::string> names, Get get, Set set,
                       std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Enumeration;
  p.EnumNames = std::move(names);
  auto g = rtti_detail::Getter<T>(get);
  p.GetOrd = [g](const TObject& o) { return static_cast<long long>(g(o)); };
  p.SetOrd = [set, name = p.Name, count = static_cast<long long>(p.EnumNames.size())](TObject& o,
                                                                                      long long v) {
    if (v < 0 || v >= count) rtti_detail::OrdinalOutOfRange(name, v);
    std::invoke(set, static_cast<T&>(o), static_cast<E>(v));
  };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

// A set stored as an unsigned bit mask (bit i = names[i]).
template <class T, class Get, class Set>
TPropInfo SetProperty(std::string name, std::vector<std::string> names, Get get, Set set,
                      std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Set;
  p.EnumNames = std::move(names);
  auto g = rtti_detail::Getter<T>(get);
  p.GetOrd = [g](const TObject& o) { return static_cast<long long>(g(o)); };
  p.SetOrd = [set, name = p.Name, count = p.EnumNames.size()](TObject& o, long long v) {
    // Only the bits of the set's elements may be on.
    const unsigned long long all = count >= 64 ? ~0ULL : (1ULL << count) - 1;
    if (v < 0 || (static_cast<unsigned long long>(v) & ~all) != 0)
      rtti_detail::OrdinalOutOfRange(name, v);
    std::invoke(set, static_cast<T&>(o), static_cast<unsigned>(v));
  };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

template <class T, class Get, class Set>
TPropInfo StringProperty(std::string name, Get get, Set set,
                         std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::String;
  auto g = rtti_detail::Getter<T>(get);
  p.GetStr = [g](const TObject& o) { return std::string(g(o)); };
  p.SetStr = [set](TObject& o, const std::string& v) { std::invoke(set, static_cast<T&>(o), v); };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

// get returns a reference to the sub-object (a TObject descendant).
template <class T, class Get>
TPropInfo ClassProperty(std::string name, Get get, std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Class;
  p.GetObj = [get](TObject& o) -> TObject* {
    return &static_cast<TObject&>(std::invoke(get, static_cast<T&>(o)));
  };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

// get returns the list (a std::vector<std::string>), set takes it.
template <class T, class Get, class Set>
TPropInfo StringListProperty(std::string name, Get get, Set set,
                             std::function<bool(const T&)> stored = {}) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::StringList;
  auto g = rtti_detail::Getter<T>(get);
  p.GetStrs = [g](const TObject& o) { return std::vector<std::string>(g(o)); };
  p.SetStrs = [set](TObject& o, const std::vector<std::string>& v) {
    std::invoke(set, static_cast<T&>(o), v);
  };
  p.IsStored = rtti_detail::Stored<T>(std::move(stored));
  return p;
}

// get returns a reference to the collection (a TCollection, collections.h).
template <class T, class Get>
TPropInfo CollectionProperty(std::string name, Get get, std::function<bool(const T&)> stored = {}) {
  TPropInfo p = ClassProperty<T>(std::move(name), get, std::move(stored));
  p.Kind = TPropKind::Collection;
  return p;
}

// A component named in the form file. get gives the name held, set takes
// one; the class finds the component by name once it is loaded.
template <class T, class Get, class Set>
TPropInfo ReferenceProperty(std::string name, Get get, Set set) {
  TPropInfo p = StringProperty<T>(std::move(name), get, set);
  p.Kind = TPropKind::Reference;
  return p;
}

// A value the class takes of any kind without reading it (a picture's
// data, a hint): published so that a form file naming it is understood; the
// form file the form was read from keeps it. A dotted name below it
// (Picture.Data) is kept alike.
inline TPropInfo KeptProperty(std::string name) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Kept;
  return p;
}

// An event: published (GetPropInfo finds it) but never streamed.
inline TPropInfo MethodProperty(std::string name) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::Method;
  return p;
}

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
