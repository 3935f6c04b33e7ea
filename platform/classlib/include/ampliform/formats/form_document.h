// A form file as written: a lossless model of the text and binary (TPF0)
// form files visual designers write. Every piece read from a file keeps the
// exact bytes it was read from (its source): a property the leading blank
// and comment lines before it, its indentation, its value's spelling and its
// line end; an object its header line and its end line. Writing the model
// back gives the same bytes where nothing changed; a piece whose value is
// set loses its source and is written fresh in the document's style.
//
//   object Form1: TForm1            header (kind, name, class, index)
//     Font.Height = -11             property: dotted name, value
//     Items.Strings = (             list of values
//       'one'
//       'two')
//     object Button1: TButton       child object
//     end                           end line
//   end
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::formats {

struct CollectionItem;

// One value. Kind says which of the fields below holds it.
struct FormValue {
  enum class Kind : std::uint8_t {
    Integer,     // integer (hex: written as $FF)
    Float,       // number (its spelling in text)
    String,      // text: UTF-8
    Identifier,  // text: clWindowText, True, dmMain.qryCustomers
    Set,         // elements: [akLeft, akTop], possibly empty
    List,        // items: ( 'a' 'b' ), (64 64), nested, possibly empty
    Collection,  // collection: < item ... end >, possibly empty
    Binary,      // bytes: { 0954... }
  };
  // How a float was written: 1.5 (extended), 1.5s (single), 1.5c (currency),
  // 1.5d (date).
  enum class FloatKind : std::uint8_t { Extended, Single, Currency, Date };

  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  bool hex = false;
  double number = 0.0;
  FloatKind floatKind = FloatKind::Extended;
  // A float's spelling as written ("1.5E3", "-0.25", "2.5s"), a string's
  // UTF-8 value, or an identifier as written.
  std::string text;
  std::vector<std::string> elements;
  std::vector<FormValue> items;
  std::vector<CollectionItem> collection;
  std::vector<std::uint8_t> bytes;
  // The TPF0 value type the value was read with (the integer's width, the
  // string's encoding ...), so that a binary file is written back as it was;
  // none for a value read from text or made in code.
  std::optional<std::uint8_t> binaryType;

  static FormValue Int(std::int64_t value, bool hex = false);
  // spelling as text writes it; empty makes one from value.
  static FormValue Float(double value, std::string spelling = {},
                         FloatKind floatKind = FloatKind::Extended);
  static FormValue Str(std::string utf8);
  static FormValue Ident(std::string identifier);
  static FormValue SetOf(std::vector<std::string> elements);
  static FormValue ListOf(std::vector<FormValue> items);
  static FormValue CollectionOf(std::vector<CollectionItem> items);
  static FormValue BinaryOf(std::vector<std::uint8_t> bytes);

  // The same value: kinds and contents alike (a float by its number and kind,
  // not its spelling; binaryType not compared).
  friend bool operator==(const FormValue& a, const FormValue& b);
};

// One property: Name = value. Name may be dotted (Font.Height,
// Items.Strings, Margins.Left).
class FormProperty {
 public:
  FormProperty() = default;
  FormProperty(std::string name, FormValue value, std::string source = {});

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const FormValue& Value() const { return value_; }
  // The bytes the property was read from, in the document's format; empty
  // for a property set or made in code (it is then written fresh).
  [[nodiscard]] const std::string& Source() const { return source_; }
  [[nodiscard]] bool HasSource() const { return !source_.empty(); }

  // Sets the value and clears the source.
  void SetValue(FormValue value);
  // The value to change in place; clears the source.
  FormValue& MutableValue();

 private:
  std::string name_;
  FormValue value_;
  std::string source_;
};

// One item of a collection: item [n] ... end.
struct CollectionItem {
  std::optional<std::int64_t> index;
  std::vector<FormProperty> properties;

  friend bool operator==(const CollectionItem& a, const CollectionItem& b);
};

bool operator==(const FormProperty& a, const FormProperty& b);  // name and value

// One object: object Name: TClass [n] ... end. A name may be absent
// ("object TClass").
class FormObject {
 public:
  enum class Kind : std::uint8_t { Object, Inherited, Inline };

  FormObject() = default;
  FormObject(Kind kind, std::string name, std::string className,
             std::optional<std::int64_t> index = std::nullopt);

  [[nodiscard]] Kind ObjectKind() const { return kind_; }
  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::string& ClassName() const { return className_; }
  [[nodiscard]] const std::optional<std::int64_t>& Index() const { return index_; }
  // Each setter clears the header's source.
  void SetKind(Kind kind);
  void SetName(std::string name);
  void SetClassName(std::string className);
  void SetIndex(std::optional<std::int64_t> index);

  // The bytes of the header and of the end, as read (in the document's
  // format); empty when made in code or changed.
  [[nodiscard]] const std::string& HeaderSource() const { return headerSource_; }
  [[nodiscard]] const std::string& EndSource() const { return endSource_; }
  void SetHeaderSource(std::string source) { headerSource_ = std::move(source); }
  void SetEndSource(std::string source) { endSource_ = std::move(source); }

  // In file order. Removing or inserting keeps the others' sources.
  std::vector<FormProperty> properties;
  std::vector<FormObject> children;

  // The property named name (ASCII case-insensitive), or null.
  [[nodiscard]] FormProperty* FindProperty(std::string_view name);
  [[nodiscard]] const FormProperty* FindProperty(std::string_view name) const;
  // Sets the property named name, or appends it after the others; returns it.
  FormProperty& SetProperty(std::string_view name, FormValue value);
  // Removes the property named name; false when there is none.
  bool RemoveProperty(std::string_view name);
  // The child named name (ASCII case-insensitive, not searched deeper), or
  // null.
  [[nodiscard]] FormObject* FindChild(std::string_view name);
  [[nodiscard]] const FormObject* FindChild(std::string_view name) const;
  // Appends child after the other children; returns it.
  FormObject& AddChild(FormObject child);

  // Same kind, name, class, index, properties and children (sources aside).
  friend bool operator==(const FormObject& a, const FormObject& b);

 private:
  Kind kind_ = Kind::Object;
  std::string name_;
  std::string className_;
  std::optional<std::int64_t> index_;
  std::string headerSource_;
  std::string endSource_;
};

// A whole form file.
struct FormDocument {
  enum class Format : std::uint8_t { Text, Binary };
  enum class LineEnd : std::uint8_t { CrLf, Lf };

  Format format = Format::Text;
  // Text: the line end of the file's first line (CRLF when it has none);
  // pieces written fresh end with it.
  LineEnd lineEnd = LineEnd::CrLf;
  // The bytes before the root object (a UTF-8 BOM, blank and comment lines;
  // in a binary file its signature) and after the root's end (trailing blank
  // lines).
  std::string prefix;
  std::string suffix;
  FormObject root;

  [[nodiscard]] std::string_view LineEndText() const {
    return lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
  }
  // The same form (root objects equal; sources, prefix and suffix aside).
  friend bool operator==(const FormDocument& a, const FormDocument& b) { return a.root == b.root; }
};

// ASCII case-insensitive equality, as the designers compare names.
[[nodiscard]] bool SameName(std::string_view a, std::string_view b);

}  // namespace ampliform::formats

AMPLIFORM_PUBLIC_END
