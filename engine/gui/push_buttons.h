#pragma once

#include <cstdint>
#include <memory>

#include "engine/SERVICE/callback.h"
#include "engine/gui/hit_area.h"
#include "engine/objects/quad_sprite.h"

namespace ZAN {

// Answer of the stand-alone buttons' fUpdate: a click was completed this frame.
inline constexpr int PUSH_BUTTON_CLICKED = -102;

// What the stand-alone buttons share: a five-frame sprite, a hit area, the
// pointer of the input state and five callbacks fired without an argument
// (so each record's owner receives the call). Not widgets: a holder polls
// them once a frame.
class ZC_STANDALONE_BUTTON {
 public:
  ZC_STANDALONE_BUTTON(const ZC_STANDALONE_BUTTON&) = delete;
  ZC_STANDALONE_BUTTON& operator=(const ZC_STANDALONE_BUTTON&) = delete;

  ZS_TEXTURE* fGetTexture() const { return sprite ? sprite->fGetTexture() : nullptr; }
  int fGetState() const { return state; }
  const ZC_QUAD_SPRITE* fGetSprite() const { return sprite.get(); }
  const ZS_HIT_AREA* fGetHitArea() const { return hitArea.get(); }
  ZS_TRANSFORM3* fGetTransform() const { return transform; }

  // The records are the holder's; null leaves an event silent.
  const ZS_CALLBACK* onEnter = nullptr;
  const ZS_CALLBACK* onLeave = nullptr;
  const ZS_CALLBACK* onPress = nullptr;
  const ZS_CALLBACK* onPrimaryClick = nullptr;
  const ZS_CALLBACK* onSecondaryClick = nullptr;

 protected:
  ZC_STANDALONE_BUTTON();
  ~ZC_STANDALONE_BUTTON();

  // Takes the transform, or makes one of its own for null.
  void fTakeTransform(ZS_TRANSFORM3* given);
  bool fIsOver() const;
  void fShowFrame(int frame) { if (sprite) sprite->fSetFrame(5, 1, frame, false); }
  // Key 1 or 2 going down sets its pressed flag and fires the press; true when either did.
  bool fPressByKeys();
  // The release of a key that pressed the button: its flag cleared, the new
  // state shown, its click fired unless the other key is still held; false
  // when neither key was released.
  bool fReleaseClick(int newState);
  static void fFire(const ZS_CALLBACK* callback);

  bool primaryPressed = false;
  bool secondaryPressed = false;
  int state = 0;
  std::unique_ptr<ZC_QUAD_SPRITE> sprite;
  std::unique_ptr<ZS_HIT_AREA> hitArea;
  ZS_TRANSFORM3* transform = nullptr;
  const int32_t* mouseX;
  const int32_t* mouseY;

 private:
  std::unique_ptr<ZS_TRANSFORM3> ownTransform;
};

// A push button: normal, hover, pressed (3 and 4 are inert). A release of
// the key that pressed it answers PUSH_BUTTON_CLICKED.
class ZC_PUSH_BUTTON : public ZC_STANDALONE_BUTTON {
 public:
  ZC_PUSH_BUTTON() = default;

  // State 0 on the given transform (null: its own). A circle with height 0
  // takes the width as its height; a width or height of 0 takes one frame's
  // size. The sprite has that size; a circle's hit radius is half the width.
  void fInit(ZS_TEXTURE* texture, ZS_TRANSFORM3* transform, int shape, float width, float height);
  int fUpdate();
  void fReset();
};

// A toggle: off, hover, pressed, on (3), inert (4). A completed click flips
// it; while on it draws its background frame with the tick (frame 3) over it.
class ZC_TOGGLE_BUTTON : public ZC_STANDALONE_BUTTON {
 public:
  ZC_TOGGLE_BUTTON() = default;

  void fInit(ZS_TEXTURE* texture);
  int fUpdate();
  // With the sprite's own transform, the parent chain left out.
  void fDraw();
  bool fIsHoveredWhileOn() const { return hoveredWhileOn; }

 private:
  int fUpdateHover();
  // A release of a key held since a press while on.
  int fReleaseWhileOn(bool& keyPressed, bool otherPressed, const ZS_CALLBACK* click);

  bool hoveredWhileOn = false;
};

}  // namespace ZAN
