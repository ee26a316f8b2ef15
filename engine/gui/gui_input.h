#pragma once

#include <cstdint>

#include "engine/platform/input.h"

namespace ZAN {

// Key 1 is the primary mouse button, key 2 the secondary.
inline constexpr int GUI_PRIMARY_KEY = 1;
inline constexpr int GUI_SECONDARY_KEY = 2;

// What the input state says of a key in this frame (false without one).
inline bool fGuiKeyWentDown(int key) { return zcINPUT != nullptr && zcINPUT->fIsKeyPressed(key); }
inline bool fGuiKeyWentUp(int key) { return zcINPUT != nullptr && zcINPUT->fIsKeyReleased(key); }

// The mouse position that a widget made now will read: the input state's,
// or a fixed (0, 0) while there is none.
const ZS_POINT& fGuiPointer();

}  // namespace ZAN
