// The two Desktop Window Manager entry points, bound on first use.
//
// dwmapi.dll is not linked: the module must load on systems without it (and
// the entry points exist only from Windows Vista on). The library is loaded
// and both entry points are looked up on the first call of either one; the
// outcome, found or missing, is kept for the life of the object, so a missing
// library costs one LoadLibraryW attempt in all.
#pragma once

#include <string>

#include "win32/loaded_module.h"
#include <ampliform/os/win32_types.h>

namespace ampliform::os::win32 {

class DwmBinding {
 public:
  enum class State {
    kUnbound,  // nothing tried yet
    kBound,    // the library is loaded (an entry point may still be absent)
    kMissing,  // the library could not be loaded
  };

  // Returned, with the outputs left untouched, when the library or the entry
  // point is missing.
  static constexpr HRESULT kUnavailable = E_NOTIMPL;

  // `library` names the DLL to bind; other names than the default serve to
  // exercise the missing-library path.
  explicit DwmBinding(std::wstring library = L"dwmapi.dll");

  HRESULT IsCompositionEnabled(BOOL* enabled);
  HRESULT GetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size);

  [[nodiscard]] State CurrentState() const { return state_; }
  [[nodiscard]] const std::wstring& LibraryName() const { return library_; }

 private:
  using IsCompositionEnabledFn = HRESULT(WINAPI*)(BOOL*);
  using GetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);

  void BindOnce();

  std::wstring library_;
  State state_ = State::kUnbound;
  LoadedModule module_;
  IsCompositionEnabledFn isCompositionEnabled_ = nullptr;
  GetWindowAttributeFn getWindowAttribute_ = nullptr;
};

}  // namespace ampliform::os::win32
