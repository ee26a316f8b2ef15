/*
 * Builds a bitmap font from a named XML description and a named texture.
 */
#include "engine/gui/gui_fonts.h"

#include "engine/SERVICE/game.h"
#include "engine/gui/gui_textures.h"
#include "engine/resources/repository.h"

namespace ZAN {

std::unique_ptr<ZC_BITMAP_FONT> fLoadGuiFont(const std::string& fontName, const std::string& textureName,
                                             int bufferSize) {
  ZS_TEXTURE* texture = fAcquireGuiTexture(textureName);
  const pugi::xml_document* description = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(fontName) : nullptr;
  if (description == nullptr) {
    // The texture was acquired first, so a missing description must hand it back.
    fGiveBackGuiTexture(texture);
    return nullptr;
  }
  auto font = std::make_unique<ZC_BITMAP_FONT>(description->child("font"), texture, bufferSize);
  // Released only after the constructor has been given its font node.
  zcAPP_REPOSITORY->fReleaseXml(description);
  return font;
}

}  // namespace ZAN
