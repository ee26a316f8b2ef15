/*
 * Draws the block tiles and the frame around them from the layout given to fPlace. Until that call
 * there is no layout, and fLoadGraphics leaves the frame unsized while fDrawTiles draws nothing.
 * The tile is a copy of the level's block sprite, so its hot spot can change without touching the
 * original.
 */
#include "game/puzzle/border.h"

#include "engine/objects/hot_spot.h"
#include "game/puzzle/level_layout.h"

namespace game {

using namespace ZAN;

bool GG_BORDER::fReadXml(pugi::xml_node element) {
  if (!element) return false;
  frame.fReadXml(element);
  return true;
}

void GG_BORDER::fPlace(const GG_LEVEL_LAYOUT& level) {
  layout = &level;
  frame.fSetPosition(level.origin.x + static_cast<float>(level.pixelSize.x / 2),
                     level.origin.y + static_cast<float>(level.pixelSize.y / 2));
  tile = level.blockSprite;
  tile.fSetHotSpot(HS_UL, 0, 0);
}

void GG_BORDER::fLoadGraphics() {
  tile.fLoadTexture();
  frame.fLoadTextures();
  if (layout == nullptr) return;
  // Half the frame's minimum size is added to the grid's: a minimum width of 40 makes the frame 20
  // wider, 10 on each side.
  frame.fSetSize(layout->pixelSize.x + static_cast<int>(frame.fGetMinWidth() * 0.5f),
                 layout->pixelSize.y + static_cast<int>(frame.fGetMinHeight() * 0.5f));
}

void GG_BORDER::fReleaseGraphics() {
  tile.fReleaseTexture();
  frame.fReleaseTextures();
}

void GG_BORDER::fDrawTiles() {
  if (layout == nullptr) return;
  float x = layout->origin.x;
  for (int32_t column = 0; column < layout->blockCount.x; ++column) {
    float y = layout->origin.y;
    for (int32_t row = 0; row < layout->blockCount.y; ++row) {
      tile.fDrawAt(x, y, 0, 1, 1);
      // The step is the tile's own height plus the shift, which may be negative: 158 with a shift
      // of -4 puts the next tile 154 lower.
      y += tile.fGetHeight() + static_cast<float>(layout->shiftBlock.y);
    }
    x += tile.fGetWidth() + static_cast<float>(layout->shiftBlock.x);
  }
}

void GG_BORDER::fDraw() {
  fDrawTiles();
  fDrawFrame();
}

ZS_POINT GG_BORDER::fGetFrameMinSize() const {
  return {static_cast<int32_t>(frame.fGetMinWidth()), static_cast<int32_t>(frame.fGetMinHeight())};
}

}  // namespace game
