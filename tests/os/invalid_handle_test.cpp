// Handles that name no window are refused as Windows refuses them: 0 or
// FALSE, ERROR_INVALID_WINDOW_HANDLE, no message sent, nothing changed.
#include <gtest/gtest.h>

#include <functional>

#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using InvalidHandleTest = SimWindowTest;

// Reduces each call to a function of the handle alone, so that one loop can drive them all.
struct Case {
  const char* name;
  // Wide enough for the BOOL, LRESULT and handle results, so a refusal compares as 0 for each of
  // them.
  std::function<long long(HWND)> call;
};

// The other arguments are chosen so that the handle is what the call has to refuse. A further
// window function is covered by adding a row here.
const Case kCases[] = {
    {"DestroyWindow", [](HWND h) { return os::DestroyWindow(h); }},
    {"GetParent", [](HWND h) { return reinterpret_cast<long long>(os::GetParent(h)); }},
    {"GetWindowRect",
     [](HWND h) {
       RECT r{};
       return os::GetWindowRect(h, &r);
     }},
    {"GetClientRect",
     [](HWND h) {
       RECT r{};
       return os::GetClientRect(h, &r);
     }},
    {"MapWindowPoints from",
     [](HWND h) {
       POINT p{};
       // The null on the other side means the screen and is valid, so the error must come from h.
       // The next row swaps the two.
       return os::MapWindowPoints(h, nullptr, &p, 1);
     }},
    {"MapWindowPoints to",
     [](HWND h) {
       POINT p{};
       return os::MapWindowPoints(nullptr, h, &p, 1);
     }},
    {"MoveWindow", [](HWND h) { return os::MoveWindow(h, 0, 0, 10, 10, TRUE); }},
    {"SetWindowPos", [](HWND h) { return os::SetWindowPos(h, nullptr, 0, 0, 1, 1, SWP_NOZORDER); }},
    {"ShowWindow", [](HWND h) { return os::ShowWindow(h, SW_SHOW); }},
    {"IsWindowVisible", [](HWND h) { return os::IsWindowVisible(h); }},
    {"IsZoomed", [](HWND h) { return os::IsZoomed(h); }},
    {"IsIconic", [](HWND h) { return os::IsIconic(h); }},
    {"LockWindowUpdate", [](HWND h) { return os::LockWindowUpdate(h); }},
    {"RedrawWindow", [](HWND h) { return os::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE); }},
    {"GetWindowLongPtrW", [](HWND h) { return os::GetWindowLongPtrW(h, GWLP_USERDATA); }},
    {"SetWindowLongPtrW", [](HWND h) { return os::SetWindowLongPtrW(h, GWLP_USERDATA, 1); }},
    {"SendMessageW", [](HWND h) { return os::SendMessageW(h, WM_GETTEXTLENGTH, 0, 0); }},
    {"DefWindowProcW", [](HWND h) { return os::DefWindowProcW(h, WM_GETTEXTLENGTH, 0, 0); }},
    {"SetWindowTextW", [](HWND h) { return os::SetWindowTextW(h, nullptr); }},
    {"GetWindowTextW",
     [](HWND h) {
       WCHAR b[4]{};
       return os::GetWindowTextW(h, b, 4);
     }},
    {"GetWindowTextLengthW", [](HWND h) { return os::GetWindowTextLengthW(h); }},
    {"GetDC", [](HWND h) { return reinterpret_cast<long long>(os::GetDC(h)); }},
};

TEST_F(InvalidHandleTest, EveryWindowCallRefusesAHandleThatNamesNoWindow) {
  // A handle that was once valid and one that never was. Null is left out because it has a meaning
  // for some of these calls: it is the screen for GetDC and the release for LockWindowUpdate.
  const HWND destroyed = MakeTopLevel();
  os::DestroyWindow(destroyed);
  const HWND madeUp = reinterpret_cast<HWND>(std::uintptr_t{0x7654320});
  // Taken after the destruction, so it is the count that must still hold at the end.
  const std::size_t windows = desktop.WindowCount();
  // Creating and destroying the window leaves messages in the log, which would spoil the check
  // that it ends empty.
  desktop.ClearMessages();
  for (HWND bad : {destroyed, madeUp}) {
    EXPECT_FALSE(os::IsWindow(bad));
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.name);
      // Zero is also an ordinary answer, such as the length of an empty title. Only an error code
      // set afresh by the call tells a refusal from that.
      os::SetLastError(0);
      EXPECT_EQ(c.call(bad), 0);
      EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(desktop.WindowCount(), windows);
  // The GetDC row must not have left a device context behind.
  EXPECT_EQ(desktop.LiveDcCount(), 0u);
}

}  // namespace
}  // namespace ampliform::os::simtest
