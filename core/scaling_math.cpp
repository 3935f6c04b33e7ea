#include <ampliform/core/scaling_math.h>

namespace ampliform::core::detail {

// The store and the load through a volatile must both happen, so the value
// handed back is an IEEE double rounded once; a later addition cannot be
// merged with the operation that produced it into a fused multiply-add.
double StoreAsDouble(double v) noexcept {
  volatile double stored = v;
  return stored;
}

}  // namespace ampliform::core::detail
