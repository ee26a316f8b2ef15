#pragma once

#include <memory>
#include <string>

#include "engine/gui/hit_area.h"
#include "engine/objects/hot_spot.h"
#include "engine/objects/quad_sprite.h"

namespace ZAN {

// The picture of a strip widget: a texture named in the repository holding
// equal frames side by side, shown one frame at a time by a sprite on the
// widget's transform, with a rectangle hit area of one frame. Nothing exists
// until the first load (or fBuild); later loads only take the texture again,
// and a release gives it back and shows the renderer's default texture.
class ZC_GUI_STRIP {
 public:
  // Frame width: the texture width over the frame count, whole pixels when asked.
  ZC_GUI_STRIP(std::string textureName, int frames, bool wholePixelFrames);
  ~ZC_GUI_STRIP();
  ZC_GUI_STRIP(const ZC_GUI_STRIP&) = delete;
  ZC_GUI_STRIP& operator=(const ZC_GUI_STRIP&) = delete;

  // Makes the sprite and the hit area anew on that texture and transform.
  void fBuild(ZS_TEXTURE* texture, ZS_TRANSFORM3* transform, int frame, int hotSpot = HS_MID);
  void fLoad(ZS_TRANSFORM3* transform, int frame, int hotSpot = HS_MID);
  void fRelease();
  // Forgets the sprite, so that the next load builds it again.
  void fUnbuild() { built = false; }

  void fShowFrame(int frame);
  // Sprite and hit area to that size, the hot spot set again; nothing before building.
  void fResize(float width, float height, int hotSpot = HS_MID);
  void fDraw();
  bool fHit(float x, float y) const { return hitArea && hitArea->fHitTest(x, y); }
  bool fIsBuilt() const { return built; }
  float fGetWidth() const { return sprite ? sprite->fGetWidth() : 0.0f; }
  float fGetHeight() const { return sprite ? sprite->fGetHeight() : 0.0f; }
  ZC_QUAD_SPRITE* fGetSprite() const { return sprite.get(); }
  const ZS_HIT_AREA* fGetHitArea() const { return hitArea.get(); }
  const std::string& fGetTextureName() const { return textureName; }
  void fSetTextureName(const std::string& name) { textureName = name; }

 private:
  std::string textureName;
  int frames;
  bool wholePixelFrames;
  std::unique_ptr<ZC_QUAD_SPRITE> sprite;
  std::unique_ptr<ZS_HIT_AREA> hitArea;
  bool built = false;
};

}  // namespace ZAN
