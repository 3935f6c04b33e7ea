// Storage for the library's process-wide objects (the default backend, the
// font cache, the registries) that is never destroyed.
//
// An application may keep objects of the library in static storage: a
// global attachment, form or font. The C++ run time destroys those in the
// reverse order of their construction, and a function-local static the
// library made on first use may well go before them. The objects held here
// are built in place on first use and their destructors never run, so a
// late destructor still finds them; the system takes back a process's
// memory and its window and GDI objects when it ends.
#pragma once

#include <new>
#include <utility>

namespace ampliform::os {

template <class T>
class NeverDestroyed {
 public:
  template <class... Args>
  explicit NeverDestroyed(Args&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  NeverDestroyed(const NeverDestroyed&) = delete;
  NeverDestroyed& operator=(const NeverDestroyed&) = delete;
  // Trivial: the object in the storage stays as it is at exit.
  ~NeverDestroyed() = default;

  [[nodiscard]] T& Get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
  [[nodiscard]] const T& Get() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace ampliform::os
