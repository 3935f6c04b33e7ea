// A COM interface pointer released at the end of its scope.
#pragma once

#include <utility>

namespace ampliform::demo {

template <class T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (p_ != nullptr) p_->Release();
  }
  // For the out-parameter of a creating call (the pointer must be empty).
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  [[nodiscard]] T* Get() const { return p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace ampliform::demo
