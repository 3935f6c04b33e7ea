// --drop: naming, placing and starting the component on a loaded form.
#include "preview_drop.h"

#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/strings.h>
#include <ampliform/formats/form_document.h>
#include "preview_options.h"

namespace ampliform::preview {
namespace {

// Far beyond the components of any form; only a broken taken() gets there.
constexpr int kMaxNameTries = 1 << 20;

// The resolution a form file's values are at when it does not say.
constexpr int kDefaultDesignDpi = 96;

}  // namespace

std::string FirstFreeName(std::string_view stem,
                          const std::function<bool(const std::string&)>& taken) {
  for (int n = 1; n <= kMaxNameTries; ++n) {
    std::string name = std::string(stem) + std::to_string(n);
    if (!taken(name)) return name;
  }
  throw UsageError("--drop: no free name " + std::string(stem) + "N for the component");
}

namespace {

// The resolution a designer's file says the form was designed at: its
// root's DesignTimePPI, else its PixelsPerInch; 0 when it says neither.
int DesignResolutionInFile(const vcl::TCustomForm& form) {
  if (!form.FormFile()) return 0;
  const formats::FormObject& root = form.FormFile()->document.root;
  for (const char* name : {"DesignTimePPI", "PixelsPerInch"}) {
    const formats::FormProperty* p = root.FindProperty(name);
    if (p != nullptr && p->Value().kind == formats::FormValue::Kind::Integer &&
        p->Value().integer > 0 && p->Value().integer < 100000) {
      return static_cast<int>(p->Value().integer);
    }
  }
  return 0;
}

}  // namespace

TDesign DesignOfLoadedForm(const vcl::TCustomForm& form) {
  int dpi = DesignResolutionInFile(form);
  if (dpi == 0) dpi = form.PixelsPerInch() > 0 ? form.PixelsPerInch() : kDefaultDesignDpi;
  return TDesign{form.ClientWidth(), form.ClientHeight(), dpi, dpi};
}

TAmpliform& DropComponent(vcl::TCustomForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* held = dynamic_cast<TAmpliform*>(form.Components(i))) {
      throw UsageError("--drop: the form " + form.Name() +
                       " already has a TAmpliform: " + held->Name());
    }
  }
  // Names compare as Pascal identifiers do, whatever their case.
  const std::string name = FirstFreeName("Ampliform", [&form](const std::string& candidate) {
    return vcl::SameText(candidate, form.Name()) || form.FindComponent(candidate) != nullptr ||
           form.FieldAddress(candidate) != nullptr;
  });
  // The design metrics are taken before the component exists: nothing it
  // does on being made may change what the file said.
  const TDesign design = DesignOfLoadedForm(form);
  TAmpliform& component = DropOn(form, name);
  component.Start(design);
  return component;
}

}  // namespace ampliform::preview
