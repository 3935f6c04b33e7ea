// The rule that decides whether a control's text fits, as a table per kind
// of control, with a measure of fixed widths: 6 px a character, 15 px a line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "preview_fit.h"

namespace ampliform::preview {
namespace {

// Stands in for a font measure so the expected sizes can be worked out by hand: "Customer" has 8
// characters, so 48 x 15. The height doesn't depend on the length, so an empty line still measures
// 0 x 15, which the empty edit row relies on.
TextSize SixBy15(std::u16string_view line) {
  return {6 * static_cast<int>(line.size()), 15};
}

// One row of the table, filled by position, so the order of the fields matters. The first five
// after the label are the input, the last three the expected answer.
struct FitCase {
  const char* what;
  TextRoom room;
  std::u16string text;
  int width;
  int height;
  int dpi;
  // Size of the text as laid out for this kind: "one two" is 42 x 15 on one line, but 18 x 30 once
  // wrapped at a width of 30.
  TextSize needs;
  // Space left for the text inside the box, whereas `room` above is the kind of control.
  TextSize room_;
  bool fits;
};

// The margins follow from box less room. At 96 dpi a push button loses 8 x 4, a check box 17 x 0,
// a group box 16 x 0, a panel 4 x 4 and an edit 0 x 6; at 144 dpi the push button's grow to 12 x
// 6. An exact fit counts as fitting, and an edit is judged by height alone.
TEST(FitRule, EachKindGivesItsTextTheRoomOfItsBoxLessItsMargins) {
  const FitCase cases[] = {
      // 'Customer' is 48 x 15.
      {"label, exactly", TextRoom::Label, u"Customer", 48, 15, 96, {48, 15}, {48, 15}, true},
      {"label, a pixel narrow",
       TextRoom::Label,
       u"Customer",
       47,
       15,
       96,
       {48, 15},
       {47, 15},
       false},
      {"label, a pixel low", TextRoom::Label, u"Customer", 48, 14, 96, {48, 15}, {48, 14}, false},
      {"label, no wrapping", TextRoom::Label, u"one two", 30, 40, 96, {42, 15}, {30, 40}, false},
      {"wrapped label, two lines",
       TextRoom::WrappedLabel,
       u"one two",
       30,
       30,
       96,
       {18, 30},
       {30, 30},
       true},
      {"wrapped label, not tall enough",
       TextRoom::WrappedLabel,
       u"one two",
       30,
       29,
       96,
       {18, 30},
       {30, 29},
       false},
      {"wrapped label, a word wider than the box",
       TextRoom::WrappedLabel,
       u"a verylongword",
       40,
       60,
       96,
       {72, 30},
       {40, 60},
       false},
      {"wrapped label, line ends",
       TextRoom::WrappedLabel,
       u"ab\r\ncd\nef",
       20,
       45,
       96,
       {12, 45},
       {20, 45},
       true},
      {"push button", TextRoom::PushButton, u"Customer", 56, 19, 96, {48, 15}, {48, 15}, true},
      {"push button, margins eat the room",
       TextRoom::PushButton,
       u"Customer",
       55,
       25,
       96,
       {48, 15},
       {47, 21},
       false},
      {"push button at 144 dpi: margins grow",
       TextRoom::PushButton,
       u"Customer",
       59,
       25,
       144,
       {48, 15},
       {47, 19},
       false},
      {"check box", TextRoom::CheckBox, u"Customer", 65, 15, 96, {48, 15}, {48, 15}, true},
      {"check box, the box takes room",
       TextRoom::CheckBox,
       u"Customer",
       60,
       15,
       96,
       {48, 15},
       {43, 15},
       false},
      {"group box", TextRoom::GroupBox, u"Customer", 64, 100, 96, {48, 15}, {48, 100}, true},
      {"group box, too narrow",
       TextRoom::GroupBox,
       u"Customer",
       63,
       100,
       96,
       {48, 15},
       {47, 100},
       false},
      {"panel", TextRoom::Panel, u"Customer", 52, 19, 96, {48, 15}, {48, 15}, true},
      {"panel, too low", TextRoom::Panel, u"Customer", 52, 18, 96, {48, 15}, {48, 14}, false},
      {"edit: width scrolls",
       TextRoom::Edit,
       u"a long text in a short edit",
       20,
       21,
       96,
       {162, 15},
       {20, 15},
       true},
      {"edit, empty, too low", TextRoom::Edit, u"", 100, 20, 96, {0, 15}, {100, 14}, false},
      {"edit, multiline: one line",
       TextRoom::Edit,
       u"ab\ncd",
       100,
       21,
       96,
       {12, 15},
       {100, 15},
       true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TextFit> fit =
        CheckTextFit(c.room, c.text, c.width, c.height, c.dpi, SixBy15);
    // Stops the whole test when there is no result, because the lines below dereference it.
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->text, c.needs);
    EXPECT_EQ(fit->room, c.room_);
    EXPECT_EQ(fit->fits, c.fits);
  }
}

TEST(FitRule, NothingToFitWithoutText) {
  EXPECT_FALSE(CheckTextFit(TextRoom::None, u"text", 10, 10, 96, SixBy15).has_value());
  // Edit is left out on purpose: an empty edit still gets a result, as the table above shows.
  for (TextRoom room : {TextRoom::Label, TextRoom::WrappedLabel, TextRoom::PushButton,
                        TextRoom::CheckBox, TextRoom::GroupBox, TextRoom::Panel}) {
    EXPECT_FALSE(CheckTextFit(room, u"", 0, 0, 96, SixBy15).has_value());
  }
  // A box smaller than its margins leaves no room, never a negative one.
  const auto fit = CheckTextFit(TextRoom::PushButton, u"x", 3, 1, 96, SixBy15);
  ASSERT_TRUE(fit.has_value());
  // With the push button's 8 x 4 margins, 3 x 1 would come to -5 x -3; both are held at 0.
  EXPECT_EQ(fit->room, (TextSize{0, 0}));
  EXPECT_FALSE(fit->fits);
}

// The flag says whether prefixes are interpreted: a single & vanishes, even at the end, and &&
// leaves one. With false the text comes back untouched.
TEST(FitRule, MnemonicPrefixesAreNotDrawn) {
  EXPECT_EQ(DisplayedText(u"&Name:", true), u"Name:");
  EXPECT_EQ(DisplayedText(u"Fish && &Chips", true), u"Fish & Chips");
  EXPECT_EQ(DisplayedText(u"trailing&", true), u"trailing");
  EXPECT_EQ(DisplayedText(u"&Name:", false), u"&Name:");
}

// The same style number means different things by class: 0x3 gives a check box for Button but no
// text room for Static or ComboBox. Class names match whatever their case, and the extra 0x10000
// bit must not change the answer.
TEST(FitRule, SystemWindowsByClassAndStyle) {
  struct Case {
    const char* windowClass;
    std::uint32_t style;
    TextRoom room;
  };
  const Case cases[] = {
      {"Button", 0x0, TextRoom::PushButton},
      {"BUTTON", 0x1 | 0x10000, TextRoom::PushButton},  // default, with WS_TABSTOP
      {"Button", 0x3, TextRoom::CheckBox},
      {"Button", 0x9, TextRoom::CheckBox},
      {"Button", 0x7, TextRoom::GroupBox},
      {"Button", 0xB, TextRoom::None},  // owner-drawn
      {"Static", 0x0, TextRoom::WrappedLabel},
      {"Static", 0x2, TextRoom::WrappedLabel},
      {"Static", 0xC, TextRoom::Label},
      {"Static", 0x3, TextRoom::None},  // an icon
      {"Edit", 0x80, TextRoom::Edit},
      {"ListBox", 0x0, TextRoom::None},
      {"ComboBox", 0x3, TextRoom::None},
  };
  for (const Case& c : cases) {
    // Rows carry no label, so class and style are printed to identify a failing one; the style
    // appears in decimal.
    EXPECT_EQ(TextRoomOfWindow(c.windowClass, c.style), c.room) << c.windowClass << " " << c.style;
  }
}

}  // namespace
}  // namespace ampliform::preview
