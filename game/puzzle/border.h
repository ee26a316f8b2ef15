#pragma once

#include <pugixml.hpp>

#include "engine/math/vector.h"
#include "engine/objects/frame9.h"
#include "engine/objects/sprite.h"

namespace game {

struct GG_LEVEL_LAYOUT;

// The grid's border: one copy of the level's block sprite under every block
// of cells, and a nine-part frame around the whole grid area.
class GG_BORDER {
 public:
  // The frame's nine pieces; false without the element.
  bool fReadXml(pugi::xml_node element);
  // The frame centred on the grid area; the tile a copy of the block sprite.
  void fPlace(const GG_LEVEL_LAYOUT& level);
  void fLoadGraphics();
  void fReleaseGraphics();
  void fDrawTiles();
  void fDrawFrame() { frame.fDraw(); }
  void fDraw();
  ZAN::ZS_POINT fGetFrameMinSize() const;

  const ZAN::G_SPRITE& fGetTile() const { return tile; }
  ZAN::ZC_FRAME9& fGetFrame() { return frame; }

 private:
  const GG_LEVEL_LAYOUT* layout = nullptr;
  ZAN::G_SPRITE tile;
  ZAN::ZC_FRAME9 frame;
};

}  // namespace game
