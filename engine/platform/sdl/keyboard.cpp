/*
 * Maps SDL keys to virtual-key codes and those codes to characters. fVirtualKey goes by the
 * layout's letter or digit first and by the key's place otherwise. fRememberKeyCharacter stores
 * the layout's character under the code, and fKeyToUnicode reads it back from the same table,
 * applying Shift and Caps Lock to letters.
 */
#include "engine/platform/sdl/keyboard.h"

#include <SDL2/SDL.h>

#include <array>

namespace ZAN::sdl {

namespace {

struct ZS_KEY_PAIR {
  SDL_Scancode scancode;
  int virtualKey;
};

// Keys with no run of consecutive codes to compute from. Left and right Shift, Ctrl and Alt share
// one code each, so the engine cannot tell the sides apart.
constexpr ZS_KEY_PAIR kPlaceKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8},     {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},       {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 16},       {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},        {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, 18},         {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_PAUSE, 19},        {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},       {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},       {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},          {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},         {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},        {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_INSERT, 45},       {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_LGUI, 91},         {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_KP_0, 96},         {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},     {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},   {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 186},   {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},       {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},      {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},       {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},   {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

int fVirtualKeyOfPlace(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + scancode - SDL_SCANCODE_A;
  // SDL counts the digit row from 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + scancode - SDL_SCANCODE_1;
  if (scancode == SDL_SCANCODE_0) return '0';
  // Keypad 0 is not in this run: SDL numbers it after keypad 9, so it has its own entry in the
  // table.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 97 + scancode - SDL_SCANCODE_KP_1;
  // F10, nine places after F1, becomes 112 + 9 = 121, which is VK_F10.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return 112 + scancode - SDL_SCANCODE_F1;
  for (const ZS_KEY_PAIR& pair : kPlaceKeys) {
    if (pair.scancode == scancode) return pair.virtualKey;
  }
  return 0;
}

// The unshifted character of each key; a US layout until the pump has seen
// the key. The keypad's characters do not depend on the layout.
std::array<char32_t, 256> fDefaultCharacters() {
  // Starts as all zeros, and a zero left in place marks a key without a character, for which
  // fKeyToUnicode returns -1.
  std::array<char32_t, 256> characters{};
  for (int key = 'A'; key <= 'Z'; ++key) characters[key] = static_cast<char32_t>(key - 'A' + 'a');
  for (int key = '0'; key <= '9'; ++key) characters[key] = static_cast<char32_t>(key);
  for (int key = 96; key <= 105; ++key) characters[key] = static_cast<char32_t>('0' + key - 96);
  const std::pair<int, char32_t> others[] = {
      {8, U'\b'},   {9, U'\t'},   {13, U'\r'},  {27, U'\x1b'}, {32, U' '},   {106, U'*'},
      {107, U'+'},  {109, U'-'},  {110, U'.'},  {111, U'/'},   {186, U';'},  {187, U'='},
      {188, U','},  {189, U'-'},  {190, U'.'},  {191, U'/'},   {192, U'`'},  {219, U'['},
      {220, U'\\'}, {221, U']'},  {222, U'\''}, {226, U'\\'},
  };
  for (const auto& [key, character] : others) characters[key] = character;
  return characters;
}

std::array<char32_t, 256>& fCharacters() {
  // Filled with the defaults at the first call; later calls return the same array, so remembered
  // characters last until the process ends.
  static std::array<char32_t, 256> characters = fDefaultCharacters();
  return characters;
}

bool fIsKeypad(int virtualKey) { return virtualKey >= 96 && virtualKey <= 111; }

}  // namespace

int fVirtualKey(int scancode, int keycode) {
  // On a French layout the key in the US Q place has keycode 'a' and becomes 65. Its digit row
  // gives characters such as '&' without Shift, which fail both tests, so the place decides and
  // the first of those keys becomes '1'.
  if (keycode >= 'a' && keycode <= 'z') return keycode - 'a' + 'A';
  if (keycode >= '0' && keycode <= '9') return keycode;
  return fVirtualKeyOfPlace(scancode);
}

void fRememberKeyCharacter(int virtualKey, int keycode) {
  if (virtualKey <= 0 || virtualKey > 255 || fIsKeypad(virtualKey)) return;
  // SDL sets this mask bit in keycodes made from a scancode, which are not characters. Keypad
  // Enter shares code 13 with Return, and this test keeps its keycode from replacing the '\r'
  // there.
  if (keycode <= 0 || (keycode & SDLK_SCANCODE_MASK) != 0) return;
  fCharacters()[virtualKey] = static_cast<char32_t>(keycode);
}

}  // namespace ZAN::sdl

namespace ZAN {

int fKeyToUnicode(int virtualKey, const uint8_t* keyStates, wchar_t* buffer, int bufferSize) {
  // The range check must come before the lookup, because the code indexes a 256-entry array.
  if (virtualKey < 0 || virtualKey > 255 || !buffer || bufferSize < 1) return -1;
  char32_t character = sdl::fCharacters()[virtualKey];
  if (character == 0) return -1;
  // Without key states a letter stays small. Letters outside a to z, such as a remembered é, are
  // never capitalised here.
  if (character >= U'a' && character <= U'z' && keyStates) {
    const bool capsLock = (keyStates[sdl::VK_CAPITAL] & 0x01) != 0;
    const bool shiftDown = (keyStates[sdl::VK_SHIFT] & 0x80) != 0;
    // Caps Lock and Shift cancel out. With Shift alone, 'q' is 16 past 'a' and becomes 65 + 16 =
    // 81, 'Q'; with both, it stays 'q'.
    if (capsLock != shiftDown) character = character - U'a' + U'A';
  }
  buffer[0] = static_cast<wchar_t>(character);
  if (bufferSize > 1) buffer[1] = 0;
  return 1;
}

}  // namespace ZAN
