#pragma once

#include <pugixml.hpp>

#include <cstdint>

#include "engine/math/transform.h"
#include "engine/objects/sprite.h"

namespace game {

// A strip along one edge of the grid under that side's clues, with a tick on
// every cell boundary; block boundaries take the block tick, in the middle
// of the gap the block shift opens. Its sprites are placed in its own space:
// x runs along the grid's edge, y outward.
class GG_EAR {
 public:
  static constexpr int32_t kDefaultSize = 160;

  GG_EAR();
  GG_EAR(const GG_EAR&) = delete;
  GG_EAR& operator=(const GG_EAR&) = delete;

  // The three optional sprites and the axis: false without the element.
  bool fReadXml(pugi::xml_node element, int32_t blockShift, int32_t cellSize, int32_t cellCount, int32_t blockSize);
  // The strip's length along the edge and its thickness.
  void fSetStripSize(float length, float thickness);
  void fPlace(float x, float y, float rotation);
  void fLoadGraphics();
  void fReleaseGraphics();
  void fDraw();

  const ZAN::ZS_TRANSFORM3& fGetTransform() const { return transform; }
  const ZAN::G_SPRITE& fGetBackground() const { return background; }
  ZAN::G_SPRITE& fGetStick() { return stick; }
  ZAN::G_SPRITE& fGetBlockStick() { return blockStick; }

 private:
  void fDrawTick(ZAN::G_SPRITE& tick, float along);

  ZAN::ZS_TRANSFORM3 transform;
  float halfShift = 0.0f;
  int32_t cell = 0;
  int32_t count = 0;
  int32_t block = 0;
  ZAN::G_SPRITE background;
  ZAN::G_SPRITE stick;
  ZAN::G_SPRITE blockStick;
};

}  // namespace game
