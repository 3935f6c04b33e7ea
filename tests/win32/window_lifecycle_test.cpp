// Classes, windows and their identity on the real backend: registration
// rules, creation of top-level and child windows, destruction, text, and how
// calls on dead handles or with null result pointers fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using WindowLifecycleTest = RealWindowTest;

TEST_F(WindowLifecycleTest, TheBackendIsTheRealOne) {
  EXPECT_STREQ(os::Current().Name(), "real");
  EXPECT_TRUE(os::HasRealBackend());
  const auto made = os::MakeRealBackend();
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->Name(), "real");
}

TEST_F(WindowLifecycleTest, WithoutAChoiceTheDefaultBackendIsTheRealOne) {
  Backend* mine = os::SetBackend(nullptr);
  EXPECT_STREQ(os::Current().Name(), "real");
  EXPECT_NE(&os::Current(), &backend) << "the default is a backend of its own";
  os::SetBackend(mine);
  EXPECT_EQ(&os::Current(), &backend);
}

TEST_F(WindowLifecycleTest, ClassRegistrationFollowsTheWindowsRules) {
  ASSERT_NE(frameClass.Atom(), 0) << "fixture class";
  RegisteredClass twice(frameClass.Name());
  EXPECT_EQ(twice.Atom(), 0);
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  EXPECT_FALSE(os::UnregisterClassW(L"AmpliformNoSuchClass", os::GetModuleHandleW(nullptr)));
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));

  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, 0, {10, 10, 300, 200});
  ASSERT_TRUE(window);
  EXPECT_FALSE(os::UnregisterClassW(frameClass.Name(), os::GetModuleHandleW(nullptr)))
      << "a class with live windows stays registered";
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
}

TEST_F(WindowLifecycleTest, CreatingAWindowOfAnUnknownClassFails) {
  os::SetLastError(0);
  HWND hwnd = os::CreateWindowExW(0, L"AmpliformNoSuchClass", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                  100, nullptr, nullptr, os::GetModuleHandleW(nullptr), nullptr);
  EXPECT_EQ(hwnd, nullptr);
  // Windows says it cannot find the class; Wine that the class does not exist.
  const DWORD expected =
      RunningUnderWine() ? ERROR_CLASS_DOES_NOT_EXIST : ERROR_CANNOT_FIND_WND_CLASS;
  EXPECT_EQ(os::GetLastError(), expected);
}

