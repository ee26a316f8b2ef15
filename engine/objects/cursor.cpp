/*
 * Reads the cursor's image name from an XML document, keeps one sprite for it and draws that at
 * the mouse position. Loading the cursor and loading its texture are separate calls.
 */
#include "engine/objects/cursor.h"

#include "engine/SERVICE/game.h"
#include "engine/platform/input.h"
#include "engine/resources/repository.h"

namespace ZAN {

bool ZC_CURSOR::fLoad(const std::string& xmlName) {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(xmlName) : nullptr;
  if (document == nullptr) return false;
  const std::string file = document->document_element().child("file").text().as_string();
  if (!sprite) {
    sprite = std::make_unique<G_SPRITE>(file);
  } else {
    // A later load changes the existing sprite, so pointers from fGetSprite stay valid.
    sprite->fSetFile(file);
  }
  sprite->fSetHotSpot(HS_UL, 0, 0);
  // The name was copied into a string above, so the document can go.
  zcAPP_REPOSITORY->fReleaseXml(document);
  return true;
}

void ZC_CURSOR::fDraw() {
  if (!enabled || !sprite || zcMOUSE_POSITION == nullptr) return;
  sprite->fDrawAt(static_cast<float>(zcMOUSE_POSITION->x), static_cast<float>(zcMOUSE_POSITION->y), 0, 1, 1);
}

void ZC_CURSOR::fLoadTexture() {
  if (sprite) sprite->fLoadTexture();
}

void ZC_CURSOR::fReleaseTexture() {
  if (sprite) sprite->fReleaseTexture();
}

}  // namespace ZAN
