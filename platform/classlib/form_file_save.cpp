// Saving a form read from a file: the file's document with only what changed
// set in it. A component's values are compared with those the writer gave
// it just after the read; a value that differs is set (or removed), a
// component the document does not have is added, written as the writer
// writes a form made in code, and an object whose component is gone is
// removed. Everything else keeps the bytes it was read from.
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "form_values.h"
#include "form_inheritance.h"
#include "form_written.h"
#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/strings.h>
#include <ampliform/formats/form_binary.h>
#include <ampliform/formats/form_text.h>

namespace ampliform::vcl {

namespace {

using formats::FormObject;

const TFormValue* FindWritten(const WrittenValues& values, const std::string& name) {
  for (const auto& [n, v] : values) {
    if (SameText(n, name)) return &v;
  }
  return nullptr;
}

// Drops every source in object, so that it is written fresh in the style of
// the document it joins.
void DropSources(FormObject& object) {
  object.SetName(object.Name());
  object.SetEndSource({});
  for (formats::FormProperty& p : object.properties) p.SetValue(formats::FormValue(p.Value()));
  for (FormObject& child : object.children) DropSources(child);
}

class FileSaver {
 public:
  // root: the component the document's root was read as (the form, or the
  // frame a host form holds).
  FileSaver(TCustomForm& form, TComponent& root, const TFormFile& file)
      : form_(form), root_(root), file_(file) {
    fontDpi_ = form.PixelsPerInch();
    const formats::FormProperty* ppi = file.document.root.FindProperty("PixelsPerInch");
    fileDpi_ = ppi != nullptr && ppi->Value().kind == formats::FormValue::Kind::Integer &&
                       ppi->Value().integer > 0 && ppi->Value().integer < 100000
                   ? static_cast<int>(ppi->Value().integer)
                   : 96;
  }

  // The document as saved; saved gets which of the read objects each of
  // its objects is.
  formats::FormDocument Save(SavedPlaces& saved) {
    Claim(file_.root, root_, root_);
    formats::FormDocument out = file_.document;
    out.root = Merge(root_, file_.document.root, file_.root, root_, saved);
    return out;
  }

 private:
  // The component record stands for, if it still lives; owner is the form
  // or frame it was read into. A named one is looked up by its name, an
  // unnamed one among the owner's components, gathered once per owner, so
  // that a form of many unnamed components is matched in linear time.
  TComponent* Alive(const TFormFile::Object& record, TComponent& owner) {
    if (!record.name.empty()) {
      TComponent* found = owner.FindComponent(record.name);
      return found == record.component ? found : nullptr;
    }
    auto [at, made] = owned_.try_emplace(&owner);
    if (made) {
      at->second.reserve(static_cast<std::size_t>(owner.ComponentCount()));
      for (int i = 0; i < owner.ComponentCount(); ++i) at->second.insert(owner.Components(i));
    }
    // Compared, never followed: a component gone is not among them.
    const auto found = at->second.find(record.component);
    return found != at->second.end() ? const_cast<TComponent*>(*found) : nullptr;
  }

  void Claim(const TFormFile::Object& record, TComponent& component, TComponent& ownerRoot) {
    claimed_.insert(&component);
    TComponent& childOwner = dynamic_cast<TFrame*>(&component) != nullptr ? component : ownerRoot;
    for (const TFormFile::Object& child : record.children) {
      if (TComponent* alive = Alive(child, childOwner)) Claim(child, *alive, childOwner);
    }
  }

  FormObject Merge(TComponent& c, const FormObject& read, const TFormFile::Object& record,
                   TComponent& ownerRoot, SavedPlaces& saved) {
    FormObject out(read.ObjectKind(), read.Name(), read.ClassName(), read.Index());
    out.SetHeaderSource(read.HeaderSource());
    out.SetEndSource(read.EndSource());
    if (!SameText(c.Name(), read.Name())) out.SetName(c.Name());
    out.properties = read.properties;
    Patch(out, read, record.written, WrittenProperties(c, fontDpi_), &c == &form_);
    TComponent& childOwner = dynamic_cast<TFrame*>(&c) != nullptr ? c : ownerRoot;
    for (std::size_t i = 0; i < read.children.size() && i < record.children.size(); ++i) {
      if (TComponent* alive = Alive(record.children[i], childOwner)) {
        SavedPlaces& childSaved = saved.children.emplace_back();
        childSaved.from = i;
        out.children.push_back(
            Merge(*alive, read.children[i], record.children[i], childOwner, childSaved));
      }
    }
    ForEachWrittenChild(c, ownerRoot, [&](TComponent& child, TComponent& childOwnerRoot) {
      if (claimed_.contains(&child)) return;
      saved.children.emplace_back();
      out.children.push_back(Fresh(child, childOwnerRoot));
    });
    return out;
  }

  FormObject Fresh(TComponent& c, TComponent& ownerRoot) {
    formats::FormDocument made =
        formats::ParseFormText(WriteAddedObjectText(c, ownerRoot, fontDpi_), c.Name());
    DropSources(made.root);
    return std::move(made.root);
  }

