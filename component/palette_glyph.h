// The component's palette glyph: a 24 x 24, 16-colour bitmap named TAMPLIFORM.
#pragma once

#include <span>

namespace ampliform {

// The glyph as a complete .bmp file (BITMAPFILEHEADER included).
std::span<const unsigned char> PaletteGlyphBitmap();

}  // namespace ampliform
