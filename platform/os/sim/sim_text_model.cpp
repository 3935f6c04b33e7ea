// The text model of the simulated desktop (see sim_text_model.h).
#include "sim/sim_text_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "sim/sim_face_tables.h"

namespace ampliform::os::sim {
namespace {

// A face name the model knows and the face it measures it with.
struct NamedFace {
  std::string_view name;
  const OutlineFace* outline;
  const BitmapFace* bitmap;
};

constexpr std::string_view kFallbackFace = "Arial";

const std::array<NamedFace, 13>& KnownFaces() {
  static const std::array<NamedFace, 13> faces{{
      {"Tahoma", &kTahomaFace, nullptr},
      {"MS Shell Dlg", &kTahomaFace, nullptr},
      {"MS Shell Dlg 2", &kTahomaFace, nullptr},
      {"Segoe UI", &kTahomaFace, nullptr},
      {"MS Sans Serif", nullptr, &kMsSansSerifFace},
      {"Microsoft Sans Serif", nullptr, &kMsSansSerifFace},
      {"Arial", &kLiberationSansFace, nullptr},
      {"Liberation Sans", &kLiberationSansFace, nullptr},
      {"Times New Roman", &kLiberationSerifFace, nullptr},
      {"Liberation Serif", &kLiberationSerifFace, nullptr},
      {"Courier New", &kLiberationMonoFace, nullptr},
      {"Liberation Mono", &kLiberationMonoFace, nullptr},
      {"System", nullptr, &kSystemFace},
  }};
  return faces;
}

WCHAR Upper(WCHAR c) {
  return (c >= 'a' && c <= 'z') ? static_cast<WCHAR>(c - 'a' + 'A') : c;
}

const NamedFace& FindFace(TextView face) {
  const auto& faces = KnownFaces();
  for (const NamedFace& known : faces) {
    if (known.name.size() == face.size() &&
        std::equal(known.name.begin(), known.name.end(), face.begin(),
                   [](char a, WCHAR b) { return Upper(static_cast<WCHAR>(a)) == Upper(b); })) {
      return known;
    }
  }
  for (const NamedFace& known : faces) {
    if (known.name == kFallbackFace) return known;
  }
  return faces.front();  // not reached: the fallback face is in the list
}

// round(thousandths * em / 1000), halves up, for non-negative values.
std::int64_t Scale(std::int64_t thousandths, std::int64_t em) {
  return (thousandths * em + 500) / 1000;
}

std::int64_t Clamp(std::int64_t value) {
  return std::clamp<std::int64_t>(value, 1, kMaxEmPixels);
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool InTable(char32_t c) {
  return c >= static_cast<char32_t>(kFirstModelChar) && c <= static_cast<char32_t>(kLastModelChar);
}

int HintDelta(char code) {
  switch (code) {
    case '+':
      return 1;
    case '#':
      return 2;
    case '-':
      return -1;
    case '=':
      return -2;
    default:
      return 0;
  }
}

// The size a font is drawn at: for an outline face its em, for a bitmap face
// the strike and how many times as large Wine draws it.
struct Sizing {
  std::int64_t em = 1;
  const BitmapStrike* strike = nullptr;
  std::int64_t factor = 1;
};

// round(tenThousandths * em / 10000), halves up: the vertical metrics.
std::int64_t ScaleVertical(std::int64_t tenThousandths, std::int64_t em) {
  return (tenThousandths * em + 5000) / 10000;
}

std::int64_t OutlineCellHeight(const OutlineFace& face, std::int64_t em) {
  return ScaleVertical(face.ascent, em) + ScaleVertical(face.descent, em);
}

// A cell height asks for the largest em whose cell is no taller.
Sizing OutlineSizing(const OutlineFace& face, LONG lfHeight) {
  if (lfHeight < 0) return Sizing{Clamp(-static_cast<std::int64_t>(lfHeight))};
  const std::int64_t cell = lfHeight == 0 ? kDefaultCellHeight : lfHeight;
  const std::int64_t span = face.ascent + face.descent;
  std::int64_t em = Clamp((cell * 10000 + span / 2) / span);
  while (em > 1 && OutlineCellHeight(face, em) > cell) --em;
  while (em < kMaxEmPixels && OutlineCellHeight(face, em + 1) <= cell) ++em;
  return Sizing{em};
}

// A bitmap face: of the strikes of the resolution's set, the largest no
// larger than asked (by em for a negative lfHeight, by cell height for a
// positive one), else the smallest (0 asks for the smallest); drawn a whole
// number of times as large, the cell the request stands for divided by the
// strike's, rounded up, then back one where that overshoots by more than a
// quarter of the strike's cell (by a pixel less when doubling), as Wine
// scales bitmap fonts.
Sizing BitmapSizing(const BitmapFace& face, LONG lfHeight, int dpi) {
  const std::int64_t asked =
      std::min<std::int64_t>(std::llabs(static_cast<long long>(lfHeight)), kMaxEmPixels);
  const BitmapStrike* best = nullptr;
  std::int64_t bestDiff = 0;
  for (const BitmapStrike& strike : face.strikes) {
    if (dpi < strike.lowestDpi || dpi > strike.highestDpi) continue;
    const std::int64_t diff = lfHeight > 0 ? asked - strike.height : asked - strike.em;
    if (best == nullptr || (bestDiff > 0 && diff >= 0 && diff < bestDiff) ||
        (bestDiff < 0 && diff > bestDiff)) {
      best = &strike;
      bestDiff = diff;
    }
  }
  if (best == nullptr) best = &face.strikes.front();
  const std::int64_t unit = best->height;
  const std::int64_t cell = lfHeight == 0 ? unit : unit + bestDiff;
  std::int64_t factor = std::max<std::int64_t>(1, (cell + unit - 1) / unit);
  const std::int64_t over = factor * unit - cell;
  if ((factor > 2 && over > unit / 4) || (factor == 2 && over > unit / 4 - 1)) --factor;
  return Sizing{best->em * factor, best, factor};
}

Sizing SizingOf(const NamedFace& face, const ModelFont& font) {
  if (face.bitmap != nullptr) return BitmapSizing(*face.bitmap, font.lfHeight, font.dpi);
  return OutlineSizing(*face.outline, font.lfHeight);
}

const OutlineStyle& StyleOf(const OutlineFace& face, const ModelFont& font) {
  return face.styles[(font.bold ? 1U : 0U) + (font.italic ? 2U : 0U)];
}

// Measures the characters of one font.
class Advances {
 public:
  Advances(const NamedFace& face, const ModelFont& font)
      : face_(face), font_(font), sizing_(SizingOf(face, font)) {
    if (face_.outline != nullptr) {
      const OutlineStyle& style = StyleOf(*face_.outline, font_);
      for (const HintedRow& row : style.hinted) {
        if (row.em == sizing_.em) hinted_ = &row;
      }
    }
  }

  [[nodiscard]] std::int64_t Average() const {
    if (face_.outline != nullptr) {
      return Scale(font_.bold ? face_.outline->averageBold : face_.outline->averageNormal,
                   sizing_.em);
    }
    const BitmapStrike& s = *sizing_.strike;
    return (font_.bold ? s.averageBold : s.averageNormal) * sizing_.factor;
  }

  [[nodiscard]] std::int64_t Of(char32_t c) const {
    if (InTable(c)) {
      const std::size_t index = c - static_cast<char32_t>(kFirstModelChar);
      if (face_.outline != nullptr) {
        const OutlineStyle& style = StyleOf(*face_.outline, font_);
        const std::int64_t scaled = Scale(style.widths[index], sizing_.em);
        return hinted_ != nullptr ? scaled + HintDelta(hinted_->deltas[index]) : scaled;
      }
      const BitmapStrike& s = *sizing_.strike;
      return (*s.widths)[index] * sizing_.factor + (font_.bold ? s.boldWidening : 0);
    }
    if (IsWide(c)) return sizing_.em;
    return Average();
  }

  [[nodiscard]] const Sizing& Size() const { return sizing_; }

 private:
  const NamedFace& face_;
  const ModelFont& font_;
  Sizing sizing_;
  const HintedRow* hinted_ = nullptr;
};

bool IsHighSurrogate(WCHAR c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(WCHAR c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string_view ModelFaceName(TextView face) {
  return FindFace(face).name;
}

std::string_view ModelFamilyName(TextView face) {
  const NamedFace& found = FindFace(face);
  return found.outline != nullptr ? found.outline->family : found.bitmap->family;
}

int ModelEmHeight(const ModelFont& font) {
  return static_cast<int>(SizingOf(FindFace(font.face), font).em);
}

int ModelEmHeight(TextView face, LONG lfHeight) {
  return ModelEmHeight(ModelFont{face, lfHeight});
}

SIZE TextExtentModel(const ModelFont& font, TextView text) {
  if (text.empty()) return SIZE{0, 0};
  const Advances advances(FindFace(font.face), font);
  std::int64_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    width = std::min<std::int64_t>(width + advances.Of(c), std::numeric_limits<LONG>::max());
  }
  return SIZE{static_cast<LONG>(width), TextMetricsModel(font).tmHeight};
}

SIZE TextExtentModel(TextView face, LONG lfHeight, bool bold, TextView text) {
  return TextExtentModel(ModelFont{face, lfHeight, bold}, text);
}

TEXTMETRICW TextMetricsModel(const ModelFont& font) {
  const NamedFace& face = FindFace(font.face);
  const Advances advances(face, font);
  const Sizing& size = advances.Size();
  TEXTMETRICW tm{};
  if (face.outline != nullptr) {
    const OutlineFace& f = *face.outline;
    tm.tmAscent = static_cast<LONG>(ScaleVertical(f.ascent, size.em));
    tm.tmDescent = static_cast<LONG>(ScaleVertical(f.descent, size.em));
    tm.tmExternalLeading = static_cast<LONG>(ScaleVertical(f.externalLeading, size.em));
    tm.tmMaxCharWidth =
        static_cast<LONG>(Scale(font.bold ? f.maximumBold : f.maximumNormal, size.em));
    tm.tmWeight = font.bold ? FW_BOLD : FW_NORMAL;
    tm.tmPitchAndFamily = static_cast<BYTE>(f.pitchAndFamily);
  } else {
    const BitmapStrike& s = *size.strike;
    tm.tmAscent = static_cast<LONG>(s.ascent * size.factor);
    tm.tmDescent = static_cast<LONG>((s.height - s.ascent) * size.factor);
    tm.tmExternalLeading = static_cast<LONG>(s.externalLeading * size.factor);
    tm.tmMaxCharWidth =
        static_cast<LONG>((font.bold ? s.maximumBold : s.maximumNormal) * size.factor);
    tm.tmWeight = font.bold ? std::max<LONG>(FW_BOLD, s.weight) : s.weight;
    tm.tmPitchAndFamily = static_cast<BYTE>(face.bitmap->pitchAndFamily);
  }
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = tm.tmHeight - static_cast<LONG>(size.em);
  tm.tmAveCharWidth = static_cast<LONG>(advances.Average());
  tm.tmItalic = font.italic ? 1 : 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x20;
  tm.tmBreakChar = 0x20;
  return tm;
}

TEXTMETRICW TextMetricsModel(TextView face, LONG lfHeight, bool bold) {
  return TextMetricsModel(ModelFont{face, lfHeight, bold});
}

SIZE DialogBaseUnitsModel(const ModelFont& font) {
  const TextView alphabet(reinterpret_cast<const WCHAR*>(kAlphabet.data()), kAlphabet.size());
  const LONG width = TextExtentModel(font, alphabet).cx;
  return SIZE{(width / 26 + 1) / 2, TextMetricsModel(font).tmHeight};
}

}  // namespace ampliform::os::sim
