// Screen and shell settings as the system reads them: screen metrics, the
// screen resolution, the taskbar, the Desktop Window Manager's frame bounds,
// the locale, and the OS version.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>

#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using ShellTest = SimWindowTest;

APPBARDATA FreshRecord() {
  APPBARDATA data{};
  data.cbSize = sizeof data;
  return data;
}

TEST_F(ShellTest, ScreenMetricsFollowTheScreenSize) {
  EXPECT_EQ(os::GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(os::GetSystemMetrics(SM_CYSCREEN), 1080);
  desktop.SetScreenSize(1280, 1024);
  EXPECT_EQ(os::GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(os::GetSystemMetrics(SM_CYSCREEN), 1024);
  EXPECT_EQ(os::GetSystemMetrics(9999), 0);
}

TEST_F(ShellTest, ScreenResolutionThroughTheScreenDeviceContext) {
  desktop.SetDpi(144, 120);
  const HDC dc = os::GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(os::GetDeviceCaps(dc, LOGPIXELSX), 144);
  EXPECT_EQ(os::GetDeviceCaps(dc, LOGPIXELSY), 120);
  EXPECT_EQ(desktop.LiveDcCount(), 1u);
  EXPECT_EQ(os::ReleaseDC(nullptr, dc), 1);
  EXPECT_EQ(desktop.LiveDcCount(), 0u);
  EXPECT_EQ(os::ReleaseDC(nullptr, dc), 0);         // already released
  EXPECT_EQ(os::GetDeviceCaps(dc, LOGPIXELSX), 0);  // no longer a context
  const HDC other = os::GetDC(nullptr);
  EXPECT_NE(other, dc);  // handles are not reused
  const HWND form = MakeTopLevel();
  EXPECT_EQ(os::ReleaseDC(form, other), 0);  // not the window it came from
  EXPECT_EQ(os::ReleaseDC(nullptr, other), 1);
}

TEST_F(ShellTest, TheTaskbarIsReportedWhereItIsDocked) {
  struct Case {
    const char* name;
    UINT edge;
    int thickness;
    bool autoHide;
    RECT rc;
    RECT workArea;
  };
  const Case cases[] = {
      {"bottom (default)", ABE_BOTTOM, 40, false, {0, 1040, 1920, 1080}, {0, 0, 1920, 1040}},
      {"top", ABE_TOP, 40, false, {0, 0, 1920, 40}, {0, 40, 1920, 1080}},
      {"left", ABE_LEFT, 60, false, {0, 0, 60, 1080}, {60, 0, 1920, 1080}},
      {"right", ABE_RIGHT, 60, false, {1860, 0, 1920, 1080}, {0, 0, 1860, 1080}},
      {"bottom, auto-hidden", ABE_BOTTOM, 40, true, {0, 1040, 1920, 1080}, {0, 0, 1920, 1080}},
      {"thicker than the screen", ABE_LEFT, 5000, false, {0, 0, 1920, 1080}, {1920, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.SetTaskbar(c.edge, c.thickness, c.autoHide);
    APPBARDATA data = FreshRecord();
    const UINT_PTR state = os::SHAppBarMessage(ABM_GETSTATE, &data);
    EXPECT_EQ((state & ABS_AUTOHIDE) != 0, c.autoHide);
    EXPECT_NE(state & ABS_ALWAYSONTOP, 0u);
    EXPECT_EQ(os::SHAppBarMessage(ABM_GETTASKBARPOS, &data), static_cast<UINT_PTR>(TRUE));
    EXPECT_EQ(data.uEdge, c.edge);
    EXPECT_TRUE(SameRect(data.rc, c.rc));
    EXPECT_TRUE(SameRect(desktop.WorkArea(), c.workArea));
  }
}

TEST_F(ShellTest, RawReportsReachTheCallerUnchanged) {
  desktop.SetReportedTaskbarRect(RECT{-2, 1038, 1922, 1082});
  desktop.SetReportedTaskbarEdge(7);
  desktop.SetReportedTaskbarState(0);
  APPBARDATA data = FreshRecord();
  EXPECT_EQ(os::SHAppBarMessage(ABM_GETSTATE, &data), 0u);
  os::SHAppBarMessage(ABM_GETTASKBARPOS, &data);
  EXPECT_EQ(data.uEdge, 7u);
  EXPECT_TRUE(SameRect(data.rc, RECT{-2, 1038, 1922, 1082}));
  // The work area keeps following the taskbar as docked.
  EXPECT_TRUE(SameRect(desktop.WorkArea(), RECT{0, 0, 1920, 1040}));

  desktop.ClearTaskbarReport();
  data = FreshRecord();
  os::SHAppBarMessage(ABM_GETTASKBARPOS, &data);
  EXPECT_EQ(data.uEdge, static_cast<UINT>(ABE_BOTTOM));
  EXPECT_TRUE(SameRect(data.rc, RECT{0, 1040, 1920, 1080}));
}

TEST_F(ShellTest, WithoutATaskbarTheRecordIsLeftUnfilled) {
  desktop.SetTaskbarPresent(false);
  APPBARDATA data = FreshRecord();
  data.uEdge = 12345;
  data.rc = RECT{1, 2, 3, 4};
  EXPECT_EQ(os::SHAppBarMessage(ABM_GETSTATE, &data), 0u);
  EXPECT_EQ(os::SHAppBarMessage(ABM_GETTASKBARPOS, &data), static_cast<UINT_PTR>(FALSE));
  EXPECT_EQ(data.uEdge, 12345u);
  EXPECT_TRUE(SameRect(data.rc, RECT{1, 2, 3, 4}));
  EXPECT_TRUE(SameRect(desktop.WorkArea(), RECT{0, 0, 1920, 1080}));
}

TEST_F(ShellTest, ARecordOfTheWrongSizeIsRefused) {
  APPBARDATA data{};
  data.cbSize = 40;
  EXPECT_EQ(os::SHAppBarMessage(ABM_GETTASKBARPOS, &data), 0u);
  EXPECT_TRUE(SameRect(data.rc, RECT{0, 0, 0, 0}));
  EXPECT_EQ(os::SHAppBarMessage(ABM_GETSTATE, nullptr), 0u);
}

TEST_F(ShellTest, SettingsNoScreenCouldHaveAreRefused) {
  const std::array<std::pair<const char*, std::function<void()>>, 9> cases{{
      {"zero width", [&] { desktop.SetScreenSize(0, 1080); }},
      {"negative height", [&] { desktop.SetScreenSize(1920, -1); }},
      {"zero dpi", [&] { desktop.SetDpi(0, 96); }},
      {"unknown edge", [&] { desktop.SetTaskbar(4, 40, false); }},
      {"negative thickness", [&] { desktop.SetTaskbar(ABE_TOP, -1, false); }},
      {"negative inset", [&] { desktop.SetFrameInsets(7, 0, -7, 7); }},
      {"locale with NUL", [&] { desktop.SetLocaleName(std::string("EN\0U", 4)); }},
      {"negative version", [&] { desktop.SetOsVersion(-1, 0); }},
      {"negative window inset", [&] { desktop.SetWindowFrameInsets(nullptr, -1, 0, 0, 0); }},
  }};
  for (const auto& [name, set] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(set(), std::invalid_argument);
  }
  EXPECT_EQ(desktop.CurrentSettings().screen.cx, 1920);
  EXPECT_EQ(desktop.CurrentSettings().taskbar.edge, static_cast<UINT>(ABE_BOTTOM));
}

TEST_F(ShellTest, CompositionFlag) {
  BOOL enabled = TRUE;
  EXPECT_EQ(os::DwmIsCompositionEnabled(&enabled), S_OK);
  EXPECT_FALSE(enabled);
  desktop.SetComposition(true);
  EXPECT_EQ(os::DwmIsCompositionEnabled(&enabled), S_OK);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(os::DwmIsCompositionEnabled(nullptr), E_INVALIDARG);
}

class FrameBoundsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    form_ = MakeTopLevel(WS_OVERLAPPEDWINDOW, {100, 100, 916, 639});
    desktop.SetComposition(true);
    desktop.SetFrameInsets(7, 0, 7, 7);
  }
  HRESULT Query(HWND hwnd, RECT* out, DWORD size = sizeof(RECT),
                DWORD attribute = DWMWA_EXTENDED_FRAME_BOUNDS) {
    return os::DwmGetWindowAttribute(hwnd, attribute, out, size);
  }
  HWND form_ = nullptr;
};

TEST_F(FrameBoundsTest, VisibleFrameIsTheWindowLessTheInvisibleBorders) {
  RECT frame{};
  ASSERT_EQ(Query(form_, &frame), S_OK);
  EXPECT_TRUE(SameRect(frame, RECT{107, 100, 909, 632}));

  ASSERT_TRUE(desktop.SetWindowFrameInsets(form_, 1, 2, 3, 4));
  Query(form_, &frame);
  EXPECT_TRUE(SameRect(frame, RECT{101, 102, 913, 635}));
  ASSERT_TRUE(desktop.ClearWindowFrameInsets(form_));
  Query(form_, &frame);
  EXPECT_TRUE(SameRect(frame, RECT{107, 100, 909, 632}));

  // A child has no invisible borders of the desktop's; without composition
  // no window has any.
  const HWND child = MakeChild(form_, {0, 0, 50, 50});
  Query(child, &frame);
  EXPECT_TRUE(SameRect(frame, RectOf(child)));
  desktop.SetComposition(false);
  Query(form_, &frame);
  EXPECT_TRUE(SameRect(frame, RECT{100, 100, 916, 639}));
}

TEST_F(FrameBoundsTest, FailedQueriesWriteNothing) {
  const HWND stale = MakeTopLevel();
  os::DestroyWindow(stale);
  struct Case {
    const char* name;
    std::function<HRESULT(RECT*)> query;
    HRESULT expected;
  };
  const Case cases[] = {
      {"destroyed window", [&](RECT* r) { return Query(stale, r); }, E_HANDLE},
      {"null window", [&](RECT* r) { return Query(nullptr, r); }, E_HANDLE},
      {"wrong size", [&](RECT* r) { return Query(form_, r, 8); }, E_INVALIDARG},
      {"other attribute", [&](RECT* r) { return Query(form_, r, sizeof(RECT), 2); }, E_INVALIDARG},
      {"query made to fail",
       [&](RECT* r) {
         desktop.SetFrameBoundsQueryFails(true);
         return Query(form_, r);
       },
       E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RECT untouched{-1, -1, -1, -1};
    EXPECT_EQ(c.query(&untouched), c.expected);
    EXPECT_TRUE(SameRect(untouched, RECT{-1, -1, -1, -1}));
  }
  desktop.SetFrameBoundsQueryFails(false);
  EXPECT_EQ(Query(form_, nullptr), E_INVALIDARG);
}

TEST_F(ShellTest, LocaleNameIsWrittenOnlyWhenItFits) {
  struct Case {
    int size;
    int result;
    DWORD error;
    const char* written;
  };
  const Case cases[] = {
      {0, 4, 0, "####"},  // the size needed, terminator included
      {3, 0, sim::kErrorInsufficientBuffer, "####"},
      {4, 4, 0, "ENU"},
      {10, 4, 0, "ENU"},
      {-1, 0, sim::kErrorInvalidParameter, "####"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::array<char, 16> buffer{};
    std::memcpy(buffer.data(), "####", 5);
    os::SetLastError(0);
    EXPECT_EQ(
        os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, buffer.data(), c.size),
        c.result);
    EXPECT_EQ(os::GetLastError(), c.error);
    EXPECT_STREQ(buffer.data(), c.written);
  }
  EXPECT_EQ(os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, nullptr, 4), 0);
  EXPECT_EQ(os::GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x1234, nullptr, 0), 0);

  desktop.SetLocaleName("JPN");
  std::array<char, 8> japanese{};
  EXPECT_EQ(os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, japanese.data(), 8), 4);
  EXPECT_STREQ(japanese.data(), "JPN");
  desktop.SetLocaleQueryFails(true);
  std::array<char, 8> failed{};
  EXPECT_EQ(os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, failed.data(), 8), 0);
  EXPECT_STREQ(failed.data(), "");
}

