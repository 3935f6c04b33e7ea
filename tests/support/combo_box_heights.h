// The heights of a drop-down combo box's window as Wine gives them, per
// font: the real backend's suite (tests/win32/combo_box_test.cpp) holds Wine
// to them and the simulated desktop's (tests/os/combo_box_test.cpp) holds
// the simulation to the same figures. Measured with fonts of the
// "MS Shell Dlg" face (drawn with the bitmap MS Sans Serif, whose strikes
// Wine scales by whole factors) and of "Tahoma" at 96 dpi: a box is its
// font's tmHeight + 8 high.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::testing {

struct ComboBoxHeightCase {
  const char* face;
  LONG lfHeight;  // negative: the character height; positive: the cell height
  LONG tmHeight;  // the font's ascent + descent, as Wine measures it
  LONG height;    // the box's window height
};

inline constexpr ComboBoxHeightCase kComboBoxHeights[] = {
    {"MS Shell Dlg", -1, 13, 21},  {"MS Shell Dlg", -6, 13, 21},  {"MS Shell Dlg", -8, 13, 21},
    {"MS Shell Dlg", -11, 13, 21}, {"MS Shell Dlg", -12, 13, 21}, {"MS Shell Dlg", -13, 16, 24},
    {"MS Shell Dlg", -16, 20, 28}, {"MS Shell Dlg", -18, 20, 28}, {"MS Shell Dlg", -20, 20, 28},
    {"MS Shell Dlg", -21, 20, 28}, {"MS Shell Dlg", -24, 20, 28}, {"MS Shell Dlg", -32, 40, 48},
    {"MS Shell Dlg", -48, 40, 48}, {"MS Shell Dlg", 16, 16, 24},  {"MS Shell Dlg", 20, 20, 28},
    {"Tahoma", -1, 1, 9},          {"Tahoma", -6, 7, 15},         {"Tahoma", -8, 10, 18},
    {"Tahoma", -11, 13, 21},       {"Tahoma", -12, 14, 22},       {"Tahoma", -13, 16, 24},
    {"Tahoma", -16, 19, 27},       {"Tahoma", -18, 22, 30},       {"Tahoma", -20, 24, 32},
    {"Tahoma", -21, 25, 33},       {"Tahoma", -24, 29, 37},       {"Tahoma", -32, 39, 47},
    {"Tahoma", -48, 58, 66},       {"Tahoma", 16, 16, 24},        {"Tahoma", 20, 19, 27},
};

// A box without a font (or sent a null one) measures with the system font:
// 16 px high at 96 dpi, which makes the box 24.
inline constexpr LONG kComboBoxHeightWithSystemFontAt96Dpi = 24;

// The combo box's type bits (CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST).
inline constexpr DWORD kComboSimple = 0x1;
inline constexpr DWORD kComboDropDown = 0x2;
inline constexpr DWORD kComboDropDownList = 0x3;

}  // namespace ampliform::testing
