// Fuzzes the binary (TPF0) form file's reader and writer: bytes that read
// must write back to exactly themselves and read again as the same model;
// the same model written fresh (every source dropped, so that each value is
// written from its number, text and type) must read back as that model too.
// Bytes that do not read must give EReadError "fuzz.dfm: byte N: ..." with
// N within the input, and nothing else.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_binary.h>

namespace ampliform::fuzz {
namespace {

using formats::FormObject;
using formats::FormProperty;
using formats::FormValue;

[[noreturn]] void Report(const std::string& what, std::string_view bytes) {
  std::fprintf(stderr, "fuzz-form-binary: %s\n--- input (%zu bytes) ---\n", what.c_str(),
               bytes.size());
  for (const char c : bytes) std::fprintf(stderr, "%02X ", static_cast<unsigned char>(c));
  std::fprintf(stderr, "\n");
  std::abort();
}

// The model's equality, except that a NaN equals a NaN (the model's == says
// no NaN equals anything, itself included).
bool Same(const FormValue& a, const FormValue& b);

bool Same(const std::vector<FormProperty>& a, const std::vector<FormProperty>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Name() != b[i].Name() || !Same(a[i].Value(), b[i].Value())) return false;
  }
  return true;
}

bool Same(const FormValue& a, const FormValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case FormValue::Kind::Float:
      return a.floatKind == b.floatKind &&
             (a.number == b.number || (a.number != a.number && b.number != b.number));
    case FormValue::Kind::List:
      if (a.items.size() != b.items.size()) return false;
      for (std::size_t i = 0; i < a.items.size(); ++i) {
        if (!Same(a.items[i], b.items[i])) return false;
      }
      return true;
    case FormValue::Kind::Collection:
      if (a.collection.size() != b.collection.size()) return false;
      for (std::size_t i = 0; i < a.collection.size(); ++i) {
        if (a.collection[i].index != b.collection[i].index ||
            !Same(a.collection[i].properties, b.collection[i].properties)) {
          return false;
        }
      }
      return true;
    default:
      return a == b;
  }
}

bool Same(const FormObject& a, const FormObject& b) {
  if (a.ObjectKind() != b.ObjectKind() || a.Name() != b.Name() || a.ClassName() != b.ClassName() ||
      a.Index() != b.Index() || !Same(a.properties, b.properties) ||
      a.children.size() != b.children.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.children.size(); ++i) {
    if (!Same(a.children[i], b.children[i])) return false;
  }
  return true;
}

}  // namespace
}  // namespace ampliform::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ampliform;
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  formats::FormDocument document;
  try {
    document = formats::ParseFormBinary(bytes, "fuzz.dfm");
  } catch (const vcl::EReadError& e) {
    if (trace) std::fprintf(stderr, "does not read: %s\n", e.what());
    const std::string what = e.what();
    const std::string start = "fuzz.dfm: byte ";
    if (e.File() != "fuzz.dfm" || what.rfind(start, 0) != 0) {
      fuzz::Report("an error without a byte offset: " + what, bytes);
    }
    if (std::strtoull(what.c_str() + start.size(), nullptr, 10) > size) {
      fuzz::Report("an error past the end: " + what, bytes);
    }
    return 0;
  }
  if (trace) std::fprintf(stderr, "reads\n");
  const std::string written = formats::WriteFormBinary(document);
  if (written != bytes) fuzz::Report("the unchanged document wrote other bytes", bytes);
  try {
    if (!fuzz::Same(formats::ParseFormBinary(written, "fuzz.dfm").root, document.root)) {
      fuzz::Report("the written bytes read as another model", bytes);
    }
    const std::string fresh = formats::WriteFormBinary(
        formats::ConvertFormDocument(document, formats::FormDocument::Format::Binary));
    if (!fuzz::Same(formats::ParseFormBinary(fresh, "fuzz.dfm").root, document.root)) {
      fuzz::Report("the freshly written bytes read as another model", bytes);
    }
  } catch (const std::exception& e) {
    fuzz::Report(std::string("the written bytes did not read: ") + e.what(), bytes);
  }
  return 0;
}
