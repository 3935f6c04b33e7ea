// The real backend loads the common controls and the rich edits for as long
// as it lives: every class the system makes can be made with it alone.
#include <gtest/gtest.h>

#include "real_window_fixture.h"
#include "win32/control_libraries.h"

namespace ampliform::os::win32::testing {
namespace {

TEST(ControlLibrariesTest, RegistersTheCommonControlsAndLoadsTheRichEdits) {
  const ControlLibraries libraries;
  EXPECT_TRUE(libraries.CommonControlsRegistered());
  EXPECT_TRUE(libraries.RichEdit50Loaded());
  EXPECT_TRUE(libraries.RichEdit20Loaded());
  // A second holder takes references of its own; the modules stay loaded
  // while either lives.
  {
    const ControlLibraries second;
    EXPECT_TRUE(second.RichEdit20Loaded());
  }
  EXPECT_NE(::GetModuleHandleW(L"riched20.dll"), nullptr);
}

TEST_F(RealWindowTest, EveryControlClassIsThereWithTheBackend) {
  EXPECT_TRUE(backend.Controls().CommonControlsRegistered());
  UniqueWindow frame = CreateShownFrame();
  ASSERT_TRUE(frame);
  for (const wchar_t* name :
       {L"SysListView32", L"SysTreeView32", L"SysTabControl32", L"msctls_updown32",
        L"msctls_progress32", L"msctls_trackbar32", L"msctls_statusbar32", L"ToolbarWindow32",
        L"SysDateTimePick32", L"SysLink", L"RichEdit20W", L"RICHEDIT50W"}) {
    UniqueWindow control(os::CreateWindowExW(0, name, L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                             frame.get(), nullptr, os::GetModuleHandleW(nullptr),
                                             nullptr));
    EXPECT_TRUE(control) << "class " << os::WideToUtf8(name) << ", error " << ::GetLastError();
  }
}

}  // namespace
}  // namespace ampliform::os::win32::testing
