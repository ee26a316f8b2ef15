#pragma once

#include <pugixml.hpp>

#include "engine/math/vector.h"
#include "engine/objects/font_list.h"

namespace game {

// A font reference of a window or grid file with its "shift": where a text
// is printed from a place, in the reference's colour and alignment.
struct GG_SHIFTED_FONT {
  ZAN::ZS_FONT_REF reference;
  ZAN::ZS_VECTOR2 shift;

  // The reference from the game's font list, then "shift" ("x y").
  void fRead(pugi::xml_node element);
  // The font ready to print at (x, y) := origin + shift, each truncated
  // toward zero; null without a font.
  ZAN::ZC_BITMAP_FONT* fPrepare(const ZAN::ZS_VECTOR3& origin, int& x, int& y) const;
};

}  // namespace game
