// Fuzzes the text form grammar's document model: a text that reads must
// write back to exactly itself, and the same document written fresh (every
// source dropped, so the writer formats every piece) must read back as the
// same model. A text that does not read must give EReadError with a
// position and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_text.h>

namespace ampliform::fuzz {
namespace {

[[noreturn]] void Report(const std::string& what, std::string_view text) {
  // The input carries no terminating NUL, so the precision given to %.*s is what bounds the read.
  std::fprintf(stderr, "fuzz-form-text: %s\n--- input (%zu bytes) ---\n%.*s\n", what.c_str(),
               text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

// Declared ahead because values and property lists call each other: a collection value holds
// items, whose properties hold values again.
formats::FormValue WithoutSources(const formats::FormValue& value);

std::vector<formats::FormProperty> WithoutSources(const std::vector<formats::FormProperty>& from) {
  std::vector<formats::FormProperty> properties;
  properties.reserve(from.size());
  for (const formats::FormProperty& p : from) {
    // Builds each property anew from its name and value alone, so nothing else the parsed one held
    // reaches the copy.
    properties.emplace_back(p.Name(), WithoutSources(p.Value()));
  }
  return properties;
}

formats::FormValue WithoutSources(const formats::FormValue& value) {
  formats::FormValue copy = value;
  // Recurses to the innermost list; each result is a complete new value before it replaces the
  // item it was made from.
  for (formats::FormValue& item : copy.items) item = WithoutSources(item);
  for (formats::CollectionItem& item : copy.collection) {
    item.properties = WithoutSources(item.properties);
  }
  return copy;
}

formats::FormObject WithoutSources(const formats::FormObject& object) {
  // Only these four arguments, the properties and the children are carried over; order is kept, as
  // both lists are walked front to back.
  formats::FormObject copy(object.ObjectKind(), object.Name(), object.ClassName(), object.Index());
  copy.properties = WithoutSources(object.properties);
  for (const formats::FormObject& child : object.children) copy.AddChild(WithoutSources(child));
  return copy;
}

}  // namespace
}  // namespace ampliform::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ampliform;
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  formats::FormDocument document;
  try {
    document = formats::ParseFormText(text, "fuzz.dfm");
  } catch (const vcl::EReadError& e) {
    if (trace) std::fprintf(stderr, "does not read: %s\n", e.what());
    // The position must name the file passed to ParseFormText above.
    if (!e.HasPosition() || e.File() != "fuzz.dfm") fuzz::Report("an error without a place", text);
    return 0;
  }
  if (trace) std::fprintf(stderr, "reads\n");
  const std::string written = formats::WriteFormText(document);
  // Compares bytes, so spacing and line ends count too. Report aborts, so past this line written
  // equals text.
  if (written != text) fuzz::Report("the unchanged document wrote other bytes", text);
  try {
    if (!(formats::ParseFormText(written, "fuzz.dfm") == document)) {
      fuzz::Report("the written text read as another model", text);
    }
    formats::FormDocument fresh;
    // fresh starts default-constructed, so the line end is carried over by hand.
    fresh.lineEnd = document.lineEnd;
    fresh.root = fuzz::WithoutSources(document.root);
    const std::string freshText = formats::WriteFormText(fresh);
    // freshText may differ from the input in its bytes; only the models have to match.
    if (!(formats::ParseFormText(freshText, "fuzz.dfm") == document)) {
      fuzz::Report("the freshly written text read as another model:\n" + freshText, text);
    }
  } catch (const std::exception& e) {
    // Mismatches found above abort inside Report, so only a thrown exception arrives here.
    fuzz::Report(std::string("the written text did not read: ") + e.what(), text);
  }
  return 0;
}
