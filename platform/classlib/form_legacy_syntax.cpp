/*
 * Checks a text form by recursive descent and builds nothing: it either returns or fails at the
 * first token the grammar does not allow. Check reads the root's header and enters Body at depth
 * 1; Body calls itself for nested objects and hands other entries to Property, which ends in
 * Value. The methods share one lexer, choose by peeking one token ahead, and must leave it just
 * past what they read. Failures go through the lexer's Fail, which throws with the file name and
 * position.
 */
#include "form_legacy_syntax.h"

#include "form_lexer.h"
#include <ampliform/classlib/strings.h>

namespace ampliform::vcl {

namespace {

class LegacySyntax {
 public:
  LegacySyntax(std::string_view text, const std::string& fileName, int maxNesting)
      : lex_(text, fileName), maxNesting_(maxNesting) {}

  void Check() {
    const FormToken first = lex_.Next();
    if (!IsKeyword(first, "object"))
      lex_.Fail(first.pos, "Expected 'object' but found " + DescribeToken(first));
    Header();
    Body(1);
    // One root object is all the grammar allows, so a second one after its end fails here.
    const FormToken tail = lex_.Next();
    if (tail.kind != FormToken::Kind::End) {
      lex_.Fail(tail.pos, "Expected end of file but found " + DescribeToken(tail));
    }
  }

 private:
  static bool IsKeyword(const FormToken& t, const char* word) {
    return t.kind == FormToken::Kind::Identifier && SameText(t.text, word);
  }

  FormToken Expect(FormToken::Kind kind, const char* what) {
    FormToken t = lex_.Next();
    if (t.kind != kind)
      lex_.Fail(t.pos, std::string("Expected ") + what + " but found " + DescribeToken(t));
    return t;
  }

  void ExpectSymbol(const char* symbol) {
    const FormToken t = lex_.Next();
    if (t.kind != FormToken::Kind::Symbol || t.text != symbol) {
      lex_.Fail(t.pos, std::string("Expected '") + symbol + "' but found " + DescribeToken(t));
    }
  }

  bool PeekSymbol(const char* symbol) {
    const FormToken& t = lex_.Peek();
    return t.kind == FormToken::Kind::Symbol && t.text == symbol;
  }

  void Header() {
    Expect(FormToken::Kind::Identifier, "a component name or class");
    if (PeekSymbol(":")) {
      lex_.Next();
      Expect(FormToken::Kind::Identifier, "a class name");
    }
  }

  void Body(int depth) {
    for (;;) {
      const FormToken& t = lex_.Peek();
      if (t.kind == FormToken::Kind::End) lex_.Fail(t.pos, "Unexpected end of file");
      // Keywords come from the lexer as ordinary identifiers, so they are tested before the
      // property case.
      if (IsKeyword(t, "end")) {
        lex_.Next();
        return;
      }
      if (IsKeyword(t, "object")) {
        // Next clears the lexer's stored token, which t refers to, so the position is taken from
        // the token Next returns.
        const SourcePos objectPos = lex_.Next().pos;
        // The root is depth 1: with a limit of 2 it may hold objects, but these may not. Testing
        // before the call also bounds the recursion.
        if (depth + 1 > maxNesting_) {
          lex_.Fail(objectPos,
                    "Objects nested deeper than " + std::to_string(maxNesting_) + " levels");
        }
        Header();
        Body(depth + 1);
      } else if (t.kind == FormToken::Kind::Identifier) {
        Property();
      } else {
        lex_.Fail(t.pos, "Expected a property, 'object' or 'end' but found " + DescribeToken(t));
      }
    }
  }

  void Property() {
    lex_.Next();
    while (PeekSymbol(".")) {
      lex_.Next();
      Expect(FormToken::Kind::Identifier, "a property name");
    }
    ExpectSymbol("=");
    Value();
  }

  void Value() {
    const FormToken t = lex_.Next();
    switch (t.kind) {
      case FormToken::Kind::Integer:
      case FormToken::Kind::Identifier:
        return;
      case FormToken::Kind::String:
        while (PeekSymbol("+")) {
          lex_.Next();
          Expect(FormToken::Kind::String, "a string");
        }
        return;
      case FormToken::Kind::Symbol:
        if (t.text == "[") {
          Set();
          return;
        }
        break;
      case FormToken::Kind::End:
        lex_.Fail(t.pos, "Unexpected end of file");
    }
    lex_.Fail(t.pos, "Expected a value but found " + DescribeToken(t));
  }

  void Set() {
    if (PeekSymbol("]")) {
      lex_.Next();
      return;
    }
    for (;;) {
      Expect(FormToken::Kind::Identifier, "a set element");
      // A comma asks for another element, so [a,] fails at the bracket; the empty set is accepted
      // only by the test above.
      if (PeekSymbol(",")) {
        lex_.Next();
        continue;
      }
      ExpectSymbol("]");
      return;
    }
  }

  FormLexer lex_;
  int maxNesting_;
};

}  // namespace

void CheckLegacySyntax(std::string_view text, const std::string& fileName, int maxNesting) {
  LegacySyntax(text, fileName, maxNesting).Check();
}

}  // namespace ampliform::vcl
