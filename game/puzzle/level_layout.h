#pragma once

#include "engine/objects/animation.h"
#include "engine/objects/sprite.h"
#include "game/puzzle/level_check.h"

namespace game {

// The running level's geometry with the sprites that belong to it: the four
// sprites of the level file, and the cell templates that the level screen's
// effects file fills and every cell copies.
struct GG_LEVEL_LAYOUT : GG_LEVEL_GEOMETRY {
  ZAN::G_SPRITE blockSprite;  // the border decorations are built from it
  ZAN::G_ANIMATION yesTemplate;
  ZAN::G_ANIMATION noTemplate;
  ZAN::G_SPRITE lockedTemplate;
  ZAN::G_SPRITE selectionSprite;  // read and loaded with the level, never drawn
  ZAN::G_SPRITE selectionYesSprite;
  ZAN::G_SPRITE selectionNoSprite;
};

}  // namespace game
