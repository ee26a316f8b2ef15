/*
 * Draws a background strip and a tick for each cell boundary, all in the ear's own space, which
 * fPlace moves and turns as a whole. fReadXml supplies the axis numbers that fDraw steps through.
 * fSetStripSize affects the background alone, so its length has to be chosen to match those
 * numbers.
 */
#include "game/puzzle/ear.h"

#include "engine/objects/hot_spot.h"

namespace game {

using namespace ZAN;

GG_EAR::GG_EAR() {
  background.fSetHotSpot(HS_DL, 0, 0);
  stick.fSetHotSpot(HS_MD, 0, 0);
  blockStick.fSetHotSpot(HS_MD, 0, 0);
  for (G_SPRITE* sprite : {&background, &stick, &blockStick}) sprite->fGetTransform()->parent = &transform;
}

bool GG_EAR::fReadXml(pugi::xml_node element, int32_t blockShift, int32_t cellSize, int32_t cellCount,
                      int32_t blockSize) {
  // The axis numbers are stored before the element is checked, so they change even when the read
  // fails.
  halfShift = static_cast<float>(blockShift) * 0.5f;
  cell = cellSize;
  count = cellCount;
  block = blockSize;
  if (!element) return false;
  // An absent child leaves that sprite as it was.
  if (const pugi::xml_node node = element.child("background")) background.fReadXml(node);
  if (const pugi::xml_node node = element.child("stick")) stick.fReadXml(node);
  if (const pugi::xml_node node = element.child("stickBlock")) blockStick.fReadXml(node);
  // A read may replace a transform: the sprites stay in the strip's space.
  for (G_SPRITE* sprite : {&background, &stick, &blockStick}) sprite->fGetTransform()->parent = &transform;
  return true;
}

void GG_EAR::fSetStripSize(float length, float thickness) {
  background.fSetSize(length, thickness);
  background.fFitUvToSize();
}

void GG_EAR::fPlace(float x, float y, float rotation) {
  transform.fSetPosition(x, y, 0);
  transform.fSetRotationZ(rotation);
}

void GG_EAR::fLoadGraphics() {
  for (G_SPRITE* sprite : {&background, &stick, &blockStick}) sprite->fLoadTexture();
  // The strip repeats its image along its length: fitted against the real texture.
  background.fFitUvToSize();
}

void GG_EAR::fReleaseGraphics() {
  for (G_SPRITE* sprite : {&background, &stick, &blockStick}) sprite->fReleaseTexture();
}

void GG_EAR::fDraw() {
  if (background.fHasTexture()) background.fDraw();
  float along = 0.0f;
  // There is one boundary more than there are cells, so 15 cells get 16 ticks.
  for (int32_t i = 0; i <= count; ++i) {
    if (i == 0 || (block != 0 && i % block == 0)) {
      // Half the shift goes before the tick and half after it, which centres the tick in the gap.
      // With cells of 30, blocks of 5 and a shift of -4, the first tick is at 2 and the cells
      // start at 4; the next block tick is at 156, between 154 and 158.
      along -= halfShift;
      fDrawTick(blockStick, along);
      along -= halfShift;
    } else {
      fDrawTick(stick, along);
    }
    along += static_cast<float>(cell);
  }
}

void GG_EAR::fDrawTick(G_SPRITE& tick, float along) {
  // One sprite serves all ticks of its kind, so its position is overwritten before each draw; a
  // position read from the file has no effect.
  tick.fGetTransform()->fSetPosition(along, 0, 0);
  tick.fDraw();
}

}  // namespace game
