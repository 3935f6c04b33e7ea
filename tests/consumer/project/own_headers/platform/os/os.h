// The application's own header of this name. Ampliform's headers must never
// reach it: they are all included as <ampliform/...>.
#pragma once

namespace consumer {
inline int OwnPlatform() {
  return 3;
}
}  // namespace consumer
