// Attaching to a window of another thread is refused on real windows: the
// window's messages are handled on the thread that made it, and the
// attachment's records are not shared with it.
#include <gtest/gtest.h>

#include <string>

#include <ampliform/attach.h>
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

// A thread that makes a top-level window, says so, and keeps it (pumping its
// messages) until told to stop.
struct OtherThread {
  HANDLE made = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE stop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND window = nullptr;

  static DWORD WINAPI Run(LPVOID self) {
    auto& t = *static_cast<OtherThread*>(self);
    t.window = ::CreateWindowExW(0, L"STATIC", L"other thread", WS_POPUP, 0, 0, 100, 100, nullptr,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetEvent(t.made);
    while (::MsgWaitForMultipleObjects(1, &t.stop, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
      MSG msg;
      while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
    if (t.window != nullptr) ::DestroyWindow(t.window);
    return 0;
  }
};

TEST_F(RealWindowTest, AWindowOfAnotherThreadIsRefused) {
  OtherThread other;
  HANDLE thread = ::CreateThread(nullptr, 0, &OtherThread::Run, &other, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(::WaitForSingleObject(other.made, 10000), WAIT_OBJECT_0);
  ASSERT_NE(other.window, nullptr);
  const LONG_PTR procedure = ::GetWindowLongPtrW(other.window, GWLP_WNDPROC);
  std::string refusal;
  try {
    (void)Attach(other.window);
  } catch (const vcl::EInvalidOperation& e) {
    refusal = e.what();
  }
  EXPECT_NE(refusal.find("another thread"), std::string::npos) << refusal;
  EXPECT_EQ(::GetWindowLongPtrW(other.window, GWLP_WNDPROC), procedure) << "nothing changed";
  ::SetEvent(other.stop);
  EXPECT_EQ(::WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
  ::CloseHandle(thread);
  ::CloseHandle(other.made);
  ::CloseHandle(other.stop);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
