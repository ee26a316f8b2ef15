#pragma once

#include <string>

#include "engine/gui/gui_object.h"
#include "engine/gui/gui_strip.h"

namespace ZAN {

// One picture at its own size that reports presses and clicks on it (any
// key or mouse button, whatever the active flag). Built from a texture name
// it shows nothing until its first resource load.
class ZC_GUI_IMAGE : public ZC_GUI_OBJECT {
 public:
  ZC_GUI_IMAGE(int id, const std::string& textureName);
  // Built at once on that texture, which the image does not own.
  ZC_GUI_IMAGE(int id, ZS_TEXTURE* texture);

  // The hot spot of the sprite when it is next built.
  void fSetAnchor(int code) { anchor = code; }
  // Before the first load only stores the name; afterwards gives the old
  // texture back and rebuilds sprite and hit area on the new one.
  void fSetTexture(const std::string& name);
  // The whole texture becomes the sprite's frame.
  void fSetSpriteTexture(ZS_TEXTURE* texture);

  // Reports nothing: a press or click is reported once, by the key handler.
  ZS_GUI_EVENT_RECORD* fUpdate() override { return nullptr; }
  ZS_GUI_EVENT_RECORD* fOnKeyUp() override { return fReportIfHit(GE_CLICK); }
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override { return fReportIfHit(GE_PRESS); }
  void fDraw() override;
  // Sizes the sprite (the hit area keeps its size); nothing before it exists.
  void fSetSize(int width, int height) override;
  float fGetWidth() const override { return picture.fGetWidth(); }
  float fGetHeight() const override { return picture.fGetHeight(); }
  void fLoadResources() override;
  void fReleaseResources() override;

  const std::string& fGetTextureName() const { return picture.fGetTextureName(); }
  int fGetAnchor() const { return anchor; }
  const ZC_QUAD_SPRITE* fGetSprite() const { return picture.fGetSprite(); }

 private:
  ZS_GUI_EVENT_RECORD* fReportIfHit(int event);

  int anchor = HS_MID;
  ZC_GUI_STRIP picture;
};

}  // namespace ZAN
