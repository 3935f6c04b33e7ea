// Case folding, SameText, Trim, identifiers and TStringList.
#include <gtest/gtest.h>

#include <stdexcept>

#include <ampliform/classlib/strings.h>

namespace vcl = ampliform::vcl;

namespace {

// One row of the table: a code point and what it must fold to. It shares its name with the
// function under test, which is therefore called with its vcl qualifier.
struct FoldCase {
  char32_t in;
  char32_t out;
};

TEST(FoldCaseTest, MapsCapitalsToSmallLettersOfTheCoveredBlocks) {
  // The rows sit at the edges of the ranges. '@' and '[' are the neighbours of A to Z. In the
  // block from 0x100 the capital is the even code up to 0x132, the odd one from 0x139 to 0x147,
  // even again from 0x14A to 0x176 and odd from 0x179, so a single parity rule would fail. 0x178
  // folds out of its block to 0xFF, and both 0x3A3 and 0x3C2 end at 0x3C3.
  constexpr FoldCase kCases[] = {
      {U'A', U'a'},   {U'Z', U'z'},     {U'a', U'a'},   {U'@', U'@'},   {U'[', U'['},
      {0xC0, 0xE0},   {0xDE, 0xFE},     {0xD7, 0xD7},   // multiplication sign
      {0xDF, 0xDF},   {0xFF, 0xFF},     {0xB5, 0x3BC},  // sharp s, y diaeresis, micro
      {0x100, 0x101}, {0x101, 0x101},   {0x12E, 0x12F}, {0x130, 0x130}, {0x131, 0x131},
      {0x132, 0x133}, {0x138, 0x138},   {0x139, 0x13A}, {0x141, 0x142}, {0x147, 0x148},
      {0x149, 0x149}, {0x14A, 0x14B},   {0x152, 0x153}, {0x160, 0x161}, {0x176, 0x177},
      {0x178, 0xFF},  {0x179, 0x17A},   {0x17D, 0x17E}, {0x17E, 0x17E}, {0x17F, U's'},
      {0x391, 0x3B1}, {0x3A3, 0x3C3},   {0x3C2, 0x3C3}, {0x410, 0x430}, {0x42F, 0x44F},
      {0x401, 0x451}, {0x4E00, 0x4E00},
  };
  for (const FoldCase& c : kCases) {
    // Compared as unsigned numbers so that a failure prints codes instead of characters; the
    // message adds the input in hexadecimal.
    EXPECT_EQ(static_cast<unsigned>(vcl::FoldCase(c.in)), static_cast<unsigned>(c.out))
        << "U+" << std::hex << static_cast<unsigned>(c.in);
  }
}

struct TextPair {
  const char* a;
  const char* b;
  bool same;
};

TEST(SameTextTest, ComparesCaseBlindCodePointByCodePoint) {
  // Non-ASCII text is spelled as UTF-8 bytes. Some literals are split because a hex escape
  // swallows all hex digits that follow: "\x9F" directly followed by "e" would be read as one
  // longer escape.
  constexpr TextPair kCases[] = {
      {"Button1", "BUTTON1", true},
      {"button1", "Button2", false},
      {"", "", true},
      {"a", "", false},
      {"abc", "ab", false},
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},                        // Été / éTÉ
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x82\xC3\x93\x44\xC5\xB9", true},  // Łódź / łÓDŹ
      {"\xC5\x92uvre", "\xC5\x93UVRE", true},                                  // Œuvre / œUVRE
      {"stra\xC3\x9F"
       "e",
       "STRASSE", false},                                              // no full folding
      {"\xCE\xA3\xCE\xB9", "\xCF\x83\xCE\x99", true},                  // Greek
      {"\xD0\x9C\xD0\xB8\xD1\x80", "\xD0\xBC\xD0\x98\xD0\xA0", true},  // Cyrillic
      {"\xFF"
       "a",
       "\xFF"
       "A",
       true},  // invalid byte compares as itself
      {"\xFF", "\xFE", false},
      {"\xC3", "\xC3\xA9", false},  // truncated sequence
  };
  for (const TextPair& c : kCases) {
    // Tested in both directions, since a comparison that stops at the end of the first text would
    // accept "ab" against "abc" one way round only.
    EXPECT_EQ(vcl::SameText(c.a, c.b), c.same) << c.a << " vs " << c.b;
    EXPECT_EQ(vcl::SameText(c.b, c.a), c.same) << c.b << " vs " << c.a;
    // The name indexes hash the folded text: equal texts share a hash, and
    // the unequal ones here do not collide.
    EXPECT_EQ(vcl::FoldedHash(c.a) == vcl::FoldedHash(c.b), c.same) << c.a << " vs " << c.b;
  }
}

