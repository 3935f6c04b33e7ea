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
  if (fonts_.erase(KeyOf(object)) != 0) return TRUE;
  // Deleting a stock object does nothing and succeeds, as on Windows.
  for (const auto& [index, stock] : stockFonts_) {
    if (stock.first == KeyOf(object)) return TRUE;
  }
  return FALSE;
}

// SYSTEM_FONT is the bitmap "System" face, 16 pixels high at 96 dpi, bold;
// DEFAULT_GUI_FONT is 8-point "MS Shell Dlg". Both are sized for the
// primary monitor's resolution when first asked for, and kept.
HGDIOBJ Desktop::GetStockObject(int index) {
  Record("GetStockObject", nullptr, {index});
  if (const auto it = stockFonts_.find(index); it != stockFonts_.end()) {
    return HandleFrom<HGDIOBJ>(it->second.first);
  }
  if (index != SYSTEM_FONT && index != DEFAULT_GUI_FONT) return nullptr;
  LOGFONTW lf{};
  const int dpi = static_cast<int>(settings_.dpiY);
  const std::u16string face = index == SYSTEM_FONT ? u"System" : u"MS Shell Dlg";
  lf.lfHeight = index == SYSTEM_FONT ? (16 * dpi + 48) / 96 : -((8 * dpi + 36) / 72);
  lf.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  const Key key = NewHandle();
  stockFonts_.emplace(index, std::make_pair(key, lf));
  return HandleFrom<HGDIOBJ>(key);
}

// With no buffer: the size of the object's structure. Otherwise as much of
// the LOGFONTW as the buffer holds, and how many bytes that was.
int Desktop::GetObjectW(HANDLE object, int size, LPVOID buffer) {
  Record("GetObjectW", nullptr, {ArgOf(object), size});
  const LOGFONTW* found = nullptr;
  if (const auto it = fonts_.find(KeyOf(object)); it != fonts_.end()) found = &it->second;
  for (const auto& [index, stock] : stockFonts_) {
    if (stock.first == KeyOf(object)) found = &stock.second;
  }
  if (found == nullptr) {
    lastError_ = kErrorInvalidHandle;
    return 0;
  }
  if (buffer == nullptr) return static_cast<int>(sizeof(LOGFONTW));
  if (size <= 0) return 0;
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(size), sizeof(LOGFONTW));
  std::memcpy(buffer, found, n);
  return static_cast<int>(n);
}

}  // namespace ampliform::os::sim
