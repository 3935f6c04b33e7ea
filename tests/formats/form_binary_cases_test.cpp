// Each value type and object kind of the binary form file: read into the
// model as it says, with its type code kept, and written back byte for
// byte; and values made in code written with the type the designer picks.
#include <ampliform/formats/form_binary.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "form_binary_bytes.h"

namespace ampliform::formats {
namespace {

using Kind = FormValue::Kind;
using FloatKind = FormValue::FloatKind;

// A form whose one property P has the value bytes of value.
std::string FormWith(const FormBytes& value) {
  FormBytes f;
  // The value's bytes go in raw right after the property's name, at offset 19: 4 for the
  // signature, 7 for "TForm1" with its length byte, 6 for "Form1", 2 for "P". The first End closes
  // the properties and the second the empty children. A value with its own end marker, such as a
  // list, must bring it along.
  f.Signature().Object("TForm1", "Form1").Name("P").Raw(value.Str()).End().End();
  return f.Str();
}

// Finds the one property FormWith writes. A missing P throws, so the test fails with a message
// instead of going through a null pointer. The result refers to the value inside d, so d has to
// outlive it.
const FormValue& P(const FormDocument& d) {
  const FormProperty* p = d.root.FindProperty("P");
  if (p == nullptr) throw std::runtime_error("no property P");
  return p->Value();
}

// One value in three forms: its bytes with the type byte first, the model value they must read as,
// and an optional further check. Both FormBinaryValue tests run on each case.
struct ValueCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores. The text matters too: a name with "Invalid" or "Unpaired" in it makes the
  // fresh-write test expect a lossy value.
  const char* name;
  FormBytes value;
  FormValue expected;  // compared with the model's ==
  // Runs after the comparison with expected. The default does nothing, so a case without extra
  // checks can leave the field out.
  std::function<void(const FormValue&)> check = [](const FormValue&) {};
};

// The spelling carries the kind as a suffix: "0.1s" for Single, "1.2345c" for Currency, "45003.5d"
// for Date, none for Extended. The vaDouble case takes the default kind as well, so what tells it
// from an extended value is its kept type byte.
FormValue FloatOf(double number, const char* spelling, FloatKind kind = FloatKind::Extended) {
  return FormValue::Float(number, spelling, kind);
}

// An extended value is ten little-endian bytes: a 64-bit mantissa with its leading 1 stored, then
// sign and exponent with a bias of 16383. For 1.5 the mantissa's top byte 0xC0 means 1.1 in binary
// and 0x3FFF means exponent 0; 0xC000 in the -2.0 case is the sign bit with exponent 1. Exponent
// field 0x7F00 gives 2 to the power 16129, far past a double, hence infinity and no spelling.
// Currency is a 64-bit integer in ten-thousandths, so 12345 reads as 1.2345.
std::vector<ValueCase> ValueCases() {
  // Builds a check on the value's spelling. The inner lambda holds a copy of the pointer, which
  // stays good after this function returns because the callers pass string literals.
  const auto spelled = [](const char* text) {
    return [text](const FormValue& v) { EXPECT_EQ(v.text, text); };
  };
  // Text is UTF-8 in the model whatever the file holds. Windows-1252 byte 0x80 becomes the euro
  // sign, and 0x81, which has no letter there, becomes U+0081 and so can be written back. UTF-16
  // units D83D DE00 join into U+1F600, while D83D alone becomes U+FFFD. Strings with zero bytes
  // are given an explicit length, since a plain literal would end at the first zero. In a
  // collection, an integer before an item's vaList is its index; without one the index is nullopt.
  return {
      {"Int8", FormBytes().Int8(-5), FormValue::Int(-5)},
      {"Int16", FormBytes().Int16(300), FormValue::Int(300)},
      {"Int16HoldingASmallNumber", FormBytes().Int16(5), FormValue::Int(5)},
      {"Int32", FormBytes().Int32(-100000), FormValue::Int(-100000)},
      {"Int64", FormBytes().Int64(1ll << 40), FormValue::Int(1ll << 40)},
      {"Int64Min", FormBytes().Int64(INT64_MIN), FormValue::Int(INT64_MIN)},
      {"ExtendedOneAndAHalf",
       FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}),
       FloatOf(1.5, "1.5"), spelled("1.5")},
      {"ExtendedMinusTwo",
       FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}),
       FloatOf(-2.0, "-2.0"), spelled("-2.0")},
      // More digits than a double holds: the number is rounded, the bytes
      // are kept.
      {"ExtendedThird",
       FormBytes()
           .Byte(vaExtended)
           .Bytes({0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFD, 0x3F}),
       FloatOf(1.0 / 3.0, "0.3333333333333333"), spelled("0.3333333333333333")},
      {"ExtendedLarge", FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0x40}),
       FloatOf(std::ldexp(1.0, 64), "18446744073709551616.0"), spelled("18446744073709551616.0")},
      {"ExtendedTiny", FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xF6, 0x3F}),
       FloatOf(std::ldexp(1.0, -9), "0.001953125"), spelled("0.001953125")},
      {"ExtendedPastDoubleRange",
       FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x7F}),
       FloatOf(std::numeric_limits<double>::infinity(), ""), spelled("")},
      {"ExtendedZero", FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
       FloatOf(0.0, "0.0"), spelled("0.0")},
      {"Single", FormBytes().Byte(vaSingle).Le(0x3DCCCCCD, 4),
       FloatOf(0.1, "0.1s", FloatKind::Single), spelled("0.1s")},
      {"Double", FormBytes().Byte(vaDouble).Le(0x4004000000000000ull, 8), FloatOf(2.5, "2.5"),
       spelled("2.5")},
      {"Currency", FormBytes().Byte(vaCurrency).Le(12345, 8),
       FloatOf(1.2345, "1.2345c", FloatKind::Currency), spelled("1.2345c")},
      {"NegativeCurrency", FormBytes().Byte(vaCurrency).Le(static_cast<std::uint64_t>(-50000ll), 8),
       FloatOf(-5.0, "-5.0c", FloatKind::Currency), spelled("-5.0c")},
      {"Date", FormBytes().Byte(vaDate).Le(0x40E5F97000000000ull, 8),
       FloatOf(45003.5, "45003.5d", FloatKind::Date), spelled("45003.5d")},
      {"String", FormBytes().String("Hello"), FormValue::Str("Hello")},
      {"EmptyString", FormBytes().String(""), FormValue::Str("")},
      {"StringWindows1252", FormBytes().String("Caf\xE9 \x80"),
       FormValue::Str("Caf\xC3\xA9 \xE2\x82\xAC")},
      {"StringUndefinedCp1252Byte", FormBytes().String("\x81"), FormValue::Str("\xC2\x81")},
      {"LString", FormBytes().LString(std::string(300, 'x')),
       FormValue::Str(std::string(300, 'x'))},
      {"WString", FormBytes().WString(std::string("\xA9\x03!\x00", 4)),
       FormValue::Str("\xCE\xA9!")},
      {"WStringSurrogatePair", FormBytes().WString(std::string("\x3D\xD8\x00\xDE", 4)),
       FormValue::Str("\xF0\x9F\x98\x80")},
      {"WStringUnpairedSurrogate", FormBytes().WString(std::string("\x3D\xD8", 2)),
       FormValue::Str("\xEF\xBF\xBD")},
      {"Utf8String",
       FormBytes().Utf8String("Gr\xC3\xB6\xC3\x9F"
                              "e"),
       FormValue::Str("Gr\xC3\xB6\xC3\x9F"
                      "e")},
      {"Utf8StringInvalidByte", FormBytes().Utf8String("a\xFF"), FormValue::Str("a\xEF\xBF\xBD")},
      {"Ident", FormBytes().Ident("clWindowText"), FormValue::Ident("clWindowText")},
      {"DottedIdent", FormBytes().Ident("dmMain.qryCustomers"),
       FormValue::Ident("dmMain.qryCustomers")},
      {"IdentSpellingTrue", FormBytes().Ident("True"), FormValue::Ident("True")},
      {"False", FormBytes().Byte(vaFalse), FormValue::Ident("False")},
      {"True", FormBytes().Byte(vaTrue), FormValue::Ident("True")},
      {"Nil", FormBytes().Byte(vaNil), FormValue::Ident("nil")},
      {"Binary", FormBytes().Binary(std::string("\x01\x00\xFF", 3)),
       FormValue::BinaryOf({0x01, 0x00, 0xFF})},
      {"EmptyBinary", FormBytes().Binary(""), FormValue::BinaryOf({})},
      {"Set", FormBytes().Set({"akLeft", "akTop"}), FormValue::SetOf({"akLeft", "akTop"})},
      {"EmptySet", FormBytes().Set({}), FormValue::SetOf({})},
      {"List", FormBytes().Byte(vaList).String("a").String("b").End(),
       FormValue::ListOf({FormValue::Str("a"), FormValue::Str("b")})},
      {"EmptyList", FormBytes().Byte(vaList).End(), FormValue::ListOf({})},
      {"NestedList",
       FormBytes().Byte(vaList).Byte(vaList).Int8(1).Int8(2).End().Byte(vaList).Int8(3).End().End(),
       FormValue::ListOf({FormValue::ListOf({FormValue::Int(1), FormValue::Int(2)}),
                          FormValue::ListOf({FormValue::Int(3)})})},
      {"Collection",
       FormBytes()
           .Byte(vaCollection)
           .Byte(vaList)
           .Name("Width")
           .Int8(64)
           .End()
           .Int8(3)
           .Byte(vaList)
           .Name("Caption")
           .String("Name")
           .End()
           .Int16(1000)
           .Byte(vaList)
           .End()
           .End(),
       FormValue::CollectionOf({{std::nullopt, {FormProperty("Width", FormValue::Int(64))}},
                                {3, {FormProperty("Caption", FormValue::Str("Name"))}},
                                {1000, {}}}),
       [](const FormValue& v) {
         // Has to stop here on a wrong size, because the next check indexes the first item. A
         // failed ASSERT returns from this lambda alone, so the test that called it still goes on
         // to its write-back check.
         ASSERT_EQ(v.collection.size(), 3u);
         // Each item's property keeps its own bytes.
         EXPECT_EQ(v.collection[0].properties[0].Source(),
                   FormBytes().Name("Width").Int8(64).Str());
       }},
      {"EmptyCollection", FormBytes().Byte(vaCollection).End(), FormValue::CollectionOf({})},
  };
}