TEST(TrimTest, RemovesBlanksAndControlCharactersAtBothEndsOnly) {
  // Bytes from 0x01 to the blank 0x20 appear as trimmed, while 0x7F stays although it is a control
  // character too. Blanks inside the text are kept.
  const std::pair<const char*, const char*> kCases[] = {
      {"", ""},
      {"   ", ""},
      {"a", "a"},
      {"  a b  ", "a b"},
      {"\t\r\na\x01", "a"},
      {"\x1F"
       "x"
       "\x7F",
       "x\x7F"},
      {" \xC3\xA9 ", "\xC3\xA9"},  // non-ASCII bytes are not blanks
  };
  // The quotes in the message make leading and trailing blanks of a failing input visible.
  for (const auto& [in, out] : kCases) EXPECT_EQ(vcl::Trim(in), out) << '"' << in << '"';
}

TEST(IsValidIdentTest, AcceptsAsciiIdentifiersOnly) {
  EXPECT_TRUE(vcl::IsValidIdent("Button1"));
  EXPECT_TRUE(vcl::IsValidIdent("_x9"));
  EXPECT_FALSE(vcl::IsValidIdent(""));
  EXPECT_FALSE(vcl::IsValidIdent("1abc"));
  EXPECT_FALSE(vcl::IsValidIdent("a b"));
  EXPECT_FALSE(vcl::IsValidIdent("a.b"));
  // The bytes spell letters, and SameText folds them, but an identifier takes only ASCII.
  EXPECT_FALSE(vcl::IsValidIdent("\xC3\xA9t\xC3\xA9"));
}

TEST(StringListTest, IndexOfIsCaseBlindFirstMatchAndKeepsDuplicatesAndEmptyItems) {
  vcl::TStringList list;
  // Add returns the index of the new item, and a duplicate gets an index of its own instead of
  // that of the earlier item.
  EXPECT_EQ(list.Add("Panel1"), 0);
  EXPECT_EQ(list.Add(""), 1);
  EXPECT_EQ(list.Add("\xC3\x89"
                     "tiquette"),
            2);  // Étiquette
  EXPECT_EQ(list.Add("panel1"), 3);
  EXPECT_EQ(list.Add(" Edit"), 4);
  ASSERT_EQ(list.Count(), 5);

  EXPECT_EQ(list.IndexOf("PANEL1"), 0);            // first of the duplicates
  EXPECT_EQ(list.IndexOf(""), 1);                  // empty item found by empty name
  EXPECT_EQ(list.IndexOf("\xC3\xA9TIQUETTE"), 2);  // éTIQUETTE
  EXPECT_EQ(list.IndexOf("Edit"), -1);             // no trimming
  EXPECT_EQ(list.IndexOf(" EDIT"), 4);
  EXPECT_EQ(list.IndexOf("Panel"), -1);  // whole items only
  EXPECT_EQ(list[3], "panel1");

  // The later items move down by one: the second "panel1" goes from 3 to 2 and is now the first
  // match.
  list.Delete(0);
  EXPECT_EQ(list.IndexOf("PANEL1"), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // With no items left, even the empty name gives -1, so the 1 found earlier came from a real
  // empty item.
  EXPECT_EQ(list.IndexOf(""), -1);
}

TEST(StringListTest, IndexOutsideTheListThrows) {
  vcl::TStringList list;
  list.Add("a");
  // With one item, index 1 equals the count and is the first invalid one. The cast to void
  // discards the result on purpose.
  EXPECT_THROW((void)list[1], std::out_of_range);
  EXPECT_THROW((void)list[-1], std::out_of_range);
  EXPECT_THROW(list.Delete(1), std::out_of_range);
  // A refused Delete leaves the list as it was.
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
