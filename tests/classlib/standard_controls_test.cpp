// The standard, common and extra controls on the simulated desktop: each
// class, made by its registered name, has the window class, style bits,
// default size and alignment it should; what a control holds (items, lines,
// checks, pages) reaches its window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace os = ampliform::os;

namespace {

struct StandardControlsTest : SimDesktopTest {
  std::unique_ptr<vcl::TForm> form = std::make_unique<vcl::TForm>(nullptr);

  // A control of the registered class of that name, on the form.
  vcl::TControl& Make(const std::string& className) {
    const vcl::TClassInfo* info = vcl::FindClass(className);
    if (info == nullptr || !info->Create) throw std::runtime_error("no class " + className);
    std::unique_ptr<vcl::TComponent> made = info->Create(form.get());
    auto* control = dynamic_cast<vcl::TControl*>(made.get());
    if (control == nullptr) throw std::runtime_error(className + " is no control");
    form->InsertComponent(std::move(made));
    control->SetParent(form.get());
    return *control;
  }

  template <class T>
  T& Child(vcl::TWinControl& parent) {
    T& c = vcl::Make<T>(*form);
    c.SetParent(&parent);
    return c;
  }

  static std::string ClassOf(HWND hwnd) {
    WCHAR name[64] = {};
    const int length = os::GetClassNameW(hwnd, name, 64);
    return os::WideToUtf8(os::WString(name, static_cast<std::size_t>(length)));
  }
};

struct ClassCase {
  const char* className;
  const char* windowClass;  // nullptr: no window of its own
  DWORD styleBits;          // all of them on
  DWORD styleMask;          // the bits compared with styleBits (0: styleBits itself)
  DWORD exStyleBits;
  int width;
  int height;
  vcl::TAlign align;
};

constexpr DWORD kTypeMask = 0xF;  // BS_TYPEMASK

constexpr ClassCase kClasses[] = {
    {"TCheckBox", "BUTTON", 0x3 | WS_TABSTOP, kTypeMask | WS_TABSTOP, 0, 97, 17, vcl::alNone},
    {"TRadioButton", "BUTTON", 0x9, kTypeMask, 0, 113, 17, vcl::alNone},
    {"TGroupBox", "BUTTON", 0x7, kTypeMask, 0, 185, 105, vcl::alNone},
    {"TRadioGroup", "BUTTON", 0x7, kTypeMask, 0, 185, 105, vcl::alNone},
    {"TBitBtn", "BUTTON", 0x0 | WS_TABSTOP, kTypeMask | WS_TABSTOP, 0, 75, 25, vcl::alNone},
    {"TStaticText", "STATIC", 0x100, 0, 0, 65, 17, vcl::alNone},
    // CBS_DROPDOWN | CBS_AUTOHSCROLL and a vertical scroll bar
    {"TComboBox", "COMBOBOX", 0x2 | 0x40 | WS_VSCROLL, 0x3 | 0x40 | WS_VSCROLL, 0, 145, 0,
     vcl::alNone},
    // LBS_NOTIFY | LBS_NOINTEGRALHEIGHT
    {"TListBox", "LISTBOX", 0x1 | 0x100 | WS_VSCROLL, 0, WS_EX_CLIENTEDGE, 121, 97, vcl::alNone},
    // ES_MULTILINE | ES_AUTOVSCROLL, no ES_AUTOHSCROLL (word wrap)
    {"TMemo", "EDIT", 0x4 | 0x40, 0x4 | 0x40 | 0x80, WS_EX_CLIENTEDGE, 185, 89, vcl::alNone},
    {"TMaskEdit", "EDIT", 0, 0x4, WS_EX_CLIENTEDGE, 121, 21, vcl::alNone},
    {"TPageControl", "SysTabControl32", WS_TABSTOP, 0, 0, 289, 193, vcl::alNone},
    {"TStatusBar", "msctls_statusbar32", 0x100, 0, 0, 150, 19, vcl::alBottom},
    {"TToolBar", "ToolbarWindow32", 0x800, 0, 0, 150, 29, vcl::alTop},
    // LVS_ICON | LVS_SHAREIMAGELISTS
    {"TListView", "SysListView32", 0x40, 0x43, WS_EX_CLIENTEDGE, 250, 150, vcl::alNone},
    {"TTreeView", "SysTreeView32", 0x7, 0, WS_EX_CLIENTEDGE, 121, 97, vcl::alNone},
    {"TProgressBar", "msctls_progress32", 0, 0x4, 0, 150, 17, vcl::alNone},
    {"TTrackBar", "msctls_trackbar32", 0x1, 0x3, 0, 150, 45, vcl::alNone},
    {"TUpDown", "msctls_updown32", 0x2 | 0x4 | 0x20, 0, 0, 17, 21, vcl::alNone},
    {"TDateTimePicker", "SysDateTimePick32", WS_TABSTOP, 0, 0, 186, 21, vcl::alNone},
    {"TScrollBox", "AmpliformScrollBox", 0, WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, 185, 41,
     vcl::alNone},
    {"TStringGrid", "AmpliformGrid", WS_HSCROLL | WS_VSCROLL, 0, WS_EX_CLIENTEDGE, 320, 120,
     vcl::alNone},
    {"TSplitter", nullptr, 0, 0, 0, 3, 100, vcl::alLeft},
    {"TImage", nullptr, 0, 0, 0, 105, 105, vcl::alNone},
    {"TBevel", nullptr, 0, 0, 0, 50, 50, vcl::alNone},
    {"TSpeedButton", nullptr, 0, 0, 0, 23, 22, vcl::alNone},
    {"TToolButton", nullptr, 0, 0, 0, 23, 22, vcl::alNone},
};

class ClassTableTest : public StandardControlsTest,
                       public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassTableTest, MakesItsWindowClassStylesSizeAndAlignment) {
  const ClassCase& c = GetParam();
  vcl::TControl& control = Make(c.className);
  EXPECT_EQ(control.ClassName(), c.className);
  EXPECT_EQ(control.Align(), c.align);
  EXPECT_EQ(control.DefaultAlign(), c.align);
  EXPECT_EQ(control.Width(), c.width);
  if (c.height > 0) {
    EXPECT_EQ(control.Height(), c.height);
  }
  auto* windowed = dynamic_cast<vcl::TWinControl*>(&control);
  if (c.windowClass == nullptr) {
    EXPECT_EQ(windowed, nullptr);
    return;
  }
  ASSERT_NE(windowed, nullptr);
  HWND hwnd = windowed->Handle();
  EXPECT_TRUE(vcl::SameText(ClassOf(hwnd), c.windowClass)) << ClassOf(hwnd);
  const auto style = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  const DWORD mask = c.styleMask != 0 ? c.styleMask : c.styleBits;
  EXPECT_EQ(style & mask, c.styleBits) << std::hex << style;
  EXPECT_NE(style & WS_CHILD, 0U);
  const auto exStyle = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  EXPECT_EQ(exStyle & c.exStyleBits, c.exStyleBits);
  // The default alignment is not written.
  const vcl::TPropInfo* align = vcl::GetPropInfo(control, "Align");
  ASSERT_NE(align, nullptr);
  EXPECT_FALSE(align->IsStored(control));
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassTableTest, ::testing::ValuesIn(kClasses),
                         [](const auto& info) { return std::string(info.param.className); });

