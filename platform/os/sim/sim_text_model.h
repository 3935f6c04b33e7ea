// How the simulated desktop measures text: a model of the faces the
// project's forms use, fitted to the measurements of Wine, the reference
// Windows the system is tested on. Values in, values out; internal.
//
// Faces. "Segoe UI", "Tahoma", "MS Sans Serif", "MS Shell Dlg",
// "MS Shell Dlg 2" and "Arial" are known by name (compared without case);
// any other name, the empty one and the stock fonts' "System" included, is
// measured as the default face, "MS Shell Dlg" (the face of the dialogs and
// of DEFAULT_GUI_FONT). Wine as the project runs it (wine64 with the
// machine's fonts, DejaVu alone) draws every one of these faces with its
// fallback, DejaVu Sans: each face's model is therefore that one fitted
// face, kept per name so that a face Wine draws otherwise can get its own.
//
// Height. The em height in pixels follows the sign of LOGFONTW::lfHeight as
// Windows does: a negative value is the character height (the em itself),
// a positive one the cell height, em = round(lfHeight / (ascent + descent)),
// halves up; 0 is a cell height of kDefaultCellHeight. The em is at least 1
// and at most kMaxEmPixels. With a and d the ascent and descent of the face
// in thousandths of the em: tmAscent = round(a * em), tmDescent =
// round(d * em), tmHeight = tmAscent + tmDescent, tmInternalLeading =
// tmHeight - em, tmExternalLeading = round(e * em) (e = 0 for the fitted
// face), so 8 points at 96 dpi (em 11) give 10 + 3 = 13 and 9 points (em 12)
// 11 + 3 = 14, as Wine gives them.
//
// Widths. Each printable ASCII character (U+0020 to U+007E) has an advance
// width in thousandths of the em, a table per face for normal and one for
// bold (lfWeight of FW_SEMIBOLD and more); its advance in pixels is
// round(width * em / 1000), halves up, and a text's width the sum of its
// characters' advances (no kerning, as GetTextExtentPoint32W adds none).
// Any other character (a UTF-16 surrogate pair is one character, a lone
// surrogate one too) is as wide as the face's average character
// (tmAveCharWidth's thousandths), except the wide characters of East Asian
// scripts (Hangul Jamo U+1100-U+115F, U+2E80-U+A4CF less U+303F, Hangul
// syllables U+AC00-U+D7A3, U+F900-U+FAFF, U+FE30-U+FE4F, U+FF00-U+FF60,
// U+FFE0-U+FFE6, U+20000-U+3FFFD), which are one em wide, as a CJK font
// linked to the face draws them on Windows.
//
// Fit: the widths are least-squares fits of Wine's advances at em heights
// 11, 12, 13, 16, 18, 20 and 24 (8, 9, 10 and 12 points at 96 and at 144
// dpi); tests/win32/text_measure_test.cpp holds the model to within 10 % of
// the width and 1 pixel of the height of Wine's measure of every caption of
// the example forms.
#pragma once

#include <string_view>

#include <ampliform/os/win32_types.h>

namespace ampliform::os::sim {

using TextView = std::basic_string_view<WCHAR>;

// The cell height lfHeight 0 stands for, as Wine takes it.
inline constexpr int kDefaultCellHeight = 16;
// The largest em the model measures with; larger requests are taken as it.
inline constexpr int kMaxEmPixels = 16384;

// The name of the face the model measures `face` with: one of the known
// faces, spelled as above, or the default face.
std::string_view ModelFaceName(TextView face);

// The em height in pixels of a font of the face with that lfHeight.
int ModelEmHeight(TextView face, LONG lfHeight);

// The extent of text in the font: cx the advances added up (clamped to
// LONG's range), cy its tmHeight; an empty text is 0 x 0, as Wine measures
// it.
SIZE TextExtentModel(TextView face, LONG lfHeight, bool bold, TextView text);

// The metrics of the font: heights as above, tmAveCharWidth and
// tmMaxCharWidth from the face's, tmWeight FW_BOLD or FW_NORMAL, a variable
// pitch TrueType sans serif face (tmPitchAndFamily 0x27) covering U+0020 to
// U+FFFC with U+0020 as default and break character, ANSI_CHARSET; no
// overhang, upright, no underline or strike-out, tmDigitizedAspectX/Y 96
// (the desktop puts in the context's resolution and the font's style).
TEXTMETRICW TextMetricsModel(TextView face, LONG lfHeight, bool bold);

}  // namespace ampliform::os::sim