TEST_F(WindowLifecycleTest, TopLevelWindowAndChildButton) {
  UniqueWindow frame = CreateShownFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(os::IsWindow(frame.get()));
  EXPECT_TRUE(os::IsWindowVisible(frame.get()));
  EXPECT_EQ(os::GetParent(frame.get()), nullptr);

  constexpr int kButtonId = 101;
  UniqueWindow button(
      os::CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 20, 80,
                          25, frame.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                          os::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(button);
  EXPECT_EQ(os::GetParent(button.get()), frame.get());
  EXPECT_EQ(os::GetWindowLongPtrW(button.get(), GWLP_ID), kButtonId);
  EXPECT_TRUE(os::IsWindowVisible(button.get()));

  // A child's window rectangle is in screen coordinates: the parent's client
  // origin plus the position it was created at.
  POINT clientOrigin{0, 0};
  os::MapWindowPoints(frame.get(), nullptr, &clientOrigin, 1);
  RECT rect{};
  ASSERT_TRUE(os::GetWindowRect(button.get(), &rect));
  EXPECT_EQ(rect.left, clientOrigin.x + 10);
  EXPECT_EQ(rect.top, clientOrigin.y + 20);
  EXPECT_EQ(Width(rect), 80);
  EXPECT_EQ(Height(rect), 25);

  POINT inParent{0, 0};
  os::MapWindowPoints(button.get(), frame.get(), &inParent, 1);
  EXPECT_EQ(inParent.x, 10);
  EXPECT_EQ(inParent.y, 20);
}

// The calls that find a window's controls: every descendant, depth first;
// each one's identifier and class as the system spells it.
TEST_F(WindowLifecycleTest, ChildWindowsTheirIdentifiersAndClasses) {
  UniqueWindow frame = CreateShownFrame();
  ASSERT_TRUE(frame);
  const auto make = [&](const wchar_t* cls, int id, HWND parent) {
    return UniqueWindow(os::CreateWindowExW(
        0, cls, L"", WS_CHILD | WS_VISIBLE, 5, 5, 60, 20, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), os::GetModuleHandleW(nullptr), nullptr));
  };
  UniqueWindow list = make(L"LISTBOX", 7, frame.get());
  UniqueWindow combo = make(L"ComboBox", 8, frame.get());
  UniqueWindow bar = make(L"scrollbar", 9, frame.get());
  ASSERT_TRUE(list && combo && bar);
  const struct {
    HWND hwnd;
    int id;
    const wchar_t* name;
  } cases[] = {
      {list.get(), 7, L"ListBox"}, {combo.get(), 8, L"ComboBox"}, {bar.get(), 9, L"ScrollBar"}};
  for (const auto& c : cases) {
    EXPECT_EQ(os::GetDlgCtrlID(c.hwnd), c.id);
    WCHAR name[32] = {};
    EXPECT_GT(os::GetClassNameW(c.hwnd, name, 32), 0);
    EXPECT_EQ(os::WideToUtf8(name), os::WideToUtf8(c.name));
  }
  std::vector<HWND> seen;
  os::EnumChildWindows(
      frame.get(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen));
  // A combo box may have windows of its own (its edit, its list), after it.
  // The direct children come in creation order: a new child joins the bottom
  // of the z-order, which the walk goes down from the top.
  std::vector<HWND> direct;
  for (const HWND hwnd : seen) {
    if (os::GetParent(hwnd) == frame.get()) direct.push_back(hwnd);
  }
  EXPECT_EQ(direct, (std::vector<HWND>{list.get(), combo.get(), bar.get()}));
  EXPECT_EQ(os::GetClassNameW(list.get(), nullptr, 32), 0) << "no buffer is refused";
}

TEST_F(WindowLifecycleTest, DestroyingTheParentDestroysTheChildren) {
  UniqueWindow frame = CreateShownFrame();
  UniqueWindow child = Create(WS_CHILD | WS_VISIBLE, 0, {5, 5, 50, 50}, frame.get());
  ASSERT_TRUE(frame);
  ASSERT_TRUE(child);
  EXPECT_TRUE(os::DestroyWindow(frame.get()));
  EXPECT_FALSE(os::IsWindow(frame.get()));
  EXPECT_FALSE(os::IsWindow(child.get()));
}

// Every call on a destroyed handle fails with ERROR_INVALID_WINDOW_HANDLE
// and no crash; the backend forwards the failure unchanged. (Wine's
// DestroyWindow reports ERROR_ACCESS_DENIED instead, as for a window of
// another thread.)
TEST_F(WindowLifecycleTest, CallsOnADestroyedHandleFail) {
  HWND dead = Create(WS_OVERLAPPEDWINDOW, 0, {0, 0, 200, 100}).release();
  ASSERT_NE(dead, nullptr);
  ASSERT_TRUE(os::DestroyWindow(dead));

  struct Case {
    const char* call;
    std::function<long long()> run;
    DWORD error = ERROR_INVALID_WINDOW_HANDLE;
  };
  RECT rect{};
  wchar_t text[8]{};
  const DWORD destroyError = RunningUnderWine() ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE;
  const Case cases[] = {
      {"DestroyWindow", [&] { return os::DestroyWindow(dead); }, destroyError},
      {"GetWindowRect", [&] { return os::GetWindowRect(dead, &rect); }},
      {"GetClientRect", [&] { return os::GetClientRect(dead, &rect); }},
      {"MoveWindow", [&] { return os::MoveWindow(dead, 1, 2, 3, 4, TRUE); }},
      {"SetWindowPos", [&] { return os::SetWindowPos(dead, nullptr, 1, 2, 3, 4, 0); }},
      {"ShowWindow", [&] { return os::ShowWindow(dead, SW_SHOW); }},
      {"GetWindowLongPtrW", [&] { return os::GetWindowLongPtrW(dead, GWL_STYLE); }},
      {"SetWindowLongPtrW", [&] { return os::SetWindowLongPtrW(dead, GWLP_USERDATA, 5); }},
      {"SetWindowTextW", [&] { return os::SetWindowTextW(dead, L"x"); }},
      {"GetWindowTextW", [&] { return os::GetWindowTextW(dead, text, 8); }},
  };
  EXPECT_FALSE(os::IsWindow(dead));
  for (const auto& c : cases) {
    os::SetLastError(0);
    EXPECT_EQ(c.run(), 0) << c.call;
    EXPECT_EQ(os::GetLastError(), c.error) << c.call;
  }
}

