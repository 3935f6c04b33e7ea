// Whether desktop composition is on, read once per process at start-up.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform {

// The process-wide flag as DwmIsCompositionEnabled wrote it at start-up;
// FALSE until SetUpCompositionEnabled has run.
BOOL CompositionEnabled() noexcept;

// Reads the flag from the system: FALSE first, then, from Windows Vista (6.0)
// on, whatever DwmIsCompositionEnabled writes. Its HRESULT is not examined; a
// query that writes nothing leaves FALSE. The component's unit start-up calls
// this once; later switches of composition are not followed.
void SetUpCompositionEnabled();

// Sets the flag directly and returns the previous value, so that a test can
// run placement with and without composition and put the flag back.
BOOL ResetCompositionForTesting(BOOL enabled) noexcept;

}  // namespace ampliform
