// What Wine measures of the faces the text model knows, with the faces the
// Wine stage installs (fonts-wine and fonts-liberation2, set up by
// tools/wine/wine-session.sh): the real backend's suite
// (tests/win32/text_measure_test.cpp) holds Wine to these figures and the
// simulated desktop's (tests/os/text_measure_test.cpp) holds the model to
// the same, so that a change of the faces on the test machines fails on
// both sides, naming the face. Measured with ampliform-face-probe.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::testing {

// The pangram and the alphabet the figures are of.
inline constexpr const char* kPangram = "The quick brown fox jumps over the lazy dog";
inline constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct FaceMeasure {
  const char* face;
  int dpi;      // the screen's resolution: a bitmap face's strikes depend on it
  LONG em;      // lfHeight -em
  LONG weight;  // FW_NORMAL or FW_BOLD
  bool italic;
  LONG pangram;   // GetTextExtentPoint32W of kPangram
  LONG alphabet;  // and of kAlphabet, whence the dialog base units
  LONG tmHeight;
  LONG eAcute;  // the advance of U+00E9, from the Latin-1 half of the tables
};

inline constexpr FaceMeasure kFaceMeasures[] = {
    {"Tahoma", 96, 11, FW_NORMAL, false, 231, 330, 13, 7},
    {"Tahoma", 96, 11, FW_BOLD, false, 259, 376, 13, 7},
    {"Tahoma", 96, 16, FW_NORMAL, false, 338, 475, 19, 9},
    {"Tahoma", 96, 16, FW_BOLD, false, 375, 537, 19, 10},
    {"Segoe UI", 96, 11, FW_NORMAL, false, 231, 330, 13, 7},
    {"Segoe UI", 96, 16, FW_BOLD, false, 375, 537, 19, 10},
    {"MS Shell Dlg", 96, 11, FW_NORMAL, false, 231, 330, 13, 7},
    {"MS Shell Dlg", 96, 16, FW_BOLD, false, 375, 537, 19, 10},
    {"MS Sans Serif", 96, 11, FW_NORMAL, false, 211, 323, 13, 6},
    {"MS Sans Serif", 96, 11, FW_BOLD, false, 254, 375, 13, 7},
    {"MS Sans Serif", 96, 16, FW_NORMAL, false, 309, 483, 20, 9},
    {"MS Sans Serif", 96, 16, FW_BOLD, false, 352, 535, 20, 10},
    {"Microsoft Sans Serif", 96, 11, FW_NORMAL, false, 211, 323, 13, 6},
    // At 144 dpi the bitmap face's smallest strike is 13 pixels.
    {"MS Sans Serif", 144, 11, FW_NORMAL, false, 262, 405, 16, 8},
    {"MS Sans Serif", 144, 11, FW_BOLD, false, 305, 457, 16, 9},
    {"MS Sans Serif", 144, 16, FW_NORMAL, false, 309, 483, 20, 9},
    {"MS Sans Serif", 144, 16, FW_BOLD, false, 352, 535, 20, 10},
    {"Tahoma", 144, 16, FW_NORMAL, false, 338, 475, 19, 9},
    {"Arial", 96, 11, FW_NORMAL, false, 218, 334, 12, 6},
    {"Arial", 96, 11, FW_BOLD, false, 239, 354, 12, 6},
    {"Arial", 96, 16, FW_NORMAL, false, 315, 491, 17, 9},
    {"Arial", 96, 16, FW_BOLD, false, 340, 515, 17, 9},
    {"Times New Roman", 96, 11, FW_NORMAL, false, 214, 330, 12, 5},
    {"Times New Roman", 96, 11, FW_BOLD, false, 219, 346, 12, 5},
    {"Times New Roman", 96, 16, FW_NORMAL, false, 289, 472, 17, 7},
    {"Times New Roman", 96, 16, FW_BOLD, false, 308, 499, 17, 7},
    {"Times New Roman", 96, 16, FW_NORMAL, true, 284, 450, 17, 7},
    {"Courier New", 96, 11, FW_NORMAL, false, 301, 364, 12, 7},
    {"Courier New", 96, 11, FW_BOLD, false, 301, 364, 12, 7},
    {"Courier New", 96, 16, FW_NORMAL, false, 430, 520, 18, 10},
    {"No Such Face", 96, 11, FW_NORMAL, false, 218, 334, 12, 6},
    {"No Such Face", 96, 16, FW_BOLD, false, 340, 515, 17, 9},
};

// The dialog base units of a template's font (MapDialogRect of 4 x 8
// dialog units) at 96 and 144 dpi: (alphabet / 26 + 1) / 2 and tmHeight.
struct DialogFontUnits {
  const char* face;
  WORD points;
  WORD weight;
  SIZE at96;
  SIZE at144;
};

inline constexpr DialogFontUnits kDialogFontUnits[] = {
    {"MS Shell Dlg", 8, FW_NORMAL, {6, 13}, {9, 19}},
    {"MS Shell Dlg", 8, FW_BOLD, {7, 13}, {10, 19}},
    {"MS Sans Serif", 8, FW_NORMAL, {6, 13}, {9, 20}},
    {"MS Sans Serif", 8, FW_BOLD, {7, 13}, {10, 20}},
    {"Tahoma", 8, FW_NORMAL, {6, 13}, {9, 19}},
    {"Tahoma", 8, FW_BOLD, {7, 13}, {10, 19}},
    {"Segoe UI", 9, FW_NORMAL, {7, 14}, {10, 22}},
    {"Segoe UI", 9, FW_BOLD, {8, 14}, {11, 22}},
};

}  // namespace ampliform::testing
