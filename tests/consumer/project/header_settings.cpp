// The installed headers under one of the ways a program sets up the SDK's
// headers (header_settings.cmake names the combination with HS_*): each
// setting stays as the program made it, and so does every SDK macro the
// program may rely on. A change is a compile error naming it.

// The C++ library's own configuration is part of the program's setup, as it
// is in any program: MinGW's libstdc++ defines NOMINMAX in every translation
// unit that includes one of its headers (<windows.h> itself includes some).
// What it defines before Ampliform's headers come in is the baseline.
#include <version>
#if defined(NOMINMAX) && !defined(HS_SET_NOMINMAX)
#define HS_CXX_LIBRARY_SETS_NOMINMAX
#endif

#ifdef HS_WINDOWS_FIRST
#include <windows.h>
#endif

#include HS_ALL_HEADERS

#ifndef HS_WINDOWS_FIRST
#include <windows.h>
#endif

#include <string_view>

// The program's own settings, unchanged.
#if defined(HS_SET_UNICODE) != defined(UNICODE)
#error "the headers changed whether UNICODE is defined"
#endif
#if defined(HS_SET_WIN32_LEAN_AND_MEAN) != defined(WIN32_LEAN_AND_MEAN)
#error "the headers changed whether WIN32_LEAN_AND_MEAN is defined"
#endif
#if (defined(HS_SET_NOMINMAX) || defined(HS_CXX_LIBRARY_SETS_NOMINMAX)) != defined(NOMINMAX)
#error "the headers changed whether NOMINMAX is defined"
#endif
// The SDK defines STRICT itself unless NO_STRICT is set: only a program's
// own STRICT can be checked.
#if defined(HS_SET_STRICT) && !defined(STRICT)
#error "the headers took away STRICT"
#endif

// The SDK's macros that share a name with functions of the library: still
// defined, to the variant of the program's character set.
#if !defined(RegisterClass) || !defined(CreateFont) || !defined(GetClassInfo)
#error "the headers took away a macro of <windows.h>"
#endif

namespace {

#ifdef UNICODE
static_assert(sizeof(TCHAR) == sizeof(WCHAR), "TCHAR is not wide in a UNICODE program");
#else
static_assert(sizeof(TCHAR) == 1, "TCHAR is not narrow in an ANSI program");
#endif

#ifndef NOMINMAX
// min and max as <windows.h> gives them to a program that does not opt out.
static_assert(min(2, 3) == 2 && max(2, 3) == 3, "the min and max macros are gone");
#endif

#ifndef WIN32_LEAN_AND_MEAN
// What the lean headers leave out is there: the common dialogs, the
// spooler.
static_assert(sizeof(decltype(&GetOpenFileNameW)) == sizeof(void*), "no GetOpenFileNameW");
static_assert(sizeof(decltype(&GetOpenFileNameA)) == sizeof(void*), "no GetOpenFileNameA");
#endif

// The library's functions are callable under the macro's names as under
// their own: vcl::RegisterClass is RegisterClassW or RegisterClassA here.
[[maybe_unused]] void (*const kRegisterClass)(const ampliform::vcl::TClassInfo&) =
    &ampliform::vcl::RegisterClass;
[[maybe_unused]] int CallsAddMonitor(ampliform::os::sim::Desktop& desktop) {
  return desktop.AddMonitor(RECT{1920, 0, 3840, 1080}, 96, 96);
}

}  // namespace

#ifdef HS_RUN
// Registers a class through the macro's name and finds it through the
// library's: the two are one function. Exits 0 when they are.
int main() {
  using namespace ampliform;
  static const vcl::TClassInfo info{"TSettingsProbe", &vcl::TComponent::StaticClassInfo(), {}, {}};
  vcl::RegisterClass(info);
  if (vcl::FindClass("TSettingsProbe") != &info) return 1;
  os::sim::Desktop desktop;
  if (CallsAddMonitor(desktop) != 1) return 2;
  if (std::string_view(ampliform::kVersionString).empty()) return 3;
  return 0;
}
#endif
