// Reading a form from a form file: the file is read into its document
// (ampliform::formats), then the component tree is built from the document.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "file_text.h"
#include "form_inheritance.h"
#include "form_merge.h"
#include "form_source_map.h"
#include "form_values.h"
#include "form_written.h"
#include "unit_ancestry.h"
#include <ampliform/classlib/collections.h>
#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/stand_ins.h>
#include <ampliform/classlib/strings.h>
#include <ampliform/formats/form_binary.h>
#include <ampliform/formats/form_text.h>

namespace ampliform::vcl {

namespace {

using formats::FormObject;
using formats::FormProperty;
using formats::FormValue;

// Shared by the checks below, so a value of the wrong kind reads the same whether a setter, a
// string list or a collection refuses it.
const char* const kInvalidValue = "Invalid property value";

// Finds the reader of one defined property by name.
class DefinitionFinder : public TFiler {
 public:
  // Passed to a component's DefineProperties in place of a real filer: the component names each
  // property it defines, and the finder keeps the read function of the one wanted. Nothing is read
  // or written during that walk.
  explicit DefinitionFinder(std::string wanted) : wanted_(std::move(wanted)) {}

  void DefineProperty(const std::string& name, std::function<void(TReader&)> read,
                      std::function<void(TWriter&)> /*write*/, bool /*hasData*/) override {
    // The first definition that matches wins and later ones of the same name are ignored. Names
    // compare without regard to case.
    if (!found_ && SameText(name, wanted_)) {
      found_ = true;
      read_ = std::move(read);
    }
  }

  // Kept apart from Reader, because a component may define a property with an empty read function.
  // Callers must test Reader too before they call it.
  [[nodiscard]] bool Found() const { return found_; }
  [[nodiscard]] const std::function<void(TReader&)>& Reader() const { return read_; }

