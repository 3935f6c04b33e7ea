// Published properties assigned from command-line text.
#include "preview_property.h"

#include <charconv>
#include <climits>

#include <ampliform/classlib/strings.h>

namespace ampliform::preview {
namespace {

// Decides both which properties are accepted and which names the error message offers. A kind
// added here also needs a case in ParseOrdinal, or a branch of its own as String has.
bool Assignable(vcl::TPropKind kind) {
  return kind == vcl::TPropKind::Integer || kind == vcl::TPropKind::Boolean ||
         kind == vcl::TPropKind::Enumeration || kind == vcl::TPropKind::String;
}

std::string Join(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : ", ") + n;
  return joined;
}

std::string AssignableNames(const vcl::TObject& obj) {
  std::vector<std::string> names;
  for (const vcl::TPropInfo* p : vcl::GetPropList(obj)) {
    if (Assignable(p->Kind)) names.push_back(p->Name);
  }
  return Join(names);
}

// Being noreturn is what lets the cases of ParseOrdinal end in this call without a break or a
// return.
[[noreturn]] void Expected(const std::string& name, const std::string& text,
                           const std::string& expected) {
  throw PropertyValueError("--set " + name + "=" + text + ": expected " + expected);
}

long long ParseOrdinal(const vcl::TPropInfo& prop, const std::string& text) {
  switch (prop.Kind) {
    case vcl::TPropKind::Integer: {
      long long value = 0;
      const char* end = text.data() + text.size();
      const auto [ptr, ec] = std::from_chars(text.data(), end, value);
      // Parsing stops at the first character that does not belong, so "12px" leaves ptr short of
      // end and is refused. The wider type lets 2147483648 parse and then fail the range check.
      if (text.empty() || ec != std::errc{} || ptr != end || value < INT_MIN || value > INT_MAX) {
        Expected(prop.Name, text, "a whole number from -2147483648 to 2147483647");
      }
      return value;
    }
    case vcl::TPropKind::Boolean:
      if (vcl::SameText(text, "True")) return 1;
      if (vcl::SameText(text, "False")) return 0;
      Expected(prop.Name, text, "True or False");
    case vcl::TPropKind::Enumeration:
      for (std::size_t i = 0; i < prop.EnumNames.size(); ++i) {
        // The value is the name's position in the list, counted from 0: the third name gives 2.
        if (vcl::SameText(text, prop.EnumNames[i])) return static_cast<long long>(i);
      }
      Expected(prop.Name, text, "one of " + Join(prop.EnumNames));
    default:
      break;
  }
  Expected(prop.Name, text, "a property of integer, boolean, enumeration or string kind");
}

}  // namespace

void SetPropertyFromText(vcl::TObject& obj, const std::string& name, const std::string& text) {
  const vcl::TPropInfo* prop = vcl::GetPropInfo(obj, name);
  // An unknown name and a kind that text cannot express get the same message.
  if (prop == nullptr || !Assignable(prop->Kind)) {
    throw PropertyValueError("--set " + name + "=" + text + ": " + obj.ClassName() +
                             " has no such property; expected one of " + AssignableNames(obj));
  }
  // Strings take any text as it is, even an empty one, and skip the parsing.
  if (prop->Kind == vcl::TPropKind::String) {
    if (!prop->SetStr) Expected(prop->Name, text, "a property that can be written");
    prop->SetStr(obj, text);
    return;
  }
  const long long value = ParseOrdinal(*prop, text);
  // Checked after parsing, so a malformed value for a property without a setter is reported as
  // malformed.
  if (!prop->SetOrd) Expected(prop->Name, text, "a property that can be written");
  prop->SetOrd(obj, value);
}

}  // namespace ampliform::preview
