/*
 * Turns key and mouse events into state that other code polls, and fires the matching callback
 * after the state has changed, so a listener already sees the new values. A poll for a fresh press
 * or release succeeds only between the event and the next fUpdate, which moves 1 on to 2 and 255
 * back to 0.
 */
#include "engine/platform/input.h"

#include "engine/SERVICE/callback.h"
#include "engine/platform/sdl/keyboard.h"

namespace ZAN {

ZC_INPUT* zcINPUT = nullptr;
ZS_POINT* zcMOUSE_POSITION = nullptr;

namespace {

constexpr int kShift = 16;
constexpr int kCapsLock = 20;
constexpr uint8_t kUp = 0;
constexpr uint8_t kWentDown = 1;
constexpr uint8_t kFirstHeld = 2;
constexpr uint8_t kLastHeld = 125;
constexpr uint8_t kRepeatLimit = 120;
constexpr uint8_t kWentUp = 255;

}  // namespace

ZC_INPUT::ZC_INPUT() {
  zcINPUT = this;
  zcMOUSE_POSITION = &mousePosition;
}

ZC_INPUT::~ZC_INPUT() {
  if (zcINPUT == this) zcINPUT = nullptr;
  if (zcMOUSE_POSITION == &mousePosition) zcMOUSE_POSITION = nullptr;
}

int ZC_INPUT::fUpdate() {
  lastKey = 0;
  typedChars[0] = 0;
  for (int key = 0; key < KEY_COUNT; ++key) {
    uint8_t& state = keyStates[key];
    // Tested before the held range, because 255 is also above kLastHeld and a released key would
    // otherwise turn into a held one.
    if (state == kWentUp) {
      state = kUp;
    } else if (key != kCapsLock && state != kUp) {
      // 124 becomes 125, and 125 starts over at 2, so a held key never reaches 255.
      state = state >= kLastHeld ? kFirstHeld : state + 1;
    }
  }
  return 0;
}

void ZC_INPUT::fOnKeyDown(int key) {
  if (!fIsKey(key)) return;
  lastKey = key;
  uint8_t& state = keyStates[key];
  if (key == kShift) {
    // A repeated Shift press sets 1 again instead of counting up, which keeps the low bit of the
    // Caps Lock byte set.
    keyStates[kShift] = kWentDown;
    keyStates[kCapsLock] = kWentDown;
  } else if (state == kUp || state == kWentUp) {
    state = kWentDown;
  } else if (state <= kRepeatLimit) {
    ++state;
  } else {
    state = kFirstHeld;
  }
  // Runs after the state change because the translation reads keyStates. A control key leaves the
  // characters of an earlier press in place.
  if (!fIsControlKey(key)) fKeyToUnicode(key, keyStates, typedChars, TYPED_CHAR_COUNT);
  fFire(zcON_KEY_DOWN, fKeyArgument(key));
}

void ZC_INPUT::fOnKeyUp(int key) {
  if (!fIsKey(key)) return;
  keyStates[key] = kWentUp;
  if (key == kShift) keyStates[kCapsLock] = kWentUp;
  fFire(zcON_KEY_UP, fKeyArgument(key));
}

void ZC_INPUT::fOnMouseMove(int x, int y) {
  // This is the position before the latest move event, not the one at the last fUpdate.
  previousMousePosition = mousePosition;
  mousePosition.fSet(x, y);
  fFire(zcON_MOUSE_MOVE);
}

uint8_t ZC_INPUT::fGetKeyState(int key) const { return fIsKey(key) ? keyStates[key] : kUp; }

bool ZC_INPUT::fIsKeyPressed(int key) const { return fGetKeyState(key) == kWentDown; }

bool ZC_INPUT::fIsKeyReleased(int key) const { return fGetKeyState(key) == kWentUp; }

bool ZC_INPUT::fIsControlKey(int key) {
  switch (key) {
    case 8: case 13: case 16: case 17: case 27:
    case 35: case 36: case 37: case 38: case 39: case 40:
    case 45: case 46:
      return true;
    default:
      return false;
  }
}

int ZC_INPUT::fGetTouchPosition(float* x, float* y, int index) const {
  if (index != 0) return -1;
  if (x) *x = static_cast<float>(mousePosition.x);
  if (y) *y = static_cast<float>(mousePosition.y);
  return 1;
}

ZS_TOUCH_SLOT* ZC_INPUT::fGetTouchSlot(int index) {
  return index >= 0 && index < TOUCH_SLOT_COUNT ? &touchSlots[index] : nullptr;
}

}  // namespace ZAN