 private:
  std::string wanted_;
  bool found_ = false;
  std::function<void(TReader&)> read_;
};

// Index of name among names (case-blind), or -1.
int EnumIndex(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameText(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Assigns a value to a published property through its setter. Values of the
// wrong kind raise EReadError without a position; the caller adds it.
void AssignValue(TObject& target, const TPropInfo& prop, const TFormValue& value) {
  using Kind = TFormValue::Kind;
  // Each case returns once its setter has run. A break means the value's kind does not fit, the
  // setter is absent or the name is unknown, and it leads to the one throw at the end.
  switch (prop.Kind) {
    case TPropKind::Integer:
      if (value.kind != Kind::Integer || !prop.SetOrd) break;
      prop.SetOrd(target, value.integer);
      return;
    case TPropKind::Boolean:
    case TPropKind::Enumeration: {
      if (value.kind != Kind::Identifier || !prop.SetOrd) break;
      // A Boolean takes the same way as an enumeration: its value is an identifier looked up in
      // EnumNames, and the setter gets the index of the match.
      const int index = EnumIndex(prop.EnumNames, value.text);
      if (index < 0) break;
      prop.SetOrd(target, index);
      return;
    }
    case TPropKind::Set: {
      if (value.kind != Kind::Set || !prop.SetOrd) break;
      long long mask = 0;
      for (const std::string& item : value.items) {
        const int index = EnumIndex(prop.EnumNames, item);
        if (index < 0) throw EReadError(kInvalidValue);
        // The bit number is the item's index in EnumNames: items at index 0 and 2 give 1 | 4 = 5.
        // An item named twice sets the same bit again, and an empty set gives 0.
        mask |= 1LL << index;
      }
      // Set once, after every item has been found, so an unknown item throws with the property
      // still untouched.
      prop.SetOrd(target, mask);
      return;
    }
    case TPropKind::String:
      if (value.kind != Kind::String || !prop.SetStr) break;
      prop.SetStr(target, value.text);
      return;
    case TPropKind::Reference:
      if (value.kind != Kind::Identifier || !prop.SetStr) break;
      prop.SetStr(target, value.text);
      return;
    // Assign sends string lists and collections elsewhere, and event and kept properties return
    // before Assign is called. A class property given a value as a whole does arrive here and is
    // refused.
    case TPropKind::Method:
    case TPropKind::Class:
    case TPropKind::StringList:
    case TPropKind::Collection:
    case TPropKind::Kept:
      break;
  }
  throw EReadError(kInvalidValue);
}

// Splits a dotted property name: "Font.Name" gives {"Font", "Name"} and "Caption" gives
// {"Caption"}. The result has at least one part, even for an empty name, so callers may use
// path.back() without a check.
std::vector<std::string> SplitPath(const std::string& name) {
  std::vector<std::string> path;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = name.find('.', start);
    path.push_back(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return path;
    start = dot + 1;
  }
}

// True for "OnClick", false for "On" alone, as something must follow the two letters. The callers
// also require an identifier as the value before they take the property for an event binding.
bool StartsWithOn(const std::string& name) {
  return name.size() > 2 && (name[0] == 'O' || name[0] == 'o') &&
         (name[1] == 'n' || name[1] == 'N');
}

// The properties a designer writes whose meaning the reader takes without a
// published property of that name, or keeps on purpose without a note.
bool IsKeptSilently(const std::string& name) {
  static constexpr std::array<const char*, 4> kKept = {"TextHeight", "Font.Charset", "Font.Pitch",
                                                       "DesignSize"};
  return std::ranges::any_of(kKept, [&](const char* kept) { return SameText(name, kept); });
}

// Whether an object of a class the library does not have is a control: it
// has a size, or holds an object that has. (Left and Top alone are where a
// designer shows a non-visual component's icon.)
bool HasBounds(const FormObject& object) {
  static constexpr std::array<const char*, 4> kBounds = {"Width", "Height", "ClientWidth",
                                                         "ClientHeight"};
  const auto isBound = [](const FormProperty& p) {
    return std::ranges::any_of(
        kBounds, [&](const char* bound) { return formats::SameName(p.Name(), bound); });
  };
  return std::ranges::any_of(object.properties, isBound) ||
         std::ranges::any_of(object.children, [](const FormObject& c) { return HasBounds(c); });
}

const char* KindWord(FormObject::Kind kind) {
  return kind == FormObject::Kind::Inherited ? "inherited" : "inline";
}

// Builds the component tree in one pass over the document, filling a record tree of the same shape
// as it goes. Work that needs the whole form waits in created_ and pendingHeights_ until Finish.
// An instance serves one ReadRoot call, since those lists and designDpi_ are not reset. Whatever
// the constructor is given by reference must outlive it.
class DocumentReader {
 public:
  DocumentReader(const formats::FormDocument& document, const ObjectPlaces& places,
                 const std::vector<std::string>& fileNames, const TFormReadOptions& options,
                 std::vector<TFormNote>* notes)
      : document_(document),
        places_(places),
        fileNames_(fileNames),
        options_(options),
        notes_(notes) {}

  // Reads the whole document and returns the form that owns the tree. Any failure leaves as an
  // EReadError with a place, and the unique_ptr then frees what was built so far.
  std::unique_ptr<TForm> ReadRoot(TFormFile::Object& record) {
    const FormObject& root = document_.root;
    const HeaderPlaces& h = places_.header;
    CheckNames(root, h);
    if (places_.frame) return ReadFrameRoot(record);
    std::unique_ptr<TForm> form = MakeRoot(root, h);
    form->SetLoadingState(true);
    Rename(*form, root.Name(), h.name);
    // Put in before the body is read, so the form stands ahead of its components when Finish calls
    // Loaded.
    created_.push_back({form.get(), h.keyword});
    record.component = form.get();
    record.name = root.Name();
    ReadBody(*form, *form, root, places_, record);
    // The form is still in its loading state while Finish sets the font sizes and calls Loaded.
    // The state is cleared only after that.
    Finish();
    form->SetLoadingState(false);
    return form;
  }

 private:
  // A component made by this read and the place of its keyword, to which an error from its Loaded
  // or from its design metrics is tied. The pointer does not own: the form does, directly or
  // through a frame.
  struct Created {
    TComponent* component;
    SourcePos pos;
  };
  // A Font.Height met before the form's resolution is certain. ApplyFontHeights turns it into a
  // point size, and pos is where a failure or a note is reported.
  struct PendingFontHeight {
    TFont* font;
    long long height;
    SourcePos pos;
  };

  // A frame's file: the frame is read into a plain host form, which takes
  // the frame's size as its client and which the frame fills.
  std::unique_ptr<TForm> ReadFrameRoot(TFormFile::Object& record) {
    const FormObject& root = document_.root;
    const HeaderPlaces& h = places_.header;
    NoteKind(root, places_, h.keyword);
    auto host = std::make_unique<TForm>(nullptr);
    host->SetLoadingState(true);
    // The host gets no record of its own, as the file does not describe it. It is listed here so
    // that its Loaded runs too, before the frame's.
    created_.push_back({host.get(), h.keyword});
    auto made = std::make_unique<TStandInFrame>(host.get(), root.ClassName());
    made->SetLoadingState(true);
    Rename(*made, root.Name(), h.name);
    // Taken before made is moved into the host, which owns the frame from then on.
    TStandInFrame* frame = made.get();
    if (!root.Name().empty()) host->DeclareComponentField(root.Name());
    try {
      host->InsertComponent(std::move(made));
      frame->SetParent(host.get());
    } catch (const std::exception& e) {
      Fail(h.className, Describe(e));
    }
    created_.push_back({frame, h.keyword});
    record.component = frame;
    record.name = root.Name();
    // The frame is both container and owner for the body, so the components in the file belong to
    // it and not to the host.
    ReadBody(*frame, *frame, root, places_, record);
    Finish();
    // The file's resolution was read from the frame, which is the document's root, so it has to be
    // handed on to the host. Without one in the file the host keeps its own.
    if (designDpi_ > 0) host->SetPixelsPerInch(designDpi_);
    // The size is taken after Finish, once every property and Loaded have had their effect. A
    // frame stored at Left 10 with size 320 by 240 ends at 0, 0 in a host whose client area is 320
    // by 240.
    const int width = frame->Width();
    const int height = frame->Height();
    try {
      frame->SetBounds(0, 0, width, height);
      host->SetClientWidth(width);
      host->SetClientHeight(height);
    } catch (const std::exception& e) {
      Fail(h.className, Describe(e));
    }
    frame->SetLoadingState(false);
    host->SetLoadingState(false);
    return host;
  }

  // What is done once every object is read.
  void Finish() {
    // Font sizes and design metrics are set before the loop below, so each Loaded finds them in
    // place. Both steps need designDpi_, which is final only when the root's properties have been
    // read.
    ApplyFontHeights();
    GiveDesignResolution();
    // Loaded runs once everything exists: the form first, then every
    // component in the order it was made.
    for (const Created& c : created_) {
      try {
        c.component->Loaded();
      } catch (const std::exception& e) {
        Fail(c.pos, Describe(e));
      }
    }
  }

  // Throws with the file, line and column of pos. It does not return, so callers can use it in a
  // branch that yields no value.
  [[noreturn]] void Fail(SourcePos pos, const std::string& message) const {
    throw EReadError(FileOf(pos), pos.line, pos.column, message);
  }

  void Note(SourcePos pos, std::string text) {
    if (notes_ != nullptr) notes_->push_back({FileOf(pos), pos.line, pos.column, std::move(text)});
  }

  // A merged document has pieces from several files, so the file name comes from the place itself.
  // pos.file must be a valid index into fileNames_.
  [[nodiscard]] const std::string& FileOf(SourcePos pos) const {
    return fileNames_[static_cast<std::size_t>(pos.file)];
  }

  // Takes the bare message of an EReadError, because Fail adds the place itself. Other exceptions
  // give their what().
  static std::string Describe(const std::exception& e) {
    if (const auto* read = dynamic_cast<const EReadError*>(&e)) return read->Message();
    return e.what();
  }

  // Names are identifiers; the document reads any byte above ASCII as part
  // of one, the library's names are UTF-8.
  void CheckNames(const FormObject& object, const HeaderPlaces& h) const {
    if (!IsValidUtf8(object.Name())) Fail(h.name, "Invalid UTF-8 in a name");
    if (!IsValidUtf8(object.ClassName())) Fail(h.className, "Invalid UTF-8 in a name");
  }

  // Notes an inline or inherited object that is read without the file it stands on. Plain objects
  // and frames merged with their file need no note. An object without a name is called by its
  // class.
  void NoteKind(const FormObject& object, const ObjectPlaces& places, SourcePos pos) {
    if (object.ObjectKind() == FormObject::Kind::Object || places.frame) return;
    const std::string name = object.Name().empty() ? object.ClassName() : object.Name();
    if (object.ObjectKind() == FormObject::Kind::Inline) {
      Note(pos, "inline object " + name + ": no form file has a root of class " +
                    object.ClassName() + ", read as it stands without its frame");
      return;
    }
    Note(pos, std::string(KindWord(object.ObjectKind())) + " object " + name +
                  " is read without its ancestor");
  }

  // The root: a class the library knows as a form is made as that class;
  // any other name (the application's own form class) is a TForm that
  // keeps the name it was read as.
  std::unique_ptr<TForm> MakeRoot(const FormObject& root, const HeaderPlaces& h) {
    const std::string& className = root.ClassName();
    const TClassInfo* info = FindClass(className);
    NoteKind(root, places_, h.keyword);
    // All three conditions are needed: the class is known, it can be created by name, and it is a
    // TForm or descends from one.
    if (info != nullptr && info->Create && info->InheritsFrom(TForm::StaticClassInfo())) {
      std::unique_ptr<TComponent> made = Create(*info, nullptr, className, h.className);
      // For this moment both pointers hold the same object. If the cast fails, form is empty and
      // made still frees the component; if it succeeds, made lets go just below so that it is
      // freed once.
      std::unique_ptr<TForm> form(dynamic_cast<TForm*>(made.get()));
      if (!form) Fail(h.className, "Class " + className + " did not make a form");
      static_cast<void>(made.release());  // now held by form
      return form;
    }
    // A frame's root is read into a host form (ReadFrameRoot).
    if (info != nullptr) Fail(h.className, "The root object must be a form, not " + className);
    auto form = std::make_unique<TForm>(nullptr);
    // Keeps the application's class name on the plain TForm, as the object itself is of the
    // library's class.
    form->SetReadClassName(className);
    form->SetLoadingState(true);
    return form;
  }

  // Makes a component through the class's own Create function and puts it in the loading state
  // before any property is set. An exception or an empty result is reported at the class name.
  std::unique_ptr<TComponent> Create(const TClassInfo& info, TComponent* owner,
                                     const std::string& className, SourcePos classPos) {
    std::unique_ptr<TComponent> made;
    try {
      made = info.Create(owner);
    } catch (const std::exception& e) {
      Fail(classPos, Describe(e));
    }
    if (!made) Fail(classPos, "Class " + className + " made no component");
    made->SetLoadingState(true);
    return made;
  }

  // Sets the name and reports a refusal at the name's place in the file, not at the class.
  void Rename(TComponent& c, const std::string& name, SourcePos namePos) {
    try {
      c.SetName(name);
    } catch (const std::exception& e) {
      Fail(namePos, Describe(e));
    }
  }

  // Properties, then nested objects, then the end line.
  void ReadBody(TComponent& component, TComponent& owner, const FormObject& object,
                const ObjectPlaces& places, TFormFile::Object& record) {
    // properties and places.properties run in step: entry i of one belongs to entry i of the
    // other. The children and their places below are paired in the same way.
    for (std::size_t i = 0; i < object.properties.size(); ++i) {
      ReadProperty(component, object, object.properties[i], places.properties[i]);
    }
    record.children.reserve(object.children.size());
    for (std::size_t i = 0; i < object.children.size(); ++i) {
      // One record per child in document order, so the record tree can be walked side by side with
      // the document. The reference passed on stays good, as this vector grows again only after
      // ReadChild has returned.
      record.children.emplace_back();
      ReadChild(component, owner, object.children[i], places.children[i], record.children.back());
    }
  }

  // Makes one nested object, names it, gives it to its owner and parent, then reads its body. The
  // container is the object it is nested in; the owner is the nearest enclosing frame or the root,
  // so the two often differ.
  void ReadChild(TComponent& container, TComponent& owner, const FormObject& object,
                 const ObjectPlaces& places, TFormFile::Object& record) {
    const HeaderPlaces& h = places.header;
    const std::string& className = object.ClassName();
    CheckNames(object, h);
    NoteKind(object, places, h.keyword);
    const TClassInfo* info = FindClass(className);
    // Null when the container is not a windowed control. Each branch below sets isControl only
    // when parent is not null, so SetParent is not called with a null parent.
    auto* parent = dynamic_cast<TWinControl*>(&container);
    std::unique_ptr<TComponent> made;
    bool isControl = false;
    const bool libraryFrame =
        info != nullptr && info->Create && info->InheritsFrom(TFrame::StaticClassInfo());
    // A frame class the library can create itself goes to the next branch and is made as its own
    // type, even when it was merged with its file.
    if (places.frame && !libraryFrame) {
      // A frame merged with its file: a frame of the application's class.
      if (parent == nullptr) Fail(h.className, container.ReadClassName() + " cannot hold controls");
      isControl = true;
      made = std::make_unique<TStandInFrame>(&owner, className);
      made->SetLoadingState(true);
    } else if (info != nullptr && info->Create) {
      if (info->InheritsFrom(TCustomForm::StaticClassInfo())) {
        Fail(h.className, "A form cannot be nested in another object");
      }
      isControl = info->InheritsFrom(TControl::StaticClassInfo());
      if (isControl && parent == nullptr) {
        Fail(h.className, container.ReadClassName() + " cannot hold controls");
      }
      made = Create(*info, &owner, className, h.className);
    } else {
      if (options_.strict) {
        Fail(h.className, info == nullptr ? "Class " + className + " not found"
                                          : "Class " + className + " cannot be created by name");
      }
      // An unknown object with only Left and Top becomes a component. With a Width of its own, or
      // a nested object that has one, it becomes a control, provided its container can hold
      // controls.
      isControl = parent != nullptr && HasBounds(object);
      Note(h.className, "class " + className + " is not in the class library: read as " +
                            (isControl ? "a windowed control" : "a component"));
      if (isControl) {
        made = std::make_unique<TStandInControl>(&owner, className);
      } else {
        made = std::make_unique<TStandInComponent>(&owner, className);
      }
      made->SetLoadingState(true);
    }
    Rename(*made, object.Name(), h.name);
    // made gives up the component at InsertComponent, so the plain pointer is taken first and used
    // from there on.
    TComponent* component = made.get();
    // A form or frame read from a file has a published field per named
    // component it owns.
    if (!object.Name().empty()) {
      if (auto* form = dynamic_cast<TCustomForm*>(&owner))
        form->DeclareComponentField(object.Name());
      if (auto* frame = dynamic_cast<TFrame*>(&owner)) frame->DeclareComponentField(object.Name());
    }
    try {
      owner.InsertComponent(std::move(made));
      if (auto* control = dynamic_cast<TControl*>(component); control != nullptr && isControl) {
        control->SetParent(parent);
      }
    } catch (const std::exception& e) {
      Fail(h.className, Describe(e));
    }
    // Listed before its body is read, so a container comes ahead of the objects inside it when
    // Loaded is called.
    created_.push_back({component, h.keyword});
    record.component = component;
    record.name = object.Name();
    // The components inside a frame belong to that frame. For any other object they belong to the
    // same owner as the object itself.
    TComponent& childOwner = dynamic_cast<TFrame*>(component) != nullptr ? *component : owner;
    ReadBody(*component, childOwner, object, places, record);
  }

  // Tries the meanings of a name in a fixed order: published property, property the component
  // defines itself, value the reader knows, event binding, icon position. What is left is an error
  // when strict and a note otherwise.
  void ReadProperty(TComponent& component, const FormObject& object, const FormProperty& p,
                    const PropertyPlaces& at) {
    const std::string& fullName = p.Name();
    if (!IsValidUtf8(fullName)) Fail(at.name, "Invalid UTF-8 in a name");
    const std::vector<std::string> path = SplitPath(fullName);
    const FormValue& value = p.Value();

    TObject* target = &component;
    bool resolved = true;
    // Follows all parts but the last through class properties: for "Font.Name" it goes from the
    // component to its Font, and Name is then looked up there. A part that is missing, is no class
    // property or gives a null object ends the walk, and the later steps get the full name.
    for (std::size_t i = 0; i + 1 < path.size() && resolved; ++i) {
      const TPropInfo* sub = GetPropInfo(*target, path[i]);
      // Everything below a kept property is kept with it, without a note.
      if (sub != nullptr && sub->Kind == TPropKind::Kept) return;
      if (sub == nullptr || sub->Kind != TPropKind::Class || !sub->GetObj) {
        resolved = false;
        break;
      }
      try {
        target = sub->GetObj(*target);
      } catch (const std::exception& e) {
        Fail(at.name, Describe(e));
      }
      if (target == nullptr) resolved = false;
    }
    const TPropInfo* prop = resolved ? GetPropInfo(*target, path.back()) : nullptr;
    if (prop != nullptr) {
      // Event bindings are kept as names: the document holds them.
      if (prop->Kind == TPropKind::Method || prop->Kind == TPropKind::Kept) return;
      Assign(*target, *prop, value, at);
      return;
    }
    // Only names without a dot are offered to the component's own definitions.
    if (path.size() == 1 && ReadDefined(component, fullName, value, at.value)) return;
    if (ReadKnownMeaning(component, object, fullName, value, at)) return;
    // An event the class does not publish is passed over without a note, even when strict.
    if (StartsWithOn(path.back()) && value.kind == FormValue::Kind::Identifier) return;
    // Where a designer shows a non-visual component's icon.
    if (dynamic_cast<TStandInComponent*>(&component) != nullptr &&
        (SameText(fullName, "Left") || SameText(fullName, "Top"))) {
      return;
    }
    if (options_.strict) {
      Fail(at.name, "Unknown property " + fullName + " of " + component.ReadClassName());
    }
    Note(at.name,
         "property " + fullName + " of " + component.ReadClassName() + " is kept, not understood");
  }

  // Sends string lists and collections to their own methods and converts other values for
  // AssignValue. Errors thrown on the way get the value's place.
  void Assign(TObject& target, const TPropInfo& prop, const FormValue& value,
              const PropertyPlaces& at) {
    const SourcePos pos = at.value;
    if (prop.Kind == TPropKind::StringList) {
      AssignStrings(target, prop, value, at);
      return;
    }
    if (prop.Kind == TPropKind::Collection) {
      AssignCollection(target, prop, value, at);
      return;
    }
    const ClassValue converted = ToClassValue(value, prop.Kind == TPropKind::Integer);
    // A string that cannot be converted is reported at the place kept for its bad UTF-8, other
    // values at their start.
    if (!converted.value)
      Fail(value.kind == FormValue::Kind::String ? at.badUtf8 : pos, converted.error);
    try {
      AssignValue(target, prop, *converted.value);
    } catch (const std::exception& e) {
      Fail(pos, Describe(e));
    }
  }

  // ( 'one' 'two' ): every item a string of valid UTF-8.
  void AssignStrings(TObject& target, const TPropInfo& prop, const FormValue& value,
                     const PropertyPlaces& at) {
    if (value.kind != FormValue::Kind::List || !prop.SetStrs) Fail(at.value, kInvalidValue);
    // The items are gathered and checked first, so a bad one is reported before the property is
    // changed.
    std::vector<std::string> strings;
    strings.reserve(value.items.size());
    for (const FormValue& item : value.items) {
      if (item.kind != FormValue::Kind::String) Fail(at.value, kInvalidValue);
      if (!IsValidUtf8(item.text)) Fail(at.badUtf8, "Invalid UTF-8 in string");
      strings.push_back(item.text);
    }
    try {
      prop.SetStrs(target, strings);
    } catch (const std::exception& e) {
      Fail(at.value, Describe(e));
    }
  }

  // < item ... end >: the collection is emptied, then each item added and
  // given its properties as an object's are. What an item's class does not
  // publish is refused when strict, else noted at the collection.
  void AssignCollection(TObject& target, const TPropInfo& prop, const FormValue& value,
                        const PropertyPlaces& at) {
    if (value.kind != FormValue::Kind::Collection || !prop.GetObj) Fail(at.value, kInvalidValue);
    try {
      auto* collection = dynamic_cast<TCollection*>(prop.GetObj(target));
      if (collection == nullptr) Fail(at.value, kInvalidValue);
      collection->BeginUpdate();
      collection->Clear();
      for (const formats::CollectionItem& item : value.collection) {
        TCollectionItem& made = collection->Add();
        for (const FormProperty& p : item.properties) AssignItemProperty(made, prop, p, at);
      }
      // An EReadError from an item already has its place and passes on unchanged. Other exceptions
      // get the place of the collection's value.
      collection->EndUpdate();
    } catch (const EReadError&) {
      throw;
    } catch (const std::exception& e) {
      Fail(at.value, Describe(e));
    }
  }

  // Does for an item what ReadProperty does for a component, without the steps for defined
  // properties and known meanings. The places passed in are those of the whole collection, so
  // errors and notes point there and the note's text names the item's class.
  void AssignItemProperty(TCollectionItem& item, const TPropInfo& collection, const FormProperty& p,
                          const PropertyPlaces& at) {
    const std::vector<std::string> path = SplitPath(p.Name());
    TObject* target = &item;
    for (std::size_t i = 0; i + 1 < path.size() && target != nullptr; ++i) {
      const TPropInfo* sub = GetPropInfo(*target, path[i]);
      if (sub != nullptr && sub->Kind == TPropKind::Kept) return;
      target = sub != nullptr && sub->Kind == TPropKind::Class && sub->GetObj ? sub->GetObj(*target)
                                                                              : nullptr;
    }
    const TPropInfo* prop = target != nullptr ? GetPropInfo(*target, path.back()) : nullptr;
    if (prop == nullptr) {
      if (StartsWithOn(path.back()) && p.Value().kind == FormValue::Kind::Identifier) return;
      const std::string what = "property " + p.Name() + " of an item of " + collection.Name + " (" +
                               item.ClassName() + ")";
      if (options_.strict) Fail(at.name, "Unknown " + what);
      Note(at.name, what + " is kept, not understood");
      return;
    }
    if (prop->Kind == TPropKind::Method || prop->Kind == TPropKind::Kept) return;
    // Back through Assign, so an item may itself hold string lists and collections.
    Assign(*target, *prop, p.Value(), at);
  }

  // Values with a meaning the library expresses in its own terms.
  bool ReadKnownMeaning(TComponent& component, const FormObject& object, const std::string& name,
                        const FormValue& value, const PropertyPlaces& at) {
    // Compared by address, since a nested object may have a property of the same name and must not
    // set the form's resolution.
    const bool isRoot = &object == &document_.root;
    // A value outside 1 to 99999 is not taken here and ends as an unknown property.
    if (isRoot && (SameText(name, "PixelsPerInch") || SameText(name, "DesignTimePPI")) &&
        value.kind == FormValue::Kind::Integer && value.integer > 0 && value.integer < 100000) {
      // DesignTimePPI wins in either order: after PixelsPerInch 96 a DesignTimePPI of 120 replaces
      // it, and before it the 120 stays because designDpi_ is no longer 0.
      if (designDpi_ == 0 || SameText(name, "DesignTimePPI")) {
        designDpi_ = static_cast<int>(value.integer);
      }
      return true;
    }
    if (SameText(name, "Font.Height") && value.kind == FormValue::Kind::Integer) {
      // Font.Size beside it rules; otherwise applied once the form's
      // resolution is known (PixelsPerInch comes after the fonts).
      if (object.FindProperty("Font.Size") != nullptr) return true;
      const TPropInfo* fontProp = GetPropInfo(component, "Font");
      TObject* font =
          fontProp != nullptr && fontProp->GetObj ? fontProp->GetObj(component) : nullptr;
      if (auto* f = dynamic_cast<TFont*>(font)) {
        pendingHeights_.push_back({f, value.integer, at.value});
        return true;
      }
      return false;
    }
    // A stand-in's text: its Text (an edit's, a combo box's) or its lines.
    auto* control = dynamic_cast<TStandInControl*>(&component);
    if (control != nullptr && value.kind == FormValue::Kind::String && SameText(name, "Text")) {
      control->SetText(value.text);
      return true;
    }
    if (control != nullptr && value.kind == FormValue::Kind::List &&
        (SameText(name, "Lines.Strings") || SameText(name, "Items.Strings"))) {
      // A text that is already there stays. As Text is set without this check, a Text that is not
      // empty wins over the lines in either order.
      if (!control->GetText().empty()) return true;
      std::string text;
      for (const FormValue& item : value.items) {
        if (item.kind != FormValue::Kind::String) return false;
        if (!text.empty()) text += "\r\n";
        text += item.text;
      }
      control->SetText(text);
      return true;
    }
    return IsKeptSilently(name);
  }

  // Hands the value to a property the component defines itself.
  bool ReadDefined(TComponent& component, const std::string& name, const FormValue& value,
                   SourcePos valuePos) {
    // The component lists its properties afresh for each name asked. False means it does not
    // define this one, and the caller goes on to the next meaning.
    DefinitionFinder finder(name);
    try {
      component.DefineProperties(finder);
    } catch (const std::exception& e) {
      Fail(valuePos, Describe(e));
    }
    if (!finder.Found()) return false;
    // Marked before the check for a reader, as it counts that the file has the metric. One of the
    // four is enough to keep GiveDesignResolution away from this component.
    if (IsDesignMetric(name)) withMetrics_.insert(&component);
    if (!finder.Reader()) return true;
    const ClassValue converted = ToClassValue(value, true);
    if (!converted.value) Fail(valuePos, converted.error);
    try {
      TReader reader(*converted.value);
      finder.Reader()(reader);
    } catch (const std::exception& e) {
      Fail(valuePos, Describe(e));
    }
    return true;
  }

  static bool IsDesignMetric(const std::string& name) {
    static constexpr std::array<const char*, 4> kMetrics = {"DesignFrmW", "DesignFrmH",
                                                            "DesignDpiW", "DesignDpiH"};
    return std::ranges::any_of(kMetrics,
                               [&](const char* metric) { return SameText(name, metric); });
  }

  // A negative height is the character height in pixels at the form's
  // resolution, a positive one the cell height (read as the character
  // height: the font's internal leading is not known here).
  void ApplyFontHeights() {
    const int dpi = designDpi_ > 0 ? designDpi_ : 96;
    for (const PendingFontHeight& h : pendingHeights_) {
      if (h.height == 0) continue;
      const auto pixels = static_cast<double>(h.height < 0 ? -h.height : h.height);
      // Points are pixels * 72 / dpi, rounded: a height of -13 at 96 gives 9.75, so size 10, and
      // at 120 it gives 7.8, so size 8. A height of 0 was skipped above and leaves the font as it
      // is.
      const long long points = std::llround(pixels * 72.0 / dpi);
      try {
        // Held to 1 to 32767: a height of -1 at 200 dpi rounds to 0 points and becomes 1.
        h.font->SetSize(static_cast<int>(points < 1 ? 1 : points > 32767 ? 32767 : points));
      } catch (const std::exception& e) {
        Fail(h.pos, Describe(e));
      }
      if (h.height > 0) Note(h.pos, "Font.Height is a cell height: read as the character height");
    }
  }

  // A component that defines the hidden design metrics but has none in the
  // file was designed at the form's PixelsPerInch (96 when it has none). Its
  // design size stays unknown (no scaling until it is saved with one).
  void GiveDesignResolution() {
    const int dpi = designDpi_ > 0 ? designDpi_ : 96;
    // Both axes get the same number, handed over through the reader the component defines, just as
    // a value from the file would be.
    const std::pair<const char*, int> metrics[] = {{"DesignDpiW", dpi}, {"DesignDpiH", dpi}};
    for (const Created& c : created_) {
      if (withMetrics_.contains(c.component)) continue;
      for (const auto& [metric, number] : metrics) {
        TFormValue value;
        value.kind = TFormValue::Kind::Integer;
        value.integer = number;
        DefinitionFinder finder(metric);
        try {
          c.component->DefineProperties(finder);
          // A component that does not define the metric is left alone, which makes it harmless to
          // ask every created component.
          if (!finder.Found() || !finder.Reader()) continue;
          TReader reader(value);
          finder.Reader()(reader);
        } catch (const std::exception& e) {
          Fail(c.pos, Describe(e));
        }
      }
    }
  }

  const formats::FormDocument& document_;
  const ObjectPlaces& places_;
  const std::vector<std::string>& fileNames_;
  const TFormReadOptions& options_;
  std::vector<TFormNote>* notes_;
  // In the order made, containers before their contents. Finish and GiveDesignResolution both walk
  // it.
  std::vector<Created> created_;
  std::vector<PendingFontHeight> pendingHeights_;
  // Components whose design metrics came from the file, and which get no default for them.
  std::set<const TComponent*> withMetrics_;
  // Pixels per inch taken from the root's properties; 0 means none was taken, and the steps in
  // Finish then use 96.
  int designDpi_ = 0;
};

// The values the writer gives each read component, for the save to compare.
void RecordWritten(TFormFile::Object& record, int fontDpi) {
  if (record.component != nullptr) {
    record.written = WrittenProperties(const_cast<TComponent&>(*record.component), fontDpi);
  }
  for (TFormFile::Object& child : record.children) RecordWritten(child, fontDpi);
}

}  // namespace

// The bytes themselves decide between the two formats; the file name serves the parser only.
formats::FormDocument ParseDocument(std::string_view bytes, const std::string& fileName) {
  if (formats::IsFormBinary(bytes)) {
    formats::FormBinaryLimits limits;
    limits.maxNesting = kMaxNesting;
    // The largest 64-bit value, so the parser adds no size limit of its own. ReadFormFile hands
    // its maxBytes to ReadFileText before the text gets here. Nesting stays limited in both
    // formats.
    limits.maxBytes = ~0ull;
    return formats::ParseFormBinary(bytes, fileName, limits);
  }
  formats::FormTextLimits limits;
  limits.maxNesting = kMaxNesting;
  limits.maxBytes = ~0ull;
  return formats::ParseFormText(bytes, fileName, limits);
}

std::string TFormNote::ToString() const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + text;
}

namespace {

// The common end of all the read functions: turns a merged document into a form that carries its
// TFormFile. The document is moved into that object first, because the reader works on it there
// and the form keeps it afterwards.
std::unique_ptr<TForm> ReadDocument(MergedDocument merged, const TFormReadOptions& options,
                                    std::vector<TFormNote>* notes) {
  auto file = std::make_shared<TFormFile>();
  file->document = std::move(merged.document);
  file->inheritedFile = std::move(merged.own);
  // Needed only when something was merged: the form then also keeps the document as its own file
  // had it, with the places that belong to that document.
  if (file->inheritedFile) file->inheritedPlaces = OwnPlaces(merged.places);
  // Joined before the reader is made, since ReadRoot looks at places.frame alone to choose between
  // a form and a frame in a host.
  merged.places.frame = merged.places.frame || merged.frameRoot;
  file->hostsFrame = merged.places.frame;
  std::vector<TFormNote> read;
  DocumentReader reader(file->document, merged.places, merged.fileNames, options, &read);
  std::unique_ptr<TForm> form = reader.ReadRoot(file->root);
  RecordWritten(file->root, form->PixelsPerInch());
  form->SetFormFile(std::move(file));
  // Replaces what the caller's list held, and only after a full read. If the read throws, that
  // list is unchanged.
  if (notes != nullptr) *notes = std::move(read);
  return form;
}

}  // namespace

// For text already in memory: ancestors come from options, and fileName serves to name the text in
// places and messages.
std::unique_ptr<TForm> ReadForm(std::string_view text, const std::string& fileName,
                                const TFormReadOptions& options, std::vector<TFormNote>* notes) {
  return ReadDocument(MergeFromTexts(ParseDocument(text, fileName), fileName, options), options,
                      notes);
}

// Reads with default options and drops the notes.
std::unique_ptr<TForm> ReadForm(std::string_view text, const std::string& fileName) {
  return ReadForm(text, fileName, TFormReadOptions{}, nullptr);
}

std::unique_ptr<TForm> ReadFormFile(const std::string& path, const TFormReadOptions& options,
                                    std::vector<TFormNote>* notes) {
  // maxBytes is applied here, while the file is read, and path then serves both as the name in
  // messages and as the start for finding ancestor files.
  const std::string text = ReadFileText(path, options.maxBytes);
  return ReadDocument(MergeFromFiles(ParseDocument(text, path), path, options), options, notes);
}

std::unique_ptr<TForm> ReadFormFile(const std::string& path, std::uint64_t maxBytes) {
  TFormReadOptions options;
  options.maxBytes = maxBytes;
  return ReadFormFile(path, options, nullptr);
}

}  // namespace ampliform::vcl