// Styles that follow a property.
TEST_F(StandardControlsTest, StylesFollowTheirProperties) {
  auto& list = Child<vcl::TListBox>(*form);
  list.SetIntegralHeight(true);
  EXPECT_EQ(desktop.StyleOf(list.Handle()) & 0x100U, 0U);  // LBS_NOINTEGRALHEIGHT off
  auto& box = Child<vcl::TComboBox>(*form);
  box.SetStyle(vcl::csDropDownList);
  EXPECT_EQ(desktop.StyleOf(box.Handle()) & 0x3U, 0x3U);
  box.SetStyle(vcl::csSimple);
  EXPECT_EQ(desktop.StyleOf(box.Handle()) & 0x3U, 0x1U);
  auto& memo = Child<vcl::TMemo>(*form);
  memo.SetWordWrap(false);
  memo.SetScrollBars(vcl::ssVertical);
  memo.SetReadOnly(true);
  const DWORD memoStyle = desktop.StyleOf(memo.Handle());
  EXPECT_NE(memoStyle & 0x80U, 0U);  // ES_AUTOHSCROLL without word wrap
  EXPECT_NE(memoStyle & WS_VSCROLL, 0U);
  EXPECT_EQ(memoStyle & WS_HSCROLL, 0U);
  auto& check = Child<vcl::TCheckBox>(*form);
  check.SetAllowGrayed(true);
  EXPECT_EQ(desktop.StyleOf(check.Handle()) & kTypeMask, 0x6U);  // BS_AUTO3STATE
  auto& view = Child<vcl::TListView>(*form);
  view.SetViewStyle(vcl::vsReport);
  EXPECT_EQ(desktop.StyleOf(view.Handle()) & 0x3U, 0x1U);
}

