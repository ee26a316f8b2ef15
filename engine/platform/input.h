#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace ZAN {

// A touch record; touch platforms fill them, this one never does.
struct ZS_TOUCH_SLOT {
  int id = -1;
  int secondId = -1;
  ZS_POINT position;
  ZS_POINT previousPosition;
  float reservedA = 0.0f;
  float reservedB = 0.0f;
  int reservedC = 0;
};

// What the keyboard and the mouse did. One state byte per key code 0-255
// (mouse buttons are keys 1, 2 and 4):
//   0 up, 1 went down since the last aging, 2-125 held (counting up at every
//   aging and auto-repeat, wrapping back to 2), 255 went up since the last
//   aging.
// The message pump feeds it, the update step ages it, everything else polls
// it. Codes outside 0-255 are ignored everywhere. Main thread only.
//
// The state bytes double as the keyboard state of the character translation,
// which reads Caps Lock from the low bit of byte 20. A Shift press sets that
// byte with its own, and aging leaves byte 20 alone, so letters come out as
// capitals while Shift is held.
class ZC_INPUT {
 public:
  static constexpr int KEY_COUNT = 256;
  static constexpr int TYPED_CHAR_COUNT = 6;
  static constexpr int TOUCH_SLOT_COUNT = 10;

  uint8_t keyStates[KEY_COUNT] = {};
  // The characters of the last key press of the frame; the first is the one
  // consumers read (0 = none).
  wchar_t typedChars[TYPED_CHAR_COUNT] = {};
  int lastKey = 0;  // the last key pressed in the frame, 0 = none
  ZS_POINT mousePosition;  // logical pixels
  ZS_POINT previousMousePosition;
  ZS_TOUCH_SLOT touchSlots[TOUCH_SLOT_COUNT];

  // Publishes the instance in zcINPUT and its mouse position in
  // zcMOUSE_POSITION; the destructor clears both while they still name it.
  ZC_INPUT();
  ~ZC_INPUT();
  ZC_INPUT(const ZC_INPUT&) = delete;
  ZC_INPUT& operator=(const ZC_INPUT&) = delete;

  // The per-frame aging; also forgets the frame's last key and typed
  // character. Returns 0.
  int fUpdate();
  // A press: counts the state up, translates the key into typedChars unless
  // it is a control key, fires zcON_KEY_DOWN with the key code.
  void fOnKeyDown(int key);
  // A release: state 255, fires zcON_KEY_UP with the key code.
  void fOnKeyUp(int key);
  // A move to (x, y) in logical pixels; fires zcON_MOUSE_MOVE.
  void fOnMouseMove(int x, int y);

  uint8_t fGetKeyState(int key) const;
  bool fIsKeyPressed(int key) const;
  bool fIsKeyReleased(int key) const;
  // Keys that type nothing: Backspace, Enter, Shift, Ctrl, Escape, End,
  // Home, the arrows, Insert and Delete.
  static bool fIsControlKey(int key);

  // Index 0 is the mouse: its position and 1. Any other index: -1, x and y
  // untouched.
  int fGetTouchPosition(float* x, float* y, int index) const;
  // The record 0-9; null for another index.
  ZS_TOUCH_SLOT* fGetTouchSlot(int index);

 private:
  static bool fIsKey(int key) { return key >= 0 && key < KEY_COUNT; }
};

extern ZC_INPUT* zcINPUT;
extern ZS_POINT* zcMOUSE_POSITION;

}  // namespace ZAN
