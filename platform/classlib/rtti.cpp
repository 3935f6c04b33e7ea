// Published-property lookup, the class registry and the component palette.
#include <ampliform/classlib/rtti.h>

#include <ampliform/os/never_destroyed.h>

#include <algorithm>
#include <string>

#include <ampliform/classlib/builtin_classes.h>
#include <ampliform/classlib/component.h>
#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent) {
    if (c == &other) return true;
  }
  return false;
}

const TPropInfo* GetPropInfo(const TClassInfo& info, std::string_view name) {
  for (const TClassInfo* c = &info; c != nullptr; c = c->Parent) {
    for (const TPropInfo& p : c->Props) {
      if (SameText(p.Name, name)) return &p;
    }
  }
  return nullptr;
}

const TPropInfo* GetPropInfo(const TObject& obj, std::string_view name) {
  return GetPropInfo(obj.ClassInfo(), name);
}

std::vector<const TPropInfo*> GetPropList(const TClassInfo& info) {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = &info; c != nullptr; c = c->Parent) chain.push_back(c);
  // A class that declares a property of its base again replaces the base's
  // entry in place (a form redeclares Width and Height as not stored).
  std::vector<const TPropInfo*> result;
  // Base classes first.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropInfo& p : (*it)->Props) {
      auto same = std::find_if(result.begin(), result.end(),
                               [&p](const TPropInfo* q) { return SameText(q->Name, p.Name); });
      if (same != result.end()) {
        *same = &p;
      } else {
        result.push_back(&p);
      }
    }
  }
  return result;
}

std::vector<const TPropInfo*> GetPropList(const TObject& obj) {
  return GetPropList(obj.ClassInfo());
}

namespace {

// The registry: the one list of classes form files can name, seeded with the
// class library's own classes on first use.
std::vector<const TClassInfo*>& Registry() {
  static os::NeverDestroyed<std::vector<const TClassInfo*>> classes{BuiltinClasses()};
  return classes.Get();
}

std::vector<std::pair<std::string, const TClassInfo*>>& Palette() {
  static os::NeverDestroyed<std::vector<std::pair<std::string, const TClassInfo*>>> entries;
  return entries.Get();
}

}  // namespace

// Defined under its own name, whatever <windows.h> would make of it (see
// rtti.h).
#undef RegisterClass
void RegisterClass(const TClassInfo& info) {
  if (const TClassInfo* known = FindClass(info.Name)) {
    if (known == &info) return;
    throw EInvalidOperation("A class named " + info.Name + " already exists");
  }
  Registry().push_back(&info);
}

const TClassInfo* FindClass(std::string_view name) {
  for (const TClassInfo* c : Registry()) {
    if (SameText(c->Name, name)) return c;
  }
  return nullptr;
}

void RegisterComponents(const std::string& page, const std::vector<const TClassInfo*>& classes) {
  for (const TClassInfo* c : classes) {
    if (c == nullptr) throw EInvalidOperation("RegisterComponents: null class");
    RegisterClass(*c);
    Palette().emplace_back(page, c);
  }
}

const std::vector<std::pair<std::string, const TClassInfo*>>& PaletteEntries() {
  return Palette();
}

}  // namespace ampliform::vcl
