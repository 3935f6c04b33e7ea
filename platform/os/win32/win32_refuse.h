// The one check the real backend adds to the API it forwards to.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::os::win32 {

// Fails a call given a null pointer for its result, as the API reports bad
// parameters: the failure value, with ERROR_INVALID_PARAMETER as last error.
template <class Result>
Result RefuseNull(Result failure) {
  ::SetLastError(ERROR_INVALID_PARAMETER);
  return failure;
}

}  // namespace ampliform::os::win32