TEST_F(ShellTest, AnsiComparisonIsTheSignOfAByteCompare) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"JPN", "JPN", 0},    {"ENU", "JPN", -1}, {"jpn", "JPN", 1}, {"JP", "JPN", -1},
      {"\xC3\xA9", "z", 1}, {nullptr, "a", -1}, {"a", nullptr, 1}, {nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.a ? c.a : "(null)") << " vs " << (c.b ? c.b : "(null)"));
    EXPECT_EQ(os::lstrcmpA(c.a, c.b), c.sign);
  }
}

TEST_F(ShellTest, VersionCheckIsMajorThenMinor) {
  struct Case {
    int osMajor;
    int osMinor;
    bool atLeast60;
  };
  const Case cases[] = {{10, 0, true}, {6, 0, true}, {6, 1, true}, {5, 1, false}, {5, 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.osMajor << "." << c.osMinor);
    desktop.SetOsVersion(c.osMajor, c.osMinor);
    EXPECT_EQ(os::CheckWin32Version(6, 0), c.atLeast60);
  }
}

TEST_F(ShellTest, OnlyTheProcessModuleIsKnown) {
  EXPECT_EQ(os::GetModuleHandleW(nullptr), reinterpret_cast<HINSTANCE>(sim::kModuleInstance));
  EXPECT_EQ(os::GetModuleHandleW(W("user32.dll").c_str()), nullptr);
  EXPECT_EQ(os::GetLastError(), sim::kErrorModNotFound);
}

}  // namespace
}  // namespace ampliform::os::simtest
