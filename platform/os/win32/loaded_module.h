// A DLL loaded at run time and the entry points looked up in it.
#pragma once

#include <utility>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::win32 {

// Owns one reference to a module taken with LoadLibraryW; FreeLibrary drops it
// when the object goes. Move-only.
class LoadedModule {
 public:
  LoadedModule() = default;
  // Loads the named DLL; check Loaded() for the outcome.
  explicit LoadedModule(LPCWSTR name) : module_(::LoadLibraryW(name)) {}
  ~LoadedModule() { Release(); }

  LoadedModule(LoadedModule&& other) noexcept : module_(std::exchange(other.module_, nullptr)) {}
  LoadedModule& operator=(LoadedModule&& other) noexcept {
    if (this != &other) {
      Release();
      module_ = std::exchange(other.module_, nullptr);
    }
    return *this;
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  [[nodiscard]] bool Loaded() const { return module_ != nullptr; }
  [[nodiscard]] HMODULE Handle() const { return module_; }

  // The exported function `name` as a pointer of type Fn; nullptr when the
  // module is not loaded or does not export it.
  template <class Fn>
  [[nodiscard]] Fn Find(const char* name) const {
    return module_ != nullptr ? FunctionCast<Fn>(::GetProcAddress(module_, name)) : nullptr;
  }

  // GetProcAddress hands back a generic FARPROC. Going through void(*)(),
  // the one pointer type GCC lets convert to any other without
  // -Wcast-function-type, keeps the cast silent; the caller names the real
  // signature.
  template <class Fn>
  [[nodiscard]] static Fn FunctionCast(FARPROC proc) {
    using Generic = void (*)();
    return reinterpret_cast<Fn>(reinterpret_cast<Generic>(proc));
  }

 private:
  void Release() {
    if (module_ != nullptr) ::FreeLibrary(module_);
    module_ = nullptr;
  }

  HMODULE module_ = nullptr;
};

}  // namespace ampliform::os::win32
