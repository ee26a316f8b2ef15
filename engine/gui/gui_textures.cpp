/*
 * Fetches and returns widget textures through the global repository and renderer, falling back to
 * the default texture, or to null, when one of them is absent.
 */
#include "engine/gui/gui_textures.h"

#include "engine/SERVICE/game.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"

namespace ZAN {

ZS_TEXTURE* fGuiDefaultTexture() { return zcRENDERER != nullptr ? zcRENDERER->fGetDefaultTexture() : nullptr; }

ZS_TEXTURE* fAcquireGuiTexture(const std::string& name) {
  return zcAPP_REPOSITORY != nullptr ? zcAPP_REPOSITORY->fGetTexture(name) : fGuiDefaultTexture();
}

ZS_TEXTURE* fGiveBackGuiTexture(ZS_TEXTURE* texture) {
  // Without a repository there is nothing to take the texture back, so only the default is
  // returned.
  if (texture != nullptr && texture != fGuiDefaultTexture() && zcAPP_REPOSITORY != nullptr) {
    zcAPP_REPOSITORY->fReleaseTexture(texture);
  }
  return fGuiDefaultTexture();
}

}  // namespace ZAN
