// Broken binary form files give EReadError "FILE: byte OFFSET: message" at
// the byte where the fault starts, and never read past the end.
#include <ampliform/classlib/errors.h>
#include <ampliform/formats/form_binary.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "form_binary_bytes.h"

namespace ampliform::formats {
namespace {

// The bytes before a value of property P of the root object.
FormBytes BeforeValue() {
  // Stops where the value's type byte belongs, with the properties and children still open. A case
  // adds the broken value, and the end markers too if the fault should be the value alone.
  FormBytes f;
  f.Signature().Object("TForm1", "Form1").Name("P");
  return f;
}
// Offset 19: 4 bytes of signature, 7 of "TForm1", 6 of "Form1" and 2 of "P", length bytes
// included. The cases count from here, so they follow if BeforeValue changes.
const std::size_t kValueAt = BeforeValue().Size();

// A broken file and the error it must give. The offset counts from the start of the file,
// signature included.
struct ErrorCase {
  const char* name;
  std::string bytes;
  std::size_t offset;
  const char* message;  // what the message contains
};

// Well formed at any depth, so a refusal can come from the nesting alone. The root object counts
// as a level: 64 lists make 65 levels, and the fault lies at the type byte of the last list,
// kValueAt + 63.
std::string Nested(int lists) {
  FormBytes f = BeforeValue();
  for (int i = 0; i < lists; ++i) f.Byte(vaList);
  for (int i = 0; i < lists; ++i) f.End();
  return f.End().End().Str();
}

// The End after each header closes that object's properties, so the next object becomes its child;
// the second loop closes the children from the inside out. Each level takes 10 bytes before its
// child, 7 for "TPanel", 2 for "P" and 1 for the end, so the 65th object starts at 4 + 64 * 10.
std::string NestedObjects(int objects) {
  FormBytes f;
  f.Signature();
  for (int i = 0; i < objects; ++i) f.Object("TPanel", "P").End();
  for (int i = 0; i < objects; ++i) f.End();
  return f.Str();
}

// The offset depends on what is wrong. An unknown type is reported at its type byte, a four-byte
// length that runs past the end at the length itself, and a short string cut off at its first
// content byte, after type and length. The WString length counts units, so 0x7FFFFFFF of them are
// 4294967294 bytes, more than a signed 32-bit number holds. In the collection case the length byte
// of "Width", 5, is what gets read as a value type.
std::vector<ErrorCase> ErrorCases() {
  return {
      {"Empty", "", 0, "signature TPF0"},
      {"TextForm", "object Form1: TForm1\nend\n", 0, "signature TPF0"},
      {"SignatureOnly", "TPF0", 4, "an object needs 1 byte, 0 bytes left"},
      {"UnknownValueType", BeforeValue().Byte(22).End().End().Str(), kValueAt,
       "unknown value type 22"},
      {"UnknownValueTypeHigh", BeforeValue().Byte(0xFF).Str(), kValueAt, "unknown value type 255"},
      {"IntegerCutShort", BeforeValue().Byte(vaList).Byte(vaInt8).Str(), kValueAt + 2,
       "an integer needs 1 byte, 0 bytes left"},
      {"ShortStringPastTheEnd", BeforeValue().Byte(vaString).Byte(10).Raw("ab").Str(), kValueAt + 2,
       "a string needs 10 bytes, 2 bytes left"},
      {"LStringPastTheEnd", BeforeValue().Byte(vaLString).Le(1000, 4).Raw("abc").Str(),
       kValueAt + 1, "a string of 1000 bytes runs past the end (3 bytes left)"},
      {"WStringPastTheEnd", BeforeValue().Byte(vaWString).Le(0x7FFFFFFF, 4).Str(), kValueAt + 1,
       "a string of 4294967294 bytes runs past the end"},
      {"BinaryPastTheEnd", BeforeValue().Byte(vaBinary).Le(0xFFFFFFFF, 4).Raw("x").Str(),
       kValueAt + 1, "binary data of 4294967295 bytes runs past the end (1 byte left)"},
      {"LengthCutShort", BeforeValue().Byte(vaUTF8String).Bytes({5, 0}).Str(), kValueAt + 1,
       "a length needs 4 bytes, 2 bytes left"},
      {"ExtendedCutShort", BeforeValue().Byte(vaExtended).Bytes({0, 0, 0}).Str(), kValueAt + 1,
       "an extended float needs 10 bytes, 3 bytes left"},
      {"NullAsAValue", BeforeValue().End().End().Str(), kValueAt,
       "a value expected, the end of a list found"},
      {"ListsTooDeep", Nested(64), kValueAt + 63, "a list nested deeper than 64 levels"},
      {"ObjectsTooDeep", NestedObjects(65), 4 + 64 * (7 + 2 + 1), "an object nested deeper"},
      {"CollectionItemWithoutList", BeforeValue().Byte(vaCollection).Name("Width").Str(),
       kValueAt + 1, "a collection item must begin with vaList (1), not value type 5"},
      {"CollectionItemIndexWithoutList", BeforeValue().Byte(vaCollection).Int8(1).Int8(2).Str(),
       kValueAt + 3, "must begin with vaList (1), not value type 2"},
      {"ObjectIndexNotAnInteger", FormBytes().Signature().Byte(0xF2).String("x").Str(), 5,
       "an object's index must be an integer, not value type 6"},
      {"ClassNameNotUtf8", FormBytes().Signature().Name("T\xFF").Name("A").Str(), 4,
       "a class name is not UTF-8"},
      {"EmptyIdentifier", BeforeValue().Ident("").End().End().Str(), kValueAt,
       "an empty identifier"},
      {"MissingEnd", BeforeValue().Int8(1).End().Str(), kValueAt + 3,
       "an object's children or their end needs 1 byte"},
  };
}

class FormBinaryErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FormBinaryErrors, NamesTheFileAndTheByte) {
  const ErrorCase& c = GetParam();
  // An exception of another type is not caught here and fails the test through the framework.
  try {
    (void)ParseFormBinary(c.bytes, "broken.dfm");
    FAIL() << "read without an error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.File(), "broken.dfm");
    const std::string start = "broken.dfm: byte " + std::to_string(c.offset) + ": ";
    // A find from the back that may start no later than 0 matches just at the front, so this tests
    // a prefix. The colon after the number keeps offset 19 from matching 190.
    EXPECT_EQ(std::string(e.what()).rfind(start, 0), 0u) << e.what() << "\nexpected " << start;
    EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FormBinaryErrors, ::testing::ValuesIn(ErrorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A small form with every kind of value and object.
std::string EveryKindForm() {
  // Has to stay valid, and its last byte has to be the end of the root's children: that way no
  // shorter piece of it is a complete form, which the truncation test relies on.
  FormBytes f;
  f.Signature().Object("TForm1", "Form1").Name("Left").Int16(192).Name("Tag").Int32(70000);
  f.Name("Big").Int64(1ll << 40).Name("Caption").String("Caf\xE9");
  f.Name("Hint").Utf8String("\xC3\xA9t\xC3\xA9").Name("Wide").WString(std::string("A\0B\0", 4));
  f.Name("Long").LString("long").Name("Color").Ident("clRed").Name("On").Byte(vaTrue);
  f.Name("Off").Byte(vaFalse).Name("Link").Byte(vaNil);
  f.Name("X").Byte(vaExtended).Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F});
  f.Name("S").Byte(vaSingle).Le(0x3DCCCCCD, 4).Name("D").Byte(vaDouble).Le(0, 8);
  f.Name("C").Byte(vaCurrency).Le(5, 8).Name("T").Byte(vaDate).Le(0, 8);
  f.Name("Data").Binary("\x01\x02").Name("Anchors").Set({"akLeft", "akTop"});
  f.Name("Items").Byte(vaList).String("a").Byte(vaList).Int8(1).End().End();
  f.Name("Columns").Byte(vaCollection).Byte(vaList).Name("Width").Int8(64).End();
  // A second item with index 2 and no properties. The first End closes the item and the second the
  // collection; the End on the next line closes the root's properties.
  f.Int8(2).Byte(vaList).End().End();
  f.End();
  f.Object("TButton", "B", 1 | 2, 0).Name("Tag").Int8(1).End().End();
  f.Object("TFrame1", "F", 4).End().End();
  f.End();
  return f.Str();
}

// Every cut of a valid file is an error at or before the cut; none reads a
// byte past it (each cut is copied into a buffer of exactly its size, so
// that the sanitizers see a read past the end).
TEST(FormBinaryTruncated, EveryCutGivesAnErrorAtOrBeforeTheCut) {
  const std::string file = EveryKindForm();
  // If the whole form did not read, each cut could fail for that same reason and the loop would
  // prove nothing.
  ASSERT_NO_THROW((void)ParseFormBinary(file, "whole.dfm"));
  for (std::size_t cut = 0; cut < file.size(); ++cut) {
    // A cut of 0 still allocates one byte, but the view passed to the parser has length 0.
    const auto buffer = std::make_unique<char[]>(cut == 0 ? 1 : cut);
    std::copy(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut), buffer.get());
    try {
      (void)ParseFormBinary(std::string_view(buffer.get(), cut), "cut.dfm");
      ADD_FAILURE() << "a file cut after " << cut << " bytes read";
    } catch (const vcl::EReadError& e) {
      const std::string what = e.what();
      // Must stop on a mismatch, since the line below cuts off this prefix and turns the rest into
      // a number.
      ASSERT_EQ(what.rfind("cut.dfm: byte ", 0), 0u) << what;
      const std::size_t offset = std::stoul(what.substr(std::string("cut.dfm: byte ").size()));
      // Equality is allowed: when data runs out, the fault can lie at the first missing byte,
      // whose offset is the cut itself.
      EXPECT_LE(offset, cut) << what;
    }
  }
}

TEST(FormBinaryLimits, AFileOverTheSizeLimitIsRefusedWhole) {
  const std::string file = EveryKindForm();
  FormBinaryLimits limits;
  // One byte too few. The expected message has no byte offset, as the fault is the size of the
  // whole file; with the limit at exactly the file's size the same form reads.
  limits.maxBytes = file.size() - 1;
  try {
    (void)ParseFormBinary(file, "big.dfm", limits);
    FAIL() << "read over the limit";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(std::string(e.what()), "big.dfm: the file is " + std::to_string(file.size()) +
                                         " bytes, more than the limit of " +
                                         std::to_string(file.size() - 1));
  }
  limits.maxBytes = file.size();
  EXPECT_NO_THROW((void)ParseFormBinary(file, "big.dfm", limits));
}

TEST(FormBinaryLimits, NestingCountsObjectsListsAndCollectionsTogether) {
  FormBinaryLimits limits;
  limits.maxNesting = 3;
  // The root object, a list and a list in it: three levels.
  const std::string three = Nested(2);
  EXPECT_NO_THROW((void)ParseFormBinary(three, "n.dfm", limits));
  EXPECT_THROW((void)ParseFormBinary(Nested(3), "n.dfm", limits), vcl::EReadError);
  FormBytes collection = BeforeValue();
  // The root, the collection and the two lists inside the item already make four levels, one over
  // the limit. The ends here and on the next line close everything that was opened, so the depth
  // is the one thing wrong.
  collection.Byte(vaCollection).Byte(vaList).Name("Items").Byte(vaList).Byte(vaList).End().End();
  collection.End().End().End().End();
  EXPECT_THROW((void)ParseFormBinary(collection.Str(), "n.dfm", limits), vcl::EReadError);
}

TEST(FormBinaryWriteErrors, WhatTheFormatCannotHoldIsRefused) {
  FormDocument d;
  d.root = FormObject(FormObject::Kind::Object, "Form1", "TForm1");
  // A name's length is stored in one byte, so 255 is the longest that fits.
  d.root.SetProperty(std::string(256, 'n'), FormValue::Int(1));
  EXPECT_THROW((void)WriteFormBinary(d), vcl::EWriteError);
  // Each clear removes the refused property, so the next write can fail only over the one set
  // after it.
  d.root.properties.clear();
  // An empty element would be written as a length byte of 0, the same byte that ends the set.
  d.root.SetProperty("Anchors", FormValue::SetOf({"akLeft", ""}));
  EXPECT_THROW((void)WriteFormBinary(d), vcl::EWriteError);
  d.root.properties.clear();
  d.root.SetProperty("Columns", FormValue::CollectionOf({{1ll << 40, {}}}));
  EXPECT_THROW((void)WriteFormBinary(d), vcl::EWriteError);
  d.root.properties.clear();
  // Currency is a 64-bit count of ten-thousandths, which ends near 9.2e14, so 1e300 has no
  // encoding.
  d.root.SetProperty("Price", FormValue::Float(1e300, "", FormValue::FloatKind::Currency));
  EXPECT_THROW((void)WriteFormBinary(d), vcl::EWriteError);
}

}  // namespace
}  // namespace ampliform::formats
