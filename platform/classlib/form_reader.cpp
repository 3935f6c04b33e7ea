// Reading a form from the text of a form file.
#include <utility>
#include <vector>

#include "file_text.h"
#include "form_lexer.h"
#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {

namespace {

// Builds a live form from form text by recursive descent, looking one token ahead. ReadForm makes
// a FormReader whose ReadRoot creates the form, and ReadBody then takes properties and nested
// objects in text order until the matching 'end'. A value is parsed into a TFormValue first, then
// goes through a published setter or, failing that, a reader the component defines itself.
// Components are noted in created_ as they are made, so that Loaded can wait until the whole text
// has been read. Exceptions from component code are caught near the call and raised again through
// Fail with a place in the text.
const char* const kInvalidValue = "Invalid property value";

// Finds the reader of one defined property by name.
class DefinitionFinder : public TFiler {
 public:
  explicit DefinitionFinder(std::string wanted) : wanted_(std::move(wanted)) {}

  void DefineProperty(const std::string& name, std::function<void(TReader&)> read,
                      std::function<void(TWriter&)> /*write*/, bool /*hasData*/) override {
    // The first definition of a name wins; a later one with the same name is ignored.
    if (!found_ && SameText(name, wanted_)) {
      found_ = true;
      read_ = std::move(read);
    }
  }

  // Kept apart from Reader() because a property can be defined with an empty reader. ReadDefined
  // then accepts the value and drops it.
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
  // A break out of this switch means the value does not fit and ends at the common throw below; a
  // successful case returns.
  switch (prop.Kind) {
    case TPropKind::Integer:
      if (value.kind != Kind::Integer || !prop.SetOrd) break;
      prop.SetOrd(target, value.integer);
      return;
    case TPropKind::Boolean:
    case TPropKind::Enumeration: {
      if (value.kind != Kind::Identifier || !prop.SetOrd) break;
      // The position of the word in EnumNames is the ordinal stored, so the third name gives 2.
      const int index = EnumIndex(prop.EnumNames, value.text);
      if (index < 0) break;
      prop.SetOrd(target, index);
      return;
    }
    case TPropKind::Set: {
      if (value.kind != Kind::Set || !prop.SetOrd) break;
      // Bit i stands for EnumNames[i]: elements at indexes 0 and 2 give 1 | 4 = 5. An empty set
      // gives 0, and a repeated element sets the same bit again. The setter runs after the loop,
      // so an unknown element leaves the property as it was.
      long long mask = 0;
      for (const std::string& item : value.items) {
        const int index = EnumIndex(prop.EnumNames, item);
        if (index < 0) throw EReadError(kInvalidValue);
        mask |= 1LL << index;
      }
      prop.SetOrd(target, mask);
      return;
    }
    case TPropKind::String:
      if (value.kind != Kind::String || !prop.SetStr) break;
      prop.SetStr(target, value.text);
      return;
    case TPropKind::Method:
      throw EReadError("Event handlers cannot be bound from a form file");
    // An object property takes no value itself; its parts are reached by a dotted path in
    // ReadProperty.
    case TPropKind::Class:
      break;
  }
  throw EReadError(kInvalidValue);
}

class FormReader {
 public:
  // The lexer only views the text, so the caller must keep it alive until reading ends.
  FormReader(std::string_view text, const std::string& fileName) : lex_(text, fileName) {}

