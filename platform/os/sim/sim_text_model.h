// How the simulated desktop measures text: a model of the faces the
// project's forms use, made of what Wine, the reference Windows the system
// is tested on, measures of them with the faces the Wine stage installs
// (Debian's fonts-wine and fonts-liberation2; see sim_face_tables.h).
//
// Faces. Names are compared without case and stand for the face Wine draws
// for them in the test prefixes (tools/wine/wine-session.sh maps them as
// Windows does where the face itself is missing):
//   Tahoma, MS Shell Dlg, MS Shell Dlg 2,
//     Segoe UI                             Wine's Tahoma (outline)
//   MS Sans Serif, Microsoft Sans Serif    Wine's MS Sans Serif (bitmap)
//   Arial, Liberation Sans                 Liberation Sans
//   Times New Roman, Liberation Serif      Liberation Serif
//   Courier New, Liberation Mono           Liberation Mono
//   System                                 Wine's System (bitmap, bold)
// Any other name, the empty one included, is measured as Arial: Wine draws
// a face it does not have with its default sans serif, Liberation Sans.
// Segoe UI is not on the test machines; Tahoma is the nearest of the faces
// there to it (see the README, "Checking a form").
//
// Height. For an outline face the em height in pixels follows the sign of
// LOGFONTW::lfHeight as Windows does: a negative value is the em itself, a
// positive one the cell height, which asks for the largest em whose cell is
// no taller; 0 is a cell height of kDefaultCellHeight; the em is at least 1
// and at most kMaxEmPixels. With a and d the face's ascent and descent in
// ten-thousandths of the em, tmAscent = round(a * em / 10000), tmDescent =
// round(d * em / 10000), halves up, tmHeight their sum, tmInternalLeading =
// tmHeight - em. A bitmap face has strikes of a few sizes, which depend on
// the screen's resolution
// (ModelFont::dpi): the largest strike no larger than asked (by em for a
// negative lfHeight, by cell height for a positive one), else the smallest,
// drawn k times as large where the request is k times the strike (k whole).
//
// Widths. Each character from U+0020 to U+00FF has an advance per face and
// style (regular, bold for lfWeight FW_SEMIBOLD and more, italic, bold
// italic): for an outline face in thousandths of the em, scaled as
// round(width * em / 1000), halves up, and at the em heights 8 to 32 the
// hinted advances Wine gives where they differ; for a bitmap strike in
// pixels, times k, bold one pixel wider. A text's width is the sum of its
// characters' advances (no kerning, as GetTextExtentPoint32W adds none).
// Any other character (a UTF-16 surrogate pair is one character, a lone
// surrogate one too) is as wide as the font's tmAveCharWidth, except the
// wide characters of East Asian scripts (Hangul Jamo U+1100-U+115F,
// U+2E80-U+A4CF less U+303F, Hangul syllables U+AC00-U+D7A3, U+F900-U+FAFF,
// U+FE30-U+FE4F, U+FF00-U+FF60, U+FFE0-U+FFE6, U+20000-U+3FFFD), which are
// one em wide, as a CJK font linked to the face draws them on Windows.
//
// tests/win32/text_measure_test.cpp holds the model to Wine: every advance
// and metric of every face at the em heights 8 to 32, and the captions of
// the example forms at 8, 9, 10 and 12 points at 96 and at 144 dpi.
#pragma once

#include <string_view>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

using TextView = std::basic_string_view<WCHAR>;

// The cell height lfHeight 0 stands for, as Wine takes it.
inline constexpr int kDefaultCellHeight = 16;
// The largest em the model measures with; larger requests are taken as it.
inline constexpr int kMaxEmPixels = 16384;

// A font as the model measures it: the LOGFONTW's face, height, weight
// (bold: FW_SEMIBOLD and more) and slant, and the screen's resolution, which
// chooses the strikes of a bitmap face.
struct ModelFont {
  TextView face;
  LONG lfHeight = 0;
  bool bold = false;
  bool italic = false;
  int dpi = 96;
};

// The name the model measures `face` as: one of the known names, spelled as
// above, or the fallback, "Arial".
std::string_view ModelFaceName(TextView face);

// The family of the face Wine draws for `face` ("Liberation Sans" for Arial).
std::string_view ModelFamilyName(TextView face);

// The em height in pixels of the font (for a bitmap face, of the strike as
// drawn).
int ModelEmHeight(const ModelFont& font);
int ModelEmHeight(TextView face, LONG lfHeight);

// The extent of text in the font: cx the advances added up (clamped to
// LONG's range), cy its tmHeight; an empty text is 0 x 0, as Wine measures
// it.
SIZE TextExtentModel(const ModelFont& font, TextView text);
SIZE TextExtentModel(TextView face, LONG lfHeight, bool bold, TextView text);

// The metrics of the font: heights as above, tmAveCharWidth and
// tmMaxCharWidth from the face's, tmWeight FW_BOLD or FW_NORMAL (System is
// always bold), tmPitchAndFamily as Wine reports the face, covering U+0020
// to U+FFFC with U+0020 as default and break character, ANSI_CHARSET; no
// overhang, no underline or strike-out, tmItalic from the font,
// tmDigitizedAspectX/Y 96 (the desktop puts in the context's resolution and
// the rest of the font's style).
TEXTMETRICW TextMetricsModel(const ModelFont& font);
TEXTMETRICW TextMetricsModel(TextView face, LONG lfHeight, bool bold);

// The dialog base units of a dialog in the font, as Windows computes them:
// cx = (w / 26 + 1) / 2 with w the width of "A" to "Z" and "a" to "z", cy the
// font's tmHeight.
SIZE DialogBaseUnitsModel(const ModelFont& font);

}  // namespace ampliform::os::sim
