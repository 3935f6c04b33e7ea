// The taskbar queries of shell32 and the Desktop Window Manager entry points,
// which the real backend binds only when they are first called.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using ShellTest = RealWindowTest;

// The record with guard bytes after it: the shell must write no further
// than the 48 bytes of the 64-bit layout.
struct GuardedAppBarData {
  APPBARDATA data;
  unsigned char guard[32];
};

TEST_F(ShellTest, TaskbarQueriesStayInsideTheRecord) {
  static_assert(sizeof(APPBARDATA) == 48, "the 64-bit layout");
  GuardedAppBarData record{};
  std::memset(record.guard, 0xA5, sizeof record.guard);
  record.data.cbSize = sizeof(APPBARDATA);

  const UINT_PTR state = os::SHAppBarMessage(ABM_GETSTATE, &record.data);
  const UINT_PTR found = os::SHAppBarMessage(ABM_GETTASKBARPOS, &record.data);
  const RECT& rc = record.data.rc;
  Trace("ABM_GETSTATE -> " + std::to_string(state) + "; ABM_GETTASKBARPOS -> " +
        std::to_string(found) + ", uEdge " + std::to_string(record.data.uEdge) + ", rc " +
        Describe(rc) + ", hWnd " +
        std::to_string(reinterpret_cast<std::uintptr_t>(record.data.hWnd)));

  EXPECT_EQ(state & ~static_cast<UINT_PTR>(ABS_AUTOHIDE | ABS_ALWAYSONTOP), 0u)
      << "the state word holds only the two documented bits";
  EXPECT_EQ(record.data.cbSize, sizeof(APPBARDATA));
  for (unsigned char byte : record.guard) ASSERT_EQ(byte, 0xA5) << "written past the record";
  if (found != 0) {
    EXPECT_LE(record.data.uEdge, static_cast<UINT>(ABE_BOTTOM));
    EXPECT_LE(rc.left, rc.right);
    EXPECT_LE(rc.top, rc.bottom);
  }
}

class DwmTest : public RealWindowTest {};

// Nothing of dwmapi is touched before the first call; the first call binds
// it once and the binding is kept. This backend is the only user of dwmapi
// in the process, so the module's presence shows the binding.
TEST_F(DwmTest, TheLibraryIsBoundOnFirstUseOnly) {
  RealBackend fresh;
  EXPECT_EQ(fresh.Dwm().CurrentState(), DwmBinding::State::kUnbound);
  EXPECT_EQ(::GetModuleHandleW(L"dwmapi.dll"), nullptr) << "loaded before any call";

  BOOL enabled = 7;
  const HRESULT hr = fresh.DwmIsCompositionEnabled(&enabled);
  Trace("DwmIsCompositionEnabled -> hr " + Hex(hr) + ", enabled " + std::to_string(enabled));
  const bool bound = fresh.Dwm().CurrentState() == DwmBinding::State::kBound;
  EXPECT_NE(fresh.Dwm().CurrentState(), DwmBinding::State::kUnbound);
  EXPECT_EQ(::GetModuleHandleW(L"dwmapi.dll") != nullptr, bound);
  if (bound && SUCCEEDED(hr)) {
    EXPECT_TRUE(enabled == TRUE || enabled == FALSE) << "a BOOL was written";
  } else {
    EXPECT_EQ(enabled, 7) << "nothing is written on failure";
  }

  BOOL again = 7;
  EXPECT_EQ(fresh.DwmIsCompositionEnabled(&again), hr) << "the same answer from the cache";
}

TEST_F(DwmTest, ReleasingTheBackendUnloadsTheLibrary) {
  {
    RealBackend fresh;
    BOOL enabled = FALSE;
    fresh.DwmIsCompositionEnabled(&enabled);
    if (fresh.Dwm().CurrentState() != DwmBinding::State::kBound) {
      GTEST_SKIP() << "dwmapi.dll is not present here";
    }
    EXPECT_NE(::GetModuleHandleW(L"dwmapi.dll"), nullptr);
  }
  EXPECT_EQ(::GetModuleHandleW(L"dwmapi.dll"), nullptr);
}