  std::unique_ptr<TForm> ReadRoot() {
    const FormToken first = lex_.Next();
    if (!IsKeyword(first, "object"))
      Fail(first.pos, "Expected 'object' but found " + DescribeToken(first));
    const Header h = ReadHeader(first.pos);
    const TClassInfo* info = FindCreatable(h);
    if (!info->InheritsFrom(TForm::StaticClassInfo())) {
      Fail(h.classPos, "The root object must be a form, not " + h.className);
    }
    std::unique_ptr<TComponent> made = Create(*info, nullptr, h);
    // Both pointers refer to one object until the release below, so nothing that can throw may
    // come between them when the cast succeeds. When it fails, form is null and made still deletes
    // the object.
    std::unique_ptr<TForm> form(dynamic_cast<TForm*>(made.get()));
    if (!form) Fail(h.classPos, "Class " + h.className + " did not make a form");
    static_cast<void>(made.release());  // now held by form
    form->SetLoadingState(true);
    Rename(*form, h);
    created_.push_back({form.get(), h.objectPos});
    // The form is both the container and the owner at level 1.
    ReadBody(*form, *form, 1);
    const FormToken tail = lex_.Next();
    if (tail.kind != FormToken::Kind::End) {
      Fail(tail.pos, "Expected end of file but found " + DescribeToken(tail));
    }
    // Loaded runs once everything exists: the form first, then every
    // component in the order it was made.
    for (const Created& c : created_) {
      try {
        c.component->Loaded();
      } catch (const std::exception& e) {
        Fail(c.pos, Describe(e));
      }
    }
    form->SetLoadingState(false);
    return form;
  }

 private:
  // Separate positions let an error point at the word at fault: the keyword, the name or the
  // class.
  struct Header {
    std::string name;
    std::string className;
    SourcePos objectPos;
    SourcePos namePos;
    SourcePos classPos;
  };
  struct Created {
    // Not owned: the form or frame that holds the component keeps it alive.
    TComponent* component;
    SourcePos pos;
  };

  [[noreturn]] void Fail(SourcePos pos, const std::string& message) const {
    lex_.Fail(pos, message);
  }

  // The lexer has no keywords of its own, so 'object' and 'end' are plain identifiers given
  // meaning here. The quoted string 'end' is of another kind and does not match.
  static bool IsKeyword(const FormToken& t, const char* word) {
    return t.kind == FormToken::Kind::Identifier && SameText(t.text, word);
  }

  static std::string Describe(const std::exception& e) {
    if (const auto* read = dynamic_cast<const EReadError*>(&e)) return read->Message();
    return e.what();
  }

  FormToken Expect(FormToken::Kind kind, const char* what) {
    FormToken t = lex_.Next();
    if (t.kind != kind)
      Fail(t.pos, std::string("Expected ") + what + " but found " + DescribeToken(t));
    return t;
  }

  void ExpectSymbol(const char* symbol) {
    const FormToken t = lex_.Next();
    if (t.kind != FormToken::Kind::Symbol || t.text != symbol) {
      Fail(t.pos, std::string("Expected '") + symbol + "' but found " + DescribeToken(t));
    }
  }

  bool PeekSymbol(const char* symbol) {
    const FormToken& t = lex_.Peek();
    return t.kind == FormToken::Kind::Symbol && t.text == symbol;
  }

  // After 'object': [Name ':'] ClassName.
  Header ReadHeader(SourcePos objectPos) {
    Header h;
    h.objectPos = objectPos;
    const FormToken first = Expect(FormToken::Kind::Identifier, "a component name or class");
    // One token of lookahead settles the form of the header: in "Button1: TButton" the first word
    // is the name, while in "TButton" alone it is the class and the name stays empty.
    if (PeekSymbol(":")) {
      lex_.Next();
      h.name = first.text;
      h.namePos = first.pos;
      const FormToken cls = Expect(FormToken::Kind::Identifier, "a class name");
      h.className = cls.text;
      h.classPos = cls.pos;
    } else {
      h.className = first.text;
      h.classPos = first.pos;
      h.namePos = first.pos;
    }
    return h;
  }

  [[nodiscard]] const TClassInfo* FindCreatable(const Header& h) const {
    const TClassInfo* info = FindClass(h.className);
    if (info == nullptr) Fail(h.classPos, "Class " + h.className + " not found");
    if (!info->Create) Fail(h.classPos, "Class " + h.className + " cannot be created by name");
    return info;
  }

  std::unique_ptr<TComponent> Create(const TClassInfo& info, TComponent* owner, const Header& h) {
    std::unique_ptr<TComponent> made;
    try {
      made = info.Create(owner);
    } catch (const std::exception& e) {
      Fail(h.classPos, Describe(e));
    }
    if (!made) Fail(h.classPos, "Class " + h.className + " made no component");
    // Set before the name or any property is assigned, so setters already see a component that is
    // loading.
    made->SetLoadingState(true);
    return made;
  }

