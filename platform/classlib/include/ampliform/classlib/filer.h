// The filer: how a component streams values that are not published
// properties. A component overrides TComponent::DefineProperties and calls
// filer.DefineProperty once per value; the form reader hands a value whose name
// matches (case-blind) to the read function, the form writer writes each value
// whose hasData is true after the published properties, in definition order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// One value of a form file as written in the text.
struct TFormValue {
  enum class Kind { Integer, Identifier, String, Set };
  Kind kind = Kind::Integer;
  int integer = 0;                 // Integer
  std::string text;                // Identifier, String (UTF-8)
  std::vector<std::string> items;  // Set
};

// Reads the one value of a defined property. Each Read* throws EReadError
// "Invalid property value" when the value is of another kind (or was read
// already); the form reader adds file, line and column.
class TReader {
 public:
  explicit TReader(const TFormValue& value) : value_(value) {}

  int ReadInteger();
  bool ReadBoolean();  // the identifiers True / False
  std::string ReadString();
  std::string ReadIdent();

  [[nodiscard]] bool Consumed() const { return consumed_; }

 private:
  const TFormValue& Take(TFormValue::Kind kind);

  const TFormValue& value_;
  bool consumed_ = false;
};

// Takes the one value of a defined property. Writing a second value throws
// EInvalidOperation.
class TWriter {
 public:
  void WriteInteger(int value);
  void WriteBoolean(bool value);
  void WriteString(const std::string& value);
  void WriteIdent(const std::string& value);

  [[nodiscard]] const std::optional<TFormValue>& Value() const { return value_; }

 private:
  void Put(TFormValue value);

  std::optional<TFormValue> value_;
};

class TFiler {
 public:
  virtual ~TFiler() = default;
  virtual void DefineProperty(const std::string& name, std::function<void(TReader&)> read,
                              std::function<void(TWriter&)> write, bool hasData) = 0;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
