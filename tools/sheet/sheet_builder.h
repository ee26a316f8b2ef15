#pragma once
// Assembles equally sized frames into a strip or a grid and bleeds colour
// into transparent pixels.

#include <vector>

#include "tools/sheet/image.h"

namespace tools {

// Frames are laid out row by row from the top left, `columns` per row (a
// strip when columns equals the frame count); cells past the last frame stay
// transparent. Throws ImageError for no frames, frames of different sizes
// or a column count outside 1..frames.
Image assembleSheet(const std::vector<Image>& frames, int columns);

// Gives every fully transparent pixel inside the rectangle the average
// colour of its nearest visible neighbours, wave by wave outwards, keeping
// its alpha at 0. Linear filtering then blends edges toward the picture's
// own colours instead of toward black. A rectangle without any visible
// pixel is left alone.
void bleedAlpha(Image& image, int left, int top, int width, int height);

}  // namespace tools
