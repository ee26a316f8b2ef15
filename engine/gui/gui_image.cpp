#include "engine/gui/gui_image.h"

#include "engine/gui/gui_textures.h"
#include "engine/render/texture.h"

namespace ZAN {

ZC_GUI_IMAGE::ZC_GUI_IMAGE(int id, const std::string& textureName) : ZC_GUI_OBJECT(id), textureName(textureName) {
  type = GT_IMAGE;
}

ZC_GUI_IMAGE::ZC_GUI_IMAGE(int id, ZS_TEXTURE* texture) : ZC_GUI_OBJECT(id) {
  type = GT_IMAGE;
  fBuild(texture);
}

ZC_GUI_IMAGE::~ZC_GUI_IMAGE() = default;

void ZC_GUI_IMAGE::fBuild(ZS_TEXTURE* texture) {
  sprite = std::make_unique<ZC_QUAD_SPRITE>(texture, transform.get());
  const float width = texture != nullptr ? static_cast<float>(texture->size.x) : 0.0f;
  const float height = texture != nullptr ? static_cast<float>(texture->size.y) : 0.0f;
  hitArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, transform.get(), width, height);
  sprite->fSetHotSpot(anchor, 0.0f, 0.0f);
  built = true;
}

void ZC_GUI_IMAGE::fSetTexture(const std::string& name) {
  if (!built) {
    textureName = name;
    return;
  }
  built = false;
  fReleaseResources();
  textureName = name;
  fLoadResources();
}

void ZC_GUI_IMAGE::fSetSpriteTexture(ZS_TEXTURE* texture) {
  if (sprite) sprite->fSetTexture(texture, transform.get());
}

ZS_GUI_EVENT_RECORD* ZC_GUI_IMAGE::fReportIfHit(int event) {
  if (!hitArea) return nullptr;
  record.event = hitArea->fHitTest(fMouseX(), fMouseY()) ? event : 0;
  return fReport();
}

void ZC_GUI_IMAGE::fDraw() {
  if (sprite) sprite->fDrawWorld();
}

void ZC_GUI_IMAGE::fSetSize(int width, int height) {
  if (sprite) sprite->fSetSize(width, height);
}

void ZC_GUI_IMAGE::fLoadResources() {
  ZS_TEXTURE* texture = fAcquireGuiTexture(textureName);
  if (!built) {
    fBuild(texture);
  } else {
    sprite->ZC_MESH::fSetTexture(texture);
  }
}

void ZC_GUI_IMAGE::fReleaseResources() {
  if (sprite) sprite->ZC_MESH::fSetTexture(fGiveBackGuiTexture(sprite->fGetTexture()));
}

}  // namespace ZAN
