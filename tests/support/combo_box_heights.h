// The heights of a drop-down combo box's window as Wine gives them, per
// font: the real backend's suite (tests/win32/combo_box_test.cpp) holds Wine
// to them and the simulated desktop's (tests/os/combo_box_test.cpp) holds
// the simulation to the same figures. Measured with fonts of the
// "MS Shell Dlg" and "Tahoma" faces (Wine draws both with the same
// fallback) at 96 dpi: a box is its font's tmHeight + 8 high.
#pragma once

#include <ampliform/os/win32_types.h>

namespace ampliform::testing {

struct ComboBoxHeightCase {
  LONG lfHeight;  // negative: the character height; positive: the cell height
  LONG tmHeight;  // the font's ascent + descent, as Wine measures it
  LONG height;    // the box's window height
};

inline constexpr ComboBoxHeightCase kComboBoxHeights[] = {
    {-1, 1, 9},    {-6, 7, 15},   {-8, 9, 17},   {-11, 13, 21}, {-12, 14, 22},
    {-13, 15, 23}, {-16, 19, 27}, {-18, 21, 29}, {-20, 24, 32}, {-21, 24, 32},
    {-24, 28, 36}, {-32, 38, 46}, {-48, 56, 64}, {16, 16, 24},  {20, 20, 28},
};

// A box without a font (or sent a null one) measures with the system font:
// 16 px high at 96 dpi, which makes the box 24.
inline constexpr LONG kComboBoxHeightWithSystemFontAt96Dpi = 24;

// The combo box's type bits (CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST).
inline constexpr DWORD kComboSimple = 0x1;
inline constexpr DWORD kComboDropDown = 0x2;
inline constexpr DWORD kComboDropDownList = 0x3;

}  // namespace ampliform::testing
