// Font objects of the simulated desktop.
#include <algorithm>
#include <cstring>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"

namespace ampliform::os::sim {

HFONT Desktop::CreateFontIndirectW(const LOGFONTW* logFont) {
  Record("CreateFontIndirectW", nullptr, {});
  if (logFont == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return nullptr;
  }
  const Key key = NewHandle();
  fonts_.emplace(key, *logFont);
  return HandleFrom<HFONT>(key);
}

BOOL Desktop::DeleteObject(HGDIOBJ object) {
  Record("DeleteObject", nullptr, {ArgOf(object)});
  return fonts_.erase(KeyOf(object)) != 0 ? TRUE : FALSE;
}

// With no buffer: the size of the object's structure. Otherwise as much of
// the LOGFONTW as the buffer holds, and how many bytes that was.
int Desktop::GetObjectW(HANDLE object, int size, LPVOID buffer) {
  Record("GetObjectW", nullptr, {ArgOf(object), size});
  const auto it = fonts_.find(KeyOf(object));
  if (it == fonts_.end()) {
    lastError_ = kErrorInvalidHandle;
    return 0;
  }
  if (buffer == nullptr) return static_cast<int>(sizeof(LOGFONTW));
  if (size <= 0) return 0;
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(size), sizeof(LOGFONTW));
  std::memcpy(buffer, &it->second, n);
  return static_cast<int>(n);
}

}  // namespace ampliform::os::sim