// A null pointer for a result is refused before the API sees it.
TEST_F(WindowLifecycleTest, NullResultPointersAreRefused) {
  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, 0, {0, 0, 200, 100});
  ASSERT_TRUE(window);
  HWND hwnd = window.get();
  struct Case {
    const char* call;
    std::function<long long()> run;
  };
  const Case cases[] = {
      {"RegisterClassExW", [] { return os::RegisterClassExW(nullptr); }},
      {"GetWindowRect", [&] { return os::GetWindowRect(hwnd, nullptr); }},
      {"GetClientRect", [&] { return os::GetClientRect(hwnd, nullptr); }},
      {"MapWindowPoints", [&] { return os::MapWindowPoints(hwnd, nullptr, nullptr, 1); }},
      {"GetWindowTextW", [&] { return os::GetWindowTextW(hwnd, nullptr, 16); }},
      {"CreateFontIndirectW",
       [] { return reinterpret_cast<long long>(os::CreateFontIndirectW(nullptr)); }},
      {"SHAppBarMessage",
       [] { return static_cast<long long>(os::SHAppBarMessage(ABM_GETTASKBARPOS, nullptr)); }},
      {"GetLocaleInfoA",
       [] { return os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, nullptr, 8); }},
  };
  for (const auto& c : cases) {
    os::SetLastError(0);
    EXPECT_EQ(c.run(), 0) << c.call;
    EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << c.call;
  }
}

TEST_F(WindowLifecycleTest, WindowTextRoundTripsThroughUtf16) {
  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, 0, {0, 0, 300, 100});
  ASSERT_TRUE(window);
  // ASCII, Latin with umlauts, a BMP symbol, a surrogate pair, empty.
  const std::string texts[] = {"Form1",
                               "Gr\xC3\xB6\xC3\x9F"
                               "e",
                               "\xE2\x9C\x93 ok", "clef \xF0\x9D\x84\x9E", ""};
  for (const auto& utf8 : texts) {
    const WString wide = os::Utf8ToWide(utf8);
    ASSERT_TRUE(os::SetWindowTextW(window.get(), wide.c_str())) << utf8;
    EXPECT_EQ(os::GetWindowTextLengthW(window.get()), static_cast<int>(wide.size())) << utf8;
    WCHAR buffer[64]{};
    EXPECT_EQ(os::GetWindowTextW(window.get(), buffer, 64), static_cast<int>(wide.size()));
    EXPECT_EQ(os::WideToUtf8(buffer), utf8);
  }
}

TEST_F(WindowLifecycleTest, WindowTextIsCutToTheBuffer) {
  UniqueWindow window = Create(WS_OVERLAPPEDWINDOW, 0, {0, 0, 300, 100});
  ASSERT_TRUE(window);
  ASSERT_TRUE(os::SetWindowTextW(window.get(), L"Ampliform"));
  WCHAR buffer[4] = {L'x', L'x', L'x', L'x'};
  EXPECT_EQ(os::GetWindowTextW(window.get(), buffer, 4), 3);
  EXPECT_EQ(std::wstring(buffer), L"Amp") << "three characters and the terminator";
}

}  // namespace
}  // namespace ampliform::os::win32::testing