  void Rename(TComponent& c, const Header& h) {
    try {
      c.SetName(h.name);
    } catch (const std::exception& e) {
      Fail(h.namePos, Describe(e));
    }
  }

  // Properties and nested objects up to the matching 'end'.
  void ReadBody(TComponent& component, TComponent& owner, int depth) {
    for (;;) {
      // This refers to the token held by the lexer, which Next() gives up, so t must not be used
      // after a branch has consumed it.
      const FormToken& t = lex_.Peek();
      if (t.kind == FormToken::Kind::End) Fail(t.pos, "Unexpected end of file");
      // The keywords are tested before the general identifier case, which would otherwise take
      // them for property names.
      if (IsKeyword(t, "end")) {
        lex_.Next();
        return;
      }
      if (IsKeyword(t, "object")) {
        const SourcePos objectPos = lex_.Next().pos;
        ReadChild(component, owner, depth + 1, objectPos);
      } else if (t.kind == FormToken::Kind::Identifier) {
        ReadProperty(component);
      } else {
        Fail(t.pos, "Expected a property, 'object' or 'end' but found " + DescribeToken(t));
      }
    }
  }

  void ReadChild(TComponent& container, TComponent& owner, int depth, SourcePos objectPos) {
    // The root is level 1, so the limit counts it too. It also bounds the recursion between
    // ReadBody and ReadChild, and WriteForm refuses trees deeper than the same limit.
    if (depth > kMaxNesting) {
      Fail(objectPos, "Objects nested deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    const Header h = ReadHeader(objectPos);
    const TClassInfo* info = FindCreatable(h);
    if (info->InheritsFrom(TCustomForm::StaticClassInfo())) {
      Fail(h.classPos, "A form cannot be nested in another object");
    }
    // A component that is not a control may stand in any container; a control needs one that can
    // be its parent. This is checked before anything is created.
    const bool isControl = info->InheritsFrom(TControl::StaticClassInfo());
    auto* parent = dynamic_cast<TWinControl*>(&container);
    if (isControl && parent == nullptr) {
      Fail(h.classPos, container.ClassName() + " cannot hold controls");
    }
    std::unique_ptr<TComponent> made = Create(*info, &owner, h);
    Rename(*made, h);
    // Taken before the move below, which leaves made empty.
    TComponent* component = made.get();
    // A form or frame read from a file has a published field per named
    // component it owns.
    if (!h.name.empty()) {
      if (auto* form = dynamic_cast<TCustomForm*>(&owner)) form->DeclareComponentField(h.name);
      if (auto* frame = dynamic_cast<TFrame*>(&owner)) frame->DeclareComponentField(h.name);
    }
    try {
      owner.InsertComponent(std::move(made));
      if (auto* control = dynamic_cast<TControl*>(component); control != nullptr && isControl) {
        control->SetParent(parent);
      }
    } catch (const std::exception& e) {
      Fail(h.classPos, Describe(e));
    }
    // Noted before its body is read, so a container comes ahead of its contents when Loaded runs.
    created_.push_back({component, h.objectPos});
    // A frame owns what is written inside it, while other containers pass on the current owner. A
    // button in a panel on a form is owned by the form and parented to the panel; in a frame it is
    // owned by the frame.
    TComponent& childOwner = dynamic_cast<TFrame*>(component) != nullptr ? *component : owner;
    ReadBody(*component, childOwner, depth);
  }

  // Name ('.' Name)* '=' value
  void ReadProperty(TComponent& component) {
    const FormToken first = lex_.Next();
    std::vector<std::string> path{first.text};
    std::string fullName = first.text;
    while (PeekSymbol(".")) {
      lex_.Next();
      const FormToken part = Expect(FormToken::Kind::Identifier, "a property name");
      path.push_back(part.text);
      fullName += "." + part.text;
    }
    ExpectSymbol("=");
    const SourcePos valuePos = lex_.Peek().pos;
    // The value is parsed before the property is looked up, so a syntax error in it is reported
    // ahead of an unknown name.
    const TFormValue value = ReadValue();

    // Ends in Fail, which throws, so the code after a call can rely on the pointer just tested.
    auto unknown = [&]() {
      Fail(first.pos, "Unknown property " + fullName + " of " + component.ClassName());
    };
    TObject* target = &component;
    // Walks all but the last name. For Font.Size it runs once and moves target to the font, and
    // Size is then looked up there; a single name skips the loop.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const TPropInfo* sub = GetPropInfo(*target, path[i]);
      if (sub == nullptr || sub->Kind != TPropKind::Class || !sub->GetObj) unknown();
      try {
        target = sub->GetObj(*target);
      } catch (const std::exception& e) {
        Fail(first.pos, Describe(e));
      }
      if (target == nullptr) unknown();
    }
    const TPropInfo* prop = GetPropInfo(*target, path.back());
    if (prop == nullptr) {
      // A published property takes precedence over a defined one, and a dotted name is not tried
      // as a defined one.
      if (path.size() == 1 && ReadDefined(component, first.text, value, valuePos)) return;
      unknown();
    }
    try {
      AssignValue(*target, *prop, value);
    } catch (const std::exception& e) {
      Fail(valuePos, Describe(e));
    }
  }

  // Hands the value to a property the component defines itself.
  bool ReadDefined(TComponent& component, const std::string& name, const TFormValue& value,
                   SourcePos valuePos) {
    DefinitionFinder finder(name);
    try {
      component.DefineProperties(finder);
      // False lets ReadProperty report the name as unknown; a failure in the reader itself is
      // reported at the value instead.
      if (!finder.Found()) return false;
      if (finder.Reader()) {
        TReader reader(value);
        finder.Reader()(reader);
      }
    } catch (const std::exception& e) {
      Fail(valuePos, Describe(e));
    }
    return true;
  }

  TFormValue ReadValue() {
    const FormToken t = lex_.Next();
    TFormValue v;
    switch (t.kind) {
      case FormToken::Kind::Integer:
        v.kind = TFormValue::Kind::Integer;
        v.integer = t.integer;
        return v;
      case FormToken::Kind::Identifier:
        v.kind = TFormValue::Kind::Identifier;
        v.text = t.text;
        return v;
      case FormToken::Kind::String:
        v.kind = TFormValue::Kind::String;
        v.text = t.text;
        // Joins literals, so 'abc' + 'def' gives abcdef. The lexer skips line ends between tokens,
        // which lets a long string run over several lines.
        while (PeekSymbol("+")) {
          lex_.Next();
          v.text += Expect(FormToken::Kind::String, "a string").text;
        }
        return v;
      case FormToken::Kind::Symbol:
        if (t.text == "[") return ReadSet();
        break;
      case FormToken::Kind::End:
        Fail(t.pos, "Unexpected end of file");
    }
    Fail(t.pos, "Expected a value but found " + DescribeToken(t));
  }

  // After '[': [a, b, ...]
  TFormValue ReadSet() {
    TFormValue v;
    v.kind = TFormValue::Kind::Set;
    if (PeekSymbol("]")) {
      lex_.Next();
      return v;
    }
    for (;;) {
      // An element is required after each comma, so [a, ] is an error. Whether the names exist is
      // left to AssignValue, which knows the property.
      v.items.push_back(Expect(FormToken::Kind::Identifier, "a set element").text);
      if (PeekSymbol(",")) {
        lex_.Next();
        continue;
      }
      ExpectSymbol("]");
      return v;
    }
  }

  FormLexer lex_;
  std::vector<Created> created_;
};

}  // namespace

std::unique_ptr<TForm> ReadForm(std::string_view text, const std::string& fileName) {
  FormReader reader(text, fileName);
  return reader.ReadRoot();
}

std::unique_ptr<TForm> ReadFormFile(const std::string& path, std::uint64_t maxBytes) {
  // This local must outlive the call below, since the lexer reads it in place. Tokens copy their
  // text, so the finished form does not depend on it.
  const std::string text = ReadFileText(path, maxBytes);
  return ReadForm(text, path);
}

}  // namespace ampliform::vcl
