// Lazy binding of the Desktop Window Manager entry points.
#include "win32/dwm_binding.h"

#include <utility>

namespace ampliform::os::win32 {

// Resolves two DWM functions at run time and forwards calls to them. Both public calls run
// BindOnce first, which does its work once and leaves the pointers null on failure; those
// pointers, not state_, decide whether a call goes through.
DwmBinding::DwmBinding(std::wstring library) : library_(std::move(library)) {}

void DwmBinding::BindOnce() {
  if (state_ != State::kUnbound) return;
  module_ = LoadedModule(library_.c_str());
  if (!module_.Loaded()) {
    state_ = State::kMissing;
    return;
  }
  isCompositionEnabled_ = module_.Find<IsCompositionEnabledFn>("DwmIsCompositionEnabled");
  getWindowAttribute_ = module_.Find<GetWindowAttributeFn>("DwmGetWindowAttribute");
  state_ = State::kBound;
}

HRESULT DwmBinding::IsCompositionEnabled(BOOL* enabled) {
  BindOnce();
  // Tested before the argument, so a missing entry point gives kUnavailable even for a null
  // pointer.
  if (isCompositionEnabled_ == nullptr) return kUnavailable;
  if (enabled == nullptr) return E_INVALIDARG;
  return isCompositionEnabled_(enabled);
}

HRESULT DwmBinding::GetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value, DWORD size) {
  BindOnce();
  if (getWindowAttribute_ == nullptr) return kUnavailable;
  if (value == nullptr && size != 0) return E_INVALIDARG;
  return getWindowAttribute_(hwnd, attribute, value, size);
}

}  // namespace ampliform::os::win32
