// Each construct of the text form grammar: read into the model as it says,
// and written back byte for byte, with LF or CRLF line ends, with or without
// a BOM.
#include <ampliform/formats/form_text.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ampliform::formats {
namespace {

using Kind = FormValue::Kind;

// Puts a CR before each LF. The input must have LF line ends only: a CR already there would be
// doubled, "a\r\n" becoming "a\r\r\n".
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Lets one expected literal serve both the LF and the CRLF run, since prefix, suffix and Source()
// keep the line ends as they were read.
std::string WithoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

// One row of the table. The name becomes part of a gtest test name, so it must be unique and hold
// only letters, digits and underscores. The check runs on the document read from the LF text and
// again on the one read from the CRLF text, so it must not depend on the line end.
struct GrammarCase {
  const char* name;
  std::string text;  // LF line ends
  std::function<void(const FormDocument&)> check;
};

// The body must be whole lines, each with its LF, because "end" is appended directly after it.
std::string Form(const std::string& body) {
  return "object Form1: TForm1\n" + body + "end\n";
}
// Property("42") gives "object Form1: TForm1\n  P = 42\nend\n". A value may itself start with a
// line break, as the multi-line strings do.
std::string Property(const std::string& value) {
  return Form("  P = " + value + "\n");
}

// The cases write "P" and the lookup asks for "p", so each check through here also relies on names
// being found in any case. It throws because gtest's fatal assertions work only in functions
// returning void; gtest reports the exception as a failure of that test. The reference points into
// d.
const FormValue& P(const FormDocument& d) {
  const FormProperty* p = d.root.FindProperty("p");
  if (p == nullptr) throw std::runtime_error("no property P");
  return p->Value();
}

// The hex flag is checked apart from the value, because $00FF8000 and 16744448 are the same
// integer and only the flag tells the writer which notation was used.
void ExpectInteger(const FormDocument& d, std::int64_t value, bool hex) {
  EXPECT_EQ(P(d).kind, Kind::Integer);
  EXPECT_EQ(P(d).integer, value);
  EXPECT_EQ(P(d).hex, hex);
}

// The spelling is compared as well as the number, suffix letter included: 1.5E3 and 1500 are equal
// as doubles but have to be written back differently.
void ExpectFloat(const FormDocument& d, double value, const char* spelling,
                 FormValue::FloatKind kind = FormValue::FloatKind::Extended) {
  EXPECT_EQ(P(d).kind, Kind::Float);
  EXPECT_DOUBLE_EQ(P(d).number, value);
  EXPECT_EQ(P(d).text, spelling);
  EXPECT_EQ(P(d).floatKind, kind);
}

void ExpectString(const FormDocument& d, const std::string& utf8) {
  EXPECT_EQ(P(d).kind, Kind::String);
  EXPECT_EQ(P(d).text, utf8);
}

// The hex and string rows hide some arithmetic. $FFFFFFFFFFFFFFFF sets all 64 bits, which is -1 as
// a signed integer. Character codes are UTF-16 units, so #55357#56832 is the pair D83D DE00, which
// joins to U+1F600 and is F0 9F 98 80 in UTF-8; converting each code alone would give two broken
// characters.
std::vector<GrammarCase> Cases() {
  return {
      {"Integer", Property("42"), [](auto& d) { ExpectInteger(d, 42, false); }},
      {"NegativeInteger", Property("-11"), [](auto& d) { ExpectInteger(d, -11, false); }},
      {"Int64Max", Property("9223372036854775807"),
       [](auto& d) { ExpectInteger(d, INT64_MAX, false); }},
      {"Int64Min", Property("-9223372036854775808"),
       [](auto& d) { ExpectInteger(d, INT64_MIN, false); }},
      {"Hex", Property("$00FF8000"), [](auto& d) { ExpectInteger(d, 0xFF8000, true); }},
      {"HexAllBits", Property("$FFFFFFFFFFFFFFFF"), [](auto& d) { ExpectInteger(d, -1, true); }},
      {"Float", Property("1.5"), [](auto& d) { ExpectFloat(d, 1.5, "1.5"); }},
      {"FloatExponent", Property("1.5E3"), [](auto& d) { ExpectFloat(d, 1500, "1.5E3"); }},
      {"NegativeFloat", Property("-0.25"), [](auto& d) { ExpectFloat(d, -0.25, "-0.25"); }},
      {"FloatNegativeExponent", Property("25e-2"), [](auto& d) { ExpectFloat(d, 0.25, "25e-2"); }},
      {"Single", Property("2.5s"),
       [](auto& d) { ExpectFloat(d, 2.5, "2.5s", FormValue::FloatKind::Single); }},
      {"Currency", Property("12.75c"),
       [](auto& d) { ExpectFloat(d, 12.75, "12.75c", FormValue::FloatKind::Currency); }},
      {"Date", Property("45000.5d"),
       [](auto& d) { ExpectFloat(d, 45000.5, "45000.5d", FormValue::FloatKind::Date); }},
      {"String", Property("'Hello'"), [](auto& d) { ExpectString(d, "Hello"); }},
      {"EmptyString", Property("''"), [](auto& d) { ExpectString(d, ""); }},
      {"StringQuote", Property("'It''s'"), [](auto& d) { ExpectString(d, "It's"); }},
      {"StringCodes", Property("'Caf'#233"), [](auto& d) { ExpectString(d, "Caf\xC3\xA9"); }},
      {"StringHexCode", Property("#$41#$20AC"), [](auto& d) { ExpectString(d, "A\xE2\x82\xAC"); }},
      {"StringAdjacent", Property("'a'#13#10'b'"), [](auto& d) { ExpectString(d, "a\r\nb"); }},
      {"StringSurrogatePair", Property("#55357#56832"),
       [](auto& d) { ExpectString(d, "\xF0\x9F\x98\x80"); }},
      {"StringRawUtf8",
       Property("'Gr\xC3\xB6\xC3\x9F"
                "e'"),
       [](auto& d) {
         // The literal is split because a \x escape takes every hex digit that follows: unsplit,
         // \x9F and the letter e would read as one escape too large for a char.
         ExpectString(d,
                      "Gr\xC3\xB6\xC3\x9F"
                      "e");
       }},
      {"StringPlusAcrossLines", Property("\n    'first ' +\n    'second'"),
       [](auto& d) { ExpectString(d, "first second"); }},
      {"Identifier", Property("clWindowText"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Identifier);
         EXPECT_EQ(P(d).text, "clWindowText");
       }},
      {"QualifiedIdentifier", Property("dmMain.qryCustomers"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Identifier);
         EXPECT_EQ(P(d).text, "dmMain.qryCustomers");
       }},
      {"Boolean", Property("False"), [](auto& d) { EXPECT_EQ(P(d).text, "False"); }},
      {"Set", Property("[akLeft, akTop]"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Set);
         EXPECT_EQ(P(d).elements, (std::vector<std::string>{"akLeft", "akTop"}));
       }},
      {"EmptySet", Property("[]"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Set);
         EXPECT_TRUE(P(d).elements.empty());
       }},
      {"ListOfStrings", Property("(\n    'a'\n    'b')"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::List);
         // Strings that merely follow each other, without a plus sign, are separate items.
         EXPECT_EQ(P(d).items, (std::vector<FormValue>{FormValue::Str("a"), FormValue::Str("b")}));
       }},
      {"ListOfIntegers", Property("(64 64)"),
       [](auto& d) {
         EXPECT_EQ(P(d).items, (std::vector<FormValue>{FormValue::Int(64), FormValue::Int(64)}));
       }},
      {"ListOfJoinedString", Property("(\n    'a' +\n    'b'\n    'c')"),
       [](auto& d) {
         // The plus joins across the line break before items are counted, so three quoted pieces
         // give two items.
         EXPECT_EQ(P(d).items, (std::vector<FormValue>{FormValue::Str("ab"), FormValue::Str("c")}));
       }},
      {"EmptyList", Property("()"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::List);
         EXPECT_TRUE(P(d).items.empty());
       }},
      {"NestedList", Property("((1 2) () (x))"),
       [](auto& d) {
         // Fatal, because the lines below index items 0 to 2.
         ASSERT_EQ(P(d).items.size(), 3u);
         EXPECT_EQ(P(d).items[0].items,
                   (std::vector<FormValue>{FormValue::Int(1), FormValue::Int(2)}));
         EXPECT_TRUE(P(d).items[1].items.empty());
         EXPECT_EQ(P(d).items[2].items[0], FormValue::Ident("x"));
       }},
      {"Collection",
       Property("<\n    item\n      Width = 64\n      Caption = 'Name'\n    end\n    item [3]\n"
                "    end>"),
       [](auto& d) {
         ASSERT_EQ(P(d).kind, Kind::Collection);
         ASSERT_EQ(P(d).collection.size(), 2u);
         const CollectionItem& first = P(d).collection[0];
         // An item without brackets has no index at all, which differs from an item written with
         // [0].
         EXPECT_FALSE(first.index.has_value());
         ASSERT_EQ(first.properties.size(), 2u);
         EXPECT_EQ(first.properties[0].Name(), "Width");
         EXPECT_EQ(first.properties[0].Value(), FormValue::Int(64));
         EXPECT_EQ(first.properties[1].Value(), FormValue::Str("Name"));
         // Comparing the optional directly with 3 also fails cleanly when it is empty, with no
         // dereference.
         EXPECT_EQ(P(d).collection[1].index, 3);
         EXPECT_TRUE(P(d).collection[1].properties.empty());
       }},
      {"EmptyCollection", Property("<>"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Collection);
         EXPECT_TRUE(P(d).collection.empty());
       }},
      {"Binary", Property("{\n    0954\n    FF00}"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Binary);
         // Two hex digits make a byte, and the line break between 0954 and FF00 adds nothing to
         // the data.
         EXPECT_EQ(P(d).bytes, (std::vector<std::uint8_t>{0x09, 0x54, 0xFF, 0x00}));
       }},
      {"EmptyBinary", Property("{}"),
       [](auto& d) {
         EXPECT_EQ(P(d).kind, Kind::Binary);
         EXPECT_TRUE(P(d).bytes.empty());
       }},
      {"DottedName", Form("  Font.Height = -11\n"),
       [](auto& d) {
         // The dotted name is one property of the root, not a nested object. This check is fatal
         // because the next line dereferences the same lookup.
         ASSERT_NE(d.root.FindProperty("FONT.HEIGHT"), nullptr);
         EXPECT_EQ(d.root.FindProperty("font.height")->Value(), FormValue::Int(-11));
       }},
      {"PropertyNamedLikeAKeyword", Form("  Object = 1\n  End = 2\n"),
       [](auto& d) {
         // What follows the word decides: with an equals sign, Object and End are property names.
         // Read as keywords, they would open a child and close the form.
         EXPECT_EQ(d.root.properties.size(), 2u);
         EXPECT_TRUE(d.root.children.empty());
       }},
      {"Inherited", "inherited Form2: TForm2\n  inherited Button1: TButton\n  end\nend\n",
       [](auto& d) {
         EXPECT_EQ(d.root.ObjectKind(), FormObject::Kind::Inherited);
         ASSERT_EQ(d.root.children.size(), 1u);
         EXPECT_EQ(d.root.children[0].ObjectKind(), FormObject::Kind::Inherited);
       }},
      {"Inline", Form("  inline Frame1: TFrame1\n  end\n"),
       [](auto& d) {
         // at() throws when there is no child, which gtest reports as a failure, so no size check
         // is needed first.
         EXPECT_EQ(d.root.children.at(0).ObjectKind(), FormObject::Kind::Inline);
         EXPECT_EQ(d.root.children.at(0).ClassName(), "TFrame1");
       }},
      {"Index", Form("  inherited Button1: TButton [2]\n  end\n"),
       [](auto& d) {
         EXPECT_EQ(d.root.children.at(0).Index(), 2);
         EXPECT_EQ(d.root.children.at(0).Name(), "Button1");
       }},
      {"NoName", Form("  object TTimer\n  end\n"),
       [](auto& d) {
         // With no colon, the single word is the class and the name stays empty.
         EXPECT_EQ(d.root.children.at(0).Name(), "");
         EXPECT_EQ(d.root.children.at(0).ClassName(), "TTimer");
       }},
      {"KeywordsInAnyCase", "OBJECT Form1: TForm1\n  Inline F: TF\n  END\nEnd\n",
       [](auto& d) { EXPECT_EQ(d.root.children.at(0).ObjectKind(), FormObject::Kind::Inline); }},
      {"CommentsAndBlankLines",
       "// made by hand\n\nobject Form1: TForm1\n\n  // size\n  Left = 1 // left\nend\n\n\n",
       [](auto& d) {
         EXPECT_EQ(WithoutCr(d.prefix), "// made by hand\n\n");
         // The text has three LFs after the last "end"; the first belongs to the end line, leaving
         // two for the suffix.
         EXPECT_EQ(WithoutCr(d.suffix), "\n\n");
         // A property owns the blank line and comment above it as well as the comment and line end
         // after it, so its source starts with the line break.
         EXPECT_EQ(WithoutCr(d.root.FindProperty("Left")->Source()),
                   "\n  // size\n  Left = 1 // left\n");
       }},
      {"OneLine", "object A: TA Left = 1 Top = 2 end",
       [](auto& d) {
         EXPECT_EQ(d.root.properties.size(), 2u);
         // Whitespace between pieces on one line belongs to the piece after it.
         EXPECT_EQ(d.root.properties[1].Source(), " Top = 2");
         EXPECT_EQ(d.root.EndSource(), " end");
       }},
      {"NoFinalLineEnd", "object A: TA\nend",
       [](auto& d) {
         EXPECT_EQ(d.root.EndSource(), "end");
         EXPECT_EQ(d.suffix, "");
       }},
  };
}

