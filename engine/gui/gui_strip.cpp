/*
 * Shows one frame of a horizontal texture strip and keeps a hit rectangle of the same size.
 * Building creates the sprite and the hit area together on the caller's transform; loading and
 * releasing after that only swap the sprite's texture between the named one and the default. Frame
 * changes, resizing and drawing do nothing until a sprite exists.
 */
#include "engine/gui/gui_strip.h"

#include "engine/gui/gui_textures.h"
#include "engine/render/texture.h"

namespace ZAN {

ZC_GUI_STRIP::ZC_GUI_STRIP(std::string textureName, int frames, bool wholePixelFrames)
    : textureName(std::move(textureName)), frames(frames), wholePixelFrames(wholePixelFrames) {}

ZC_GUI_STRIP::~ZC_GUI_STRIP() = default;

void ZC_GUI_STRIP::fBuild(ZS_TEXTURE* texture, ZS_TRANSFORM3* transform, int frame, int hotSpot) {
  float width = 0.0f;
  float height = 0.0f;
  if (texture != nullptr) {
    // A texture 100 pixels wide with 3 frames gives 33 in whole pixels, otherwise 33.33.
    width = wholePixelFrames ? static_cast<float>(texture->size.x / frames)
                             : static_cast<float>(texture->size.x) / static_cast<float>(frames);
    height = static_cast<float>(texture->size.y);
  }
  sprite = std::make_unique<ZC_QUAD_SPRITE>(texture, transform);
  sprite->fSetSize(width, height);
  sprite->fSetHotSpot(hotSpot, 0.0f, 0.0f);
  hitArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, transform, width, height);
  built = true;
  fShowFrame(frame);
}

void ZC_GUI_STRIP::fLoad(ZS_TRANSFORM3* transform, int frame, int hotSpot) {
  if (!built) {
    fBuild(fAcquireGuiTexture(textureName), transform, frame, hotSpot);
  } else if (sprite->fGetTexture() == fGuiDefaultTexture()) {
    // A texture still held is not taken a second time.
    sprite->ZC_MESH::fSetTexture(fAcquireGuiTexture(textureName));
  }
}

// The sprite shows the default texture afterwards, so a second release gives nothing back and the
// next fLoad takes the texture again.
void ZC_GUI_STRIP::fRelease() {
  if (sprite) sprite->ZC_MESH::fSetTexture(fGiveBackGuiTexture(sprite->fGetTexture()));
}

void ZC_GUI_STRIP::fShowFrame(int frame) {
  if (sprite && frames > 1) sprite->fSetFrame(frames, 1, frame, false);
}

void ZC_GUI_STRIP::fResize(float width, float height, int hotSpot) {
  if (!sprite) return;
  sprite->fSetSize(width, height);
  sprite->fSetHotSpot(hotSpot, 0.0f, 0.0f);
  hitArea->fSetWidth(width);
  hitArea->fSetHeight(height);
}

void ZC_GUI_STRIP::fDraw() {
  if (sprite) sprite->fDrawWorld();
}

}  // namespace ZAN
