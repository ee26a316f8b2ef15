/*
 * Checks the two steps from an SDL key to a typed character. fVirtualKey turns a scancode and
 * keycode into a Windows-style virtual key number, with 0 for keys the engine does not know.
 * fKeyToUnicode then turns that number into a character, using the Shift and Caps Lock bytes of a
 * 256-entry state table and whatever fRememberKeyCharacter stored for the layout.
 */
#include "engine/platform/sdl/keyboard.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace ZAN {
namespace {

// Left and right Shift share 16, and both Enter keys share 13, while the two GUI keys stay apart
// as 91 and 92. The scancode alone cannot decide a case: SDL_SCANCODE_SEMICOLON gives 186 with its
// usual keycode but 77 when the layout puts 'm' there.
TEST(KeyTable, VirtualKeyCodes) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    int virtualKey;
  } cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 65},
      {SDL_SCANCODE_Z, SDLK_z, 90},
      {SDL_SCANCODE_1, SDLK_1, 49},
      {SDL_SCANCODE_0, SDLK_0, 48},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, SDLK_TAB, 9},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
      {SDL_SCANCODE_LALT, SDLK_LALT, 18},
      {SDL_SCANCODE_PAUSE, SDLK_PAUSE, 19},
      {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 20},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
      {SDL_SCANCODE_END, SDLK_END, 35},
      {SDL_SCANCODE_HOME, SDLK_HOME, 36},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {SDL_SCANCODE_UP, SDLK_UP, 38},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
      {SDL_SCANCODE_LGUI, SDLK_LGUI, 91},
      {SDL_SCANCODE_RGUI, SDLK_RGUI, 92},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
      {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
      {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
      {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110},
      {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
      {SDL_SCANCODE_F1, SDLK_F1, 112},
      {SDL_SCANCODE_F12, SDLK_F12, 123},
      {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 144},
      {SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, 145},
      {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 187},
      {SDL_SCANCODE_COMMA, SDLK_COMMA, 188},
      {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
      {SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190},
      {SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
      {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
      {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 219},
      {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 220},
      {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
      {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
      {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, 226},
      // Letters and digits follow the layout: the key in the Q place of a
      // French keyboard types 'a' and is A; its digit row types symbols and
      // keeps its digit codes.
      {SDL_SCANCODE_Q, SDLK_a, 65},
      {SDL_SCANCODE_1, SDLK_AMPERSAND, 49},
      {SDL_SCANCODE_SEMICOLON, SDLK_m, 77},
      // Keys the engine does not know.
      {SDL_SCANCODE_F13, SDLK_F13, 0},
      {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
      {SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sdl::fVirtualKey(c.scancode, c.keycode), c.virtualKey) << SDL_GetScancodeName(c.scancode);
  }
}

// The letter rows fit Windows key states: Shift counts when bit 0x80 of its byte is set, Caps Lock
// when bit 1 is, and a capital needs exactly one of them. Bytes 1 and 1 give 'A', because Shift is
// not down and Caps Lock is on; 255 and 255 give 'a', because both count and cancel out.
TEST(KeyToUnicode, CaseFollowsTheCapsLockAndShiftBytes) {
  struct Case {
    int key;
    uint8_t shift, capsLock;
    int result;
    wchar_t typed;
  } cases[] = {
      {'A', 0, 0, 1, L'a'},     {'A', 1, 1, 1, L'A'},     {'A', 2, 1, 1, L'A'},
      {'A', 255, 255, 1, L'a'},  // Shift let go this frame: both bits, small again
      {'A', 255, 0, 1, L'A'},   {'A', 0, 2, 1, L'a'},     {'1', 1, 1, 1, L'1'},
      {' ', 0, 0, 1, L' '},     {9, 0, 0, 1, L'\t'},      {96, 0, 0, 1, L'0'},
      {111, 0, 0, 1, L'/'},     {186, 1, 1, 1, L';'},     {1, 0, 0, -1, 0},
      {112, 0, 0, -1, 0},       {16, 1, 1, -1, 0},        {-1, 0, 0, -1, 0},
      {256, 0, 0, -1, 0},
  };
  for (const Case& c : cases) {
    // The table is indexed by virtual key: 16 is Shift and 20 is Caps Lock. Keys -1 and 256 lie
    // just outside it and must give -1 without an access.
    uint8_t states[256] = {};
    states[16] = c.shift;
    states[20] = c.capsLock;
    // Both leading cells hold 'x', so the checks can see the terminator being written after a
    // character, and see nothing written when there is none.
    wchar_t buffer[6] = {L'x', L'x'};
    EXPECT_EQ(fKeyToUnicode(c.key, states, buffer, 6), c.result) << c.key;
    if (c.result == 1) {
      EXPECT_EQ(buffer[0], c.typed) << c.key;
      EXPECT_EQ(buffer[1], 0);
    } else {
      EXPECT_EQ(buffer[0], L'x') << "a key without a character leaves the buffer";
    }
  }
  wchar_t one = 0;
  // No state table means no Shift and no Caps Lock. A buffer of one cell still takes the
  // character, but one of zero cells gives -1.
  EXPECT_EQ(fKeyToUnicode('B', nullptr, &one, 1), 1);
  EXPECT_EQ(one, L'b');
  EXPECT_EQ(fKeyToUnicode('B', nullptr, &one, 0), -1);
}

TEST(KeyToUnicode, TypesWhatTheLayoutPutsOnTheKey) {
  wchar_t typed[2] = {};
  uint8_t states[256] = {};
  // The remembered characters are kept outside the arguments of both calls. A row such as '1'
  // typing '1' in the test above therefore holds only while nothing else is remembered for key 49.
  sdl::fRememberKeyCharacter(49, SDLK_AMPERSAND);
  sdl::fRememberKeyCharacter(222, 0xE4);  // a layout's a-umlaut on the quote key
  // SDLK_KP_0 is an SDL key number built from a scancode, not a character code, so storing it as
  // text would type nonsense. Key 96 must still give '0'.
  sdl::fRememberKeyCharacter(96, SDLK_KP_0);  // the keypad keeps its own characters
  fKeyToUnicode(49, states, typed, 2);
  EXPECT_EQ(typed[0], L'&');
  fKeyToUnicode(222, states, typed, 2);
  EXPECT_EQ(typed[0], wchar_t(0xE4));
  fKeyToUnicode(96, states, typed, 2);
  EXPECT_EQ(typed[0], L'0');
}

}  // namespace
}  // namespace ZAN
