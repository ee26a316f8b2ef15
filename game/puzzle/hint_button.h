#pragma once

#include <cstdint>

#include "engine/SERVICE/callback.h"
#include "engine/math/vector.h"
#include "engine/objects/animation.h"
#include "engine/objects/base_list.h"
#include "engine/objects/sprite.h"
#include "game/puzzle/base_control.h"

namespace game {

class GG_GAMEPLAY;
using GG_LEVEL_CALLBACK = void (*)(GG_GAMEPLAY* level);

// The bulb with the hints left. A click slides it away; when it has gone it
// asks the level screen to spend a hint, and the new count slides it back.
class GG_HINT_BUTTON : public GG_BASE_CONTROL {
 public:
  static constexpr const char* FILE = "hint_button.xml";
  // The count strip's frames: counts 0 to 4, higher counts show the last.
  static constexpr int kFrames = 5;

  GG_HINT_BUTTON(GG_GAMEPLAY* level, GG_LEVEL_CALLBACK onHint);
  ~GG_HINT_BUTTON() override;

  // False when the file or its button sprite is missing.
  bool fReadXml() { return fReadFile(FILE); }
  void fSetCount(int32_t count);
  void fSlideIn();
  // A notified slide-out asks for the hint when it ends; the button takes
  // no press until then.
  void fSlideOut(bool notify);
  void fOnSlideOutDone();
  // Every slide stopped where it is and none left to ask for a hint: a
  // slide-out begun in one level must not spend a hint in the next.
  void fEndSlides();

  void fDraw() override;
  int fUpdate() override;
  int fOnKeyDown(int key) override;
  void fLoadGraphics() override;
  void fReleaseGraphics() override;

  int32_t fGetCount() const { return count; }
  bool fIsSliding() const { return sliding != 0; }
  const ZAN::G_SPRITE& fGetSprite() const { return sprite; }

 private:
  bool fReadRoot(pugi::xml_node root) override;
  // The count's frame, then in while hints are left, else out.
  void fShowCount();

  GG_GAMEPLAY* level;
  GG_LEVEL_CALLBACK onHint;
  ZAN::ZS_CALLBACK finish;
  int32_t count = 0;
  float speed = 1.0f;
  // Kept apart from the blocked flag, which belongs to the tutorial: a
  // slide-out that ends never lifts a block the tutorial set.
  uint8_t sliding = 0;
  ZAN::ZS_VECTOR2 shownPosition;
  ZAN::ZS_VECTOR2 hiddenPosition;
  ZAN::G_SPRITE sprite;
  ZAN::G_ANIMATION hint;
  ZAN::ZC_BASE_LIST movers;
};

}  // namespace game