class FormTextGrammar : public ::testing::TestWithParam<GrammarCase> {};

// A fatal failure inside the check only leaves the check, so the bytes are still compared
// afterwards. The trace shows the text, since the case name does not tell which line ends were
// used.
void CheckRoundTrip(const GrammarCase& c, const std::string& text) {
  SCOPED_TRACE(text);
  const FormDocument document = ParseFormText(text, "case.dfm");
  c.check(document);
  EXPECT_EQ(WriteFormText(document), text);
}

TEST_P(FormTextGrammar, ReadsTheModelAndWritesTheSameBytesWithLf) {
  CheckRoundTrip(GetParam(), GetParam().text);
}

TEST_P(FormTextGrammar, ReadsTheModelAndWritesTheSameBytesWithCrLf) {
  CheckRoundTrip(GetParam(), WithCrLf(GetParam().text));
}

// The case's own check is left out: the BOM is kept in the prefix, so a check that compares the
// whole prefix, as in CommentsAndBlankLines, would fail here.
TEST_P(FormTextGrammar, ReadsTheModelAndWritesTheSameBytesAfterABom) {
  const std::string text = "\xEF\xBB\xBF" + WithCrLf(GetParam().text);
  const FormDocument document = ParseFormText(text, "case.dfm");
  EXPECT_EQ(document.prefix.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(WriteFormText(document), text);
}

// Equality has to ignore sources, prefix and suffix for this to hold: CommentsAndBlankLines loses
// its comments in the copy and must still equal the original.
TEST_P(FormTextGrammar, AFreshlyWrittenDocumentReadsBackAsTheSameModel) {
  FormDocument document = ParseFormText(GetParam().text, "case.dfm");
  // Dropping every source makes the writer format every piece itself.
  FormDocument fresh;
  fresh.lineEnd = FormDocument::LineEnd::Lf;
  // A std::function rather than auto, because the lambda calls itself for the children.
  std::function<FormObject(const FormObject&)> copy = [&](const FormObject& o) {
    // Built from its parts, since copying the object whole would bring its sources along and the
    // writer would just repeat them.
    FormObject c(o.ObjectKind(), o.Name(), o.ClassName(), o.Index());
    for (const FormProperty& p : o.properties) c.SetProperty(p.Name(), p.Value());
    for (const FormObject& child : o.children) c.AddChild(copy(child));
    return c;
  };
  fresh.root = copy(document.root);
  const std::string written = WriteFormText(fresh);
  SCOPED_TRACE(written);
  EXPECT_EQ(ParseFormText(written, "fresh.dfm"), document);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormTextGrammar, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormTextLineEnd, IsTheFirstLineEndOfTheFile) {
  EXPECT_EQ(ParseFormText("object A: TA\r\nend\n", "a").lineEnd, FormDocument::LineEnd::CrLf);
  EXPECT_EQ(ParseFormText("object A: TA\nend\r\n", "a").lineEnd, FormDocument::LineEnd::Lf);
  // With no line end to go by, the result is CRLF.
  EXPECT_EQ(ParseFormText("object A: TA end", "a").lineEnd, FormDocument::LineEnd::CrLf);
}

}  // namespace
}  // namespace ampliform::formats
