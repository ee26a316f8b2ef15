/*
 * Runs two kinds of polled button as small state machines over a base that owns their sprite and
 * hit area. fInit has to come first: it builds both objects and clears the callbacks, so a holder
 * sets its callbacks afterwards. A click starts in fPressByKeys, which sets a pressed flag, and
 * ends on a release that finds this flag still set; moving the pointer away drops the flags. The
 * state number doubles as the sprite's frame number.
 */
#include "engine/gui/push_buttons.h"

#include "engine/gui/gui_input.h"
#include "engine/objects/hot_spot.h"
#include "engine/render/texture.h"

namespace ZAN {

// The two addresses are taken once and read again at each test, so the object behind fGuiPointer()
// must outlive the button.
ZC_STANDALONE_BUTTON::ZC_STANDALONE_BUTTON() : mouseX(&fGuiPointer().x), mouseY(&fGuiPointer().y) {}

ZC_STANDALONE_BUTTON::~ZC_STANDALONE_BUTTON() = default;

// A given transform stays the caller's and must outlive the button. An own one from an earlier
// call is destroyed or replaced here, so the hit area that points at it must be rebuilt, as both
// fInit methods do.
void ZC_STANDALONE_BUTTON::fTakeTransform(ZS_TRANSFORM3* given) {
  if (given != nullptr) {
    ownTransform.reset();
    transform = given;
    return;
  }
  ownTransform = std::make_unique<ZS_TRANSFORM3>();
  transform = ownTransform.get();
}

bool ZC_STANDALONE_BUTTON::fIsOver() const {
  return hitArea && hitArea->fHitTest(static_cast<float>(*mouseX), static_cast<float>(*mouseY));
}

void ZC_STANDALONE_BUTTON::fFire(const ZS_CALLBACK* callback) { ZAN::fFire(callback); }

// The two tests are independent: both keys going down in one frame set both flags and fire onPress
// twice.
bool ZC_STANDALONE_BUTTON::fPressByKeys() {
  bool any = false;
  if (fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    primaryPressed = true;
    fFire(onPress);
    any = true;
  }
  if (fGuiKeyWentDown(GUI_SECONDARY_KEY)) {
    secondaryPressed = true;
    fFire(onPress);
    any = true;
  }
  return any;
}

// Handles one release per call, the primary key first. Flag, state and frame are settled before
// the callback fires, so a callback that asks for the state gets the new one.
bool ZC_STANDALONE_BUTTON::fReleaseClick(int newState) {
  bool* released = nullptr;
  const ZS_CALLBACK* click = nullptr;
  bool otherHeld = false;
  if (primaryPressed && fGuiKeyWentUp(GUI_PRIMARY_KEY)) {
    released = &primaryPressed;
    click = onPrimaryClick;
    otherHeld = secondaryPressed;
  } else if (secondaryPressed && fGuiKeyWentUp(GUI_SECONDARY_KEY)) {
    released = &secondaryPressed;
    click = onSecondaryClick;
    otherHeld = primaryPressed;
  } else {
    return false;
  }
  *released = false;
  state = newState;
  fShowFrame(newState);
  if (!otherHeld) fFire(click);
  return true;
}

void ZC_PUSH_BUTTON::fInit(ZS_TEXTURE* texture, ZS_TRANSFORM3* given, int shape, float width, float height) {
  state = 0;
  fTakeTransform(given);
  sprite = std::make_unique<ZC_QUAD_SPRITE>(texture, transform);
  if (shape == ZS_HIT_AREA::SHAPE_CIRCLE && height == 0.0f) height = width;
  const ZS_POINT size = texture != nullptr ? texture->size : ZS_POINT();
  // A frame is a fifth of the texture's width: with both sizes 0, a 500 x 80 texture gives an area
  // of 100 x 80.
  const float areaWidth = width != 0.0f ? width : static_cast<float>(size.x) * 0.2f;
  const float areaHeight = height != 0.0f ? height : static_cast<float>(size.y);
  hitArea = std::make_unique<ZS_HIT_AREA>(shape, transform, areaWidth, areaHeight);
  // The hit test reads a circle's width as its radius, while the sprite keeps the full size: width
  // 60 and height 0 give a 60 x 60 sprite and radius 30.
  if (shape == ZS_HIT_AREA::SHAPE_CIRCLE) hitArea->width /= 2.0f;
  sprite->fSetSize(static_cast<int>(areaWidth), static_cast<int>(areaHeight));
  sprite->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  fShowFrame(0);
  onEnter = onLeave = onPress = onPrimaryClick = onSecondaryClick = nullptr;
  primaryPressed = secondaryPressed = false;
}

int ZC_PUSH_BUTTON::fUpdate() {
  const bool over = fIsOver();
  switch (state) {
    case 0:
      if (!over) return 0;
      state = 1;
      fFire(onEnter);
      // The pointer may arrive in the very frame the primary key goes down, so that press is taken
      // at once; the secondary key is not asked here. The sprite's frame follows on the next
      // update.
      if (fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
        state = 2;
        primaryPressed = true;
        fFire(onPress);
      }
      return state;
    case 1:
      if (!over) {
        state = 0;
        primaryPressed = secondaryPressed = false;
        fFire(onLeave);
      } else if (fPressByKeys()) {
        state = 2;
      }
      fShowFrame(state);
      return 0;
    case 2:
      if (!over) {
        state = 0;
        // With both flags cleared, the fReleaseClick below finds nothing to release, so letting go
        // outside the button is no click.
        primaryPressed = secondaryPressed = false;
        fFire(onLeave);
      }
      if (fReleaseClick(1)) return PUSH_BUTTON_CLICKED;
      fShowFrame(state);
      return 0;
    default:
      return 0;
  }
}

// Fires no onLeave; if the pointer is still over the button, the next fUpdate fires onEnter again.
void ZC_PUSH_BUTTON::fReset() {
  state = 0;
  fShowFrame(0);
}

void ZC_TOGGLE_BUTTON::fInit(ZS_TEXTURE* texture) {
  state = 0;
  fTakeTransform(nullptr);
  sprite = std::make_unique<ZC_QUAD_SPRITE>(texture, transform);
  const ZS_POINT size = texture != nullptr ? texture->size : ZS_POINT();
  const float width = static_cast<float>(size.x) * 0.2f;
  const float height = static_cast<float>(size.y);
  sprite->fSetSize(width, height);
  sprite->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  fShowFrame(0);
  hitArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, transform, width, height);
  onEnter = onLeave = onPress = onPrimaryClick = onSecondaryClick = nullptr;
  hoveredWhileOn = primaryPressed = secondaryPressed = false;
}

