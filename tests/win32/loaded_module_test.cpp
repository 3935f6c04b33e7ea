// The owner of a run-time loaded DLL: one reference per owner, handed on by
// a move, dropped when the owner goes.
#include <gtest/gtest.h>

#include <utility>

#include "win32/loaded_module.h"

namespace ampliform::os::win32::testing {
namespace {

// dwmapi is loaded by nothing else in this process, so its presence shows
// whether a reference is still held.
constexpr const wchar_t* kLibrary = L"dwmapi.dll";

bool LibraryInProcess() {
  return ::GetModuleHandleW(kLibrary) != nullptr;
}

TEST(LoadedModuleTest, AMoveHandsTheReferenceOn) {
  ASSERT_FALSE(LibraryInProcess());
  {
    LoadedModule first(kLibrary);
    if (!first.Loaded()) GTEST_SKIP() << "dwmapi.dll is not present here";
    LoadedModule second(std::move(first));
    EXPECT_FALSE(first.Loaded()) << "the moved-from owner holds nothing";
    EXPECT_TRUE(second.Loaded());
    LoadedModule third;
    third = std::move(second);
    EXPECT_TRUE(third.Loaded());
    EXPECT_TRUE(LibraryInProcess());
  }
  EXPECT_FALSE(LibraryInProcess()) << "the last owner freed it";
}

TEST(LoadedModuleTest, LookupsFailSoftly) {
  using AnyFn = int(WINAPI*)();
  const LoadedModule none;
  EXPECT_FALSE(none.Loaded());
  EXPECT_EQ(none.Find<AnyFn>("DwmIsCompositionEnabled"), nullptr);

  const LoadedModule missing(L"ampliform-no-such-library.dll");
  EXPECT_FALSE(missing.Loaded());
  EXPECT_EQ(missing.Find<AnyFn>("Anything"), nullptr);

  const LoadedModule kernel(L"kernel32.dll");
  ASSERT_TRUE(kernel.Loaded());
  EXPECT_NE(kernel.Find<AnyFn>("GetTickCount"), nullptr);
  EXPECT_EQ(kernel.Find<AnyFn>("AmpliformNoSuchExport"), nullptr);
}

}  // namespace
}  // namespace ampliform::os::win32::testing
