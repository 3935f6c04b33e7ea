// Auto-sized labels on both backends: a label takes the extent of its text
// as the system measures it with the label's font (each line, without the
// mark of a mnemonic), keeps its width and grows in height when it wraps
// its words, and keeps the bounds a form file or the component's pass gives
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <ampliform/os/screen_dc.h>
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

struct Size {
  int width;
  int height;
  friend bool operator==(const Size&, const Size&) = default;
};

std::ostream& operator<<(std::ostream& out, const Size& s) {
  return out << s.width << " x " << s.height;
}

// What the system gives for these lines with that font, measured here line
// by line, apart from the label's own measuring.
Size SystemExtent(vcl::TFont& font, const std::vector<std::u16string>& lines) {
  const os::ScreenDC screen;
  const os::ScopedSelection selection(screen.Get(), font.Handle());
  EXPECT_TRUE(selection.Selected());
  TEXTMETRICW metrics{};
  os::GetTextMetricsW(screen.Get(), &metrics);
  int width = 0;
  for (const std::u16string& line : lines) {
    const os::WString wide(line.begin(), line.end());
    SIZE extent{};
    os::GetTextExtentPoint32W(screen.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
    width = std::max(width, static_cast<int>(extent.cx));
  }
  return {width, static_cast<int>(metrics.tmHeight) * static_cast<int>(lines.size())};
}

struct CaptionCase {
  const char* what;
  const char* caption;
  int fontSize;
  bool bold;
  bool showAccelChar;
  std::vector<std::u16string> drawn;  // the lines as the label draws them
};

const CaptionCase kCaptions[] = {
    {"a word", "Name", 8, false, true, {u"Name"}},
    {"a mnemonic is not counted", "&Name:", 8, false, true, {u"Name:"}},
    {"a doubled ampersand is one", "Salt && pepper", 8, false, true, {u"Salt & pepper"}},
    {"without accelerators the ampersand is drawn", "&Name", 8, false, false, {u"&Name"}},
    {"an empty caption keeps one line", "", 8, false, true, {u" "}},
    {"CR LF ends a line",
     "First\r\nthe longer second",
     8,
     false,
     true,
     {u"First", u"the longer second"}},
    {"LF and CR end lines too", "a\nbb\rccc", 8, false, true, {u"a", u"bb", u"ccc"}},
    {"a larger font", "Customer 10482", 14, false, true, {u"Customer 10482"}},
    {"a bold font", "Customer 10482", 9, true, true, {u"Customer 10482"}},
};

// A form with one label, made in code on the backend of the run.
struct LabelForm {
  vcl::TForm form{nullptr};
  vcl::TLabel& label = vcl::Make<vcl::TLabel>(form);

  LabelForm() {
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    label.SetParent(&form);
    form.Handle();
  }
};

TEST_F(ComponentTest, ALabelTakesTheSystemsExtentOfItsCaption) {
  for (const CaptionCase& c : kCaptions) {
    SCOPED_TRACE(c.what);
    LabelForm f;
    f.label.SetShowAccelChar(c.showAccelChar);
    f.label.Font().SetSize(c.fontSize);
    f.label.Font().SetBold(c.bold);
    f.label.SetText(c.caption);
    const Size expected = SystemExtent(f.label.Font(), c.drawn);
    EXPECT_GT(expected.width, 0);
    EXPECT_EQ((Size{f.label.Width(), f.label.Height()}), expected);
    // The window took it too.
    RECT r{};
    os::GetWindowRect(f.label.Handle(), &r);
    EXPECT_EQ((Size{r.right - r.left, r.bottom - r.top}), expected);
  }
}

// The figures of the simulated desktop's fonts, as a table.
TEST_F(ComponentTest, ALabelsSizesOnTheSimulatedDesktop) {
  SIM_ONLY("the simulated fonts' figures");
  struct Case {
    const char* caption;
    int fontSize;
    Size expected;
  };
  // Wine's Tahoma, the default font: cells of 13 px at 8 points, 14 at 9,
  // 25 at 16 (96 dpi), a line each; widths the sums of its advances.
  const Case cases[] = {
      {"Name", 8, {31, 13}},    {"&Name:", 8, {34, 13}}, {"", 8, {3, 13}},
      {"a\r\nbb", 8, {12, 26}}, {"Name", 16, {55, 25}},  {"Customer 10482", 9, {93, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    LabelForm f;
    f.label.Font().SetSize(c.fontSize);
    f.label.SetText(c.caption);
    EXPECT_EQ((Size{f.label.Width(), f.label.Height()}), c.expected);
  }
}

// With WordWrap the width stays: the words break into the lines that fit it
// and the height is theirs; the window is a static that wraps its words.
TEST_F(ComponentTest, AWrappingLabelKeepsItsWidthAndTakesItsLinesHeight) {
  constexpr DWORD kStaticType = 0x1F;
  LabelForm f;
  EXPECT_EQ(static_cast<DWORD>(os::GetWindowLongPtrW(f.label.Handle(), GWL_STYLE)) & kStaticType,
            0xCu)
      << "a label that does not wrap is SS_LEFTNOWORDWRAP";
  const Size oneWord = SystemExtent(f.label.Font(), {u"wrapped"});
  const Size twoWords = SystemExtent(f.label.Font(), {u"wrapped wrapped"});
  f.label.SetWordWrap(true);
  EXPECT_EQ(static_cast<DWORD>(os::GetWindowLongPtrW(f.label.Handle(), GWL_STYLE)) & kStaticType,
            0x0u)
      << "a wrapping label is SS_LEFT";
  // Room for two words a line: six words make three lines.
  f.label.SetWidth(twoWords.width + 1);
  f.label.SetText("wrapped wrapped wrapped wrapped wrapped wrapped");
  EXPECT_EQ(f.label.Width(), twoWords.width + 1);
  EXPECT_EQ(f.label.Height(), 3 * oneWord.height);
  // Narrower than a word: one word a line, none cut.
  f.label.SetWidth(oneWord.width - 1);
  f.label.SetText("wrapped wrapped wrapped");
  EXPECT_EQ(f.label.Width(), oneWord.width - 1);
  EXPECT_EQ(f.label.Height(), 3 * oneWord.height);
  // Switched back, it takes one line again.
  f.label.SetWordWrap(false);
  EXPECT_EQ(f.label.Height(), oneWord.height);
  EXPECT_EQ(f.label.Width(), SystemExtent(f.label.Font(), {u"wrapped wrapped wrapped"}).width);
}

// A change of the parent's font reaches a label that follows it; AutoSize
// off keeps the bounds whatever changes; switching it on measures at once.
TEST_F(ComponentTest, ALabelFollowsItsParentsFontAndAutoSizeOffKeepsItsBounds) {
  LabelForm f;
  f.label.SetText("Customer");
  const int small = f.label.Width();
  f.form.Font().SetSize(16);
  EXPECT_GT(f.label.Width(), small);
  EXPECT_EQ(f.label.Width(), SystemExtent(f.label.Font(), {u"Customer"}).width);

  f.label.SetAutoSize(false);
  f.label.SetBounds(10, 10, 300, 40);
  f.label.SetText("Another caption");
  f.form.Font().SetSize(9);
  EXPECT_EQ(f.label.Width(), 300);
  EXPECT_EQ(f.label.Height(), 40);
  f.label.SetAutoSize(true);
  EXPECT_EQ((Size{f.label.Width(), f.label.Height()}),
            SystemExtent(f.label.Font(), {u"Another caption"}));
}

// A label anchored to the right alone keeps its right edge as it grows.
TEST_F(ComponentTest, ALabelAnchoredRightGrowsToTheLeft) {
  LabelForm f;
  f.label.SetText("OK");
  f.label.SetAnchors(vcl::AnchorBit(vcl::akTop) | vcl::AnchorBit(vcl::akRight));
  f.label.SetLeft(300);
  const int right = f.label.Left() + f.label.Width();
  f.label.SetText("A much longer caption");
  EXPECT_EQ(f.label.Left() + f.label.Width(), right);
  EXPECT_LT(f.label.Left(), 300);
  // Anchored left (the default) it grows to the right.
  f.label.SetAnchors(vcl::kDefaultAnchors);
  const int left = f.label.Left();
  f.label.SetText("A");
  EXPECT_EQ(f.label.Left(), left);
}

const std::string kLabels =
    "  object lblName: TLabel\n    Left = 16\n    Top = 12\n    Width = 200\n    Height = 20\n"
    "    Caption = 'Name'\n  end\n"
    "  object lblFixed: TLabel\n    Left = 16\n    Top = 40\n    Width = 200\n    Height = 20\n"
    "    AutoSize = False\n    Caption = 'Fixed'\n  end\n";

// Reading keeps the bounds the file stores (the designer measured them);
// the component's pass scales them as any control's; a caption set
// afterwards measures the label, and not one with AutoSize off.
TEST_F(ComponentTest, AReadLabelKeepsItsFilesBoundsAndThePassScalesThem) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "bounds designed at 96 dpi";
  auto& form =
      Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n", Hidden(400, 300), kLabels));
  auto& name = dynamic_cast<vcl::TLabel&>(Ctl(form, "lblName"));
  auto& fixed = dynamic_cast<vcl::TLabel&>(Ctl(form, "lblFixed"));
  EXPECT_TRUE(name.AutoSize());
  EXPECT_FALSE(fixed.AutoSize());
  EXPECT_EQ((Size{name.Width(), name.Height()}), (Size{200, 20}));
  form.Show();
  form.SetClientSize(800, 600);
  EXPECT_EQ((Size{name.Width(), name.Height()}), (Size{400, 40})) << "scaled by the pass";
  EXPECT_EQ((Size{fixed.Width(), fixed.Height()}), (Size{400, 40}));
  form.SetClientSize(400, 300);
  EXPECT_EQ((Size{name.Width(), name.Height()}), (Size{200, 20})) << "and back exactly";

  name.SetText("Name of the customer");
  EXPECT_EQ((Size{name.Width(), name.Height()}),
            SystemExtent(name.Font(), {u"Name of the customer"}));
  fixed.SetText("Fixed, and longer");
  EXPECT_EQ((Size{fixed.Width(), fixed.Height()}), (Size{200, 20}));
  // Saved, the file says what is not the default.
  const std::string saved = vcl::WriteForm(form);
  EXPECT_NE(saved.find("    AutoSize = False\n"), std::string::npos) << saved;
}

// A fixed dialog built in code and started on a screen of 144 dpi: the load
// binds its text to the pixels of its design, so the font object changes;
// the label keeps the bounds it measured, as the rules for a fixed dialog
// keep every control's, and is not measured again with the bound font.
TEST_F(ComponentTest, TheLoadsCorrectionOfACodeBuiltFormIsNotMeasuredAgain) {
  if (!RunAtDpi(144)) GTEST_SKIP() << "the real screen is not at 144 dpi";
  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetName("CodeForm");
  form->SetBorderStyle(vcl::bsDialog);
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  auto& label = PlaceControl<vcl::TLabel>(*form, "lblName", 10, 10, 65, 13);
  label.SetText("Customer name");
  const Size measured{label.Width(), label.Height()};
  EXPECT_GT(measured.width, 65) << "measured at 96 dpi's binding";
  const HFONT before = label.Font().Handle();
  DropOn(*form).Start(TDesign{400, 300, 96, 96});
  EXPECT_NE(label.Font().Handle(), before) << "the load bound the text to other pixels";
  EXPECT_EQ(label.Left(), 10);
  EXPECT_EQ((Size{label.Width(), label.Height()}), measured);
}

// The pass rescales the fonts: a scaled label's bounds are the pass's, in
// proportion, and going back gives the first bounds exactly; a label the
// pass leaves alone (NoResizeCtl) follows the form's rescaled font and keeps
// its bounds, as the pass never measures.
TEST_F(ComponentTest, APassRescalingTheFontsLeavesTheLabelsBoundsToThePass) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "bounds designed at 96 dpi";
  const std::string labels =
      "  object lblOwn: TLabel\n    Left = 16\n    Top = 12\n    Width = 200\n"
      "    Height = 20\n    Caption = 'Own font'\n    Font.Height = -11\n"
      "    ParentFont = False\n  end\n"
      "  object lblKept: TLabel\n    Left = 16\n    Top = 40\n    Width = 200\n"
      "    Height = 20\n    Caption = 'Kept'\n  end\n";
  auto& form = Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n",
                             Hidden(400, 300) + "    NoResizeCtl = 'lblKept'\n", labels));
  auto& own = Ctl(form, "lblOwn");
  auto& kept = Ctl(form, "lblKept");
  const int keptFont = kept.Font().Size();
  form.Show();
  form.SetClientSize(1200, 900);
  EXPECT_GT(own.Font().Size(), 8) << "the pass rescaled the font";
  EXPECT_GT(kept.Font().Size(), keptFont) << "the form's font, followed";
  EXPECT_EQ((Size{own.Width(), own.Height()}), (Size{600, 60}));
  EXPECT_EQ((Size{kept.Width(), kept.Height()}), (Size{200, 20}));
  form.SetClientSize(400, 300);
  EXPECT_EQ((Size{own.Width(), own.Height()}), (Size{200, 20}));
  EXPECT_EQ((Size{kept.Width(), kept.Height()}), (Size{200, 20}));
}

}  // namespace
}  // namespace ampliform::testing
