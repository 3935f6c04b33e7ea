// The user32 entry points for the resolution and DPI awareness, bound on
// first use.
//
// They exist only from Windows 10 1607 on (GetDpiAwarenessContextForProcess
// from 1803), so the module must not import them: the library is looked up
// once, on the first call of any of them, and the outcome is kept for the
// life of the object. Each call says when its entry point is missing, and
// the backend falls back on what older systems offer.
#pragma once

#include <optional>
#include <string>

#include "win32/loaded_module.h"
#include <ampliform/os/win32_types.h>

namespace ampliform::os::win32 {

class DpiBinding {
 public:
  enum class State {
    kUnbound,  // nothing tried yet
    kBound,    // the library is loaded (an entry point may still be absent)
    kMissing,  // the library could not be loaded
  };

  // `library` names the DLL to bind; another name than the default stands
  // for a system without the entry points (kernel32 has none of them).
  explicit DpiBinding(std::wstring library = L"user32.dll");

  // The entry point's answer, or nullopt when it is missing.
  std::optional<UINT> DpiForWindow(HWND hwnd);
  std::optional<UINT> DpiForSystem();
  std::optional<BOOL> SetProcessAwareness(DPI_AWARENESS_CONTEXT value);
  // The process's awareness as one of the five DPI_AWARENESS_CONTEXT_*
  // values; nullopt when the system cannot say (no awareness query, or no
  // AreDpiAwarenessContextsEqual to read the handle it gives).
  std::optional<DPI_AWARENESS_CONTEXT> ProcessAwareness();

  [[nodiscard]] State CurrentState() const { return state_; }
  [[nodiscard]] const std::wstring& LibraryName() const { return library_; }

 private:
  using DpiForWindowFn = UINT(WINAPI*)(HWND);
  using DpiForSystemFn = UINT(WINAPI*)();
  using SetProcessAwarenessFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  using ThreadAwarenessFn = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using ProcessAwarenessFn = DPI_AWARENESS_CONTEXT(WINAPI*)(HANDLE);
  using ContextsEqualFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);

  void BindOnce();

  std::wstring library_;
  State state_ = State::kUnbound;
  LoadedModule module_;
  DpiForWindowFn dpiForWindow_ = nullptr;
  DpiForSystemFn dpiForSystem_ = nullptr;
  SetProcessAwarenessFn setProcessAwareness_ = nullptr;
  ThreadAwarenessFn threadAwareness_ = nullptr;
  ProcessAwarenessFn processAwareness_ = nullptr;
  ContextsEqualFn contextsEqual_ = nullptr;
};

}  // namespace ampliform::os::win32
