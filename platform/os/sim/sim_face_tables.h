// The measured faces of the simulated desktop's text model: the advance
// widths and vertical metrics of the reference faces as Wine draws them on
// the test machines, with Debian's fonts-wine (Wine's own Tahoma, MS Sans
// Serif and System) and fonts-liberation2 (the metric twins of Arial, Times
// New Roman and Courier New). The data (sim_face_tables.cpp) is written by
// tools/wine/make-face-tables.py from the measures of ampliform-face-probe.
// Internal to the simulated desktop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ampliform::os::sim {

// The characters the tables hold: U+0020 to U+00FF (ASCII and Latin-1).
inline constexpr int kFirstModelChar = 0x20;
inline constexpr int kLastModelChar = 0xFF;
inline constexpr std::size_t kModelChars = kLastModelChar - kFirstModelChar + 1;

// The hinted advances of an outline face at one em height, where they differ
// from the scaled widths: one code per character, '.' the scaled width, '+'
// and '#' one and two pixels wider, '-' and '=' one and two narrower.
struct HintedRow {
  int em;
  std::string_view deltas;
};

// One weight and slant of an outline face: each character's advance in
// thousandths of the em, and the em heights whose hinting differs.
struct OutlineStyle {
  std::span<const std::uint16_t, kModelChars> widths;
  std::span<const HintedRow> hinted;
};

// An outline (TrueType) face: its ascent, descent and external leading in
// ten-thousandths of the em, its average and largest advance in thousandths.
struct OutlineFace {
  std::string_view family;
  int ascent;
  int descent;
  int externalLeading;
  int averageNormal;
  int averageBold;
  int maximumNormal;
  int maximumBold;
  int pitchAndFamily;
  // Regular, bold, italic, bold italic.
  std::array<OutlineStyle, 4> styles;
};

// One strike of a bitmap face: its em (cell height less internal leading),
// the screen resolutions whose font set has it, its metrics in pixels, and
// its advances. Bold is drawn by widening every glyph by boldWidening.
struct BitmapStrike {
  int em;
  int lowestDpi;
  int highestDpi;
  int height;
  int ascent;
  int externalLeading;
  int averageNormal;
  int averageBold;
  int maximumNormal;
  int maximumBold;
  int boldWidening;
  int weight;
  const std::array<std::uint8_t, kModelChars>* widths;
};

// A bitmap face: its strikes, smallest first.
struct BitmapFace {
  std::string_view family;
  int pitchAndFamily;
  std::span<const BitmapStrike> strikes;
};

// Wine's Tahoma (Tahoma, MS Shell Dlg and MS Shell Dlg 2, and Segoe UI's
// stand-in).
extern const OutlineFace& kTahomaFace;
// Liberation Sans, Serif and Mono: Arial, Times New Roman, Courier New.
extern const OutlineFace& kLiberationSansFace;
extern const OutlineFace& kLiberationSerifFace;
extern const OutlineFace& kLiberationMonoFace;
// Wine's bitmap MS Sans Serif (and Microsoft Sans Serif) and System.
extern const BitmapFace& kMsSansSerifFace;
extern const BitmapFace& kSystemFace;

}  // namespace ampliform::os::sim
