#pragma once

#include <cstdint>

// Keys as the engine numbers them: the Windows virtual-key codes (letters
// 65-90 as 'A'-'Z', digits 48-57, Shift 16, Caps Lock 20, F1 112 ...), which
// the input state, the game and its data use. Mouse buttons are keys 1, 2, 4.
namespace ZAN::sdl {

inline constexpr int VK_LBUTTON = 1;
inline constexpr int VK_RBUTTON = 2;
inline constexpr int VK_MBUTTON = 4;
inline constexpr int VK_SHIFT = 16;
inline constexpr int VK_MENU = 18;  // Alt
inline constexpr int VK_CAPITAL = 20;
inline constexpr int VK_F10 = 121;

// The code of an SDL key (its scancode and its keycode); 0 for a key the
// engine does not know. Letters and digits follow the keyboard layout, the
// other keys their place on the keyboard.
int fVirtualKey(int scancode, int keycode);

// Remembers the character that the current layout puts on the key without
// modifiers (an SDL keycode of a key with a character is that character).
void fRememberKeyCharacter(int virtualKey, int keycode);

}  // namespace ZAN::sdl

namespace ZAN {

// The character that a press of the key types, given the engine's key-state
// bytes: a letter is a capital when the Caps Lock byte is odd or the Shift
// byte has its high bit set, not both; every other key types its unshifted
// character. Writes it (and a terminating 0 when there is room) into the
// buffer and returns 1; returns -1 for a key without a character.
int fKeyToUnicode(int virtualKey, const uint8_t* keyStates, wchar_t* buffer, int bufferSize);

}  // namespace ZAN
