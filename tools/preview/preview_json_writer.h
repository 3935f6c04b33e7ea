// A small JSON writer: values are appended in document order, commas and
// indentation follow from the nesting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ampliform::preview {

class JsonWriter {
 public:
  // Block containers put each member on a line of its own; inline ones keep
  // the whole container on one line.
  enum class Layout { Block, Inline };

  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject(Layout layout = Layout::Block);
  void EndObject();
  void BeginArray(Layout layout = Layout::Block);
  void EndArray();

  // The key of the next member of the enclosing object.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Int(long long value);
  // Full round-trip precision, always with a fraction or an exponent (2.0,
  // not 2); a NaN or an infinity, which JSON cannot hold, is written as null.
  void Double(double value);
  void Bool(bool value);
  void Null();

 private:
  struct Level {
    Layout layout;
    bool empty = true;
  };

  void BeforeValue();
  void Close(char bracket);
  void NewLine();

  std::string& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// text as a JSON string literal, quotes included. Invalid UTF-8 bytes become
// U+FFFD so that the document stays valid UTF-8.
std::string JsonQuote(std::string_view text);

// value printed with the fewest digits that read back to the same double.
std::string ShortestDouble(double value);

}  // namespace ampliform::preview
