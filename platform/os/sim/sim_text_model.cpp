// The text model of the simulated desktop (see sim_text_model.h).
#include "sim/sim_text_model.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdint>

namespace ampliform::os::sim {
namespace {

constexpr int kFirstTableChar = 0x20;
constexpr int kLastTableChar = 0x7E;
constexpr int kTableSize = kLastTableChar - kFirstTableChar + 1;
using WidthTable = std::array<int, kTableSize>;

// One face: its character widths and vertical metrics, all in thousandths
// of the em.
struct FaceModel {
  WidthTable normal;
  WidthTable bold;
  int ascent;
  int descent;
  int externalLeading;
  int averageNormal;
  int averageBold;
  int maximumNormal;
  int maximumBold;
};

// DejaVu Sans as Wine draws it, fitted to its advances at em heights 11 to
// 24 (see the header).
constexpr FaceModel kWineSans{
    {
        324,  397, 455, 834, 631, 943, 782, 283,
        385,  385, 506, 834, 324, 369, 324, 334,  // U+0020 to U+002F
        631,  631, 631, 631, 631, 631, 631, 631,
        631,  631, 334, 334, 834, 834, 834, 545,  // U+0030 to U+003F
        1000, 682, 682, 703, 755, 631, 573, 782,
        755,  297, 297, 666, 551, 863, 746, 790,  // U+0040 to U+004F
        603,  790, 703, 631, 615, 746, 682, 1000,
        682,  615, 682, 385, 334, 385, 834, 506,  // U+0050 to U+005F
        506,  615, 631, 551, 631, 615, 348, 631,
        631,  283, 283, 580, 283, 978, 631, 615,  // U+0060 to U+006F
        631,  631, 411, 518, 385, 631, 594, 824,
        594,  594, 528, 631, 334, 631, 834,  // U+0070 to U+007E
    },
    {
        348,  449, 518, 834, 703, 1000, 869, 306,
        449,  449, 518, 834, 385, 411,  385, 369,  // U+0020 to U+002F
        703,  703, 703, 703, 703, 703,  703, 703,
        703,  703, 397, 397, 834, 834,  834, 580,  // U+0030 to U+003F
        1000, 772, 755, 746, 834, 682,  682, 824,
        834,  369, 369, 782, 631, 1000, 834, 842,  // U+0040 to U+004F
        746,  842, 755, 717, 682, 812,  772, 1096,
        767,  717, 727, 449, 369, 449,  834, 506,  // U+0050 to U+005F
        506,  676, 709, 594, 709, 676,  437, 709,
        709,  334, 334, 666, 334, 1052, 709, 682,  // U+0060 to U+006F
        709,  709, 494, 603, 482, 709,  652, 921,
        640,  652, 580, 709, 369, 709,  834,  // U+0070 to U+007E
    },
    928,
    236,
    0,
    507,
    570,
    2820,
    3050,
};

struct NamedFace {
  std::string_view name;
  const FaceModel* model;
};

constexpr std::string_view kDefaultFace = "MS Shell Dlg";
constexpr std::array<NamedFace, 6> kFaces{{
    {"Segoe UI", &kWineSans},
    {"Tahoma", &kWineSans},
    {"MS Sans Serif", &kWineSans},
    {"MS Shell Dlg", &kWineSans},
    {"MS Shell Dlg 2", &kWineSans},
    {"Arial", &kWineSans},
}};

WCHAR Upper(WCHAR c) {
  return (c >= 'a' && c <= 'z') ? static_cast<WCHAR>(c - 'a' + 'A') : c;
}

const NamedFace& FindFace(TextView face) {
  for (const NamedFace& known : kFaces) {
    if (known.name.size() == face.size() &&
        std::equal(known.name.begin(), known.name.end(), face.begin(),
                   [](char a, WCHAR b) { return Upper(static_cast<WCHAR>(a)) == Upper(b); })) {
      return known;
    }
  }
  for (const NamedFace& known : kFaces) {
    if (known.name == kDefaultFace) return known;
  }
  return kFaces.front();  // not reached: the default face is in the list
}

// round(thousandths * em / 1000), halves up, for non-negative values.
std::int64_t Scale(std::int64_t thousandths, std::int64_t em) {
  return (thousandths * em + 500) / 1000;
}

int EmOf(const FaceModel& model, LONG lfHeight) {
  std::int64_t em = 0;
  if (lfHeight < 0) {
    em = -static_cast<std::int64_t>(lfHeight);
  } else {
    const std::int64_t cell = lfHeight == 0 ? kDefaultCellHeight : lfHeight;
    const std::int64_t span = model.ascent + model.descent;
    em = (cell * 1000 + span / 2) / span;
  }
  return static_cast<int>(std::clamp<std::int64_t>(em, 1, kMaxEmPixels));
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The width of one character in thousandths of the em.
int WidthOf(const FaceModel& model, bool bold, char32_t c) {
  if (c >= kFirstTableChar && c <= kLastTableChar) {
    const WidthTable& table = bold ? model.bold : model.normal;
    return table[static_cast<std::size_t>(c - kFirstTableChar)];
  }
  if (IsWide(c)) return 1000;
  return bold ? model.averageBold : model.averageNormal;
}

bool IsHighSurrogate(WCHAR c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(WCHAR c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::string_view ModelFaceName(TextView face) {
  return FindFace(face).name;
}

int ModelEmHeight(TextView face, LONG lfHeight) {
  return EmOf(*FindFace(face).model, lfHeight);
}

SIZE TextExtentModel(TextView face, LONG lfHeight, bool bold, TextView text) {
  if (text.empty()) return SIZE{0, 0};
  const FaceModel& model = *FindFace(face).model;
  const int em = EmOf(model, lfHeight);
  std::int64_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    width = std::min<std::int64_t>(width + Scale(WidthOf(model, bold, c), em),
                                   std::numeric_limits<LONG>::max());
  }
  const auto height = Scale(model.ascent, em) + Scale(model.descent, em);
  return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

TEXTMETRICW TextMetricsModel(TextView face, LONG lfHeight, bool bold) {
  const FaceModel& model = *FindFace(face).model;
  const int em = EmOf(model, lfHeight);
  TEXTMETRICW tm{};
  tm.tmAscent = static_cast<LONG>(Scale(model.ascent, em));
  tm.tmDescent = static_cast<LONG>(Scale(model.descent, em));
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = tm.tmHeight - em;
  tm.tmExternalLeading = static_cast<LONG>(Scale(model.externalLeading, em));
  tm.tmAveCharWidth = static_cast<LONG>(Scale(bold ? model.averageBold : model.averageNormal, em));
  tm.tmMaxCharWidth = static_cast<LONG>(Scale(bold ? model.maximumBold : model.maximumNormal, em));
  tm.tmWeight = bold ? FW_BOLD : FW_NORMAL;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x20;
  tm.tmBreakChar = 0x20;
  tm.tmPitchAndFamily = 0x27;
  return tm;
}

}  // namespace ampliform::os::sim