// Items, lines and checks reach the windows, before and after the window
// is made.
TEST_F(StandardControlsTest, ItemsLinesAndChecksReachTheWindows) {
  auto& list = Child<vcl::TListBox>(*form);
  list.Items().Assign({"one", "two", "three"});
  auto& box = Child<vcl::TComboBox>(*form);
  box.Items().Assign({"a", "b"});
  box.SetItemIndex(1);
  auto& memo = Child<vcl::TMemo>(*form);
  memo.Lines().Assign({"first", "second"});
  auto& check = Child<vcl::TCheckBox>(*form);
  check.SetChecked(true);
  (void)form->Handle();
  constexpr UINT kLbGetCount = 0x018B;
  constexpr UINT kCbGetCount = 0x0146;
  constexpr UINT kCbGetCurSel = 0x0147;
  constexpr UINT kBmGetCheck = 0x00F0;
  EXPECT_EQ(os::SendMessageW(list.Handle(), kLbGetCount, 0, 0), 3);
  EXPECT_EQ(os::SendMessageW(box.Handle(), kCbGetCount, 0, 0), 2);
  EXPECT_EQ(os::SendMessageW(box.Handle(), kCbGetCurSel, 0, 0), 1);
  EXPECT_EQ(memo.GetText(), "first\r\nsecond");
  EXPECT_EQ(os::SendMessageW(check.Handle(), kBmGetCheck, 0, 0), 1);
  // After the window exists.
  list.Items().Add("four");
  EXPECT_EQ(os::SendMessageW(list.Handle(), kLbGetCount, 0, 0), 4);
  box.Items().Clear();
  EXPECT_EQ(os::SendMessageW(box.Handle(), kCbGetCount, 0, 0), 0);
  check.SetChecked(false);
  EXPECT_EQ(os::SendMessageW(check.Handle(), kBmGetCheck, 0, 0), 0);
  // A grayed state needs AllowGrayed: refused, nothing lost.
  EXPECT_THROW(check.SetState(vcl::cbGrayed), vcl::EInvalidOperation);
  EXPECT_EQ(check.State(), vcl::cbUnchecked);
}