// Where the library is missing, both calls fail with E_NOTIMPL, write
// nothing and do not crash.
TEST_F(DwmTest, AMissingLibraryFailsWithoutWriting) {
  RealBackend without(L"ampliform-no-such-dwmapi.dll");
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);

  BOOL enabled = 7;
  EXPECT_EQ(without.DwmIsCompositionEnabled(&enabled), E_NOTIMPL);
  EXPECT_EQ(enabled, 7);
  EXPECT_EQ(without.Dwm().CurrentState(), DwmBinding::State::kMissing);

  RECT bounds{1, 2, 3, 4};
  EXPECT_EQ(without.DwmGetWindowAttribute(window.get(), DWMWA_EXTENDED_FRAME_BOUNDS, &bounds,
                                          sizeof bounds),
            E_NOTIMPL);
  const RECT untouched{1, 2, 3, 4};
  EXPECT_TRUE(os::EqualRect(&bounds, &untouched));
}

// A library without the entry points (kernel32 stands in) counts as bound
// and each missing entry point fails alone.
TEST_F(DwmTest, ALibraryWithoutTheEntryPointsFailsPerCall) {
  RealBackend other(L"kernel32.dll");
  BOOL enabled = 7;
  EXPECT_EQ(other.DwmIsCompositionEnabled(&enabled), E_NOTIMPL);
  EXPECT_EQ(enabled, 7);
  EXPECT_EQ(other.Dwm().CurrentState(), DwmBinding::State::kBound);
}

TEST_F(DwmTest, ExtendedFrameBoundsOfARealWindow) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  RECT windowRect{};
  os::GetWindowRect(window.get(), &windowRect);
  RECT bounds{-1, -1, -1, -1};
  const HRESULT hr =
      os::DwmGetWindowAttribute(window.get(), DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds);
  Trace("DWMWA_EXTENDED_FRAME_BOUNDS -> hr " + Hex(hr) + ", bounds " + Describe(bounds) +
        ", window " + Describe(windowRect));
  if (backend.Dwm().CurrentState() != DwmBinding::State::kBound) {
    EXPECT_EQ(hr, E_NOTIMPL);
    return;
  }
  if (SUCCEEDED(hr)) {
    // The visible frame lies inside the window rectangle.
    EXPECT_GE(bounds.left, windowRect.left);
    EXPECT_GE(bounds.top, windowRect.top);
    EXPECT_LE(bounds.right, windowRect.right);
    EXPECT_LE(bounds.bottom, windowRect.bottom);
  } else {
    const RECT untouched{-1, -1, -1, -1};
    EXPECT_TRUE(os::EqualRect(&bounds, &untouched)) << "a failed query wrote " << Describe(bounds);
  }
}

TEST_F(DwmTest, BadArgumentsAreRefused) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  const HRESULT noOutput = os::DwmIsCompositionEnabled(nullptr);
  const bool missing = backend.Dwm().CurrentState() == DwmBinding::State::kMissing;
  EXPECT_EQ(noOutput, missing ? E_NOTIMPL : E_INVALIDARG);
  EXPECT_EQ(os::DwmGetWindowAttribute(window.get(), DWMWA_EXTENDED_FRAME_BOUNDS, nullptr, 16),
            E_INVALIDARG);
  RECT bounds{};
  const HRESULT wrongSize =
      os::DwmGetWindowAttribute(window.get(), DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, 8);
  Trace("DWMWA_EXTENDED_FRAME_BOUNDS with 8 bytes -> hr " + Hex(wrongSize));
  EXPECT_TRUE(FAILED(wrongSize)) << "a RECT does not fit in 8 bytes";
}

}  // namespace
}  // namespace ampliform::os::win32::testing
