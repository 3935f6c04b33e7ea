// Font objects and text measurement of the simulated desktop.
#include <algorithm>
#include <cstring>
#include <iterator>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_text_model.h"
#include "sim/sim_window.h"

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
  return StockFont(index);
}

HGDIOBJ Desktop::StockFont(int index) {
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
const LOGFONTW* Desktop::FontOf(Key key) const {
  if (const auto it = fonts_.find(key); it != fonts_.end()) return &it->second;
  for (const auto& [index, stock] : stockFonts_) {
    if (stock.first == key) return &stock.second;
  }
  return nullptr;
}

int Desktop::GetObjectW(HANDLE object, int size, LPVOID buffer) {
  Record("GetObjectW", nullptr, {ArgOf(object), size});
  const LOGFONTW* found = FontOf(KeyOf(object));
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

HGDIOBJ Desktop::SelectObject(HDC dc, HGDIOBJ object) {
  Record("SelectObject", nullptr, {ArgOf(dc), ArgOf(object)});
  const LOGFONTW* font = FontOf(KeyOf(object));
  if (!dcs_.contains(KeyOf(dc)) || font == nullptr) {
    lastError_ = kErrorInvalidHandle;
    return nullptr;
  }
  const auto it = dcFonts_.find(KeyOf(dc));
  const HGDIOBJ previous =
      it != dcFonts_.end() ? HandleFrom<HGDIOBJ>(it->second.handle) : StockFont(SYSTEM_FONT);
  dcFonts_.insert_or_assign(KeyOf(dc), SelectedFont{KeyOf(object), *font});
  return previous;
}

LOGFONTW Desktop::FontSelectedInto(Key dc) {
  if (const auto it = dcFonts_.find(dc); it != dcFonts_.end()) return it->second.font;
  StockFont(SYSTEM_FONT);
  return stockFonts_.at(SYSTEM_FONT).second;
}

namespace {

TextView FaceOf(const LOGFONTW& font) {
  const auto* end = std::find(std::begin(font.lfFaceName), std::end(font.lfFaceName), WCHAR{0});
  return {font.lfFaceName, static_cast<std::size_t>(end - std::begin(font.lfFaceName))};
}

bool IsBold(const LOGFONTW& font) {
  return font.lfWeight >= FW_SEMIBOLD;
}

ModelFont ModelOf(const LOGFONTW& font, UINT dpi) {
  return ModelFont{FaceOf(font), font.lfHeight, IsBold(font), font.lfItalic != 0,
                   static_cast<int>(dpi)};
}

}  // namespace

LONG Desktop::ComboBoxHeight(const Window& w) {
  return ComboBoxClosedHeight(FontMetricsOf(w, SYSTEM_FONT).tmHeight);
}

LONG Desktop::TextWidthOf(const Window& w, int stockFallback, const WString& text) {
  const LOGFONTW* font = FontOf(KeyOf(w.font));
  if (font == nullptr) {
    StockFont(stockFallback);
    font = &stockFonts_.at(stockFallback).second;
  }
  return TextExtentModel(FaceOf(*font), font->lfHeight, IsBold(*font), TextView(text)).cx;
}

TEXTMETRICW Desktop::FontMetricsOf(const Window& w, int stockFallback) {
  const LOGFONTW* font = FontOf(KeyOf(w.font));
  if (font == nullptr) {
    StockFont(stockFallback);
    font = &stockFonts_.at(stockFallback).second;
  }
  return TextMetricsModel(ModelOf(*font, settings_.dpiY));
}

// As Wine gives them: half the font's average character width (the dialog
// base unit), for an outline face only; a bitmap face gets none.
LONG Desktop::EditFontMarginOf(const Window& w) {
  const LOGFONTW* font = FontOf(KeyOf(w.font));
  if (font == nullptr) return 0;
  const ModelFont model = ModelOf(*font, settings_.dpiY);
  constexpr BYTE kOutline = 0x02 | 0x04;  // TMPF_VECTOR | TMPF_TRUETYPE
  if ((TextMetricsModel(model).tmPitchAndFamily & kOutline) == 0) return 0;
  return DialogBaseUnitsModel(model).cx / 2;
}

BOOL Desktop::GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
  Record("GetTextExtentPoint32W", nullptr, {ArgOf(dc), length});
  if (!dcs_.contains(KeyOf(dc))) {
    lastError_ = kErrorInvalidHandle;
    return FALSE;
  }
  if (size == nullptr || length < 0 || (text == nullptr && length > 0)) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  const LOGFONTW font = FontSelectedInto(KeyOf(dc));
  const TextView view = length == 0 ? TextView() : TextView(text, static_cast<std::size_t>(length));
  *size = TextExtentModel(ModelOf(font, settings_.dpiY), view);
  return TRUE;
}

BOOL Desktop::GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
  Record("GetTextMetricsW", nullptr, {ArgOf(dc)});
  if (!dcs_.contains(KeyOf(dc))) {
    lastError_ = kErrorInvalidHandle;
    return FALSE;
  }
  if (metrics == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  const LOGFONTW font = FontSelectedInto(KeyOf(dc));
  TEXTMETRICW tm = TextMetricsModel(ModelOf(font, settings_.dpiY));
  tm.tmItalic = font.lfItalic != 0 ? 1 : 0;
  tm.tmUnderlined = font.lfUnderline != 0 ? 1 : 0;
  tm.tmStruckOut = font.lfStrikeOut != 0 ? 1 : 0;
  tm.tmDigitizedAspectX = settings_.dpiX;
  tm.tmDigitizedAspectY = settings_.dpiY;
  *metrics = tm;
  return TRUE;
}

}  // namespace ampliform::os::sim