// Serves states 1 and 2: while the pointer stays over and no key goes down, the state is kept.
int ZC_TOGGLE_BUTTON::fUpdateHover() {
  if (!fIsOver()) {
    state = 0;
    primaryPressed = secondaryPressed = false;
    fFire(onLeave);
  } else if (fPressByKeys()) {
    state = 2;
  }
  fShowFrame(state);
  return 0;
}

// keyPressed is one of the two member flags. While the other is set, the button stays on and click
// is not fired, though the answer is already PUSH_BUTTON_CLICKED; the last release turns it off.
int ZC_TOGGLE_BUTTON::fReleaseWhileOn(bool& keyPressed, bool otherPressed, const ZS_CALLBACK* click) {
  keyPressed = false;
  if (otherPressed) return PUSH_BUTTON_CLICKED;
  state = 1;
  fShowFrame(1);
  fFire(click);
  return PUSH_BUTTON_CLICKED;
}

int ZC_TOGGLE_BUTTON::fUpdate() {
  switch (state) {
    case 0:
      if (fIsOver()) {
        state = 1;
        fFire(onEnter);
        fShowFrame(state);
      }
      return 0;
    case 1:
      return fUpdateHover();
    case 2:
      // The release is looked at before the pointer, so a key let go in the frame the pointer
      // leaves still turns the toggle on. ZC_PUSH_BUTTON checks in the opposite order.
      if (fReleaseClick(3)) return PUSH_BUTTON_CLICKED;
      return fUpdateHover();
    case 3:
      if (primaryPressed && fGuiKeyWentUp(GUI_PRIMARY_KEY)) {
        return fReleaseWhileOn(primaryPressed, secondaryPressed, onPrimaryClick);
      }
      if (secondaryPressed && fGuiKeyWentUp(GUI_SECONDARY_KEY)) {
        return fReleaseWhileOn(secondaryPressed, primaryPressed, onSecondaryClick);
      }
      hoveredWhileOn = fIsOver();
      if (hoveredWhileOn) {
        fPressByKeys();
      } else {
        primaryPressed = secondaryPressed = false;
      }
      return 0;
    default:
      return 0;
  }
}

void ZC_TOGGLE_BUTTON::fDraw() {
  if (!sprite) return;
  if (state == 3) {
    // While on, one sprite is drawn twice: with a key held over the button, frame 2 and then frame
    // 3, which stays set afterwards.
    const int background = !fIsOver() ? 0 : (primaryPressed || secondaryPressed) ? 2 : 1;
    fShowFrame(background);
    sprite->fDraw();
    fShowFrame(3);
  }
  sprite->fDraw();
}

}  // namespace ZAN
