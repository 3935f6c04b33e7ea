// The values of defined properties.
#include <ampliform/classlib/filer.h>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {

const TFormValue& TReader::Take(TFormValue::Kind kind) {
  if (consumed_ || value_.kind != kind) throw EReadError("Invalid property value");
  consumed_ = true;
  return value_;
}

int TReader::ReadInteger() {
  return Take(TFormValue::Kind::Integer).integer;
}

bool TReader::ReadBoolean() {
  if (value_.kind == TFormValue::Kind::Identifier) {
    if (SameText(value_.text, "True")) return Take(TFormValue::Kind::Identifier), true;
    if (SameText(value_.text, "False")) return Take(TFormValue::Kind::Identifier), false;
  }
  throw EReadError("Invalid property value");
}

std::string TReader::ReadString() {
  return Take(TFormValue::Kind::String).text;
}

std::string TReader::ReadIdent() {
  return Take(TFormValue::Kind::Identifier).text;
}

void TWriter::Put(TFormValue value) {
  if (value_) throw EInvalidOperation("A defined property takes one value");
  value_ = std::move(value);
}

void TWriter::WriteInteger(int value) {
  TFormValue v;
  v.kind = TFormValue::Kind::Integer;
  v.integer = value;
  Put(std::move(v));
}

void TWriter::WriteBoolean(bool value) {
  WriteIdent(value ? "True" : "False");
}

void TWriter::WriteString(const std::string& value) {
  TFormValue v;
  v.kind = TFormValue::Kind::String;
  v.text = value;
  Put(std::move(v));
}

void TWriter::WriteIdent(const std::string& value) {
  TFormValue v;
  v.kind = TFormValue::Kind::Identifier;
  v.text = value;
  Put(std::move(v));
}

}  // namespace ampliform::vcl
