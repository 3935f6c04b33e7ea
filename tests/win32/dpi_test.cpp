// The resolution and DPI awareness on the real backend: the user32 entry
// points bound on first use, their fallbacks where a system lacks them, and
// the awareness the test executable's manifest declares.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

// What user32 itself says of the process's awareness, for the trace: the
// raw handle of the thread's awareness and how it compares with each of the
// five values.
std::string SystemsOwnAnswer() {
  using ThreadAwarenessFn = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using ContextsEqualFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
  using AwarenessFn = int(WINAPI*)(DPI_AWARENESS_CONTEXT);
  using AnyFn = void(WINAPI*)();
  const LoadedModule user32(L"user32.dll");
  const auto thread = user32.Find<ThreadAwarenessFn>("GetThreadDpiAwarenessContext");
  const auto equal = user32.Find<ContextsEqualFn>("AreDpiAwarenessContextsEqual");
  const auto awareness = user32.Find<AwarenessFn>("GetAwarenessFromDpiAwarenessContext");
  if (thread == nullptr || equal == nullptr || awareness == nullptr) return "no awareness queries";
  const DPI_AWARENESS_CONTEXT context = thread();
  std::ostringstream out;
  out << "GetThreadDpiAwarenessContext 0x" << std::hex << reinterpret_cast<std::uintptr_t>(context)
      << std::dec << ", awareness " << awareness(context) << ", equal to";
  for (int value = -1; value >= -5; --value) {
    if (equal(context,
              reinterpret_cast<DPI_AWARENESS_CONTEXT>(static_cast<std::intptr_t>(value)))) {
      out << " " << value;
    }
  }
  out << "; GetDpiAwarenessContextForProcess "
      << (user32.Find<AnyFn>("GetDpiAwarenessContextForProcess") != nullptr ? "present"
                                                                            : "missing");
  return out.str();
}

// LOGPIXELSX of the screen, read past the backend.
int ScreenLogPixels() {
  const HDC dc = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
  ::ReleaseDC(nullptr, dc);
  return dpi;
}

using DpiTest = RealWindowTest;

// Every answer is the screen's resolution: 96 in the default prefix, 144 in
// the one with LogPixels 144.
TEST_F(DpiTest, AWindowHasTheScreensResolution) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  UniqueWindow child = Create(WS_CHILD | WS_VISIBLE, 0, {10, 10, 60, 40}, window.get());
  ASSERT_TRUE(child);
  const UINT dpi = os::GetDpiForWindow(window.get());
  Trace("GetDpiForWindow " + std::to_string(dpi) + ", GetDpiForSystem " +
        std::to_string(os::GetDpiForSystem()) + ", LOGPIXELSX " +
        std::to_string(ScreenLogPixels()));
  EXPECT_TRUE(dpi == 96u || dpi == 144u) << dpi;
  EXPECT_EQ(dpi, static_cast<UINT>(ScreenLogPixels()));
  EXPECT_EQ(os::GetDpiForWindow(child.get()), dpi);
  EXPECT_EQ(os::GetDpiForSystem(), dpi);
  EXPECT_EQ(backend.Dpi().CurrentState(), DpiBinding::State::kBound);
}

TEST_F(DpiTest, AnInvalidWindowHasNoResolution) {
  HWND gone = nullptr;
  {
    UniqueWindow window = CreateShownFrame();
    ASSERT_TRUE(window);
    gone = window.get();
  }
  for (HWND bad : {static_cast<HWND>(nullptr), gone}) {
    EXPECT_EQ(os::GetDpiForWindow(bad), 0u);
  }
}

// The manifest declares per-monitor v2; the system then refuses to change
// the awareness.
TEST_F(DpiTest, TheManifestMakesTheProcessPerMonitorAware) {
  Trace(SystemsOwnAnswer());
  const DPI_AWARENESS_CONTEXT awareness = os::GetProcessDpiAwarenessContext();
  Trace("GetProcessDpiAwarenessContext " +
        std::to_string(reinterpret_cast<std::intptr_t>(awareness)));
  if (RunningUnderWine()) {
    // Wine 8 makes every process per-monitor (v1) aware, whatever its
    // manifest declares, and knows no v2.
    EXPECT_TRUE(awareness == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE ||
                awareness == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  } else {
    EXPECT_EQ(awareness, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
  EXPECT_TRUE(os::IsPerMonitorDpiAware());

  ::SetLastError(0);
  EXPECT_FALSE(os::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE));
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(os::GetProcessDpiAwarenessContext(), awareness) << "unchanged";
  EXPECT_TRUE(os::DeclarePerMonitorDpiAwareness());
}

// The manifest is in the executable, whatever the system makes of it.
TEST_F(DpiTest, TheExecutableCarriesTheManifest) {
  const HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr) << "no RT_MANIFEST resource 1";
  const HGLOBAL loaded = ::LoadResource(nullptr, found);
  ASSERT_NE(loaded, nullptr);
  const auto* bytes = static_cast<const char*>(::LockResource(loaded));
  ASSERT_NE(bytes, nullptr);
  const std::string text(bytes, ::SizeofResource(nullptr, found));
  EXPECT_NE(text.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                      "WindowsSettings\">PerMonitorV2</dpiAwareness>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
                      "WindowsSettings\">true/pm</dpiAware>"),
            std::string::npos)
      << text;
}

// Where the library lacks the entry points (kernel32 stands for a system
// before Windows 10 1607) or cannot be loaded, every call falls back.
TEST_F(DpiTest, WithoutTheEntryPointsEveryCallFallsBack) {
  UniqueWindow window = CreateShownFrame();
  ASSERT_TRUE(window);
  const struct {
    const wchar_t* library;
    DpiBinding::State state;
  } cases[] = {{L"kernel32.dll", DpiBinding::State::kBound},
               {L"ampliform-no-such-user32.dll", DpiBinding::State::kMissing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(os::WideToUtf8(c.library));
    RealBackend older(L"dwmapi.dll", c.library);
    EXPECT_EQ(older.Dpi().CurrentState(), DpiBinding::State::kUnbound);
    EXPECT_EQ(older.GetDpiForWindow(window.get()), static_cast<UINT>(ScreenLogPixels()));
    EXPECT_EQ(older.Dpi().CurrentState(), c.state);
    ::SetLastError(0);
    EXPECT_EQ(older.GetDpiForWindow(nullptr), 0u);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(older.GetDpiForSystem(), static_cast<UINT>(ScreenLogPixels()));

    ::SetLastError(0);
    EXPECT_FALSE(older.SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
    // Such a system knows only system awareness, which a per-monitor
    // declaration implies.
    EXPECT_EQ(older.GetProcessDpiAwarenessContext(), ::IsProcessDPIAware() != FALSE
                                                         ? DPI_AWARENESS_CONTEXT_SYSTEM_AWARE
                                                         : DPI_AWARENESS_CONTEXT_UNAWARE);
  }
}

// Nothing of the entry points is looked up before the first call.
TEST_F(DpiTest, TheEntryPointsAreBoundOnFirstUseOnly) {
  RealBackend fresh;
  EXPECT_EQ(fresh.Dpi().CurrentState(), DpiBinding::State::kUnbound);
  fresh.GetProcessDpiAwarenessContext();
  EXPECT_EQ(fresh.Dpi().CurrentState(), DpiBinding::State::kBound);
  EXPECT_EQ(fresh.Dpi().LibraryName(), L"user32.dll");
}

}  // namespace
}  // namespace ampliform::os::win32::testing
