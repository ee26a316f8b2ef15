/*
 * Wraps a ZC_GUI_STRIP as a widget: drawing, measuring, hit testing and resource calls all go to
 * the strip, which is placed on the widget's transform.
 */
#include "engine/gui/gui_image.h"

namespace ZAN {

ZC_GUI_IMAGE::ZC_GUI_IMAGE(int id, const std::string& textureName)
    : ZC_GUI_OBJECT(id), picture(textureName, 1, false) {
  type = GT_IMAGE;
}

ZC_GUI_IMAGE::ZC_GUI_IMAGE(int id, ZS_TEXTURE* texture) : ZC_GUI_OBJECT(id), picture("", 1, false) {
  type = GT_IMAGE;
  picture.fBuild(texture, transform.get(), 0, anchor);
}

void ZC_GUI_IMAGE::fSetTexture(const std::string& name) {
  if (!picture.fIsBuilt()) {
    picture.fSetTextureName(name);
    return;
  }
  // The order matters: the old texture is released before the name changes, and the name changes
  // before the load that builds the picture again.
  picture.fUnbuild();
  fReleaseResources();
  picture.fSetTextureName(name);
  fLoadResources();
}

void ZC_GUI_IMAGE::fSetSpriteTexture(ZS_TEXTURE* texture) {
  if (ZC_QUAD_SPRITE* sprite = picture.fGetSprite()) sprite->fSetTexture(texture, transform.get());
}

ZS_GUI_EVENT_RECORD* ZC_GUI_IMAGE::fReportIfHit(int event) {
  if (picture.fGetHitArea() == nullptr) return nullptr;
  // A miss writes 0, so the shared record cannot carry the event of an earlier hit into fReport.
  record.event = picture.fHit(fMouseX(), fMouseY()) ? event : 0;
  return fReport();
}

void ZC_GUI_IMAGE::fDraw() { picture.fDraw(); }

void ZC_GUI_IMAGE::fSetSize(int width, int height) {
  if (ZC_QUAD_SPRITE* sprite = picture.fGetSprite()) sprite->fSetSize(width, height);
}

void ZC_GUI_IMAGE::fLoadResources() { picture.fLoad(transform.get(), 0, anchor); }

void ZC_GUI_IMAGE::fReleaseResources() { picture.fRelease(); }

}  // namespace ZAN