  // A value the file gives is compared with what the file says (a value
  // the load changed, such as the design metrics corrected for the screen,
  // is written); one it does not give with what the writer gave just after
  // the read (a default the file leaves out stays out).
  void Patch(FormObject& out, const FormObject& read, const WrittenValues& before,
             const WrittenValues& now, bool isForm) {
    for (const auto& [name, value] : now) {
      const formats::FormProperty* inFile = read.FindProperty(name);
      // A form's outer size follows its client size and its frame.
      const bool outerOfClient =
          isForm && ((SameText(name, "Width") && read.FindProperty("ClientWidth") != nullptr) ||
                     (SameText(name, "Height") && read.FindProperty("ClientHeight") != nullptr));
      if (inFile != nullptr && !outerOfClient) {
        const ClassValue was =
            ToClassValue(inFile->Value(), value.kind == TFormValue::Kind::Integer);
        if (was.value && Equivalent(*was.value, value)) continue;
      } else {
        const TFormValue* was = FindWritten(before, name);
        if (was != nullptr && Equivalent(*was, value)) continue;
      }
      Set(out, name, value, isForm);
    }
    for (const auto& [name, value] : before) {
      if (FindWritten(now, name) == nullptr) static_cast<void>(out.RemoveProperty(name));
    }
  }

  // The same value as the reader takes it: identifiers and set elements
  // case-blind, set elements in any order.
  static bool Equivalent(const TFormValue& a, const TFormValue& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case TFormValue::Kind::Integer:
        return a.integer == b.integer;
      case TFormValue::Kind::String:
        return a.text == b.text;
      case TFormValue::Kind::Identifier:
        return SameText(a.text, b.text);
      case TFormValue::Kind::Set: {
        if (a.items.size() != b.items.size()) return false;
        for (const std::string& item : a.items) {
          bool found = false;
          for (const std::string& other : b.items) found = found || SameText(item, other);
          if (!found) return false;
        }
        return true;
      }
    }
    return false;
  }

  // Sets a changed value under the name the document gives it.
  void Set(FormObject& out, const std::string& name, const TFormValue& value, bool isForm) {
    const auto has = [&](const char* n) { return out.FindProperty(n) != nullptr; };
    if (SameText(name, "Font.Size") && has("Font.Height") && !has("Font.Size") &&
        value.kind == TFormValue::Kind::Integer) {
      const long long pixels = std::llround(value.integer * static_cast<double>(fileDpi_) / 72.0);
      out.SetProperty("Font.Height", formats::FormValue::Int(-pixels));
      return;
    }
    if (isForm && !has(name.c_str())) {
      // A form's size is given as its client size or as its outer size.
      if ((SameText(name, "Width") && has("ClientWidth")) ||
          (SameText(name, "Height") && has("ClientHeight")) ||
          (SameText(name, "ClientWidth") && has("Width")) ||
          (SameText(name, "ClientHeight") && has("Height"))) {
        return;
      }
    }
    if (SameText(name, "Caption") && !has("Caption")) {
      if (has("Text")) {
        out.SetProperty("Text", ToDocumentValue(value));
        return;
      }
      if (has("Lines.Strings") || has("Items.Strings")) return;
    }
    out.SetProperty(name, ToDocumentValue(value));
  }

  TCustomForm& form_;
  TComponent& root_;
  const TFormFile& file_;
  int fontDpi_ = 0;
  int fileDpi_ = 96;
  std::unordered_set<const TComponent*> claimed_;
  // Each owner's components, for Alive.
  std::unordered_map<const TComponent*, std::unordered_set<const TComponent*>> owned_;
};

}  // namespace

std::string WriteThroughFile(TCustomForm& form, const TFormFile& file, std::uint64_t maxBytes) {
  TComponent* root = &form;
  if (file.hostsFrame) {
    // The host is not in the file: the frame it holds is written.
    root = file.root.name.empty() ? nullptr : form.FindComponent(file.root.name);
    if (root == nullptr || root != file.root.component) {
      throw EWriteError("The frame " + file.root.name +
                        " read from the frame's file is gone from " +
                        "its host form, so its file is not written");
    }
  }
  FileSaver saver(form, *root, file);
  SavedPlaces saved;
  formats::FormDocument document = saver.Save(saved);
  if (file.inheritedFile) {
    formats::FormDocument own = *file.inheritedFile;
    CarryIntoDerived(file.document.root, document.root, own.root, file.inheritedPlaces, saved);
    document = std::move(own);
  }
  std::string text = document.format == formats::FormDocument::Format::Binary
                         ? formats::WriteFormBinary(document)
                         : formats::WriteFormText(document);
  if (text.size() > maxBytes) {
    throw EWriteError("The text of the form is larger than the limit of " +
                      std::to_string(maxBytes) + " bytes a form file is read with (" +
                      std::to_string(text.size()) + " bytes when " +
                      (form.Name().empty() ? "" : form.Name() + ": ") + form.ReadClassName() +
                      " was written), so it is not written");
  }
  return text;
}

}  // namespace ampliform::vcl
