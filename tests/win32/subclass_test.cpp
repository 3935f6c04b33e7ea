// Window procedure replacement and chaining on real windows, the pattern the
// component uses to take over a form's messages.
#include <gtest/gtest.h>

#include <string>

#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

constexpr UINT kProbe = WM_USER + 7;

// The state two stacked subclass procedures share through GWLP_USERDATA.
struct Chain {
  WNDPROC original = nullptr;
  WNDPROC underOuter = nullptr;
  std::string trace;
};

Chain& ChainOf(HWND hwnd) {
  return *reinterpret_cast<Chain*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The class procedure answers the probe with 100.
LRESULT CALLBACK BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kProbe) {
    if (auto* chain = reinterpret_cast<Chain*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
      chain->trace += "base;";
    }
    return 100;
  }
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// First subclass: adds 10 to what the class procedure answered.
LRESULT CALLBACK InnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Chain& chain = ChainOf(hwnd);
  if (msg != kProbe) return os::CallWindowProcW(chain.original, hwnd, msg, wParam, lParam);
  chain.trace += "inner;";
  return os::CallWindowProcW(chain.original, hwnd, msg, wParam, lParam) + 10;
}

// Second subclass: adds 1 to what the first answered.
LRESULT CALLBACK OuterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Chain& chain = ChainOf(hwnd);
  if (msg != kProbe) return os::CallWindowProcW(chain.underOuter, hwnd, msg, wParam, lParam);
  chain.trace += "outer;";
  return os::CallWindowProcW(chain.underOuter, hwnd, msg, wParam, lParam) + 1;
}

class SubclassTest : public RealWindowTest {
 protected:
  RegisteredClass probeClass{L"AmpliformWin32TestProbe", &BaseProc};
};

TEST_F(SubclassTest, TwoLevelsChainDownToTheClassProcedure) {
  Chain chain;  // outlives the window, whose procedures read it
  UniqueWindow window(os::CreateWindowExW(0, probeClass.Name(), L"", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                                          200, nullptr, nullptr, os::GetModuleHandleW(nullptr),
                                          nullptr));
  ASSERT_TRUE(window);
  HWND hwnd = window.get();
  os::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&chain));
  EXPECT_EQ(os::SendMessageW(hwnd, kProbe, 0, 0), 100);

  chain.original = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerProc)));
  EXPECT_EQ(chain.original, &BaseProc) << "SetWindowLongPtrW returns the previous procedure";
  chain.underOuter = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
  EXPECT_EQ(chain.underOuter, &InnerProc);
  EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OuterProc));

  chain.trace.clear();
  EXPECT_EQ(os::SendMessageW(hwnd, kProbe, 0, 0), 111);
  EXPECT_EQ(chain.trace, "outer;inner;base;");

  // Taking the outer level out leaves the inner one working.
  EXPECT_EQ(os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerProc)),
            reinterpret_cast<LONG_PTR>(&OuterProc));
  chain.trace.clear();
  EXPECT_EQ(os::SendMessageW(hwnd, kProbe, 0, 0), 110);
  EXPECT_EQ(chain.trace, "inner;base;");
  os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.original));
}

// Sent messages reach every level even while another message is being
// handled (the nesting a move inside a WM_SIZE handler causes).
TEST_F(SubclassTest, NestedSendsRunThroughTheChain) {
  Chain chain;
  UniqueWindow window(os::CreateWindowExW(0, probeClass.Name(), L"", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                                          200, nullptr, nullptr, os::GetModuleHandleW(nullptr),
                                          nullptr));
  ASSERT_TRUE(window);
  HWND hwnd = window.get();
  os::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&chain));
  chain.original = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerProc)));
  chain.underOuter = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
  // A resize sends WM_SIZE through both levels; the probe sent from here
  // nests inside the resize and still sees the whole chain.
  chain.trace.clear();
  os::SetWindowPos(hwnd, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(os::SendMessageW(hwnd, kProbe, 0, 0), 111);
  EXPECT_EQ(chain.trace, "outer;inner;base;");
  os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.original));
}

// A system control's procedure (here BUTTON's) chains the same way, so a
// subclass of a control can hand messages back to it.
TEST_F(SubclassTest, ASystemControlCanBeSubclassed) {
  Chain chain;
  UniqueWindow frame = CreateShownFrame();
  UniqueWindow button(os::CreateWindowExW(0, L"BUTTON", L"Caption", WS_CHILD | WS_VISIBLE, 5, 5, 90,
                                          25, frame.get(), nullptr, os::GetModuleHandleW(nullptr),
                                          nullptr));
  ASSERT_TRUE(button);
  os::SetWindowLongPtrW(button.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&chain));
  chain.original = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(button.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerProc)));
  ASSERT_NE(chain.original, nullptr);
  // WM_GETTEXTLENGTH goes through InnerProc untouched to the button.
  EXPECT_EQ(os::GetWindowTextLengthW(button.get()), 7);
  os::SetWindowLongPtrW(button.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.original));
}

TEST_F(SubclassTest, CallWindowProcWithoutAProcedureReturnsZero) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  EXPECT_EQ(os::CallWindowProcW(nullptr, window.get(), kProbe, 1, 2), 0);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