// A radio group makes one radio button per item, arranged in its columns,
// and checks the one of ItemIndex.
TEST_F(StandardControlsTest, ARadioGroupMakesItsButtons) {
  auto& group = Child<vcl::TRadioGroup>(*form);
  group.SetBounds(0, 0, 210, 105);
  group.SetColumns(2);
  group.Items().Assign({"Red", "Green", "Blue"});
  group.SetItemIndex(2);
  ASSERT_EQ(group.ButtonCount(), 3);
  EXPECT_EQ(group.ComponentCount(), 3);
  EXPECT_EQ(group.ControlCount(), 3);
  EXPECT_EQ(group.Buttons(1).GetText(), "Green");
  EXPECT_TRUE(group.Buttons(2).Checked());
  EXPECT_FALSE(group.Buttons(0).Checked());
  // Two buttons in the first column, the third at the top of the second.
  EXPECT_EQ(group.Buttons(0).Left(), group.Buttons(1).Left());
  EXPECT_GT(group.Buttons(1).Top(), group.Buttons(0).Top());
  EXPECT_EQ(group.Buttons(2).Top(), group.Buttons(0).Top());
  EXPECT_EQ(group.Buttons(2).Left(), 8 + (210 - 10) / 2);
  // Fewer items: fewer buttons; an index beyond them is none.
  group.Items().Assign({"Only"});
  EXPECT_EQ(group.ButtonCount(), 1);
  EXPECT_EQ(group.ComponentCount(), 1);
  group.SetItemIndex(5);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_FALSE(group.Buttons(0).Checked());
}

TEST(RadioGroupPlaceTest, ButtonsFillEachColumnTopDown) {
  struct Case {
    int index, count, columns, width, height, caption;
    vcl::TRadioButtonPlace place;
  };
  for (const Case& c :
       {Case{0, 3, 1, 185, 105, 14, {8, 14, 167, 28}},
        Case{2, 3, 1, 185, 105, 14, {8, 70, 167, 28}},
        Case{2, 4, 2, 210, 105, 14, {108, 14, 92, 43}},
        Case{3, 4, 2, 210, 105, 14, {108, 57, 92, 43}}, Case{0, 1, 0, 5, 5, 14, {8, 14, 0, 0}}}) {
    const vcl::TRadioButtonPlace p =
        vcl::RadioGroupButtonPlace(c.index, c.count, c.columns, c.width, c.height, c.caption);
    EXPECT_EQ(p.left, c.place.left);
    EXPECT_EQ(p.top, c.place.top);
    EXPECT_EQ(p.width, c.place.width);
    EXPECT_EQ(p.height, c.place.height);
  }
}

// Switching the active page shows its window and hides the others', with
// the controls on them; every page fills the display area.
TEST_F(StandardControlsTest, SwitchingThePageShowsOnlyItsControls) {
  auto& pages = Child<vcl::TPageControl>(*form);
  pages.SetBounds(8, 8, 300, 200);
  auto& general = Child<vcl::TTabSheet>(pages);
  general.SetText("General");
  auto& orders = Child<vcl::TTabSheet>(pages);
  orders.SetText("Orders");
  auto& onGeneral = Child<vcl::TEdit>(general);
  auto& onOrders = Child<vcl::TButton>(orders);
  form->Show();
  EXPECT_EQ(pages.PageCount(), 2);
  EXPECT_EQ(pages.ActivePage(), &general);  // the first page until another is chosen
  EXPECT_TRUE(os::IsWindowVisible(onGeneral.Handle()));
  EXPECT_FALSE(os::IsWindowVisible(onOrders.Handle()));
  constexpr UINT kTcmGetItemCount = 0x1304;
  EXPECT_EQ(os::SendMessageW(pages.Handle(), kTcmGetItemCount, 0, 0), 2);

  pages.SetActivePage(&orders);
  EXPECT_FALSE(os::IsWindowVisible(onGeneral.Handle()));
  EXPECT_TRUE(os::IsWindowVisible(onOrders.Handle()));
  EXPECT_EQ(pages.ActivePageIndex(), 1);

  const RECT display = pages.DisplayRect();
  EXPECT_LE(display.right - display.left, 300);
  for (vcl::TTabSheet* page : {&general, &orders}) {
    EXPECT_EQ(page->Left(), display.left);
    EXPECT_EQ(page->Top(), display.top);
    EXPECT_EQ(page->Width(), display.right - display.left);
    EXPECT_EQ(page->Height(), display.bottom - display.top);
  }
  // A resize places the pages again.
  pages.SetBounds(8, 8, 400, 250);
  const RECT wider = pages.DisplayRect();
  EXPECT_EQ(orders.Width(), wider.right - wider.left);
  EXPECT_GT(orders.Width(), display.right - display.left);

  // A page of another control is refused, and nothing changes.
  auto& other = Child<vcl::TPageControl>(*form);
  auto& foreign = Child<vcl::TTabSheet>(other);
  EXPECT_THROW(pages.SetActivePage(&foreign), vcl::EInvalidOperation);
  EXPECT_EQ(pages.ActivePage(), &orders);
  // Freeing the active page makes the first remaining one active.
  orders.Free();
  EXPECT_EQ(pages.PageCount(), 1);
  EXPECT_EQ(pages.ActivePage(), &general);
  EXPECT_TRUE(os::IsWindowVisible(onGeneral.Handle()));
}

