// The application's own header of this name. Ampliform's headers must never
// reach it: they are all included as <ampliform/...>.
#pragma once

namespace consumer {
inline int OwnScaling() {
  return 2;
}
}  // namespace consumer
