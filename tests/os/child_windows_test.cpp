// Child windows as an attachment finds them: every descendant in order, each
// one's control identifier and window class, and the system control classes
// keeping the font they are sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

class ChildWindowsTest : public SimWindowTest {
 protected:
  HWND MakeControl(HWND parent, const char* cls, int id, RECT bounds = {0, 0, 50, 20}) {
    return os::CreateWindowExW(0, W(cls).c_str(), nullptr, WS_CHILD | WS_VISIBLE, bounds.left,
                               bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                               parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                               nullptr, nullptr);
  }

  static std::vector<HWND> Enumerate(HWND parent, std::size_t stopAfter = 1000) {
    struct State {
      std::vector<HWND> seen;
      std::size_t stopAfter;
    } state{{}, stopAfter};
    os::EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto& s = *reinterpret_cast<State*>(data);
          s.seen.push_back(hwnd);
          return s.seen.size() < s.stopAfter ? TRUE : FALSE;
        },
        reinterpret_cast<LPARAM>(&state));
    return state.seen;
  }

  static std::string ClassName(HWND hwnd, int room = 64) {
    std::vector<WCHAR> buffer(static_cast<std::size_t>(room), WCHAR{'?'});
    const int n = os::GetClassNameW(hwnd, buffer.data(), room);
    EXPECT_EQ(buffer[static_cast<std::size_t>(n)], 0) << "always ends in a NUL";
    return os::WideToUtf8(buffer.data());
  }
};

// Depth first, each window's children from the top of the z-order; a new
// child joins the bottom, so that is creation order.
TEST_F(ChildWindowsTest, EveryDescendantDepthFirstFromTheTop) {
  const HWND top = MakeTopLevel();
  const HWND group = MakeControl(top, "Button", 10);
  const HWND edit = MakeControl(top, "Edit", 20);
  const HWND inner = MakeControl(group, "Static", 11);
  const HWND list = MakeControl(top, "ListBox", 30);
  EXPECT_EQ(Enumerate(top), (std::vector<HWND>{group, inner, edit, list}));
  EXPECT_EQ(Enumerate(top, 2), (std::vector<HWND>{group, inner})) << "FALSE stops the walk";
  EXPECT_TRUE(Enumerate(edit).empty());
}

TEST_F(ChildWindowsTest, AChildDestroyedDuringTheWalkIsPassedOver) {
  const HWND top = MakeTopLevel();
  const HWND a = MakeControl(top, "Edit", 1);
  const HWND b = MakeControl(top, "Edit", 2);
  struct State {
    HWND victim;
    std::vector<HWND> seen;
  } state{b, {}};
  os::EnumChildWindows(
      top,
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<State*>(data);
        s.seen.push_back(hwnd);
        os::DestroyWindow(s.victim);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(state.seen, (std::vector<HWND>{a}));
}

TEST_F(ChildWindowsTest, IdentifiersAndClassNames) {
  const HWND top = MakeTopLevel();
  const struct {
    const char* created;
    const char* reported;  // as Windows spells the system classes
    int id;
  } cases[] = {{"BUTTON", "Button", 1001},  {"edit", "Edit", 1002},
               {"Static", "Static", -1},    {"LISTBOX", "ListBox", 7},
               {"combobox", "ComboBox", 8}, {"SCROLLBAR", "ScrollBar", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.created);
    const HWND child = MakeControl(top, c.created, c.id);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(os::GetDlgCtrlID(child), c.id);
    EXPECT_EQ(ClassName(child), c.reported);
  }
  EXPECT_EQ(os::GetDlgCtrlID(top), 0) << "a top-level window has no identifier";
  EXPECT_EQ(ClassName(top), "SimTestWindow");
  EXPECT_EQ(ClassName(top, 4), "Sim") << "cut to the buffer";
}

TEST_F(ChildWindowsTest, BadArgumentsAreRefused) {
  const HWND top = MakeTopLevel();
  const HWND gone = MakeControl(top, "Edit", 1);
  os::DestroyWindow(gone);
  EXPECT_EQ(os::GetDlgCtrlID(gone), 0);
  EXPECT_EQ(os::GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  WCHAR buffer[8];
  EXPECT_EQ(os::GetClassNameW(gone, buffer, 8), 0);
  EXPECT_EQ(os::GetClassNameW(top, nullptr, 8), 0);
  EXPECT_EQ(os::GetClassNameW(top, buffer, 0), 0);
  EXPECT_EQ(os::EnumChildWindows(top, nullptr, 0), FALSE);
  EXPECT_EQ(os::EnumChildWindows(
                gone, [](HWND, LPARAM) -> BOOL { return TRUE; }, 0),
            FALSE);
}

// The system classes that draw text keep the font they are sent; a scroll
// bar ignores it, as on Windows.
TEST_F(ChildWindowsTest, SystemControlsKeepTheFontTheyAreSent) {
  const HWND top = MakeTopLevel();
  LOGFONTW lf{};
  lf.lfHeight = -12;
  const HFONT font = os::CreateFontIndirectW(&lf);
  const struct {
    const char* cls;
    bool keeps;
  } cases[] = {{"ListBox", true}, {"ComboBox", true}, {"#32770", true}, {"ScrollBar", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    const HWND child = MakeControl(top, c.cls, 1);
    os::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(os::SendMessageW(child, WM_GETFONT, 0, 0)),
              c.keeps ? font : nullptr);
  }
  os::DeleteObject(font);
}

}  // namespace
}  // namespace ampliform::os::simtest
