// kernel32 services and the OS version test on the real backend: the user
// locale with its buffer rules, ANSI string comparison, last error, modules.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "win32/os_version.h"
#include "real_window_fixture.h"

namespace ampliform::os::win32::testing {
namespace {

using KernelTest = RealWindowTest;

TEST_F(KernelTest, LocaleNameFollowsTheBufferRules) {
  const int needed = os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, nullptr, 0);
  ASSERT_GT(needed, 1) << "size 0 asks for the size, terminator included";

  char name[16];
  std::memset(name, '#', sizeof name);
  ASSERT_EQ(os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, name, sizeof name),
            needed);
  Trace(std::string("LOCALE_SABBREVLANGNAME \"") + name + "\"");
  EXPECT_EQ(std::strlen(name) + 1, static_cast<std::size_t>(needed));
  EXPECT_EQ(std::strlen(name), 3u) << "language letters and sub-language letter";
  for (const char* p = name; *p != 0; ++p) {
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(*p))) << name;
  }

  char small[2] = {'#', '#'};
  os::SetLastError(0);
  EXPECT_EQ(os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, small, 2), 0);
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

// lstrcmpA compares by the user locale's collation, not by bytes: case
// counts only between otherwise equal strings, lower case first.
TEST_F(KernelTest, LstrcmpAComparesByCollation) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"abc", "abc", 0},  {"abc", "abd", -1},    {"b", "a", 1},
      {"", "a", -1},      {"a", "", 1},          {"a", "B", -1},
      {"abc", "ABC", -1}, {"Form1", "form1", 1}, {"abc", "abcd", -1},
  };
  for (const auto& c : cases) {
    const int got = os::lstrcmpA(c.a, c.b);
    const int sign = got < 0 ? -1 : (got > 0 ? 1 : 0);
    EXPECT_EQ(sign, c.sign) << "lstrcmpA(\"" << c.a << "\", \"" << c.b << "\") = " << got;
  }
}

TEST_F(KernelTest, LastErrorRoundTrips) {
  for (DWORD code : {0ul, 5ul, 1400ul, 0xFFFFFFFFul}) {
    os::SetLastError(code);
    EXPECT_EQ(os::GetLastError(), code);
  }
}

TEST_F(KernelTest, ModuleHandles) {
  const HINSTANCE self = os::GetModuleHandleW(nullptr);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(
      reinterpret_cast<HINSTANCE>(os::GetWindowLongPtrW(CreateShownFrame().get(), GWLP_HINSTANCE)),
      self)
      << "windows of the fixture's class belong to this executable";
  EXPECT_NE(os::GetModuleHandleW(L"kernel32.dll"), nullptr);
  os::SetLastError(0);
  EXPECT_EQ(os::GetModuleHandleW(L"ampliform-not-loaded.dll"), nullptr);
  EXPECT_EQ(os::GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(OsVersionTest, VersionAtLeastComparesMajorThenMinor) {
  struct Case {
    OsVersion actual;
    int major;
    int minor;
    bool expected;
  };
  constexpr Case cases[] = {
      {{10, 0, 0}, 6, 0, true},   {{6, 0, 0}, 6, 0, true},  {{6, 0, 0}, 6, 1, false},
      {{6, 1, 0}, 6, 0, true},    {{5, 1, 0}, 6, 0, false}, {{10, 0, 0}, 10, 1, false},
      {{10, 0, 0}, 11, 0, false}, {{7, 0, 0}, 6, 99, true}, {{0, 0, 0}, 0, 0, true},
      {{6, 2, 0}, -1, 50, true},  {{6, 2, 0}, 6, -1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VersionAtLeast(c.actual, c.major, c.minor), c.expected)
        << c.actual.major << "." << c.actual.minor << " vs " << c.major << "." << c.minor;
  }
}

// CheckWin32Version agrees with the version the system reports, on both
// sides of it.
TEST_F(KernelTest, CheckWin32VersionMatchesTheReportedVersion) {
  const auto version = QueryOsVersion();
  ASSERT_TRUE(version.has_value());
  const int major = static_cast<int>(version->major);
  const int minor = static_cast<int>(version->minor);
  Trace("OS version " + std::to_string(major) + "." + std::to_string(minor) + " build " +
        std::to_string(version->build));
  EXPECT_GE(major, 5);
  EXPECT_TRUE(os::CheckWin32Version(major, minor));
  EXPECT_TRUE(os::CheckWin32Version(major - 1, minor + 5));
  EXPECT_TRUE(os::CheckWin32Version(0, 0));
  EXPECT_FALSE(os::CheckWin32Version(major, minor + 1));
  EXPECT_FALSE(os::CheckWin32Version(major + 1, 0));
}

}  // namespace
}  // namespace ampliform::os::win32::testing
