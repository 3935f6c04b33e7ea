// A simulated desktop with forms on it, for the end-to-end geometry tests:
// form windows, the composition flag put back after each test, and a check
// of the recorded platform calls.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <ampliform/geometry/composition.h>
#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "support/sim_fixture.h"

namespace ampliform::geometry_test {

using os::sim::Call;

// The calls the geometry makes; the message plumbing of the test's own
// window procedures is left out.
inline std::vector<Call> GeometryCalls(const os::sim::Desktop& desktop) {
  return desktop.CallsNamed({"IsZoomed", "GetSystemMetrics", "SHAppBarMessage", "GetWindowRect",
                             "DwmGetWindowAttribute", "DwmIsCompositionEnabled", "MoveWindow"});
}

inline std::string Describe(const Call& call) {
  std::ostringstream out;
  out << call.name << "(hwnd " << static_cast<const void*>(call.hwnd);
  for (const long long arg : call.args) out << ", " << arg;
  out << ")";
  return out.str();
}

// Compares recorded calls with the expected sequence, naming the first one
// that differs as "expected X, got Y".
inline ::testing::AssertionResult SameCalls(const std::vector<Call>& got,
                                            const std::vector<Call>& want) {
  const std::size_t n = got.size() < want.size() ? got.size() : want.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (got[i].name != want[i].name || got[i].hwnd != want[i].hwnd || got[i].args != want[i].args) {
      return ::testing::AssertionFailure()
             << "call " << i << ": expected " << Describe(want[i]) << ", got " << Describe(got[i]);
    }
  }
  if (got.size() != want.size()) {
    auto failure = ::testing::AssertionFailure();
    failure << "expected " << want.size() << " calls, got " << got.size();
    for (std::size_t i = n; i < got.size(); ++i) failure << "\n  extra " << Describe(got[i]);
    for (std::size_t i = n; i < want.size(); ++i) failure << "\n  missing " << Describe(want[i]);
    return failure;
  }
  return ::testing::AssertionSuccess();
}

// Sequences joined in order.
inline std::vector<Call> Then(std::initializer_list<std::vector<Call>> parts) {
  std::vector<Call> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// What measuring the taskbar asks, in order.
inline std::vector<Call> TaskbarQueries() {
  return {{"GetSystemMetrics", nullptr, {SM_CXSCREEN}},
          {"GetSystemMetrics", nullptr, {SM_CYSCREEN}},
          {"SHAppBarMessage", nullptr, {ABM_GETSTATE}},
          {"SHAppBarMessage", nullptr, {ABM_GETTASKBARPOS}}};
}

inline LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The simulated desktop with its defaults (1920 x 1080, bottom taskbar 40
// pixels, composition off) and the process-wide composition flag FALSE,
// restored when the test ends.
class GeometryDesktopTest : public SimDesktopTest {
 protected:
  GeometryDesktopTest() : savedComposition_(ResetCompositionForTesting(FALSE)) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(WNDCLASSEXW);
    wc.lpfnWndProc = &FormProc;
    wc.hInstance = os::GetModuleHandleW(nullptr);
    wc.lpszClassName = className_.c_str();
    os::RegisterClassExW(&wc);
  }
  ~GeometryDesktopTest() override { ResetCompositionForTesting(savedComposition_); }
  GeometryDesktopTest(const GeometryDesktopTest&) = delete;
  GeometryDesktopTest& operator=(const GeometryDesktopTest&) = delete;

  // A top-level window with the given outer rectangle. WS_POPUP windows are
  // not held to the system's tracking sizes, so they may be larger than the
  // screen.
  HWND CreateForm(RECT r, DWORD style = WS_OVERLAPPEDWINDOW) {
    HWND form = os::CreateWindowExW(0, className_.c_str(), nullptr, style, r.left, r.top,
                                    r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                    os::GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(form, nullptr);
    return form;
  }

  RECT WindowRect(HWND form) {
    RECT r{0, 0, 0, 0};
    os::GetWindowRect(form, &r);
    return r;
  }

  // Records from here on, forgetting anything recorded before.
  void Record() {
    desktop.ClearCalls();
    desktop.StartRecording();
  }

 private:
  BOOL savedComposition_;
  os::WString className_ = os::Utf8ToWide("AmpliformGeometryTestForm");
};

}  // namespace ampliform::geometry_test
