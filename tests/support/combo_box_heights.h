// The heights of a drop-down combo box's window as Wine gives them, per
// font: the real backend's suite (tests/win32/combo_box_test.cpp) holds Wine
// to them and the simulated desktop's (tests/os/combo_box_test.cpp) holds
// the simulation to the same figures. Measured with fonts of "MS Shell
// Dlg" and "Tahoma" (both drawn with Tahoma) and of the bitmap "MS Sans
// Serif", whose strikes Wine scales by whole factors and which depend on
// the resolution (those rows are Wine's at 96 dpi): a box is its font's
// tmHeight + 8 high.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::testing {

struct ComboBoxHeightCase {
  const char* face;
  int dpi;        // the screen's resolution the row is Wine's at; 0: any
  LONG lfHeight;  // negative: the character height; positive: the cell height
  LONG tmHeight;  // the font's ascent + descent, as Wine measures it
  LONG height;    // the box's window height
};

inline constexpr ComboBoxHeightCase kComboBoxHeights[] = {
    {"MS Shell Dlg", 0, -1, 1, 9},      {"MS Shell Dlg", 0, -6, 7, 15},
    {"MS Shell Dlg", 0, -8, 10, 18},    {"MS Shell Dlg", 0, -11, 13, 21},
    {"MS Shell Dlg", 0, -12, 14, 22},   {"MS Shell Dlg", 0, -13, 16, 24},
    {"MS Shell Dlg", 0, -16, 19, 27},   {"MS Shell Dlg", 0, -18, 22, 30},
    {"MS Shell Dlg", 0, -20, 24, 32},   {"MS Shell Dlg", 0, -21, 25, 33},
    {"MS Shell Dlg", 0, -24, 29, 37},   {"MS Shell Dlg", 0, -32, 39, 47},
    {"MS Shell Dlg", 0, -48, 58, 66},   {"MS Shell Dlg", 0, 16, 16, 24},
    {"MS Shell Dlg", 0, 20, 19, 27},    {"Tahoma", 0, -1, 1, 9},
    {"Tahoma", 0, -6, 7, 15},           {"Tahoma", 0, -8, 10, 18},
    {"Tahoma", 0, -11, 13, 21},         {"Tahoma", 0, -12, 14, 22},
    {"Tahoma", 0, -13, 16, 24},         {"Tahoma", 0, -16, 19, 27},
    {"Tahoma", 0, -18, 22, 30},         {"Tahoma", 0, -20, 24, 32},
    {"Tahoma", 0, -21, 25, 33},         {"Tahoma", 0, -24, 29, 37},
    {"Tahoma", 0, -32, 39, 47},         {"Tahoma", 0, -48, 58, 66},
    {"Tahoma", 0, 16, 16, 24},          {"Tahoma", 0, 20, 19, 27},
    {"MS Sans Serif", 96, -1, 13, 21},  {"MS Sans Serif", 96, -6, 13, 21},
    {"MS Sans Serif", 96, -8, 13, 21},  {"MS Sans Serif", 96, -11, 13, 21},
    {"MS Sans Serif", 96, -12, 13, 21}, {"MS Sans Serif", 96, -13, 16, 24},
    {"MS Sans Serif", 96, -16, 20, 28}, {"MS Sans Serif", 96, -18, 20, 28},
    {"MS Sans Serif", 96, -20, 20, 28}, {"MS Sans Serif", 96, -21, 20, 28},
    {"MS Sans Serif", 96, -24, 20, 28}, {"MS Sans Serif", 96, -32, 40, 48},
    {"MS Sans Serif", 96, -48, 40, 48}, {"MS Sans Serif", 96, 16, 16, 24},
    {"MS Sans Serif", 96, 20, 20, 28},
};

// A box without a font (or sent a null one) measures with the system font:
// 16 px high at 96 dpi, which makes the box 24.
inline constexpr LONG kComboBoxHeightWithSystemFontAt96Dpi = 24;

// The combo box's type bits (CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST).
inline constexpr DWORD kComboSimple = 0x1;
inline constexpr DWORD kComboDropDown = 0x2;
inline constexpr DWORD kComboDropDownList = 0x3;

}  // namespace ampliform::testing
