// Window classes of the simulated desktop. Class names are process-wide:
// the instance handle is stored but takes no part in lookups.
#include <cstdint>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// A class "name" at or below 0xFFFF is an atom (MAKEINTATOM), not a string.
bool IsAtom(LPCWSTR className) {
  return KeyOf(className) <= 0xFFFF;
}

}  // namespace

WindowClass* Desktop::FindClass(LPCWSTR className) {
  if (className == nullptr) return nullptr;
  if (IsAtom(className)) {
    const auto atom = static_cast<ATOM>(KeyOf(className));
    for (auto& [key, cls] : classes_) {
      if (cls->atom == atom) return cls.get();
    }
    return nullptr;
  }
  const auto it = classes_.find(FoldClassName(WString(className)));
  return it == classes_.end() ? nullptr : it->second.get();
}

ATOM Desktop::RegisterClassExW(const WNDCLASSEXW* wc) {
  Record("RegisterClassExW", nullptr, {});
  if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXW) || wc->lpszClassName == nullptr ||
      IsAtom(wc->lpszClassName) || wc->lpszClassName[0] == 0 || wc->lpfnWndProc == nullptr ||
      wc->cbWndExtra < 0) {
    lastError_ = kErrorInvalidParameter;
    return 0;
  }
  WString key = FoldClassName(WString(wc->lpszClassName));
  if (classes_.contains(key)) {
    lastError_ = kErrorClassAlreadyExists;
    return 0;
  }
  if (nextAtom_ == 0) {  // every atom handed out once already
    lastError_ = kErrorNotEnoughMemory;
    return 0;
  }
  auto cls = std::make_unique<WindowClass>();
  cls->name = wc->lpszClassName;
  cls->atom = nextAtom_++;
  cls->style = wc->style;
  cls->proc = wc->lpfnWndProc;
  cls->instance = wc->hInstance;
  cls->windowExtraBytes = wc->cbWndExtra;
  const ATOM atom = cls->atom;
  classes_.emplace(std::move(key), std::move(cls));
  return atom;
}

BOOL Desktop::UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
  Record("UnregisterClassW", nullptr, {ArgOf(instance)});
  WindowClass* cls = FindClass(className);
  if (cls == nullptr) {
    lastError_ = kErrorClassDoesNotExist;
    return FALSE;
  }
  if (cls->system) {
    lastError_ = kErrorAccessDenied;
    return FALSE;
  }
  for (const auto& [key, window] : windows_) {
    if (window->windowClass == cls) {
      lastError_ = kErrorClassHasWindows;
      return FALSE;
    }
  }
  classes_.erase(FoldClassName(cls->name));
  return TRUE;
}

BOOL Desktop::GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* info) {
  Record("GetClassInfoExW", nullptr, {ArgOf(instance)});
  if (info == nullptr || info->cbSize != sizeof(WNDCLASSEXW)) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  const WindowClass* cls = FindClass(className);
  if (cls == nullptr) {
    lastError_ = kErrorClassDoesNotExist;
    return FALSE;
  }
  *info = WNDCLASSEXW{};
  info->cbSize = sizeof(WNDCLASSEXW);
  info->style = cls->style;
  info->lpfnWndProc = cls->proc;
  info->cbWndExtra = cls->windowExtraBytes;
  info->hInstance = cls->instance;
  // The name as asked for, which lives at least as long as the answer does.
  info->lpszClassName = className;
  return static_cast<BOOL>(cls->atom);
}

}  // namespace ampliform::os::sim
