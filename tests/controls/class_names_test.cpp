// Every system and common control class on either backend: made by a name
// in any case, reported as Windows spells it, keeping its text, and
// keeping the font it is sent or not as Wine's controls do.
#include <gtest/gtest.h>

#include <string>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class ClassNamesTest : public ControlTest {};

struct ClassCase {
  const char16_t* askedAs;
  const char* reported;
  bool keepsFont;
};
constexpr ClassCase kClasses[] = {
    {u"BUTTON", "Button", true},
    {u"edit", "Edit", true},
    {u"STATIC", "Static", true},
    {u"listBOX", "ListBox", true},
    {u"combobox", "ComboBox", true},
    {u"scrollbar", "ScrollBar", false},
    {u"syslistview32", "SysListView32", true},
    {u"SYSTREEVIEW32", "SysTreeView32", true},
    {u"systabcontrol32", "SysTabControl32", true},
    {u"MSCTLS_UPDOWN32", "msctls_updown32", false},
    {u"MSCTLS_PROGRESS32", "msctls_progress32", true},
    {u"MSCTLS_TRACKBAR32", "msctls_trackbar32", false},
    {u"MSCTLS_STATUSBAR32", "msctls_statusbar32", true},
    {u"toolbarwindow32", "ToolbarWindow32", true},
    {u"sysdatetimepick32", "SysDateTimePick32", true},
    {u"syslink", "SysLink", true},
    // Wine's rich edits answer WM_GETFONT with nothing, and Wine spells the
    // newer class "RichEdit50W" (Windows: "RICHEDIT50W").
    {u"richedit20w", "RichEdit20W", false},
    {u"RICHEDIT50W", "RichEdit50W", false},
};

TEST_F(ClassNamesTest, EveryClassIsMadeAndNamedAsWindowsSpellsIt) {
  UniqueFont font = MakeFont(-11);
  ASSERT_TRUE(font);
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.reported);
    UniqueControl control = Make(c.askedAs, 0, {10, 10, 110, 40}, 0, nullptr, u"Words");
    ASSERT_TRUE(control) << "error " << os::GetLastError();
    EXPECT_EQ(ClassNameOf(control.get()), c.reported);
    SetFont(control.get(), font.get());
    const bool kept = Send(control.get(), WM_GETFONT) == reinterpret_cast<LRESULT>(font.get());
    Trace(std::string(c.reported) + (kept ? " keeps" : " ignores") + " its font");
    EXPECT_EQ(kept, c.keepsFont);
  }
}

// The controls that show a text keep the one they are made with.
TEST_F(ClassNamesTest, TextControlsKeepTheirText) {
  for (const char16_t* name :
       {u"Button", u"Edit", u"Static", u"RichEdit20W", u"RICHEDIT50W", u"SysLink"}) {
    UniqueControl control = Make(name, 0, {10, 10, 110, 40}, 0, nullptr, u"Words");
    ASSERT_TRUE(control);
    EXPECT_EQ(TextOf(control.get()), "Words") << ClassNameOf(control.get());
    os::SetWindowTextW(control.get(), reinterpret_cast<LPCWSTR>(u"Other words"));
    EXPECT_EQ(TextOf(control.get()), "Other words") << ClassNameOf(control.get());
    EXPECT_EQ(os::GetWindowTextLengthW(control.get()), 11) << ClassNameOf(control.get());
  }
}

}  // namespace
}  // namespace ampliform::testing
