/*
 * Takes a level document from the repository, has fCheckLevel judge it, and only then fills the
 * layout and offers the cells.
 */
#include "game/puzzle/level_file.h"

#include <cstdio>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"

namespace game {

using namespace ZAN;

bool GG_LEVEL_FILE::fOpen(const std::string& name, GG_LEVEL_LAYOUT& layout) {
  fClose();
  reason.clear();
  document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(name) : nullptr;
  GG_LEVEL_GEOMETRY geometry;
  pugi::xml_node list;
  if (document == nullptr) {
    reason = "no such level file";
  } else if (fCheckLevel(document->document_element(), geometry, list, reason)) {
    // Only the geometry part is assigned, so the cell templates in the layout stay untouched.
    static_cast<GG_LEVEL_GEOMETRY&>(layout) = geometry;
    const pugi::xml_node settings = document->document_element().child("settings");
    G_SPRITE* sprites[] = {&layout.blockSprite, &layout.selectionSprite, &layout.selectionYesSprite,
                           &layout.selectionNoSprite};
    // The pointers above must keep the order of kLevelSprites, which pairs them by index.
    for (int i = 0; i < 4; ++i) {
      *sprites[i] = G_SPRITE();
      sprites[i]->fReadXml(settings.child(kLevelSprites[i]));
    }
    cells = list;
    return true;
  }
  std::fprintf(stderr, "level \"%s\" refused: %s\n", name.c_str(), reason.c_str());
  // A refused document is released at once; the reason survives because fClose does not clear it.
  fClose();
  return false;
}

void GG_LEVEL_FILE::fClose() {
  if (document != nullptr && zcAPP_REPOSITORY != nullptr) zcAPP_REPOSITORY->fReleaseXml(document);
  document = nullptr;
  cells = pugi::xml_node();
}

}  // namespace game
