// Recording of OS calls and the message log.
#include <gtest/gtest.h>

#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using RecordingTest = SimWindowTest;

LRESULT CALLBACK Forward(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(RecordingTest, TheFixturePutsTheDesktopInForce) {
  EXPECT_EQ(&os::Current(), &desktop);
  EXPECT_STREQ(os::Current().Name(), "sim");
}

TEST_F(RecordingTest, CallsAreKeptInOrderWithTheirArguments) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW, {100, 100, 900, 700});
  os::GetSystemMetrics(SM_CXSCREEN);
  EXPECT_TRUE(desktop.Calls().empty());  // off until started

  desktop.StartRecording();
  os::LockWindowUpdate(form);
  os::SetWindowPos(form, nullptr, 1, 2, 300, 200, SWP_NOZORDER);
  os::LockWindowUpdate(nullptr);
  desktop.StopRecording();
  os::GetSystemMetrics(SM_CYSCREEN);

  const std::vector<sim::Call> outer = desktop.CallsNamed({"SetWindowPos", "LockWindowUpdate"});
  ASSERT_EQ(outer.size(), 3u);
  EXPECT_EQ(outer[0].name, "LockWindowUpdate");
  EXPECT_EQ(outer[0].hwnd, form);
  EXPECT_TRUE(outer[0].args.empty());
  EXPECT_EQ(outer[1].name, "SetWindowPos");
  EXPECT_EQ(outer[1].hwnd, form);
  EXPECT_EQ(outer[1].args, (std::vector<long long>{0, 1, 2, 300, 200, SWP_NOZORDER}));
  EXPECT_EQ(outer[2].name, "LockWindowUpdate");
  EXPECT_EQ(outer[2].hwnd, nullptr);

  // What the window procedure called while SetWindowPos ran comes right
  // after it: DefWindowProcW with WM_WINDOWPOSCHANGING first.
  const std::vector<sim::Call>& all = desktop.Calls();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[1].name, "SetWindowPos");
  EXPECT_EQ(all[2].name, "DefWindowProcW");
  EXPECT_EQ(all[2].args.at(0), WM_WINDOWPOSCHANGING);
  EXPECT_EQ(all.back().name, "LockWindowUpdate");

  desktop.ClearCalls();
  EXPECT_TRUE(desktop.Calls().empty());
}

TEST_F(RecordingTest, TheDesktopsOwnWorkIsNotRecordedAsCalls) {
  const HWND form = MakeTopLevel();
  desktop.StartRecording();
  os::MoveWindow(form, 0, 0, 300, 200, TRUE);
  os::ShowWindow(form, SW_MAXIMIZE);
  EXPECT_TRUE(desktop.CallsNamed({"SetWindowPos", "SendMessageW"}).empty());
  EXPECT_EQ(desktop.CallsNamed({"MoveWindow", "ShowWindow"}).size(), 2u);
}

TEST_F(RecordingTest, EveryDeliveredMessageIsLogged) {
  const HWND form = MakeTopLevel();
  desktop.ClearMessages();
  os::SendMessageW(form, WM_USER + 3, 4, 5);
  os::CallWindowProcW(&Forward, form, WM_USER + 4, 0, 0);  // not a delivery
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const sim::Message& m = desktop.Messages().front();
  EXPECT_EQ(m.hwnd, form);
  EXPECT_EQ(m.msg, static_cast<UINT>(WM_USER + 3));
  EXPECT_EQ(m.wParam, 4u);
  EXPECT_EQ(m.lParam, 5);
  desktop.ClearMessages();
  EXPECT_TRUE(desktop.Messages().empty());
  desktop.SetMessageLogging(false);
  os::SetWindowTextW(form, W("Hello").c_str());
  EXPECT_EQ(os::GetWindowTextLengthW(form), 5);  // still delivered, not logged
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace ampliform::os::simtest
