#pragma once

#include <string>
#include <vector>

#include "engine/render/vertex.h"
#include "support/drawn_quads.h"

namespace game::test {

// A bitmap font description of the digits 0..9 and '?' side by side on a
// 128 x 16 page, 8 x 10 each with no offsets, so that a glyph's quad is
// centred on the point a centred print puts it at, and its digit is its
// left texture coordinate x 12.8.
std::string fDigitFont();

// Writes the font as "digits.xml" and "digits.png" through the writer and,
// once mounted, lists it under that name in the game's font list.
void fListDigitFont(const char* name);

// The digits of the glyph quads drawn with the font (10 for '?').
std::vector<ZAN::test::ZS_DRAWN_GLYPH> fDrawnDigits(const std::vector<ZAN::ZS_VERTEX>& vertices);

}  // namespace game::test
