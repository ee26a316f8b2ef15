#pragma once

#include "engine/math/vector.h"

namespace game {

// Which bars fill the desktop beside the scaled logical screen.
enum GG_BAR_KIND { BARS_NONE = 0, BARS_LEFT_RIGHT = 1, BARS_TOP_BOTTOM = 2 };

// Top and bottom bars when the desktop is taller than the logical screen's
// aspect, else left and right ones (of zero width on a 4:3 desktop); none on
// a desktop of width or height 0, which has no aspect.
int fChooseBarKind(ZAN::ZS_POINT desktop, ZAN::ZS_POINT resolution);
// The tile's size in logical pixels: a left or right tile three half-gaps
// wide and as high as the screen, a top or bottom tile as wide as the screen
// and half the height the desktop has over it; never negative.
ZAN::ZS_POINT fBarTileSize(int kind, ZAN::ZS_POINT desktop, ZAN::ZS_POINT resolution);

// The two letterbox sprites of "data data.xml" with their textures; false
// (the fault noted) when the file is missing.
bool fLoadScreenBars();
// Gives back their textures and deletes them.
void fReleaseScreenBars();
int fGetBarKind();
// Full screen when the desktop is smaller than the logical screen, the
// engine's video mode, the bar layout and the auto-position reference size.
void fApplyVideoMode();
// Last in every frame; nothing in a window.
void fDrawScreenBars();

}  // namespace game
