// TFont: description, change notification and the OS font object.
#include <ampliform/classlib/font.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include <ampliform/os/screen_dc.h>

namespace ampliform::vcl {

namespace {

int SaturateToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

int FontHeightFromPoints(int points, int dpi) {
  // MulDiv(points, dpi, 72): the product in 64 bits, rounded half away from 0.
  const std::int64_t product = static_cast<std::int64_t>(points) * dpi;
  const std::int64_t magnitude = (product < 0 ? -product : product) + 36;
  const std::int64_t quotient = std::min<std::int64_t>(magnitude / 72, kMaxFontPixelHeight);
  return static_cast<int>(product < 0 ? quotient : -quotient);
}

int RebindFontSize(int points, int fromDpi, int toDpi) {
  if (fromDpi <= 0 || toDpi <= 0 || fromDpi == toDpi) return points;
  const std::int64_t product = static_cast<std::int64_t>(points) * fromDpi;
  const std::int64_t magnitude = (product < 0 ? -product : product) + toDpi / 2;
  const std::int64_t quotient = magnitude / toDpi;
  return SaturateToInt(product < 0 ? -quotient : quotient);
}

int PointsFromPixelHeight(int pixelHeight, int dpi) noexcept {
  if (dpi <= 0) return 0;
  const std::int64_t product = std::llabs(static_cast<std::int64_t>(pixelHeight)) * 72;
  return SaturateToInt((product + dpi / 2) / dpi);
}

namespace {

// The character height in pixels (tmHeight less tmInternalLeading) of the
// font the system makes of logFont, measured on the screen; 0 when it cannot
// be measured.
int MeasuredCharacterHeight(const LOGFONTW& logFont) {
  const FontRef made = AcquireFont(logFont);
  if (made == nullptr || made->Handle() == nullptr) return 0;
  const os::ScreenDC screen;
  const os::ScopedSelection selected(screen.Get(), made->Handle());
  TEXTMETRICW metrics{};
  if (!selected.Selected() || os::GetTextMetricsW(screen.Get(), &metrics) == FALSE) return 0;
  return static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading);
}

}  // namespace

void AssignLogFont(TFont& font, const LOGFONTW& logFont, int dpi) {
  // A height of 0 asks the font mapper for its default height (a dialog
  // template's point size of 0 makes such a font): the size is that of the
  // font the system made.
  const int pixelHeight =
      logFont.lfHeight != 0 ? static_cast<int>(logFont.lfHeight) : MeasuredCharacterHeight(logFont);
  TFont described;
  const std::size_t length =
      std::find(std::begin(logFont.lfFaceName), std::end(logFont.lfFaceName), WCHAR{0}) -
      std::begin(logFont.lfFaceName);
  described.SetName(os::WideToUtf8(os::WString(logFont.lfFaceName, length)));
  described.SetSize(PointsFromPixelHeight(pixelHeight, dpi));
  TFontStyles style = 0;
  if (logFont.lfWeight >= 600) style |= fsBold;
  if (logFont.lfItalic != 0) style |= fsItalic;
  if (logFont.lfUnderline != 0) style |= fsUnderline;
  if (logFont.lfStrikeOut != 0) style |= fsStrikeOut;
  described.SetStyle(style);
  described.SetColor(font.Color());
  described.SetPixelsPerInch(dpi);
  font.Assign(described);
}

namespace {

// The screen's vertical resolution, 96 when the screen DC is not available.
int ScreenPixelsPerInchY() {
  const os::ScreenDC screen;
  if (screen.Get() == nullptr) return 96;
  const int dpi = screen.Caps(LOGPIXELSY);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

const TClassInfo& TFont::StaticClassInfo() {
  static const TClassInfo info{
      "TFont",
      &TObject::StaticClassInfo(),
      {StringProperty<TFont>("Name", &TFont::Name,
                             [](TFont& f, const std::string& v) { f.SetName(v); }),
       IntegerProperty<TFont>("Size", &TFont::Size, &TFont::SetSize),
       SetProperty<TFont>("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
                          &TFont::Style, &TFont::SetStyle,
                          [](const TFont& f) { return f.Style() != 0; }),
       IntegerProperty<TFont>("Color", &TFont::Color, &TFont::SetColor,
                              [](const TFont& f) { return f.Color() != 0; })},
      {}};
  return info;
}

TFont::TFont() = default;
TFont::~TFont() = default;

void TFont::Changed() {
  handleStale_ = true;
  if (OnChange) OnChange();
}

void TFont::SetSize(int points) {
  if (points == size_) return;
  size_ = points;
  Changed();
}

int TFont::Height() const {
  const int dpi = pixelsPerInch_ > 0 ? pixelsPerInch_ : vcl::ScreenDpiY(&ScreenPixelsPerInchY);
  return FontHeightFromPoints(size_, dpi);
}

void TFont::SetPixelsPerInch(int dpi) {
  dpi = std::max(dpi, 0);
  if (dpi == pixelsPerInch_) return;
  pixelsPerInch_ = dpi;
  Changed();
}

void TFont::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetBold(bool on) {
  SetStyle(on ? (style_ | fsBold) : (style_ & ~fsBold));
}

void TFont::SetItalic(bool on) {
  SetStyle(on ? (style_ | fsItalic) : (style_ & ~fsItalic));
}

void TFont::SetColor(int color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return name_ == other.name_ && size_ == other.size_ && style_ == other.style_ &&
         color_ == other.color_ && pixelsPerInch_ == other.pixelsPerInch_;
}

void TFont::Assign(const TFont& other) {
  if (&other == this || SameAs(other)) return;
  name_ = other.name_;
  size_ = other.size_;
  style_ = other.style_;
  color_ = other.color_;
  pixelsPerInch_ = other.pixelsPerInch_;
  Changed();
}

HFONT TFont::Handle() {
  if (handleStale_ || handle_ == nullptr) {
    LOGFONTW lf{};
    lf.lfHeight = Height();
    lf.lfWeight = Bold() ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = Italic() ? 1 : 0;
    lf.lfUnderline = (style_ & fsUnderline) != 0 ? 1 : 0;
    lf.lfStrikeOut = (style_ & fsStrikeOut) != 0 ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    const os::WString face = os::Utf8ToWide(name_);
    const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::copy_n(face.begin(), n, lf.lfFaceName);
    lf.lfFaceName[n] = 0;
    // The new object exists before the old one goes, so a window never holds
    // a font that was deleted before its replacement was made.
    handle_ = AcquireFont(lf);
    handleStale_ = false;
  }
  return handle_ == nullptr ? nullptr : handle_->Handle();
}

}  // namespace ampliform::vcl