TEST(StatusPanelEdgesTest, EachEdgeIsTheSumSoFarTheLastReachesTheEnd) {
  EXPECT_EQ(vcl::StatusPanelEdges({}), std::vector<int>{});
  EXPECT_EQ(vcl::StatusPanelEdges({50}), std::vector<int>{-1});
  EXPECT_EQ(vcl::StatusPanelEdges({50, 120, 80}), (std::vector<int>{50, 170, -1}));
  EXPECT_EQ(vcl::StatusPanelEdges({-5, 10, 1}), (std::vector<int>{0, 10, -1}));
}

TEST(ScrollBarsNeededTest, OneBarCanBringTheOther) {
  struct Case {
    int width, height, right, bottom;
    vcl::TScrollBarsNeeded bars;
  };
  for (const Case& c :
       {Case{100, 100, 100, 100, {false, false}}, Case{100, 100, 101, 50, {true, false}},
        Case{100, 100, 50, 101, {false, true}},
        // The vertical bar takes 17 pixels: 90 no longer fits.
        Case{100, 100, 90, 150, {true, true}}, Case{100, 100, 150, 90, {true, true}},
        Case{100, 100, 83, 150, {false, true}}}) {
    EXPECT_EQ(vcl::ScrollBarsNeeded(c.width, c.height, c.right, c.bottom, 17, 17), c.bars)
        << c.right << "," << c.bottom;
  }
}

// A tool bar places its buttons in a row; a separator is narrower.
TEST_F(StandardControlsTest, AToolBarPlacesItsButtonsInARow) {
  auto& bar = Child<vcl::TToolBar>(*form);
  auto& first = vcl::Make<vcl::TToolButton>(*form);
  first.SetParent(&bar);
  auto& separator = vcl::Make<vcl::TToolButton>(*form);
  separator.SetStyle(vcl::tbsSeparator);
  separator.SetParent(&bar);
  auto& last = vcl::Make<vcl::TToolButton>(*form);
  last.SetParent(&bar);
  EXPECT_EQ(first.Left(), 0);
  EXPECT_EQ(separator.Left(), 23);
  EXPECT_EQ(separator.Width(), vcl::TToolButton::kSeparatorWidth);
  EXPECT_EQ(last.Left(), 23 + vcl::TToolButton::kSeparatorWidth);
  bar.SetButtonWidth(30);
  EXPECT_EQ(last.Left(), 30 + vcl::TToolButton::kSeparatorWidth);
  EXPECT_EQ(last.Width(), 30);
}

// An up-down's range and position are held, its buddy found by name.
TEST_F(StandardControlsTest, AnUpDownHoldsItsPositionAndFindsItsBuddy) {
  auto& edit = Child<vcl::TEdit>(*form);
  edit.SetName("edtCount");
  auto& updown = Child<vcl::TUpDown>(*form);
  updown.SetMax(10);
  updown.SetPosition(25);
  EXPECT_EQ(updown.Position(), 10);
  updown.SetAssociateName("edtCount");
  EXPECT_EQ(updown.Associate(), &edit);
  EXPECT_THROW(updown.SetAssociateName("nothing"), vcl::EInvalidOperation);
  EXPECT_EQ(updown.AssociateName(), "edtCount");
}

}  // namespace
