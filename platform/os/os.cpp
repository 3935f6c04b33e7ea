// Backend selection for the OS layer.
#include <ampliform/os/os.h>

#include <ampliform/os/never_destroyed.h>
#include <ampliform/os/sim/sim_desktop.h>

#if defined(_WIN32)
#include "win32/win32_backend.h"
#endif

namespace ampliform::os {
namespace {

// The one process-wide choice of backend; touched only on the GUI thread.
Backend* g_current = nullptr;

// Never destroyed: objects of the library in the application's static
// storage reach the backend from their destructors after main returns, in
// whatever order the run time destroys them.
Backend& DefaultBackend() {
#if defined(_WIN32)
  static NeverDestroyed<win32::RealBackend> real;
#else
  static NeverDestroyed<sim::Desktop> real;
#endif
  return real.Get();
}

}  // namespace

Backend& Current() {
  if (g_current == nullptr) g_current = &DefaultBackend();
  return *g_current;
}

Backend* SetBackend(Backend* backend) {
  Backend* previous = g_current;
  g_current = backend;
  return previous;
}

bool HasRealBackend() {
#if defined(_WIN32)
  return true;
#else
  return false;
#endif
}

std::unique_ptr<Backend> MakeRealBackend() {
#if defined(_WIN32)
  return std::make_unique<win32::RealBackend>();
#else
  return nullptr;
#endif
}

}  // namespace ampliform::os
