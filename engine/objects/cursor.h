#pragma once

#include <memory>
#include <string>

#include "engine/objects/sprite.h"

namespace ZAN {

// The game's own mouse cursor: an image drawn with its top-left pixel at the
// mouse position, on top of everything.
class ZC_CURSOR {
 public:
  // Reads the image name from the child "file" of the document's root
  // element; false when the document is missing. A document without "file"
  // gives a cursor without image.
  bool fLoad(const std::string& xmlName);
  void fSetEnabled(bool on) { enabled = on; }
  bool fIsEnabled() const { return enabled; }
  // At zcMOUSE_POSITION, unturned and unscaled, while enabled.
  void fDraw();
  void fLoadTexture();
  void fReleaseTexture();
  G_SPRITE* fGetSprite() { return sprite.get(); }

 private:
  bool enabled = true;
  std::unique_ptr<G_SPRITE> sprite;
};

}  // namespace ZAN
