// TFont: a font description (name, size in points, style, colour) backed by a
// font object of the OS layer, created when first needed.
#pragma once

#include <functional>
#include <string>

#include <ampliform/classlib/component.h>
#include <ampliform/classlib/font_cache.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// Font style bits (the Style property as a set of these names, in order).
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// The largest pixel height (|lfHeight|) Windows makes a font of:
// CreateFontW's height must not exceed 16,384 device units.
inline constexpr int kMaxFontPixelHeight = 16384;
// The highest resolution fonts are drawn at: 960 dpi, 1000 % (the preview
// tool's and the simulated desktop's highest; Windows offers up to 500 %).
inline constexpr int kMaxFontDpi = 960;
// The largest size in points that is drawn at its own height at every
// resolution up to kMaxFontDpi: 1,228 points (16,373 pixels at 960 dpi).
inline constexpr int kMaxFontSize = kMaxFontPixelHeight * 72 / kMaxFontDpi;

// The LOGFONT height of a font of that many points at dpi pixels per inch:
// -(points * dpi / 72), rounded half away from zero as MulDiv does, its
// magnitude held to kMaxFontPixelHeight (so that no size wraps).
int FontHeightFromPoints(int points, int dpi);

// A size of `points` at fromDpi pixels per inch given as points at toDpi, so
// that it makes text of the same pixel height: points * fromDpi / toDpi,
// rounded half away from zero, held to int's range. Either resolution 0
// leaves the size as it is.
int RebindFontSize(int points, int fromDpi, int toDpi);

// A font's size in points from its pixel height (|lfHeight|) at dpi pixels
// per inch: height × 72 / dpi, rounded half away from zero, held to int's
// range; 0 for a dpi of 0 or less.
int PointsFromPixelHeight(int pixelHeight, int dpi) noexcept;

class TFont;
// Describes in font what logFont describes at dpi pixels per inch: the face,
// the size from the pixel height (PointsFromPixelHeight; for an lfHeight of
// 0, the font mapper's default, the character height of the font the system
// makes, measured on the screen), bold from a weight
// of 600 or more, italic, underline and strike-out, and PixelsPerInch = dpi
// so that the size makes text of that height again. One change.
void AssignLogFont(TFont& font, const LOGFONTW& logFont, int dpi);

class TFont : public TObject {
 public:
  static constexpr const char* kDefaultName = "Tahoma";
  static constexpr int kDefaultSize = 8;

  TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;
  ~TFont() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Size in whole points. Any value is kept as given; the font object is
  // made at most kMaxFontPixelHeight high (Height()).
  [[nodiscard]] int Size() const { return size_; }
  void SetSize(int points);
  // The LOGFONT height: the size at PixelsPerInch, or at the screen's
  // LOGPIXELSY now when PixelsPerInch is 0.
  [[nodiscard]] int Height() const;

  // The resolution at which the size becomes pixels; 0 (the default) follows
  // the screen. A form that corrects its sizes for the resolution it runs at
  // binds them to the resolution they were designed at, so that a corrected
  // size makes text exactly as much larger as the corrected boxes.
  [[nodiscard]] int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int dpi);

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name);
  void SetName(std::u8string_view name) { SetName(std::string(name.begin(), name.end())); }

  [[nodiscard]] TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  [[nodiscard]] bool Bold() const { return (style_ & fsBold) != 0; }
  void SetBold(bool on);
  [[nodiscard]] bool Italic() const { return (style_ & fsItalic) != 0; }
  void SetItalic(bool on);

  // An RGB colour value (0 = black).
  [[nodiscard]] int Color() const { return color_; }
  void SetColor(int color);

  // Copies name, size, style, colour and PixelsPerInch; fires OnChange once if anything
  // changed.
  void Assign(const TFont& other);
  [[nodiscard]] bool SameAs(const TFont& other) const;

  // The OS font object, looked up on first use and again after a change. It
  // is shared with every other TFont of the same description (font_cache.h)
  // and stays valid while this TFont keeps that description.
  HFONT Handle();

  // Fired after every change.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = kDefaultName;
  int size_ = kDefaultSize;
  TFontStyles style_ = 0;
  int color_ = 0;
  int pixelsPerInch_ = 0;
  FontRef handle_;
  bool handleStale_ = true;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
