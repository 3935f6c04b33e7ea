// A form file in a designer's style using every standard, common and extra
// control reads under strict without refusal, gives each its values, reaches
// the windows once shown, and saves unchanged byte for byte; lists and
// collections of the wrong shape are refused at their place.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace os = ampliform::os;

namespace {

// Each test turns form text, from one shared file or from literals, into live components and finds
// them by name through Named. Strict reading throws EReadError with a message, line and column,
// while lenient reading returns the form and reports what it did not understand as notes. The
// window checks send messages to the simulated desktop supplied by SimDesktopTest, so they see
// what the control's window holds and not just what the component remembers.
std::string FormPath() {
  return std::string(AMPLIFORM_CLASSLIB_TEST_FORMS) + "/designer_controls.dfm";
}

// Binary mode keeps CR LF pairs as they are, which a byte comparison needs. A file that cannot be
// opened gives an empty string, not an error.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing name and a component of another type both end as a null cast and throw, which fails
// the test with the name in the message. The reference stays owned by the form and must not
// outlive it.
template <class T>
T& Named(vcl::TComponent& form, const char* name) {
  auto* c = dynamic_cast<T*>(form.FindComponent(name));
  if (c == nullptr) throw std::runtime_error(std::string("no ") + name);
  return *c;
}

using StandardControlsFormTest = SimDesktopTest;

TEST_F(StandardControlsFormTest, EveryControlReadsStrictlyWithItsValues) {
  vcl::TFormReadOptions strict;
  strict.strict = true;
  std::vector<vcl::TFormNote> notes;
  const auto form = vcl::ReadFormFile(FormPath(), strict, &notes);
  // The streamed part is evaluated only on failure, so front() is not reached while the list is
  // empty.
  EXPECT_TRUE(notes.empty()) << notes.front().ToString();
  EXPECT_EQ(form->Position(), vcl::poScreenCenter);

  auto& pages = Named<vcl::TPageControl>(*form, "pgcMain");
  EXPECT_EQ(pages.PageCount(), 2);
  EXPECT_EQ(pages.ActivePage(), form->FindComponent("tabLists"));
  EXPECT_EQ(Named<vcl::TTabSheet>(*form, "tabButtons").GetText(), "Buttons");
  EXPECT_EQ(Named<vcl::TCheckBox>(*form, "chkRemember").State(), vcl::cbGrayed);
  EXPECT_TRUE(Named<vcl::TRadioButton>(*form, "rbOne").Checked());
  EXPECT_EQ(Named<vcl::TStaticText>(*form, "stxHint").BorderStyle(), vcl::sbsSunken);
  auto& colour = Named<vcl::TRadioGroup>(*form, "rgrColour");
  // ASSERT, not EXPECT, because Buttons(1) below needs the buttons to exist; the column and panel
  // counts further down are guarded the same way.
  ASSERT_EQ(colour.ButtonCount(), 3);
  EXPECT_EQ(colour.Columns(), 2);
  EXPECT_TRUE(colour.Buttons(1).Checked());
  EXPECT_EQ(Named<vcl::TBitBtn>(*form, "btnGo").Kind(), vcl::bkOK);
  EXPECT_TRUE(Named<vcl::TSpeedButton>(*form, "sbtBold").Flat());

  auto& kind = Named<vcl::TComboBox>(*form, "cboKind");
  EXPECT_EQ(kind.Style(), vcl::csDropDownList);
  EXPECT_EQ(kind.Items().Items(), (std::vector<std::string>{"Retail", "Wholesale"}));
  EXPECT_EQ(kind.ItemIndex(), 0);
  EXPECT_EQ(Named<vcl::TListBox>(*form, "lstNames").Items().Count(), 3);
  auto& notesMemo = Named<vcl::TMemo>(*form, "memNotes");
  // Lines are joined with CR LF and none follows the last one.
  EXPECT_EQ(notesMemo.GetText(), "first line\r\nsecond line");
  EXPECT_EQ(notesMemo.ScrollBars(), vcl::ssVertical);
  EXPECT_FALSE(notesMemo.WordWrap());
  EXPECT_EQ(Named<vcl::TMaskEdit>(*form, "medPhone").EditMask(), "!999-9999;1;_");
  auto& orders = Named<vcl::TListView>(*form, "lvOrders");
  EXPECT_EQ(orders.ViewStyle(), vcl::vsReport);
  ASSERT_EQ(orders.Columns().Count(), 2);
  EXPECT_EQ(orders.Columns()[0].Caption(), "Order");
  EXPECT_EQ(orders.Columns()[1].Width(), 80);

  auto& splitter = Named<vcl::TSplitter>(*form, "splLeft");
  EXPECT_EQ(splitter.Align(), vcl::alLeft);
  EXPECT_EQ(splitter.Width(), 3);
  auto& logo = Named<vcl::TImage>(*form, "imgLogo");
  EXPECT_TRUE(logo.Center() && logo.Stretch() && !logo.Proportional());
  EXPECT_EQ(Named<vcl::TBevel>(*form, "bvlLine").Shape(), vcl::bsTopLine);
  EXPECT_EQ(Named<vcl::TProgressBar>(*form, "pbrLoad").Position(), 40);
  auto& zoom = Named<vcl::TTrackBar>(*form, "trkZoom");
  EXPECT_EQ(zoom.Max(), 20);
  EXPECT_EQ(zoom.Position(), 5);
  // The file can only give a name; after reading, it must have been resolved to the component
  // itself.
  EXPECT_EQ(Named<vcl::TUpDown>(*form, "udCount").Associate(), form->FindComponent("edtCount"));
  auto& grid = Named<vcl::TStringGrid>(*form, "grdCells");
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.DefaultColWidth(), 40);
  // goEditing is a bit position, not a mask, hence the shift.
  EXPECT_NE(grid.Options() & (1U << vcl::goEditing), 0U);
  auto& status = Named<vcl::TStatusBar>(*form, "stbMain");
  EXPECT_EQ(status.Align(), vcl::alBottom);
  ASSERT_EQ(status.Panels().Count(), 2);
  EXPECT_EQ(status.Panels()[0].Text(), "Ready");
  EXPECT_EQ(status.Panels()[0].Width(), 120);
  EXPECT_EQ(Named<vcl::TToolBar>(*form, "tbMain").Align(), vcl::alTop);
  EXPECT_EQ(Named<vcl::TToolButton>(*form, "sepMain").Style(), vcl::tbsSeparator);

