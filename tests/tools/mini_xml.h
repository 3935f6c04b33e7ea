// A strict little XML reader for the tests: it accepts only well-formed
// documents (one root, matching tags, quoted attributes without duplicates,
// known entities, nothing but blanks around the root) and gives back the
// element tree, or the first error with its byte offset.
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ampliform::testing_xml {

// A recursive-descent parser that works on one string view and one cursor. Parse builds a Reader
// and calls Read, whose helpers consume input by moving the cursor forward. ElementAt calls itself
// for a nested tag, so the call stack holds the open elements. A failure is thrown as a
// std::string and caught in Read, so callers look at Document::error instead of catching. The tree
// owns copies of its strings and does not need the input text afterwards.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  // Runs around children are joined: <a>x<b/>y</a> gives "xy", so where the child stood is lost.
  std::string text;  // character data directly inside, entities decoded
  std::vector<std::unique_ptr<Element>> children;

  // Every descendant (and this element) with that name, in document order.
  void Collect(std::string_view wanted, std::vector<const Element*>& out) const {
    // Adding itself before its children gives document order. The pointers do not own anything and
    // are valid only as long as the tree.
    if (name == wanted) out.push_back(this);
    for (const auto& c : children) c->Collect(wanted, out);
  }
  // Looks at direct children only and returns the first match, or null when there is none.
  [[nodiscard]] const Element* Child(std::string_view wanted) const {
    for (const auto& c : children) {
      if (c->name == wanted) return c.get();
    }
    return nullptr;
  }
};

struct Document {
  std::unique_ptr<Element> root;
  std::string error;  // empty when well-formed
};

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  Document Read() {
    Document doc;
    try {
      // Accepted at offset 0 only. After a leading blank, "<?xml" is read as an element and fails
      // at '?' with "expected a name".
      if (Starts("<?xml")) Skip("?>");
      Misc();
      if (!Starts("<")) Fail("expected the root element");
      doc.root = ElementAt();
      Misc();
      if (i_ != s_.size()) Fail("content after the root element");
    } catch (const std::string& error) {
      // The root is already set when the failure is content after it, so it is dropped here: a
      // document with an error has no tree.
      doc.root.reset();
      doc.error = error;
    }
    return doc;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw what + " at offset " + std::to_string(i_);
  }
  // At the end of the text substr gives an empty view and this is false. A cursor beyond the end
  // would make substr throw, so no step may move past it.
  bool Starts(std::string_view p) const { return s_.substr(i_, p.size()) == p; }
  void Skip(std::string_view end) {
    const std::size_t at = s_.find(end, i_);
    if (at == std::string_view::npos) Fail("unterminated construct");
    i_ = at + end.size();
  }
  void Blanks() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  void Misc() {
    for (Blanks(); Starts("<!--"); Blanks()) Skip("-->");
  }
  static bool NameChar(char c, bool first) {
    // The ctype functions need an unsigned char value; a negative char would be undefined
    // behaviour.
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || c == '_' || c == ':' ||
           (!first && (std::isdigit(u) || c == '-' || c == '.'));
  }
  std::string Name() {
    const std::size_t start = i_;
    if (i_ >= s_.size() || !NameChar(s_[i_], true)) Fail("expected a name");
    while (i_ < s_.size() && NameChar(s_[i_], false)) ++i_;
    return std::string(s_.substr(start, i_ - start));
  }
  // Character data up to '<' (or the quote of an attribute value).
  std::string CharData(char stop) {
    // Stops in front of the stop character, a '<' or the end without consuming it; the caller
    // checks which one it was.
    std::string out;
    while (i_ < s_.size() && s_[i_] != stop && s_[i_] != '<') {
      if (s_[i_] == '&') {
        out += Entity();
      } else if (stop == '<' && Starts("]]>")) {
        Fail("']]>' in text");
      } else {
        out += s_[i_++];
      }
    }
    return out;
  }
  std::string Entity() {
    const std::size_t end = s_.find(';', i_);
    if (end == std::string_view::npos) Fail("unterminated entity");
    const std::string_view name = s_.substr(i_ + 1, end - i_ - 1);
    // The cursor passes the ';' first, so an unknown entity is reported at the offset behind it.
    i_ = end + 1;
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name.size() > 1 && name[0] == '#') {
      // For "#x41" the digits are "41" in base 16, for "#65" they are "65" in base 10; "#x" leaves
      // none and is refused.
      const bool hex = name[1] == 'x';
      const std::string digits(name.substr(hex ? 2 : 1));
      if (!digits.empty() && digits.find_first_not_of(hex ? "0123456789abcdefABCDEF"
                                                          : "0123456789") == std::string::npos) {
        return "?";  // a character reference; its value does not matter here
      }
    }
    Fail("unknown entity '" + std::string(name) + "'");
  }
  std::unique_ptr<Element> ElementAt() {
    ++i_;  // '<'
    auto e = std::make_unique<Element>();
    e->name = Name();
    while (true) {
      // Shows whether a blank was consumed: a="1"b="2" fails at b, while "/>" and ">" are tested
      // first and need no blank.
      const std::size_t before = i_;
      Blanks();
      if (Starts("/>")) {
        i_ += 2;
        return e;
      }
      if (Starts(">")) {
        ++i_;
        break;
      }
      if (i_ == before) Fail("expected a blank before an attribute");
      const std::string attr = Name();
      Blanks();
      if (!Starts("=")) Fail("expected '=' after attribute " + attr);
      ++i_;
      Blanks();
      if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) Fail("expected a quoted value");
      const char quote = s_[i_++];
      std::string value = CharData(quote);
      if (i_ >= s_.size() || s_[i_] != quote) Fail("'<' or end inside an attribute value");
      ++i_;
      // emplace leaves an existing key alone and returns false, which reveals the duplicate.
      if (!e->attributes.emplace(attr, value).second) Fail("duplicate attribute " + attr);
    }
    while (true) {
      e->text += CharData('<');
      if (i_ >= s_.size()) Fail("element " + e->name + " not closed");
      if (Starts("</")) {
        i_ += 2;
        if (Name() != e->name) Fail("end tag does not match " + e->name);
        Blanks();
        if (!Starts(">")) Fail("expected '>'");
        ++i_;
        return e;
      }
      if (Starts("<!--")) {
        Skip("-->");
        continue;
      }
      // End tags and comments must be ruled out before this call, since Name would fail on their
      // '/' or '!'.
      e->children.push_back(ElementAt());
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

inline Document Parse(std::string_view text) {
  return Reader(text).Read();
}

}  // namespace ampliform::testing_xml