class FormBinaryValue : public ::testing::TestWithParam<ValueCase> {};

// Checks the unedited round trip, where the property still has its source bytes. Equality of
// values is not enough to show that the type survived: Int16(5) must equal FormValue::Int(5),
// which a fresh write would give the shorter vaInt8, so the type byte is compared by itself.
TEST_P(FormBinaryValue, ReadsKeepsItsTypeAndWritesBackTheSameBytes) {
  const ValueCase& c = GetParam();
  const std::string file = FormWith(c.value);
  const FormDocument d = ParseFormBinary(file, "case.dfm");
  EXPECT_EQ(d.format, FormDocument::Format::Binary);
  EXPECT_EQ(P(d), c.expected);
  EXPECT_EQ(P(d).binaryType, static_cast<std::uint8_t>(c.value.Str()[0]));
  // The source of a property covers its name as well as its value: length byte 1, the letter P,
  // then the value with its type byte.
  EXPECT_EQ(d.root.FindProperty("P")->Source(), "\x01P" + c.value.Str());
  c.check(P(d));
  EXPECT_EQ(WriteFormBinary(d), file);
}

// Written fresh (the source dropped), each value still gives its bytes: the
// type it was read with, and a float's kept bytes.
TEST_P(FormBinaryValue, WrittenFreshFromItsModelGivesTheSameBytes) {
  const ValueCase& c = GetParam();
  const std::string file = FormWith(c.value);
  FormDocument d = ParseFormBinary(file, "case.dfm");
  FormProperty& p = *d.root.FindProperty("P");
  // Sets the property to a copy of its own value. The content stays the same, kept type and float
  // bytes included, but the property loses its source, so the writer has to encode the value from
  // the model.
  p.SetValue(FormValue(p.Value()));
  // Without this the comparison below could pass on copied source bytes and would say nothing
  // about the encoder.
  ASSERT_FALSE(p.HasSource());
  // Picks out the cases whose bytes cannot come back. "a\xFF", for example, reads as "a" and
  // U+FFFD, and nothing in that text tells that the second byte was FF. The undefined Windows-1252
  // byte 0x81 does not belong here, as U+0081 maps back to it.
  const bool lossy = std::string(c.name).find("Invalid") != std::string::npos ||
                     std::string(c.name).find("Unpaired") != std::string::npos;
  if (lossy) {
    // What does not decode is replaced; the model reads back the same.
    EXPECT_EQ(ParseFormBinary(WriteFormBinary(d), "again.dfm"), d);
  } else {
    EXPECT_EQ(WriteFormBinary(d), file);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, FormBinaryValue, ::testing::ValuesIn(ValueCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected reading of one child header. The case holds no more than the header; the test adds
// the property and the end markers around it.
struct ObjectCase {
  const char* name;
  FormBytes child;  // the child's header
  FormObject::Kind kind;
  const char* objectName;
  std::optional<std::int64_t> index;
};

// The low bits of the flags byte are 1 for inherited, 2 for an index that follows and 4 for
// inline. Object() does not set bit 2 by itself, so a case with an index passes both: 1 | 2 with
// index 2 gives F3, then the index as a vaInt8. With 4 and 1 both set the child reads as Inline.
// Two headers are spelled out byte by byte because Object() leaves out a zero flags byte and
// writes its index as vaInt8.
std::vector<ObjectCase> ObjectCases() {
  return {
      {"Object", FormBytes().Object("TButton", "Button1"), FormObject::Kind::Object, "Button1",
       std::nullopt},
      {"Inherited", FormBytes().Object("TButton", "Button1", 1), FormObject::Kind::Inherited,
       "Button1", std::nullopt},
      {"Inline", FormBytes().Object("TFrame1", "Frame1", 4), FormObject::Kind::Inline, "Frame1",
       std::nullopt},
      {"InheritedWithIndex", FormBytes().Object("TButton", "Button1", 1 | 2, 2),
       FormObject::Kind::Inherited, "Button1", 2},
      {"InlineWithIndex", FormBytes().Object("TFrame1", "Frame1", 4 | 2, 0),
       FormObject::Kind::Inline, "Frame1", 0},
      {"IndexAsInt16", FormBytes().Byte(0xF3).Int16(7).Name("TButton").Name("B"),
       FormObject::Kind::Inherited, "B", 7},
      // A flags byte with no flags, and both inline and inherited: the
      // header's bytes are kept as they are.
      {"EmptyFlagsByte", FormBytes().Byte(0xF0).Name("TButton").Name("B"), FormObject::Kind::Object,
       "B", std::nullopt},
      {"InlineAndInherited", FormBytes().Object("TFrame1", "F", 4 | 1), FormObject::Kind::Inline,
       "F", std::nullopt},
      {"NoName", FormBytes().Object("TTimer", ""), FormObject::Kind::Object, "", std::nullopt},
  };
}

class FormBinaryObject : public ::testing::TestWithParam<ObjectCase> {};

// Puts the case's header on a child of the root, with a property behind it. A header read one byte
// too long or too short would misplace that property, so checking Tag also checks where the header
// ends.
TEST_P(FormBinaryObject, ReadsItsKindAndIndexAndWritesBackTheSameBytes) {
  const ObjectCase& c = GetParam();
  FormBytes f;
  // This End closes the root's properties, so what follows is read as its children. The child then
  // brings two ends of its own, and the last End closes the root's children.
  f.Signature().Object("TForm1", "Form1").End();
  f.Raw(c.child.Str()).Name("Tag").Int8(1).End().End();
  f.End();
  const FormDocument d = ParseFormBinary(f.Str(), "case.dfm");
  ASSERT_EQ(d.root.children.size(), 1u);
  const FormObject& child = d.root.children[0];
  EXPECT_EQ(child.ObjectKind(), c.kind);
  EXPECT_EQ(child.Name(), c.objectName);
  EXPECT_EQ(child.Index(), c.index);
  // The kept header is what lets odd forms survive: a flags byte of F0 says nothing the model's
  // kind or index could show, yet it must be written again.
  EXPECT_EQ(child.HeaderSource(), c.child.Str());
  ASSERT_EQ(child.properties.size(), 1u);
  EXPECT_EQ(child.properties[0], FormProperty("Tag", FormValue::Int(1)));
  EXPECT_EQ(WriteFormBinary(d), f.Str());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormBinaryObject, ::testing::ValuesIn(ObjectCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A value made in code is written with the type the designer gives it.
struct FreshCase {
  const char* name;
  FormValue value;
  FormBytes bytes;
};

// Integers take the narrowest type that holds them: -128 fits vaInt8, while 128 and -129 need
// vaInt16. ASCII text is a vaString up to 255 bytes, the most its length byte can count, and a
// vaLString from 256. Other text goes by size: the five letters of the "LatinText" case take 7
// bytes in UTF-8 against 10 in UTF-16, so UTF-8 is used; the two Japanese letters take 6 against
// 4, so UTF-16 is. A single accented letter takes 2 bytes either way and is written as a
// vaWString. True, False and nil become type bytes in exactly that spelling.
std::vector<FreshCase> FreshCases() {
  return {
      {"Int8", FormValue::Int(-128), FormBytes().Int8(-128)},
      {"Int16", FormValue::Int(128), FormBytes().Int16(128)},
      {"Int16Low", FormValue::Int(-129), FormBytes().Int16(-129)},
      {"Int32", FormValue::Int(70000), FormBytes().Int32(70000)},
      {"Int64", FormValue::Int(1ll << 40), FormBytes().Int64(1ll << 40)},
      {"HexIsJustANumber", FormValue::Int(0xFF, true), FormBytes().Int16(255)},
      {"AsciiString", FormValue::Str("OK"), FormBytes().String("OK")},
      {"LongAsciiString", FormValue::Str(std::string(256, 'a')),
       FormBytes().LString(std::string(256, 'a'))},
      {"LatinText",
       FormValue::Str("Gr\xC3\xB6\xC3\x9F"
                      "e"),
       FormBytes().Utf8String("Gr\xC3\xB6\xC3\x9F"
                              "e")},
      {"OneAccentedLetterIsShorterInUtf16", FormValue::Str("\xC3\xA9"),
       FormBytes().WString(std::string("\xE9\x00", 2))},
      {"JapaneseText", FormValue::Str("\xE6\x97\xA5\xE6\x9C\xAC"),
       FormBytes().WString(std::string("\xE5\x65\x2C\x67", 4))},
      {"True", FormValue::Ident("True"), FormBytes().Byte(vaTrue)},
      {"FalseOtherwiseSpelledStaysAnIdentifier", FormValue::Ident("false"),
       FormBytes().Ident("false")},
      {"False", FormValue::Ident("False"), FormBytes().Byte(vaFalse)},
      {"Nil", FormValue::Ident("nil"), FormBytes().Byte(vaNil)},
      {"Ident", FormValue::Ident("clBtnFace"), FormBytes().Ident("clBtnFace")},
      {"Extended", FormValue::Float(1.5),
       FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
      {"Single", FormValue::Float(0.1, "0.1s", FloatKind::Single),
       FormBytes().Byte(vaSingle).Le(0x3DCCCCCD, 4)},
      {"Currency", FormValue::Float(1.2345, "1.2345c", FloatKind::Currency),
       FormBytes().Byte(vaCurrency).Le(12345, 8)},
      {"Date", FormValue::Float(45003.5, "45003.5d", FloatKind::Date),
       FormBytes().Byte(vaDate).Le(0x40E5F97000000000ull, 8)},
      {"Collection", FormValue::CollectionOf({{5, {FormProperty("Width", FormValue::Int(64))}}}),
       FormBytes().Byte(vaCollection).Int8(5).Byte(vaList).Name("Width").Int8(64).End().End()},
  };
}

class FormBinaryFresh : public ::testing::TestWithParam<FreshCase> {};

// Builds the document in code, so there are neither source bytes nor a type read from a file, and
// the choice is left to the writer. Reading the result back must give an equal document, which
// also means that equality overlooks the hex mark of Int(0xFF, true), as the bytes hold no trace
// of it.
TEST_P(FormBinaryFresh, WritesTheDesignersType) {
  const FreshCase& c = GetParam();
  FormDocument d;
  d.format = FormDocument::Format::Binary;
  // The order of the names is the object name, then the class name, the reverse of
  // FormBytes::Object.
  d.root = FormObject(FormObject::Kind::Object, "Form1", "TForm1");
  d.root.SetProperty("P", c.value);
  const std::string written = WriteFormBinary(d);
  EXPECT_EQ(written, FormWith(c.bytes));
  EXPECT_EQ(ParseFormBinary(written, "fresh.dfm"), d);
}

INSTANTIATE_TEST_SUITE_P(Types, FormBinaryFresh, ::testing::ValuesIn(FreshCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A changed value keeps the type it was read with while that holds it.
TEST(FormBinaryEdit, AChangedIntegerKeepsItsWidthWhileItFits) {
  // The value 5 would fit a vaInt8, so a result in vaInt16 shows that the width came from the file
  // and not from the number.
  const std::string file = FormWith(FormBytes().Int16(5));
  FormDocument d = ParseFormBinary(file, "edit.dfm");
  d.root.FindProperty("P")->MutableValue().integer = 7;
  EXPECT_EQ(WriteFormBinary(d), FormWith(FormBytes().Int16(7)));
  // Past 32767, the largest vaInt16, so the kept width no longer holds the number and the writer
  // moves up to vaInt32.
  d.root.FindProperty("P")->MutableValue().integer = 100000;
  EXPECT_EQ(WriteFormBinary(d), FormWith(FormBytes().Int32(100000)));
}

TEST(FormBinaryEdit, AChangedStringKeepsItsEncodingWhileItHoldsTheText) {
  FormDocument d = ParseFormBinary(FormWith(FormBytes().String("Caf\xE9")), "edit.dfm");
  // The model's text is UTF-8, so the accented letter is two bytes here and the single byte E9 in
  // the file. Made fresh, such text would not be a vaString; it stays one because it was read as
  // one and Windows-1252 can hold it.
  d.root.FindProperty("P")->MutableValue().text = "Caf\xC3\xA9s";
  EXPECT_EQ(WriteFormBinary(d), FormWith(FormBytes().String("Caf\xE9s")));
  // Text Windows-1252 has no letter for: the designer's choice instead.
  d.root.FindProperty("P")->MutableValue().text = "\xE6\x97\xA5";
  EXPECT_EQ(WriteFormBinary(d), FormWith(FormBytes().WString(std::string("\xE5\x65", 2))));
}

TEST(FormBinaryEdit, AChangedFloatIsEncodedFromItsNumber) {
  FormDocument d = ParseFormBinary(
      FormWith(FormBytes()
                   .Byte(vaExtended)
                   .Bytes({0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFD, 0x3F})),
      "edit.dfm");
  // Changes the number and leaves the old spelling and the kept ten bytes of one third in place.
  // The writer has to notice that those bytes no longer match the number and encode 1.5, still as
  // vaExtended.
  d.root.FindProperty("P")->MutableValue().number = 1.5;
  EXPECT_EQ(WriteFormBinary(d),
            FormWith(FormBytes().Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})));
}

// Bytes after the root object (the padding of a resource) are kept.
TEST(FormBinaryDocument, KeepsTheBytesAfterTheRootObject) {
  FormBytes f;
  // The two ends close the root's properties and children, which completes the form. The three
  // zeros after them belong to no object and go to the document's suffix.
  f.Signature().Object("TForm1", "Form1").End().End().Bytes({0, 0, 0});
  const FormDocument d = ParseFormBinary(f.Str(), "padded.dfm");
  EXPECT_EQ(d.prefix, "TPF0");
  // Built with a count, because a literal of zero bytes would convert to an empty string.
  EXPECT_EQ(d.suffix, std::string(3, '\0'));
  EXPECT_EQ(WriteFormBinary(d), f.Str());
}

TEST(FormBinaryDocument, ReadsFromBytesAsFromText) {
  FormBytes f;
  f.Signature().Object("TForm1", "Form1").Name("Left").Int16(192).End().End();
  const std::string& s = f.Str();
  // Views the same storage as s without a copy, so f must stay alive and unchanged while the span
  // is in use.
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(s.data()), s.size());
  EXPECT_EQ(ParseFormBinary(bytes, "span.dfm"), ParseFormBinary(s, "text.dfm"));
  EXPECT_TRUE(IsFormBinary(s));
  EXPECT_FALSE(IsFormBinary("object Form1: TForm1\n"));
}

// A class name of 240 bytes or more begins with a byte that looks like an
// object's flags, so the writer gives it a flags byte.
// So does an empty one, which begins with the byte that ends the children.
TEST(FormBinaryDocument, ALongOrEmptyClassNameGetsAFlagsByte) {
  // The long name has 245 bytes, so its length byte is F5, which a reader would take for flags F0
  // with bits 1 and 4 set.
  for (const std::string& className : {"T" + std::string(244, 'x'), std::string()}) {
    FormDocument d;
    d.root = FormObject(FormObject::Kind::Object, "Form1", "TForm1");
    d.root.AddChild(FormObject(FormObject::Kind::Object, "Child", className));
    const std::string written = WriteFormBinary(d);
    // The child starts after 4 bytes of signature, 7 of "TForm1", 6 of "Form1" and 1 for the end
    // of the root's properties, at offset 18. The cast is needed where char is signed: there the
    // byte F0 would compare as -16.
    EXPECT_EQ(static_cast<unsigned char>(written[4 + 7 + 6 + 1]), 0xF0);
    EXPECT_EQ(ParseFormBinary(written, "class.dfm"), d);
  }
}

}  // namespace
}  // namespace ampliform::formats