  // Written back unchanged it is the same bytes (the drop-down combo box is
  // as high as the window makes it).
  EXPECT_EQ(vcl::WriteForm(*form), FileBytes(FormPath()));
}

TEST_F(StandardControlsFormTest, ShownTheWindowsHoldWhatWasRead) {
  const auto form = vcl::ReadFormFile(FormPath());
  form->Show();
  constexpr UINT kLbGetCount = 0x018B;
  constexpr UINT kCbGetCount = 0x0146;
  constexpr UINT kSbGetParts = WM_USER + 6;
  // The count comes from the window, so this fails if the items were read but not passed on to it.
  EXPECT_EQ(os::SendMessageW(Named<vcl::TListBox>(*form, "lstNames").Handle(), kLbGetCount, 0, 0),
            3);
  EXPECT_EQ(os::SendMessageW(Named<vcl::TComboBox>(*form, "cboKind").Handle(), kCbGetCount, 0, 0),
            2);
  EXPECT_EQ(os::SendMessageW(Named<vcl::TStatusBar>(*form, "stbMain").Handle(), kSbGetParts, 0, 0),
            2);
  // Only the active page's controls are shown.
  EXPECT_TRUE(os::IsWindowVisible(Named<vcl::TListBox>(*form, "lstNames").Handle()));
  EXPECT_FALSE(os::IsWindowVisible(Named<vcl::TCheckBox>(*form, "chkRemember").Handle()));
  // Takes the component name of the page, not its tab text, which is "Buttons".
  Named<vcl::TPageControl>(*form, "pgcMain").SetActivePageName("tabButtons");
  EXPECT_FALSE(os::IsWindowVisible(Named<vcl::TListBox>(*form, "lstNames").Handle()));
  EXPECT_TRUE(os::IsWindowVisible(Named<vcl::TCheckBox>(*form, "chkRemember").Handle()));
}

// One refused form text with the expected error. The field what becomes part of the test name, so
// it must be unique and use only letters and digits.
struct RefusedCase {
  const char* what;
  const char* text;
  int line;
  int column;
  const char* message;
};

// Lines and columns count from 1. In ListOfNumbers, four spaces and "Items.Strings = " fill
// columns 1 to 20, so the bracket opening the value is at 21. An unknown item property is placed
// at its collection's name (3, 5), and an unknown page at the start of the page control's object
// (2, 3), not at ActivePage.
constexpr RefusedCase kRefused[] = {
    {"ListOfNumbers",
     "object F: TF\n  object L: TListBox\n    Items.Strings = (\n      1)\n  end\nend\n", 3, 21,
     "Invalid property value"},
    {"CollectionAsString", "object F: TF\n  object S: TStatusBar\n    Panels = 'x'\n  end\nend\n",
     3, 14, "Invalid property value"},
    {"UnknownItemProperty",
     "object F: TF\n  object S: TStatusBar\n    Panels = <\n      item\n        Colour = 1\n"
     "      end>\n  end\nend\n",
     3, 5, "Unknown property Colour of an item of Panels (TStatusPanel)"},
    {"UnknownActivePage",
     "object F: TF\n  object P: TPageControl\n    ActivePage = tabNone\n  end\nend\n", 2, 3,
     "Page tabNone is not a page of P"},
};

class RefusedListTest : public SimDesktopTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedListTest, RefusesAtItsPlace) {
  const RefusedCase& c = GetParam();
  vcl::TFormReadOptions strict;
  strict.strict = true;
  // Caught by hand, not with EXPECT_THROW, because the message and place are checked too. An
  // exception of another type escapes and fails the test.
  try {
    (void)vcl::ReadForm(c.text, "lists.dfm", strict, nullptr);
    // Returns from the test at once, so the window count is checked only after a refusal.
    FAIL() << "read without error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Message(), c.message);
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Column(), c.column);
  }
  // A refused form must leave no window behind.
  EXPECT_EQ(desktop.WindowCount(), 0U);
}

// Names each case after its what field, so a failure shows which row of the table it was.
INSTANTIATE_TEST_SUITE_P(Table, RefusedListTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.what); });

// Read leniently, an item's unknown property is a note at its collection.
TEST_F(StandardControlsFormTest, AnUnknownItemPropertyIsANoteWhenLenient) {
  std::vector<vcl::TFormNote> notes;
  const auto form = vcl::ReadForm(
      "object F: TF\n  object S: TStatusBar\n    Panels = <\n      item\n        Colour = 1\n"
      "        Text = 'kept'\n      end>\n  end\nend\n",
      "lists.dfm", vcl::TFormReadOptions{}, &notes);
  ASSERT_EQ(notes.size(), 1U);
  EXPECT_EQ(notes[0].line, 3);
  EXPECT_EQ(notes[0].text,
            "property Colour of an item of Panels (TStatusPanel) is kept, not understood");
  // Text comes after the unknown property, so this shows that reading went on within the same
  // item.
  EXPECT_EQ(Named<vcl::TStatusBar>(*form, "S").Panels()[0].Text(), "kept");
}

}  // namespace
